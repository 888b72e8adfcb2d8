// The pointer tool on a selected Gantt chart: the chart says what a press
// starts; a drag then changes only the chart's geometry as the pointer
// moves (no snap), and the release puts the geometry back and makes the
// change once more with snap, as one undo step, so that undo returns to
// the chart as it was before the press.
#include <algorithm>

#include "model/document/page/DGPage.h"
#include "model/gantt/DGGantt.h"
#include "model/render/DGView.h"
#include "model/tools/DGSelectTool.h"
#include "model/tools/operation/DGOpeAssist.h"

using Gdiplus::PointF;

namespace {

// The names of the undo steps.
constexpr const wchar_t* kGanttMoveName = L"Move";
constexpr const wchar_t* kGanttSizeName = L"Resize";
constexpr const wchar_t* kGanttPriorityName = L"Priority";

// The states in which a press starts a drag. The priority mark and a press elsewhere are dealt
// with at the press itself, so they give false here.
bool IsGanttDragState(unsigned state) {
  switch (state) {
    case DGGantt::kStateColumnBorder:
    case DGGantt::kStateBarEnd:
    case DGGantt::kStateProgressEnd:
    case DGGantt::kStateBar:
    case DGGantt::kStateBackComment:
    case DGGantt::kStateFrontComment:
      return true;
    default:
      return false;
  }
}

}  // namespace

DGGantt* DGSelectTool::GetSelectedGantt() const {
  DGItem* selected = GetActiveObj();
  return selected ? selected->ObjToGantt() : nullptr;
}

// The caller must have made sure that a Gantt chart is selected, since the result of
// GetSelectedGantt is used here without a null test.
void DGSelectTool::OnLBDownSelGantt(PointF point, unsigned keys) {
  DGGantt& chart = *GetSelectedGantt();
  chart.EndEditCell();
  const unsigned state = chart.GetGanttOpeState(point);
  // A fresh record for each press: only the state is given, so the change already applied by an
  // earlier drag is not carried over.
  m_ganttDrag = GanttDrag{state};
  if (state == DGGantt::kStatePriorityMark) {
    RecordGanttStep(chart, kGanttPriorityName, [&] { chart.ClickPriority(point); });
    SetOperateState(kOperateGanttClicked);
    return;
  }
  if (state == DGGantt::kStateElsewhere) {
    chart.SelectTask(point, (keys & kToolKeyControl) != 0);
    ToolInvalidateClient(DGView::kRepaintBuffer, false);
    return;
  }
  if (!IsGanttDragState(state)) return;
  // The border's position becomes the start value and the left limit the least one, so that the
  // drag cannot push the border past the left side of its column.
  if (state == DGGantt::kStateColumnBorder) {
    float leftLimit = 0, border = 0;
    m_ganttDrag.target = chart.GetSizeCellPos(point, leftLimit, border);
    m_ganttDrag.start = border;
    m_ganttDrag.least = leftLimit;
  } else {
    DGGanttTask* task = chart.GetTaskByPos(point, false);
    if (!task) return;
    // A task that is already selected is left alone, so that pressing it does not disturb the
    // selection.
    if (!task->IsSelected()) chart.SelectTask(point, false);
    m_ganttDrag.target = task->ID;
    m_ganttDrag.start = GanttDragStart(*task, state);
  }
  // The press is kept in the chart's own coordinates, the same ones GanttDragValue converts the
  // pointer to before it takes the difference.
  PointF local = point;
  chart.ToLocal(local);
  m_ganttDrag.pressX = local.X;
  SetOperateState(kOperateGanttDrag);
}

// The value a drag begins from, in the measure its state changes: a width for the bar's end, a
// left edge for the bar and the back comment, a right edge for the front comment. A missing
// comment gives 0.
float DGSelectTool::GanttDragStart(const DGGanttTask& task, unsigned state) {
  switch (state) {
    case DGGantt::kStateBarEnd:
      return task.Bar.Width;
    case DGGantt::kStateProgressEnd:
      return task.PercentX;
    case DGGantt::kStateBar:
      return task.Bar.X;
    case DGGantt::kStateBackComment:
      return task.BackComment ? task.BackComment->GetRect().X : 0;
    default:
      return task.FrontComment ? task.FrontComment->GetRect().GetRight() : 0;
  }
}

void DGSelectTool::ApplyGanttDrag(DGGantt& chart, float value, bool snap) {
  const int id = m_ganttDrag.target;
  switch (m_ganttDrag.state) {
    case DGGantt::kStateColumnBorder: {
      // SizeColCell takes a change, not a position, so what earlier steps applied is taken off.
      // With start 100 and least 40, a value of 130 gives +30; a following value of 20 is raised
      // to 40 and gives 40 - 100 - 30 = -90, which leaves the border at 40.
      const float change = std::max(value, m_ganttDrag.least) - m_ganttDrag.start - m_ganttDrag.applied;
      // Counted only when the chart took the change; a refused one stays due and is part of the
      // next step's difference.
      if (chart.SizeColCell(id, change)) m_ganttDrag.applied += change;
      break;
    }
    case DGGantt::kStateBarEnd:
    case DGGantt::kStateProgressEnd:
      // Bars and labels take the value itself rather than a difference, so repeated steps do not
      // add up.
      chart.SizeTaskBar(id, value, m_ganttDrag.state == DGGantt::kStateProgressEnd, snap);
      break;
    case DGGantt::kStateBar:
      chart.MoveTaskBar(id, value, snap);
      break;
    default:
      chart.MoveTaskLabel(id, value, m_ganttDrag.state == DGGantt::kStateBackComment);
      break;
  }
}

float DGSelectTool::GanttDragValue(const DGGantt& chart, PointF point) const {
  chart.ToLocal(point);
  return m_ganttDrag.start + (point.X - m_ganttDrag.pressX);
}

void DGSelectTool::DragGantt(PointF point) {
  DGGantt* chart = GetSelectedGantt();
  if (!chart) return;
  SetNowPoint(point);
  SetLastPoint(point);
  const Gdiplus::RectF before = chart->GetOutline();
  ApplyGanttDrag(*chart, GanttDragValue(*chart, point), false);
  Gdiplus::RectF dirty;
  Gdiplus::RectF::Union(dirty, before, chart->GetOutline());
  ToolInvalidateShapes(dirty, true, true);
}

void DGSelectTool::ReleaseGanttDrag(PointF point) {
  DGGantt* chart = GetSelectedGantt();
  if (!chart) return;
  const float value = GanttDragValue(*chart, point);
  // Back to the chart as it was at the press, so that the step records it.
  ApplyGanttDrag(*chart, m_ganttDrag.start, false);
  const bool sizes = m_ganttDrag.state == DGGantt::kStateColumnBorder || m_ganttDrag.state == DGGantt::kStateBarEnd ||
                     m_ganttDrag.state == DGGantt::kStateProgressEnd;
  RecordGanttStep(*chart, sizes ? kGanttSizeName : kGanttMoveName, [&] { ApplyGanttDrag(*chart, value, true); });
}

void DGSelectTool::RecordGanttStep(DGGantt& chart, const wchar_t* name, const std::function<void()>& change) {
  DGPage* page = chart.GetPage();
  if (!page) return;
  DGOpeAssist::PreUndoAction(page, name);
  DGOpeAssist::StartOperator(&chart, eMsgSize);
  // Taken before the change, so that the repaint also covers the place the chart's parts leave.
  const Gdiplus::RectF before = DGOpeAssist::GetUnionDirtyRect();
  change();
  DGOpeAssist::UpdateOperateData();
  Gdiplus::RectF dirty;
  Gdiplus::RectF::Union(dirty, before, DGOpeAssist::GetUnionDirtyRect());
  DGOpeAssist::FinishOperator();
  DGOpeAssist::AddUndoAction();
  ToolInvalidateShapes(dirty, true, true);
}
