#include "model/gantt/GanttTimeScaleEdit.h"

#include "model/gantt/DGGantt.h"
#include "model/gantt/GanttEditStep.h"

using Gdiplus::RectF;

namespace {

// Language-library names of the steps.
constexpr unsigned kRollLaterName = 34050;
constexpr unsigned kRollEarlierName = 34051;
constexpr unsigned kRollToTaskName = 34052;
constexpr unsigned kRollToTaskEndName = 34053;

}  // namespace

namespace GanttTimeScaleEdit {

std::optional<RectF> Roll(DGGantt& chart, bool earlier) {
  return GanttEditStep::Run(chart, earlier ? kRollEarlierName : kRollLaterName, 0,
                            [earlier](DGGantt& rolled) { rolled.RollWithUnit(earlier); });
}

std::optional<RectF> RollToTask(DGGantt& chart, bool toStart) {
  if (chart.SelectedTasks().empty()) return std::nullopt;
  return GanttEditStep::Run(chart, toStart ? kRollToTaskName : kRollToTaskEndName, 0,
                            [toStart](DGGantt& rolled) { rolled.RollWithTask(nullptr, toStart); });
}

}  // namespace GanttTimeScaleEdit
