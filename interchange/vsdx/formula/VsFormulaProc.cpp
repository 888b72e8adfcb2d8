// The scanner both directions share, and their logs. Tokens are those of
// the formula language, scanned by its own scanner one at a time.
#include "interchange/vsdx/formula/VsFormulaProc.h"

#include <algorithm>

#include "model/core/DGItem.h"
#include "model/formula/engine/DGVurIzu.h"
#include "model/formula/engine/ExpToken.h"
#include "model/import/ForeignFormulaRules.h"

namespace {

// Compares ASCII ranges, so the result does not depend on the locale and bytes above 127 are no
// letters.
bool IsLetterByte(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// A byte a word of the formula language goes on with.
bool IsWordByte(char c) { return IsLetterByte(c) || (c >= '0' && c <= '9') || c == '_'; }

}  // namespace

void VsFormulaProc::SetInput(std::string_view text) {
  m_input.assign(text);  // keeps its capacity from one formula to the next
  Rewind();
}

void VsFormulaProc::SwapInput(std::string& text) {
  m_input.swap(text);
  Rewind();
}

// No token is current afterwards: the caller has to call NextToken before it looks at one. The
// output and the logs are left alone.
void VsFormulaProc::Rewind() {
  m_pos = 0;
  m_tokenStart = 0;
  m_tokenLength = 0;
  m_token = TokEnd;
  m_failed = false;
  m_angles.Reset();
}

// Leaves the position on the closing quote, so the next token is that quote, or TokEnd when the
// constant is not closed. The returned view points into the input and ends with the next change to
// it.
std::string_view VsFormulaProc::ScanString() {
  const size_t close = std::min(m_input.find('"', m_pos), m_input.size());
  const std::string_view body = std::string_view(m_input).substr(m_pos, close - m_pos);
  if (body.find('\0') != std::string_view::npos) m_angles.SawNul();
  m_pos = close;
  return body;
}

// Once this flag is set NextToken gives nothing but TokEnd, so loops that run to the end of the
// input stop by themselves.
void VsFormulaProc::Fail() {
  m_failed = true;
  m_token = TokEnd;
}

bool VsFormulaProc::CollectWords() {
  m_words.clear();
  AddWord(TokenText());
  NextToken();
  while (m_token == TokDot) {
    NextToken();
    if (m_token == TokNumber) return true;
    if (m_token != TokIdent) {
      Fail();
      return false;
    }
    AddWord(TokenText());
    NextToken();
  }
  return true;
}

// For "User.Row_1.Value + 1" the result is 16, the position after Value. "User.5" and "User
// .Value" give npos, since a dot still follows the last word taken. Reading ahead stays in bounds
// because the terminating nul is neither a dot, a letter nor a space.
size_t VsFormulaProc::PlainNameEnd() const {
  const char* text = m_input.c_str();
  size_t end = m_tokenStart + m_tokenLength;
  // A word after a dot begins with a letter: a number there ends the name.
  while (text[end] == '.' && IsLetterByte(text[end + 1])) {
    end += 2;
    while (IsWordByte(text[end])) ++end;
  }
  size_t next = end;
  while (text[next] == ' ') ++next;
  return text[next] == '.' ? std::string::npos : end;
}

bool VsFormulaProc::AppendRemembered(const NameTranslations& names, size_t end) {
  const NameTranslations::Translation* known =
      names.Find(std::string_view(m_input).substr(m_tokenStart, end - m_tokenStart));
  if (!known) return false;
  m_output += known->text;
  // The words skipped here never pass through the scanner, so the angle watch has to be told what
  // they would have shown it.
  m_angles.SawName(known->marksAngles);
  m_pos = end;
  NextToken();
  return true;
}

void VsFormulaProc::Remember(NameTranslations& names, size_t start, size_t end, size_t outputStart) {
  size_t next = end;
  while (m_input[next] == ' ') ++next;
  // The current token must be the first one after the name. If the translation went on into a
  // call's parentheses, its text depends on more than the name's bytes and must not be stored
  // under them.
  if (m_failed || m_tokenStart != next) return;
  const std::string_view name = std::string_view(m_input).substr(start, end - start);
  names.Remember(name, {m_output.substr(outputStart), AngleTurnWatch::MarksName(name)});
}

// The token that ends the argument stays current. In "A(1,2),3" the comma inside the parentheses
// is at depth 1 and is passed over; the skip stops at the one before 3.
void VsFormulaProc::SkipArgument() {
  for (int depth = 0; m_token != TokEnd; NextToken()) {
    if (m_token == TokQuote) {
      ScanString();
      // Makes the closing quote current, and the loop's own step then moves past it. Without this
      // the closing quote would be read as the opening of another constant.
      NextToken();
      continue;
    }
    if ((m_token == TokClose || m_token == TokComma) && depth == 0) return;
    if (m_token == TokOpen) ++depth;
    if (m_token == TokClose) --depth;
  }
}

// Replaces the scanner's input, so it cannot be used in the middle of a translation. The inside is
// copied with its spaces, and inner is left unchanged when the result is false.
bool VsFormulaProc::IsWholeCall(std::string_view formula, int token, std::string& inner) {
  SetInput(formula);
  NextToken();
  if (m_token != token) return false;
  NextToken();
  if (m_token != TokOpen) return false;
  const size_t open = m_pos;
  NextToken();
  for (int depth = 0; m_token != TokEnd; NextToken()) {
    if (m_token == TokQuote) {
      ScanString();
      NextToken();
    } else if (m_token == TokOpen) {
      ++depth;
    } else if (m_token == TokClose && depth-- == 0) {
      const size_t close = m_tokenStart;
      NextToken();
      // Rejects a formula such as GUARD(A)+GUARD(B), where the first call closes before the end.
      if (m_token != TokEnd) return false;
      inner.assign(formula.substr(open, close - open));
      return true;
    }
  }
  return false;
}

// Spaces inside text constants are kept: A + "b c" becomes A+"b c". Like the other scans it
// overwrites the current input.
std::string VsFormulaProc::Compact(std::string_view formula) {
  // Most formulas hold no space, and the scan ends at a nul byte.
  if (std::none_of(formula.begin(), formula.end(), [](char c) { return c == ' ' || c == '\0'; }))
    return std::string(formula);
  std::string compact;
  SetInput(formula);
  for (NextToken(); m_token != TokEnd; NextToken()) {
    if (m_token != TokQuote) {
      compact.append(m_input, m_tokenStart, m_tokenLength);
      continue;
    }
    const std::string_view body = ScanString();
    compact.append("\"").append(body);
    NextToken();
    // A constant that is cut off by the end of the formula gets no closing quote added.
    if (m_token == TokQuote) compact += '"';
  }
  return compact;
}

void VsFormulaProc::LogFailure(const std::string& formula) {
  if (!m_item) {
    m_failLog.emplace_back("Unknow Error!");
    return;
  }
  m_failLog.push_back(ForeignFormula::LogPrefix(*m_item, m_readingMaster) + std::to_string(m_item->GetID()) + " : " +
                      formula);
}

const DGItem* VsFormulaProc::GroupParent(const DGItem& item) {
  const DGObject* parent = item.GetParent();
  if (!parent || parent->ObjToLayer() || parent->ObjToPage()) return nullptr;
  return parent->ObjToItem();
}
