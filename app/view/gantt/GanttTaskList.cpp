/*
 * Turns a chart into a table of texts, with the headers as the first row and one row per task
 * below. The task fields come from the chart's GetExportingStr, while the headers are put together
 * here, so the order built in GanttTaskListHeaders has to match the order of those fields.
 */
#include "app/view/gantt/GanttTaskList.h"

#include "app/shell/CLanguageLibrary.h"
#include "model/core/TextIds.h"
#include "model/gantt/DGGantt.h"

namespace {

constexpr unsigned kTrailingNames[] = {3047, 3049, 3045, 3046};

// A missing column and a column without a header both give an empty text, which callers treat
// alike.
std::wstring HeaderTextOf(const DGGantt::sColumn* column) {
  return column && column->Header ? column->Header->GetPlainText() : std::wstring();
}

bool IsExportedExtraColumn(int type) {
  return (type >= DGGantt::kCostColumn && type <= DGGantt::kRealDurationColumn) ||
         (type >= DGGantt::kFirstCustomColumn && type <= DGGantt::kCustomCurrencyColumn);
}

}  // namespace

std::vector<std::wstring> GanttTaskListHeaders(const DGGantt& chart) {
  std::vector<std::wstring> headers;
  for (int type = DGGantt::kIDColumn; type <= DGGantt::kCompleteColumn; ++type) {
    std::wstring text = HeaderTextOf(chart.GetColumnByType(type));
    // The fallback names have consecutive text ids, with type 1 at kID itself, so the column types
    // must stay in that order.
    headers.push_back(text.empty() ? LoadResString(TextIds::Gantt::kID + static_cast<unsigned>(type - 1)) : text);
  }
  // No fallback name here: without a header text the column is left out.
  for (const int type : {DGGantt::kResourceColumn, DGGantt::kPriorityColumn})
    if (std::wstring text = HeaderTextOf(chart.GetColumnByType(type)); !text.empty()) headers.push_back(text);
  for (const unsigned name : kTrailingNames) headers.push_back(LoadResString(name));
  for (const auto& column : chart.Columns)
    if (IsExportedExtraColumn(column->Type)) headers.push_back(HeaderTextOf(column.get()));
  return headers;
}

std::vector<TableRow> GanttTaskListRows(DGGantt& chart) {
  std::vector<TableRow> rows{GanttTaskListHeaders(chart)};
  for (const auto& task : chart.Tasks) {
    TableRow fields;
    std::vector<std::wstring> formats;
    // The formats are only taken to satisfy the call; the row keeps the fields alone.
    chart.GetExportingStr(task.get(), fields, formats);
    rows.push_back(std::move(fields));
  }
  return rows;
}
