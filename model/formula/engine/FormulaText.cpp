/*
 * Edits formula text, splits and searches lists, and formats numbers, for narrow and wide strings
 * alike. The templates in the unnamed namespace do the shared work, and most of the public
 * functions only fix their character type, start position or mode. Indexing and lookup both split
 * the whole list first, so they agree on what counts as an element.
 */
#include "model/formula/engine/FormulaText.h"

#include <string_view>

#include "platform/core/Numbers.h"

namespace {

template <typename Char>
bool IsMissing(const Char* text) {
  return !text || !*text;
}

// Replaces occurrences of from at or after start; all of them, or the first.
template <typename Char>
bool Replace(std::basic_string<Char>& text, const Char* from, const Char* to, size_t start, bool all) {
  // An empty from would match at every position. An empty to is refused as well, so deleting text
  // is left to RemoveSubstr.
  if (IsMissing(from) || IsMissing(to) || start > text.size()) return false;
  const std::basic_string_view<Char> pattern(from), replacement(to);
  bool replaced = false;
  for (size_t at = text.find(pattern, start); at != std::basic_string<Char>::npos; at = text.find(pattern, at)) {
    text.replace(at, pattern.size(), replacement);
    // Going on behind the inserted text lets the loop end when to contains from: "a" to "aa" would
    // otherwise match its own output forever.
    at += replacement.size();
    replaced = true;
    if (!all) break;
  }
  return replaced;
}

template <typename Char>
void Split(const std::basic_string<Char>& text, std::vector<std::basic_string<Char>>& out) {
  constexpr Char kSeparator = ';';
  // Only one leading separator is skipped: ";;a" gives an empty element and then "a".
  size_t start = !text.empty() && text[0] == kSeparator ? 1 : 0;
  for (size_t at = text.find(kSeparator, start); at != std::basic_string<Char>::npos;
       at = text.find(kSeparator, start)) {
    out.push_back(text.substr(start, at - start));
    start = at + 1;
  }
  // The rest after the last separator counts only if it is not empty, so "a;b;" gives two elements
  // and an empty text none.
  if (start < text.size()) out.push_back(text.substr(start));
}

template <typename Char>
std::basic_string<Char> Index(int n, const std::basic_string<Char>& list) {
  std::vector<std::basic_string<Char>> elements;
  Split(list, elements);
  if (elements.empty()) return {};
  if (n < 1 || n > static_cast<int>(elements.size())) return elements.back();
  return elements[n - 1];
}

template <typename Char>
int LookUp(const std::basic_string<Char>& list, const std::basic_string<Char>& key) {
  std::vector<std::basic_string<Char>> elements;
  Split(list, elements);
  for (size_t i = 0; i < elements.size(); ++i)
    if (elements[i] == key) return static_cast<int>(i) + 1;
  return -1;
}

std::wstring Span(const std::wstring& text, const std::wstring& set, bool keepMembers) {
  std::wstring kept;
  for (wchar_t c : text)
    if ((set.find(c) != std::wstring::npos) == keepMembers) kept += c;
  return kept;
}

// "0"s directly after the first "." of the pattern.
int PatternDecimals(const std::string& pattern) {
  const size_t point = pattern.find('.');
  if (point == std::string::npos) return 0;
  // The count stops at the first other character: "0.00" gives 4 - 1 - 1 = 2, "0.0#0" gives 1 and
  // "0." gives 0.
  const size_t end = pattern.find_first_not_of('0', point + 1);
  return static_cast<int>((end == std::string::npos ? pattern.size() : end) - point - 1);
}

}  // namespace

bool IsFormulaNameByte(char c) {
  // Unsigned, so that bytes of multi-byte characters compare as 0x80 and above even where char is
  // signed. Setting bit 0x20 then folds capitals onto small letters.
  const unsigned char b = static_cast<unsigned char>(c);
  return b >= 0x80 || b == '_' || (b >= '0' && b <= '9') || ((b | 0x20) >= 'a' && (b | 0x20) <= 'z');
}

bool RepSubstr(std::string& text, const char* from, const char* to) { return Replace(text, from, to, 0, true); }

void RepSubstrFrom(std::string& text, const char* from, const char* to, int start) {
  if (start >= 0) Replace(text, from, to, static_cast<size_t>(start), false);
}

// Unlike RepSubstr, this replaces one occurrence at most; a negative start changes nothing and
// gives false.
bool RepSubstrW(std::wstring& text, const wchar_t* from, const wchar_t* to, int start) {
  return start >= 0 && Replace(text, from, to, static_cast<size_t>(start), false);
}

void RemoveSubstr(std::string& text, std::string pattern) {
  if (pattern.empty()) return;
  // The search resumes where the text was cut, so a match that begins before the cut stays:
  // removing "ab" from "aabb" leaves "ab".
  for (size_t at = text.find(pattern); at != std::string::npos; at = text.find(pattern, at))
    text.erase(at, pattern.size());
}

void ToGuardFormula(std::string& formula) {
  // Text without a leading "=" is left alone, so a second call does not wrap the formula again.
  if (formula.empty() || formula[0] != '=') return;
  formula = "GUARD(" + formula.substr(1) + ")";
}

void SplitString(const std::string& text, std::vector<std::string>& out) { Split(text, out); }
void SplitStringW(const std::wstring& text, std::vector<std::wstring>& out) { Split(text, out); }

std::string _FIndex(int n, const std::string& list) { return Index(n, list); }
std::wstring _FIndex(int n, const std::wstring& list) { return Index(n, list); }

int _FLookUp(const std::string& list, const std::string& key) { return LookUp(list, key); }
int _FLookUp(const std::wstring& list, const std::wstring& key) { return LookUp(list, key); }

// Printed in full whatever its size: the text has no fixed buffer to overflow.
std::string _FFormat(std::string pattern, double value, std::string unit) {
  const int decimals = PatternDecimals(pattern);
  // Only the count of decimals is taken from the pattern, not its other characters: "0.0 u" with
  // 2.5 and "mm" gives "2.5 mm".
  std::string text = Platform::FormatFixed(value, decimals <= 5 ? decimals : 6);
  if (pattern.find_first_of("uU") != std::string::npos) text += " " + unit;
  return text;
}

std::string _FFormatEx(std::string, double, std::string, std::string) { return {}; }

std::wstring SpanInclude(const std::wstring& text, std::wstring set) {
  return set.empty() ? std::wstring() : Span(text, set, true);
}

// An empty set excludes nothing and gives the whole text back.
std::wstring SpanExclude(const std::wstring& text, std::wstring set) { return Span(text, set, false); }
