/*
 * Turns a drag into a new item while leaving the other gestures to the pointer tool it derives
 * from. The inherited move handling feeds accepted moves to the drag step here, which snaps the
 * now point and switches the operate state to the rubber band. The release tests that state: it
 * measures the drag, has the item created and files it as an undo step. Derived tools change the
 * outcome through the virtual questions and the creation step, so the order of press, move and
 * release stays in one place.
 */
#include "model/tools/DGRectTool.h"

#include <cmath>

#include "model/core/DGConnectTo.h"
#include "model/core/TextIds.h"
#include "model/document/page/DGPage.h"
#include "model/geometry/DGRect.h"
#include "model/render/DGView.h"
#include "model/tools/DGSnapData.h"
#include "model/tools/DGToolSet.h"
#include "model/tools/SnapSettings.h"
#include "model/tools/operation/DGOpeAssist.h"
#include "model/undo/DGItemChangeAction.h"

using Gdiplus::PointF;

namespace {

// The drawing tools' misc flag, in place of the pointer tool's.
constexpr unsigned kMiscDrawingTool = 0x200;
// The snap data's targets of a drawn line's ends.
constexpr int kPressTarget = 0;
constexpr int kLastTarget = 1;

}  // namespace

DGRectTool::DGRectTool(DGToolSet* toolSet) : DGRectTool(toolSet, eToolRect) {}

DGRectTool::DGRectTool(DGToolSet* toolSet, DGTool_Type type) : DGSelectTool(toolSet, type) {
  RemoveMiscFlag(kMiscInitial);
  AddMiscFlag(kMiscDrawingTool);
}

void DGRectTool::ProcessMouseMove(PointF point, unsigned keys) {
  const DGOperate_State state = GetOperateState();
  // The rubber band state is tested by itself because StartsDrawing knows just the press states.
  // Without it the second move would reach the pointer tool, which sets the now point without
  // snapping.
  if (state != kOperateRubberBand && !StartsDrawing(state)) {
    DGSelectTool::ProcessMouseMove(point, keys);
    return;
  }
  // A refused point leaves the state as it was, so the next accepted move still counts as the
  // start of the drag.
  if (!SnapDrawProtract(point, keys)) return;
  GetToolSet()->CheckAsideLine(GetPressPoint(), GetNowPoint());
  if (state != kOperateRubberBand) {
    if (DrawsLine()) MeetPressTarget(keys);
    SetOperateState(kOperateRubberBand);
    if (GetActiveObj()) AddMiscFlag(kMiscOverlayChanged);
  }
  ToolInvalidateFeedback(GetActiveObj() != nullptr);
}

void DGRectTool::LButtonUp(PointF point, unsigned keys) {
  DGPage* page = GetActivePage();
  if (GetOperateState() != kOperateRubberBand || !page) {
    DGSelectTool::LButtonUp(point, keys);
    return;
  }
  // The item ends at the last accepted point, which the feedback showed, and not at the raw
  // release point.
  SetNowPoint(GetLastPoint());
  SetToolOperating(false);
  const PointF from = GetPressPoint();
  const PointF to = GetNowPoint();
  if (!IsLargeEnough(*page, from, to)) {
    ToolInvalidateClient(DGView::kRepaintOverlay, GetActiveObj() != nullptr);
  } else if (DGItem* box = CreateBox(*page, from, to)) {
    AddDrawnItem(*box);
  }
  // The pointer tool's release is bypassed on this path, so its closing step must be called here;
  // without it the state would stay on the rubber band.
  PostLButtonUp(GetLastPoint(), keys);
}

bool DGRectTool::StartsDrawing(DGOperate_State pressState) const {
  return pressState == kOperateOnOther || pressState == kOperateOnEmpty;
}

bool DGRectTool::IsLargeEnough(DGPage& page, PointF from, PointF to) const {
  const float smallest = page.GetPickDist(ePickMinValidSize);
  // Both directions must pass: with a smallest size of 5, a drag of 40 by 3 makes nothing.
  return std::fabs(to.X - from.X) >= smallest && std::fabs(to.Y - from.Y) >= smallest;
}

DGItem* DGRectTool::CreateBox(DGPage& page, PointF from, PointF to) {
  auto* box = static_cast<DGRect*>(page.CreateObject("Rectangle", true));
  if (box) box->SetRectSize(from, to);
  return box;
}

void DGRectTool::MeetPressTarget(unsigned keys) {
  DGConnectTo& target = GetToolSet()->GetSnapData().targets[kPressTarget];
  target.Reset();
  const bool glues = SnapSettings::Of(*GetActivePage()).Has(SnapSettings::kGlue);
  if (glues && (keys & kToolKeyShift) == 0 && MeetConnectionInfo(target, nullptr, GetPressPoint()))
    SetPressPoint(target.m_pt);
}

void DGRectTool::AddDrawnItem(DGItem& item) {
  DGPage* page = GetActivePage();
  if (!item.IsConnector() || !page) {
    StyleDrawnItem(item);
    AddObject(&item);
    return;
  }
  // Copies: the targets belong to the tool set's next drag.
  const DGSnapData& snap = GetToolSet()->GetSnapData();
  DGConnectTo begin = snap.targets[kPressTarget];
  DGConnectTo end = snap.targets[kLastTarget];
  // One step holds the line and its glue, so that undo takes both.
  DGOpeAssist::PreUndoAction2(page, TextIds::Steps::kAddShape);
  // With a step pending, the item goes in through that step; otherwise it is put straight on the
  // page. Either way this comes before the gluing below.
  if (DGOpeAssist::UndoActReady())
    DGOpeAssist::s_pUndoAction->AddAddedItem(&item);
  else
    page->AddObject(&item, false);
  item.ConnectToCPoint(begin, true);
  item.ConnectToCPoint(end, false);
  StyleDrawnItem(item);
  DGOpeAssist::AddUndoAction();
  SelectObject(&item);
  ToolInvalidateClient(DGView::kRepaintOverlay, true);
}

void DGRectTool::DrawRubberBand(Gdiplus::Graphics& g) {
  XDrawAsideLine(&g);
  XDrawRect(&g, GetPressPoint(), GetNowPoint());
  XDrawLittleCoord(&g, GetNowPoint(), clrMouseDot);
}
