#include "app/frame/report/ReportGrouping.h"

#include <algorithm>
#include <map>

std::vector<ReportGridRow> ReportGridRows(const ReportTable& table, bool grouped) {
  std::vector<ReportGridRow> gridRows;
  const int rows = static_cast<int>(table.rows.size());
  if (!grouped) {
    for (int row = 0; row < rows; ++row) gridRows.push_back({row, {}});
    return gridRows;
  }
  const std::wstring heading = table.headings.empty() ? std::wstring() : table.headings[0];
  std::map<std::wstring, std::vector<int>> groups;
  for (int row = 0; row < rows; ++row)
    groups[table.rows[row].empty() ? std::wstring() : table.rows[row][0]].push_back(row);
  for (const auto& [text, members] : groups) {
    gridRows.push_back({ReportGridRow::kGroupCaption, heading + L": " + text});
    for (const int row : members) gridRows.push_back({row, {}});
  }
  return gridRows;
}

ReportTable ReportRowsShown(const ReportTable& table, const std::vector<ReportGridRow>& gridRows, int firstGridRow,
                            int lastGridRow) {
  ReportTable shown{table.headings, {}};
  const int last = std::min(lastGridRow, static_cast<int>(gridRows.size()) - 1);
  for (int gridRow = std::max(firstGridRow, 0); gridRow <= last; ++gridRow)
    if (!gridRows[gridRow].IsGroupCaption()) shown.rows.push_back(table.rows[gridRows[gridRow].tableRow]);
  return shown;
}
