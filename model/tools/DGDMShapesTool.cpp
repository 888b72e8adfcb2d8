/*
 * Turns a drag or a double click into a figure. The press fixes one corner, moves rebuild the
 * preview section from the press and the current point, and the release either drops a drag that
 * is too small or builds the figure anew as a shape or a line. InitShapesData does the building
 * for preview and result alike, and only the release of a drag asks it to store the size.
 */
#include "model/tools/DGDMShapesTool.h"

#include <cmath>

#include "model/document/page/DGPage.h"
#include "model/geometry/DGLine.h"
#include "model/geometry/DGPathSeg.h"
#include "model/geometry/DGPathSegList.h"
#include "model/render/DGView.h"

using Gdiplus::PointF;

DGDMShapesTool::DGDMShapesTool(DGToolSet* toolSet)
    : DGDMBaseTool(toolSet, eToolDMShapes), m_preview(std::make_unique<DGPathSegList>(nullptr)) {}

DGDMShapesTool::~DGDMShapesTool() = default;

void DGDMShapesTool::LButtonDown(PointF point, unsigned /*keys*/) {
  const PointF snapped = IntelliPointJudge(point);
  if (GetOperateState() == kOperateInactive) return;
  SetHit(0, nullptr);
  SetPressPoint(snapped);
  SetLastPoint(snapped);
  SetNowPoint(snapped);
  SetToolOperating(true);
  SetOperateState(kOperateOnEmpty);
}

PointF DGDMShapesTool::Constrained(PointF point) const {
  const PointF d = GetPressPoint();
  const float dx = point.X - d.X;
  const float dy = point.Y - d.Y;
  const DGTool_Sub_Type figure = GetToolSubType();
  if (figure == kFigureLine) return std::fabs(dy) > std::fabs(dx) ? PointF(d.X, point.Y) : PointF(point.X, d.Y);
  if (figure != kFigureRect && figure != kFigureRoundRect && figure != kFigureEllipse) return point;
  // A difference of zero counts as negative.
  const auto sign = [](float v) { return v > 0 ? 1.0f : -1.0f; };
  // The longer side wins: with the press at (10, 10), a point at (40, 90) gives dx 30 and dy 80
  // and becomes (90, 90). With dx 0 the box grows to the left.
  if (std::fabs(dy) > std::fabs(dx)) return PointF(d.X + sign(dx) * std::fabs(dy), point.Y);
  return PointF(point.X, d.Y + sign(dy) * std::fabs(dx));
}

void DGDMShapesTool::ProcessMouseMove(PointF point, unsigned keys) {
  const DGOperate_State state = GetOperateState();
  if (state == kOperateOnEmpty) {
    InitShapesData(*m_preview, true, false);
    SetOperateState(kOperateDrawing);
    RepaintOverlay();
  } else if (state == kOperateDrawing) {
    const PointF snapped = IntelliPointJudge(point);
    SetNowPoint((keys & kToolKeyShift) != 0 ? Constrained(snapped) : snapped);
    InitShapesData(*m_preview, true, false);
    ToolInvalidateFeedback(GetActiveObj() != nullptr);
  }
}

void DGDMShapesTool::LButtonUp(PointF /*point*/, unsigned /*keys*/) {
  if (GetOperateState() == kOperateInactive) return;
  SetNowPoint(GetLastPoint());
  SetToolOperating(false);
  if (GetOperateState() == kOperateDrawing) {
    const DGPage* page = GetActivePage();
    const float smallest = page ? page->GetPickDist(ePickMinValidSize) : 0;
    const PointF d = GetPressPoint();
    const PointF p = GetNowPoint();
    // Both spans must be too small for the drag to be dropped: with a smallest size of 5, a drag
    // of 40 by 0 still makes a figure. Without a page the limit is 0 and no drag is dropped.
    if (std::fabs(p.X - d.X) < smallest && std::fabs(p.Y - d.Y) < smallest)
      ToolInvalidateClient(DGView::kRepaintOverlay, GetActiveObj() != nullptr);
    else
      MakeFigure(true);
  }
  if (GetView()) {
    HitTestAt(GetNowPoint());
    UpdateCursorAt(GetNowPoint(), 0);
  }
  ResetGesture();
  m_preview->Clear();
}

void DGDMShapesTool::LButtonDblClk(PointF point, unsigned /*keys*/) {
  // The settings are edited before MakeFigure(false), which takes its sizes from them.
  if (DGView* view = GetView()) view->SetDMShapesDragValue(GetToolSubType());
  SetNowPoint(point);
  MakeFigure(false);
  ResetGesture();
}

void DGDMShapesTool::MakeFigure(bool fromDrag) {
  if (GetToolSubType() == kFigureLine) {
    MakeLine(fromDrag);
    return;
  }
  AddNewShape([this, fromDrag](DGPathSegList& section) { InitShapesData(section, fromDrag, fromDrag); });
}

void DGDMShapesTool::MakeLine(bool fromDrag) {
  DGPage* page = GetActivePage();
  // A scratch section without an owner, filled only to read where the figure starts and ends.
  DGPathSegList ends(nullptr);
  InitShapesData(ends, fromDrag, fromDrag);
  if (!page || ends.GetCount() < 2) return;
  auto* line = static_cast<DGLine*>(page->CreateObject("Line", true));
  if (!line) return;
  line->SetLineSize(ends.GetAt(0)->GetEndPt(true), ends.GetAt(ends.GetCount() - 1)->GetEndPt(true));
  AddObject(line);
  page->ExtendPageBreaks();
}
