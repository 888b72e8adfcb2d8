/*
 * Translates between the formula in an item's EventClick cell and a choice of mode and list rows.
 * Read finds the mode by the function name in the formula and turns the stored ID into a row
 * position. FormulaOf goes the other way, from position back to ID, and Apply hands its result to
 * ClickEventEdit. The formula keeps IDs, so a choice still finds its row after rows have moved.
 */
#include "app/view/shapedialogs/ClickEventChoice.h"

#include <climits>

#include "model/core/DGItem.h"
#include "model/formula/sheet/DGActionSheet.h"
#include "model/formula/sheet/DGEventSheet.h"
#include "model/formula/sheet/DGHyperLinkSheet.h"
#include "model/tools/ClickEventEdit.h"

namespace ClickEventChoice {
namespace {

constexpr std::string_view kFollowLink = "GOHYP";
constexpr std::string_view kRunAction = "DOACT";

// The range '\t' to '\r' covers tab, line feed, vertical tab, form feed and carriage return, the
// blanks of the C locale.
bool IsCBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// atoi's reading, saturated at the ends of int instead of overflowing.
int ReadLikeAtoi(std::string_view text) {
  size_t at = 0;
  while (at < text.size() && IsCBlank(text[at])) ++at;
  bool negative = false;
  // One sign is taken at most: "+-5" stops at the "-" and reads as 0.
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
  long long value = 0;
  for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
    value = value * 10 + (text[at] - '0');
    // The cap sits one above INT_MAX so that -2147483648 can still be read. Applied after each
    // digit, it keeps the next multiplication within long long.
    if (value > static_cast<long long>(INT_MAX) + 1) value = static_cast<long long>(INT_MAX) + 1;
  }
  if (negative) value = -value;
  if (value > INT_MAX) return INT_MAX;
  return static_cast<int>(value);
}

// The list position of the row the formula names; 0 when none has that ID.
template <class Sheet>
int StoredRow(const Sheet& sheet, const std::string& formula, std::string_view function) {
  const int index = sheet.GetIndexByID(ReadStoredId(formula, function));
  return index < 0 ? 0 : index;
}

}  // namespace

int ReadStoredId(std::string_view formula, std::string_view function) {
  // In "GOHYP(12)" the ID starts at 6 and the ")" is at 8, so "12" is read as 12. "GOHYP()" gives
  // 0, "GOHYP(12" gives -1.
  const std::string opening = std::string(function) + "(";
  const size_t start = formula.find(opening);
  if (start == std::string_view::npos) return -1;
  const size_t first = start + opening.size();
  const size_t end = formula.find(')', first);
  if (end == std::string_view::npos) return -1;
  return ReadLikeAtoi(formula.substr(first, end - first));
}

Choice Read(DGItem& item) {
  Choice choice;
  const FFloat& cell = item.GetEventSheet().EventClick;
  const std::string& formula = cell.GetFormulaU8();
  if (!cell.IsNoFormula()) {
    if (formula.find(kFollowLink) != std::string::npos)
      choice.mode = kHyperlink;
    else if (formula.find(kRunAction) != std::string::npos)
      choice.mode = kAction;
  }
  const DGHyperLinkSheet& links = item.GetHyperLinkSheet();
  choice.hasHyperlinks = !links.IsEmpty();
  // The fallback comes before StoredRow, whose default row 0 does not exist in an empty sheet.
  if (!choice.hasHyperlinks && choice.mode == kHyperlink) choice.mode = kNothing;
  if (choice.mode == kHyperlink) choice.hyperlink = StoredRow(links, formula, kFollowLink);
  const DGActionSheet& actions = item.GetActionSheet();
  choice.hasActions = !actions.IsEmpty();
  if (!choice.hasActions && choice.mode == kAction) choice.mode = kNothing;
  if (choice.mode == kAction) choice.action = StoredRow(actions, formula, kRunAction);
  return choice;
}

std::optional<std::string> FormulaOf(DGItem& item, const Choice& choice) {
  switch (choice.mode) {
    case kHyperlink:
      if (const DGHyperLink* link = item.GetHyperLinkSheet().GetAt(choice.hyperlink))
        return std::string(kFollowLink) + "(" + std::to_string(link->ID) + ")";
      return std::nullopt;
    case kAction:
      if (const DGAction* action = item.GetActionSheet().GetAt(choice.action))
        return std::string(kRunAction) + "(" + std::to_string(action->ID) + ")";
      return std::nullopt;
    default:
      // An empty string is a real result that Apply passes on; only a missing value makes Apply
      // stop before the cell.
      return std::string();
  }
}

bool Apply(DGItem& item, const Choice& choice, const std::wstring& stepName) {
  const std::optional<std::string> formula = FormulaOf(item, choice);
  return formula && ClickEventEdit::SetClickFormula(item, *formula, stepName);
}

}  // namespace ClickEventChoice
