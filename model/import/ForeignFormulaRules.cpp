/*
 * Rewrites the text of formulas for a drawing import and assembles the report of those that need a
 * look. Dotted names are brought to canonical spelling through the formula engine, and a formula
 * that is a fraction of a height becomes the complementary fraction, H*n turning into H*(1-n).
 * Only a few fixed shapes of formula are recognised; anything else is refused rather than guessed
 * at. The log functions join the failed and the inverted formulas into one list, which is written
 * only when it has lines and the log is switched on.
 */
#include "model/import/ForeignFormulaRules.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <string_view>
#include <vector>

#include "base/DGException.h"
#include "model/core/DGItem.h"
#include "model/formula/engine/DGVurIzu.h"
#include "platform/core/Numbers.h"

namespace {

// A number as a formula writes it, the whole text; its value.
bool WholeNumber(std::string_view text, double& value) {
  // A leading sign is refused, so callers strip the minus themselves; this also keeps out "inf"
  // and "nan", which from_chars would accept.
  if (text.empty() || !(std::isdigit(static_cast<unsigned char>(text[0])) || text[0] == '.')) return false;
  size_t used = 0;
  if (const std::optional<double> plain = Platform::ParsePlainDecimal(text, &used); plain && used == text.size())
    return value = *plain, true;
  const char* end = text.data() + text.size();
  const std::from_chars_result read = std::from_chars(text.data(), end, value);
  return read.ec == std::errc() && read.ptr == end;
}

// Letters, digits, "_" and the dots between: what a dotted name is made of.
bool IsNameText(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.'; });
}

std::string Turned(std::string_view reference, double factor) {
  return std::string(reference) + "*" + Platform::FormatGeneral(factor);
}

}  // namespace

std::string ForeignFormula::NormalizeDottedText(const std::string& body, DGItem* item) {
  if (body.empty() || !IsNameText(body)) return body;
  std::vector<std::string> parts;
  for (size_t start = 0;;) {
    const size_t dot = body.find('.', start);
    parts.push_back(body.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
    if (dot == std::string::npos) break;
    start = dot + 1;
  }
  std::vector<std::string> canonical;
  DGVurIzu::NormalizeIdents(parts, canonical, item);
  // Names are replaced only part for part; with a different count the text stays as it was.
  if (canonical.size() != parts.size()) return body;
  std::string joined;
  for (const std::string& part : canonical) joined += (joined.empty() ? "" : ".") + part;
  return joined;
}

// True with an empty out means the complement is zero, as for the bare height; false leaves out
// untouched.
bool ForeignFormula::InvertHeightForm(const std::string& formula, int kind, std::string& out) {
  struct Reference {
    std::string_view text;
    std::string_view written;
    int startKind;  // the kind for which it may start the formula, 0 for all
  };
  static constexpr Reference kReferences[] = {{"Parent.Height", "Parent.Height", 2},
                                              {"Page.Height", "Page.Height", 0},
                                              {"TxtHeight", "Text.T1.Height", 3},
                                              {"Text.T1.Height", "Text.T1.Height", 3},
                                              {"Height", "Height", 1}};
  const std::string_view f(formula);
  const size_t star = f.rfind('*');
  for (const Reference& ref : kReferences) {
    double n = 0;
    if ((ref.startKind == 0 || ref.startKind == kind) && f.starts_with(ref.text)) {
      const std::string_view rest = f.substr(ref.text.size());
      if (rest.empty()) return out.clear(), true;
      // Half is its own complement.
      if (rest == "/2") return out = formula, true;
      // With a negative factor the complement grows: for kind 1, "Height*-0.25" gives 1 + 0.25, so
      // "Height*1.25", while "Height*0.25" below gives "Height*0.75".
      if (rest.starts_with("*-") && WholeNumber(rest.substr(2), n)) return out = Turned(ref.written, 1 + n), true;
      if (rest.starts_with('*') && WholeNumber(rest.substr(1), n)) return out = Turned(ref.written, 1 - n), true;
    }
    // The factor may also stand first, as in "0.25*Height"; this form is accepted for every kind.
    // The text before the last "*" must be one number, so "2*3*Height" is refused.
    if (star == std::string_view::npos || f.substr(star + 1) != ref.text) continue;
    const std::string_view factor = f.substr(0, star);
    if (factor.starts_with('-') && WholeNumber(factor.substr(1), n)) return out = Turned(ref.written, 1 + n), true;
    if (WholeNumber(factor, n)) return out = Turned(ref.written, 1 - n), true;
  }
  return false;
}

std::string ForeignFormula::LogPrefix(const DGItem& item, bool master) {
  return std::string(master ? "Shape[Master] " : "Shape ") + item.GetNameU8() + " : ";
}

std::vector<std::string> ForeignFormula::ParseLog(const std::vector<std::string>& failed,
                                                  const std::vector<std::string>& inverted) {
  std::vector<std::string> lines = failed;
  if (inverted.empty()) return lines;
  // The rule only parts two lists, so it is left out when nothing failed.
  if (!lines.empty()) lines.push_back("\r\n---------------------------------------");
  lines.push_back("!!!Following formulas have been inverted or need to be inverted but not inverted.");
  lines.push_back("Please check them and modify them if need.");
  lines.push_back("  ");
  lines.insert(lines.end(), inverted.begin(), inverted.end());
  return lines;
}

void ForeignFormula::WriteParseLog(std::vector<std::string> lines) {
  if (!lines.empty() && DGException::_Exp_ParseImportLog()) DGException::_Exp_FlushToFile(lines, L"ParseLog.txt");
}
