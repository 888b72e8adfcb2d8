/*
 * Tests and trims short texts and orders version texts by number. The narrow and wide overloads of
 * IsNumeric and RemoveUnit forward to one template each, so both widths keep the same rules.
 * CompareVersion turns each text into a pair of numbers through LeadingNumbers and PieceNumber and
 * compares the pairs.
 */
#include "model/document/support/TextChecks.h"

#include <cwctype>
#include <utility>

namespace {

template <typename Char>
bool IsNumericText(std::basic_string<Char> text) {
  while (!text.empty() && text.back() == Char(' ')) text.pop_back();
  const size_t start = !text.empty() && text.front() == Char('-') ? 1 : 0;
  for (size_t i = start; i < text.size(); ++i) {
    const Char c = text[i];
    if (c != Char('.') && (c < Char('0') || c > Char('9'))) return false;
  }
  return true;
}

template <typename Char>
void RemoveUnitText(std::basic_string<Char>& text, std::basic_string<Char>* unit) {
  size_t end = text.size();
  while (end > 0 && (text[end - 1] < Char('0') || text[end - 1] > Char('9'))) --end;
  // The tail must be copied before the erase below removes it. "12.5 cm" stops at end 4 and hands
  // over " cm", blank included; a text without digits moves over whole.
  if (unit) unit->insert(0, text, end, std::basic_string<Char>::npos);
  text.erase(end);
}

// Reads a piece as the C runtime's atoi does: blanks, a sign, then digits;
// values beyond the integer range stop growing rather than overflow.
long long PieceNumber(const std::wstring& piece) {
  size_t i = 0;
  while (i < piece.size() && std::iswspace(piece[i])) ++i;
  bool negative = false;
  if (i < piece.size() && (piece[i] == L'+' || piece[i] == L'-')) negative = piece[i++] == L'-';
  long long value = 0;
  // The limit is tested before each step, so value passes 0x7FFFFFFF by one digit at most and
  // stays well inside long long.
  for (; i < piece.size() && piece[i] >= L'0' && piece[i] <= L'9'; ++i)
    if (value < 0x7FFFFFFF) value = value * 10 + (piece[i] - L'0');
  return negative ? -value : value;
}

// The first two numbers of a dotted text; empty pieces between points are skipped.
std::pair<long long, long long> LeadingNumbers(const std::wstring& text) {
  long long numbers[2] = {0, 0};
  int found = 0;
  size_t pos = 0;
  while (found < 2 && pos < text.size()) {
    const size_t dot = text.find(L'.', pos);
    const size_t end = dot == std::wstring::npos ? text.size() : dot;
    if (end > pos) numbers[found++] = PieceNumber(text.substr(pos, end - pos));
    pos = end + 1;
  }
  return {numbers[0], numbers[1]};
}

}  // namespace

bool IsNumeric(std::wstring text) { return IsNumericText(std::move(text)); }
bool IsNumeric(std::string text) { return IsNumericText(std::move(text)); }

void RemoveUnit(std::wstring& text, std::wstring* unit) { RemoveUnitText(text, unit); }
void RemoveUnit(std::string& text, std::string* unit) { RemoveUnitText(text, unit); }

bool IsValidName(const std::wstring& name) {
  return !name.empty() && name.find_first_of(L" .,'\"*()[]{}?/") == std::wstring::npos;
}

int CompareVersion(const std::wstring& first, const std::wstring& second) {
  const auto a = LeadingNumbers(first);
  const auto b = LeadingNumbers(second);
  // Pairs compare by the first number, then the second: "7.10" gives {7, 10} and is later than
  // "7.9", while "8" equals "8.0".
  return a > b ? 1 : a < b ? -1 : 0;
}
