#pragma once
// The formulas that keep a timeline mark (a milestone or an interval) on a
// time bar: its place along the bar from a date, and the bar's angle and
// height. The mark's "SPos" user cell must exist.
#include <string>

class DGItem;

namespace TimelineMarks {

// middleDate: the formula of the date the mark stands at, in the mark's
// own cells ("Var.Date" for a milestone).
void TieMarkToBar(DGItem& mark, DGItem& bar, const std::string& middleDate);

}  // namespace TimelineMarks
