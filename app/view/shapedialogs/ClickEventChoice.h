#pragma once
// What the click event dialog reads from an item and writes back, apart
// from any window. A click either does nothing, follows one of the item's
// hyperlinks or runs one of its actions; the choice lives in the item's
// EventClick cell as no formula, "GOHYP(<ID>)" or "DOACT(<ID>)".
#include <optional>
#include <string>
#include <string_view>

class DGItem;

namespace ClickEventChoice {

enum Mode { kNothing = 1, kHyperlink = 2, kAction = 3 };

// The ID stored after the function name: the text between "<function>("
// and the next ")" read as the C library's atoi reads it (blanks, a sign,
// then digits; 0 without digits). -1 when either search fails.
int ReadStoredId(std::string_view formula, std::string_view function);

struct Choice {
  int mode = kNothing;
  // List positions of the chosen hyperlink and action rows.
  int hyperlink = 0;
  int action = 0;
  // Whether the item has rows of each kind to choose from.
  bool hasHyperlinks = false;
  bool hasActions = false;
};

// The choice the item's cell holds: a formula naming GOHYP anywhere is a
// hyperlink choice, else one naming DOACT an action choice; a kind without
// rows falls back to nothing; an ID no row has selects the first row.
Choice Read(DGItem& item);

// The formula the choice stores: empty for nothing; no value when the
// chosen row does not exist, which leaves the cell as it is.
std::optional<std::string> FormulaOf(DGItem& item, const Choice& choice);

// Stores the choice in the item's cell as one undo step named by the text;
// false, recording nothing, when the cell would not change.
bool Apply(DGItem& item, const Choice& choice, const std::wstring& stepName);

}  // namespace ClickEventChoice
