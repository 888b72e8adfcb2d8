#pragma once
// The rows the report grid shows: the report's rows in report order, or,
// grouped by the first column, one caption row per distinct first-column
// text followed by the rows that carry it. Groups follow one another in
// the order of their texts; inside a group rows keep report order. Sorted
// by a column, rows (inside their groups) follow that column's cells, rows
// of equal cells keeping their order; sorted by the first column, the
// groups follow its direction too.
#include <optional>
#include <string>
#include <vector>

#include "app/frame/report/ReportTable.h"

struct ReportGridRow {
  // The report row shown here; kGroupCaption for a group's caption row.
  int tableRow = 0;
  // A caption row's text: the first column's heading and the text its
  // group gathers ("Shape Name: Pump"); empty for report rows.
  std::wstring caption;

  static constexpr int kGroupCaption = -1;
  bool IsGroupCaption() const { return tableRow == kGroupCaption; }
  bool operator==(const ReportGridRow&) const = default;
};

struct ReportSort {
  int column = 0;
  bool ascending = true;
};

// Whether cell a comes before cell b: cells that read whole as finite
// numbers come first, by value, then the others by their text.
bool ReportCellBefore(const std::wstring& a, const std::wstring& b);

// A sort by a column the table lacks leaves the order as it is.
std::vector<ReportGridRow> ReportGridRows(const ReportTable& table, bool grouped,
                                          std::optional<ReportSort> sort = std::nullopt);

// The report rows among the grid rows from firstGridRow to lastGridRow
// (bounds included, clipped to the grid), in grid order, captions left out:
// what the grid's range holds of the report.
ReportTable ReportRowsShown(const ReportTable& table, const std::vector<ReportGridRow>& gridRows, int firstGridRow,
                            int lastGridRow);
