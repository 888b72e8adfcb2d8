#include "model/tools/DGRectTool.h"

#include <cmath>

#include "model/document/page/DGPage.h"
#include "model/geometry/DGRect.h"
#include "model/render/DGView.h"
#include "model/tools/DGToolSet.h"

using Gdiplus::PointF;

namespace {

// The drawing tools' misc flag, in place of the pointer tool's.
constexpr unsigned kMiscDrawingTool = 0x200;

}  // namespace

DGRectTool::DGRectTool(DGToolSet* toolSet) : DGRectTool(toolSet, eToolRect) {}

DGRectTool::DGRectTool(DGToolSet* toolSet, DGTool_Type type) : DGSelectTool(toolSet, type) {
  RemoveMiscFlag(kMiscInitial);
  AddMiscFlag(kMiscDrawingTool);
}

void DGRectTool::ProcessMouseMove(PointF point, unsigned keys) {
  const DGOperate_State state = GetOperateState();
  if (state != kOperateRubberBand && !StartsDrawing(state)) {
    DGSelectTool::ProcessMouseMove(point, keys);
    return;
  }
  if (!SnapDrawProtract(point, keys)) return;
  GetToolSet()->CheckAsideLine(GetPressPoint(), GetNowPoint());
  if (state != kOperateRubberBand) {
    SetOperateState(kOperateRubberBand);
    if (GetActiveObj()) AddMiscFlag(kMiscOverlayChanged);
  }
  ToolInvalidateClient(DGView::kRepaintOverlay, GetActiveObj() != nullptr);
}

void DGRectTool::LButtonUp(PointF point, unsigned keys) {
  DGPage* page = GetActivePage();
  if (GetOperateState() != kOperateRubberBand || !page) {
    DGSelectTool::LButtonUp(point, keys);
    return;
  }
  SetNowPoint(GetLastPoint());
  SetToolOperating(false);
  const PointF from = GetPressPoint();
  const PointF to = GetNowPoint();
  if (!IsLargeEnough(*page, from, to)) {
    ToolInvalidateClient(DGView::kRepaintOverlay, GetActiveObj() != nullptr);
  } else if (DGItem* box = CreateBox(*page, from, to)) {
    AddObject(box);
  }
  PostLButtonUp(GetLastPoint(), keys);
}

bool DGRectTool::StartsDrawing(DGOperate_State pressState) const {
  return pressState == kOperateOnOther || pressState == kOperateOnEmpty;
}

bool DGRectTool::IsLargeEnough(DGPage& page, PointF from, PointF to) const {
  const float smallest = page.GetPickDist(ePickMinValidSize);
  return std::fabs(to.X - from.X) >= smallest && std::fabs(to.Y - from.Y) >= smallest;
}

DGItem* DGRectTool::CreateBox(DGPage& page, PointF from, PointF to) {
  auto* box = static_cast<DGRect*>(page.CreateObject("Rectangle", true));
  if (box) box->SetRectSize(from, to);
  return box;
}
