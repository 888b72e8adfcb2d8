#pragma once
// The frame every Gantt chart command's edit runs in: one undo step of the
// chart's page that holds the chart as it was, whole, so that undo gives
// back rows, links, columns, dates and formats together.
#include <functional>
#include <optional>

#include "platform/gdiplus/geometry/GdiplusTypes.h"

class DGGantt;

namespace GanttEditStep {

// What a change asks of the frame besides the step.
enum Frame : unsigned {
  // The cell being typed into is taken back first, as a step of its own,
  // so that the chart kept for undo already holds the typed text.
  kEndsEditing = 1,
  // The area the chart covered before the change is answered, for
  // changes that leave rows or columns off the screen; with kAfter too,
  // both outlines together.
  kBefore = 2,
  kAfter = 4,
};

// The change as one step named by the language-library text id. A change
// that answers false files no step; its work, if any, stays. The area to
// repaint (the outline after the change unless the frame asks for the one
// before); nothing, and no step, for a chart on no page or a change that
// answered false.
std::optional<Gdiplus::RectF> Try(DGGantt& chart, unsigned name, unsigned frame,
                                  const std::function<bool(DGGantt&)>& change);

// A change that always files its step.
std::optional<Gdiplus::RectF> Run(DGGantt& chart, unsigned name, unsigned frame,
                                  const std::function<void(DGGantt&)>& change);

}  // namespace GanttEditStep
