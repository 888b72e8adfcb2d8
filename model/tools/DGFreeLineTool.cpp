/*
 * Collects a freehand drag as samples in m_stroke and turns the committed ones into a FreeLine
 * item at the release. Moves and releases outside a drawing go to the base tools. The stroke is
 * emptied when drawing starts, after the release and when the handles are disabled, so no samples
 * carry over into the next line.
 */
#include "model/tools/DGFreeLineTool.h"

#include "model/document/page/DGPage.h"
#include "model/geometry/DGFreeLine.h"
#include "model/render/DGView.h"

using Gdiplus::PointF;

DGFreeLineTool::DGFreeLineTool(DGToolSet* toolSet) : DGRectTool(toolSet, eToolFreeLine) {}

// A press on a selected shape also starts a line, besides the states the rectangle tool accepts.
bool DGFreeLineTool::StartsDrawing(DGOperate_State pressState) const {
  return pressState == kOperateOnSelected || DGRectTool::StartsDrawing(pressState);
}

void DGFreeLineTool::DisableHandleCpts() {
  DGRectTool::DisableHandleCpts();
  m_stroke.Clear();
}

void DGFreeLineTool::ProcessMouseMove(PointF point, unsigned keys) {
  const DGOperate_State state = GetOperateState();
  if (state != kOperateRubberBand && !StartsDrawing(state)) {
    DGSelectTool::ProcessMouseMove(point, keys);
    return;
  }
  if (!SnapDrawProtract(point, keys)) return;
  // The first accepted move opens the stroke with two samples, the press point and the current
  // one.
  if (state != kOperateRubberBand) {
    SetPressPoint(GetLastPoint());
    MeetPressTarget(keys);
    SetOperateState(kOperateRubberBand);
    if (GetActiveObj()) AddMiscFlag(kMiscOverlayChanged);
    m_stroke.Clear();
    m_stroke.AddSamplePoint(GetPressPoint());
    m_stroke.AddSamplePoint(GetNowPoint());
  } else {
    // The stroke follows the hand, not the snapped point.
    SetNowPoint(point);
    m_stroke.AddSamplePoint(point);
  }
  ToolInvalidateFeedback(GetActiveObj() != nullptr);
}

void DGFreeLineTool::LButtonUp(PointF point, unsigned keys) {
  DGPage* page = GetActivePage();
  if (GetOperateState() != kOperateRubberBand || !page) {
    DGRectTool::LButtonUp(point, keys);
    return;
  }
  SetNowPoint(GetLastPoint());
  SetToolOperating(false);
  m_stroke.FinishSamplePoint();
  const std::vector<PointF>& points = m_stroke.GetCommittedPoints();
  // With three or fewer committed points no item is made, but the stroke is still cleared and the
  // release completed.
  if (points.size() >= 4) {
    if (auto* line = static_cast<DGFreeLine*>(page->CreateObject("FreeLine", true))) {
      line->SetFreeLineSize(points);
      AddDrawnItem(*line);
      UpdateOperatingCpts(false);
    }
  }
  m_stroke.Clear();
  PostLButtonUp(GetLastPoint(), keys);
}
