/*
 * Turns the column commands into undo steps by checking what the chart allows and handing the
 * change itself to GanttEditStep as a function.
 */
#include "model/gantt/GanttColumnEdit.h"

#include "model/core/TextIds.h"
#include "model/gantt/GanttEditStep.h"

using GanttEditStep::kAfter;
using GanttEditStep::kBefore;
using GanttEditStep::kEndsEditing;
using Gdiplus::RectF;

namespace GanttColumnEdit {

DGGantt::sColumn* InsertionPoint(const DGGantt& chart) {
  if (DGGantt::sColumn* selected = chart.GetSelectedCol()) return selected;
  if (DGGantt::sColumn* name = chart.GetColumnByType(DGGantt::kTaskNameColumn)) return name;
  return chart.GetColumnByType(DGGantt::kIDColumn);
}

// Each column is inserted right after the insertion point, so the types
// are walked from the last.
std::optional<RectF> InsertColumns(DGGantt& chart, const std::vector<int>& types) {
  if (types.empty()) return std::nullopt;
  return GanttEditStep::Try(chart, TextIds::Steps::kDeleteGanttColumn, kEndsEditing, [&types](DGGantt& edited) {
    // Looked up inside the step, after the cell being edited has been closed. Answering false here
    // makes Try drop the step.
    DGGantt::sColumn* reference = InsertionPoint(edited);
    if (!reference) return false;
    // Inserting from the last type keeps the given order: for types A and B, B goes in after the
    // reference first, then A between them.
    for (auto type = types.rbegin(); type != types.rend(); ++type) edited.InsertColumn(reference, *type, {});
    return true;
  });
}

bool CanDeleteColumn(const DGGantt& chart) {
  const DGGantt::sColumn* column = chart.GetSelectedCol();
  return column && column->Type != DGGantt::kIDColumn && column->Type != DGGantt::kTaskNameColumn;
}

std::optional<RectF> DeleteColumn(DGGantt& chart) {
  // Checked before the step begins, so a refused deletion neither ends the cell editing nor
  // touches the undo state.
  if (!CanDeleteColumn(chart)) return std::nullopt;
  return GanttEditStep::Run(chart, TextIds::Steps::kDeleteGanttColumn, kEndsEditing | kBefore | kAfter,
                            [](DGGantt& edited) { edited.DeleteColumn(nullptr); });
}

}  // namespace GanttColumnEdit
