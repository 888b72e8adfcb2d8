#pragma once
// The Gantt chart commands that move its time scale, each one undo step of
// the chart's page (see GanttEditStep.h): a minor unit later or earlier,
// or to where the first selected task starts or ends. Each answers the
// area to repaint.
#include <optional>

#include "platform/gdiplus/geometry/GdiplusTypes.h"

class DGGantt;

namespace GanttTimeScaleEdit {

// The scale a minor unit earlier, else later.
std::optional<Gdiplus::RectF> Roll(DGGantt& chart, bool earlier);

// The scale moved to show the first selected task's start, else its
// finish. Nothing, and no step, without a selected task.
std::optional<Gdiplus::RectF> RollToTask(DGGantt& chart, bool toStart);

}  // namespace GanttTimeScaleEdit
