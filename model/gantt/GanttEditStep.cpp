/*
 * Wraps a chart edit in one undo step, from closing the edited cell through the backup and the
 * change to filing the step and working out the area to repaint.
 */
#include "model/gantt/GanttEditStep.h"

#include "model/document/page/DGPage.h"
#include "model/gantt/DGGantt.h"
#include "model/tools/operation/DGOpeAssist.h"
#include "model/undo/DGItemChangeAction.h"

using Gdiplus::RectF;

namespace GanttEditStep {

std::optional<RectF> Try(DGGantt& chart, unsigned name, unsigned frame, const std::function<bool(DGGantt&)>& change) {
  DGPage* page = chart.GetPage();
  if (!page) return std::nullopt;
  if (frame & kEndsEditing) chart.EndEditCell();
  const RectF before = chart.GetOutline();
  DGOpeAssist::PreUndoAction2(page, name);
  // The backup must be taken before the change runs, or undo would restore the changed chart.
  if (DGOpeAssist::UndoActReady()) DGOpeAssist::s_pUndoAction->AddBackupItem(&chart, UndoBpShape::kReplaced);
  const bool filed = change(chart);
  chart.UpdateOutline(false);
  if (!filed) {
    // Drops the step opened above. The outline was updated first because a refused change may
    // still have done some work.
    DGOpeAssist::ClearUndoAction();
    return std::nullopt;
  }
  DGOpeAssist::AddUndoAction();
  if (!(frame & kBefore)) return chart.GetOutline();
  if (!(frame & kAfter)) return before;
  RectF both;
  RectF::Union(both, before, chart.GetOutline());
  return both;
}

std::optional<RectF> Run(DGGantt& chart, unsigned name, unsigned frame, const std::function<void(DGGantt&)>& change) {
  return Try(chart, name, frame, [&change](DGGantt& changed) {
    change(changed);
    return true;
  });
}

}  // namespace GanttEditStep
