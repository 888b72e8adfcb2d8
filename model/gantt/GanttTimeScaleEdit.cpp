/*
 * Moves the chart's time scale, by one unit or to a selected task, with each move run as an undo
 * step through GanttEditStep::Run.
 */
#include "model/gantt/GanttTimeScaleEdit.h"

#include "model/core/TextIds.h"
#include "model/gantt/DGGantt.h"
#include "model/gantt/GanttEditStep.h"

using Gdiplus::RectF;

namespace GanttTimeScaleEdit {

std::optional<RectF> Roll(DGGantt& chart, bool earlier) {
  return GanttEditStep::Run(chart, earlier ? TextIds::Steps::kPreviousUnit : TextIds::Steps::kNextUnit, 0,
                            [earlier](DGGantt& rolled) { rolled.RollWithUnit(earlier); });
}

std::optional<RectF> RollToTask(DGGantt& chart, bool toStart) {
  // Without a selection there is no task to roll to, so nothing is answered and no step begins.
  // Roll needs no such check.
  if (chart.SelectedTasks().empty()) return std::nullopt;
  return GanttEditStep::Run(chart, toStart ? TextIds::Steps::kNextTask : TextIds::Steps::kPreviousTask, 0,
                            [toStart](DGGantt& rolled) { rolled.RollWithTask(nullptr, toStart); });
}

}  // namespace GanttTimeScaleEdit
