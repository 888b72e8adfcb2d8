/*
 * Turns a report table into the ordered list of rows a grid shows, held as indices into the table
 * rather than copies, and turns a stretch of that list back into a table. One comparison,
 * ReportCellBefore, settles the order of sorted rows as well as the order and identity of groups,
 * so a change to it moves both.
 */
#include "app/frame/report/ReportGrouping.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "platform/core/Numbers.h"
#include "platform/core/Utf.h"

namespace {

// A number only when the whole cell reads as a finite one, so that "12 kg"
// and "nan" sort as text.
std::optional<double> WholeNumber(const std::wstring& cell) {
  const std::string text = Platform::WideToUtf8(cell);
  size_t used = 0;
  const std::optional<double> number = Platform::ParseDouble(text, &used);
  if (!number || used != text.size() || !std::isfinite(*number)) return std::nullopt;
  return number;
}

// The column must exist in each row; ReportGridRows checks it against the headings first.
// Descending swaps the arguments instead of negating the result, since a negated comparison would
// put equal cells before each other and break the strict ordering the sort needs.
void SortRows(const ReportTable& table, std::vector<int>& rows, const ReportSort& sort) {
  std::ranges::stable_sort(rows, [&](int a, int b) {
    const std::wstring& cellA = table.rows[a][sort.column];
    const std::wstring& cellB = table.rows[b][sort.column];
    return sort.ascending ? ReportCellBefore(cellA, cellB) : ReportCellBefore(cellB, cellA);
  });
}

}  // namespace

bool ReportCellBefore(const std::wstring& a, const std::wstring& b) {
  const std::optional<double> numberA = WholeNumber(a);
  const std::optional<double> numberB = WholeNumber(b);
  // False sorts before true, so numbers lead; texts count as 0 and are told apart by the last
  // member. That member also separates equal values: "1" comes before "1.0", and the two form
  // separate groups.
  return std::make_tuple(!numberA, numberA.value_or(0), std::cref(a)) <
         std::make_tuple(!numberB, numberB.value_or(0), std::cref(b));
}

std::vector<ReportGridRow> ReportGridRows(const ReportTable& table, bool grouped, std::optional<ReportSort> sort) {
  if (sort && (sort->column < 0 || sort->column >= static_cast<int>(table.headings.size()))) sort.reset();
  std::vector<ReportGridRow> gridRows;
  const int rows = static_cast<int>(table.rows.size());
  if (!grouped) {
    std::vector<int> order;
    for (int row = 0; row < rows; ++row) order.push_back(row);
    if (sort) SortRows(table, order, *sort);
    for (const int row : order) gridRows.push_back({row, {}});
    return gridRows;
  }
  const std::wstring heading = table.headings.empty() ? std::wstring() : table.headings[0];
  std::map<std::wstring, std::vector<int>, decltype(&ReportCellBefore)> groups(&ReportCellBefore);
  // Rows join their group by ascending index, so members start in report order; a row without
  // cells joins the group of the empty text.
  for (int row = 0; row < rows; ++row)
    groups[table.rows[row].empty() ? std::wstring() : table.rows[row][0]].push_back(row);
  const bool reversed = sort && sort->column == 0 && !sort->ascending;
  const auto addGroup = [&](const std::wstring& text, std::vector<int> members) {
    gridRows.push_back({ReportGridRow::kGroupCaption, heading + L": " + text});
    if (sort) SortRows(table, members, *sort);
    for (const int row : members) gridRows.push_back({row, {}});
  };
  if (reversed)
    for (auto group = groups.rbegin(); group != groups.rend(); ++group) addGroup(group->first, group->second);
  else
    for (const auto& [text, members] : groups) addGroup(text, members);
  return gridRows;
}

ReportTable ReportRowsShown(const ReportTable& table, const std::vector<ReportGridRow>& gridRows, int firstGridRow,
                            int lastGridRow) {
  ReportTable shown{table.headings, {}};
  // Without grid rows last is -1 and the loop does not run.
  const int last = std::min(lastGridRow, static_cast<int>(gridRows.size()) - 1);
  for (int gridRow = std::max(firstGridRow, 0); gridRow <= last; ++gridRow)
    if (!gridRows[gridRow].IsGroupCaption()) shown.rows.push_back(table.rows[gridRows[gridRow].tableRow]);
  return shown;
}
