#pragma once
// The Gantt chart commands' edits of its columns, each one undo step of
// the chart's page (see GanttEditStep.h): columns of chosen types
// inserted and the selected column deleted. Each answers the area to
// repaint; an edit the chart does not allow answers nothing and files no
// step.
#include <optional>
#include <vector>

#include "model/gantt/DGGantt.h"
#include "platform/gdiplus/geometry/GdiplusTypes.h"

namespace GanttColumnEdit {

// The column inserted ones follow: the selected one, else Task Name, else
// ID; null when the chart has none of them.
DGGantt::sColumn* InsertionPoint(const DGGantt& chart);

// Columns of the types (DGGantt's column types) after the insertion point,
// in the order given. Nothing for no types or no insertion point.
std::optional<Gdiplus::RectF> InsertColumns(DGGantt& chart, const std::vector<int>& types);

// Whether the selected column may go: any but ID and Task Name.
bool CanDeleteColumn(const DGGantt& chart);
// The selected column with its cells; both the area it covered and the
// chart's new outline are answered.
std::optional<Gdiplus::RectF> DeleteColumn(DGGantt& chart);

}  // namespace GanttColumnEdit
