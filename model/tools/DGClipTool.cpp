#include "model/tools/DGClipTool.h"

#include <cmath>

#include "model/core/DGClipObj.h"
#include "model/core/DGObjectType.h"
#include "model/document/page/DGPage.h"
#include "model/render/DGTimerHost.h"
#include "model/render/DGView.h"
#include "model/tools/DGToolSet.h"

using Gdiplus::PointF;

DGClipTool::DGClipTool(DGToolSet* toolSet) : DGSelectTool(toolSet, eToolClip) { RemoveMiscFlag(kMiscInitial); }

// The frame is no page item: nothing else frees it. Tools end with their
// tool set and view, which are told nothing more; the window's timers end
// with the window.
DGClipTool::~DGClipTool() {
  if (DGItem* frame = ClipFrame()) frame->Release();
}

bool DGClipTool::SetActive() {
  DGToolSet* tools = GetToolSet();
  DGTool* previous = tools ? tools->GetActiveTool() : nullptr;
  if (!DGTool::SetActive() || previous == this) return false;
  if (previous) {
    previous->SelectObject(nullptr);
    previous->LostActive();
  }
  return true;
}

void DGClipTool::LostActive() {
  StopBlinking();
  DGSelectTool::LostActive();
}

DGItem* DGClipTool::ClipFrame() const {
  DGItem* active = GetActiveObj();
  return active && active->GetObjectType() == eObjClip ? active : nullptr;
}

void DGClipTool::DropFrame() {
  DGItem* frame = ClipFrame();
  if (!frame) return;
  SelectObject(nullptr);
  frame->Release();
}

// A press inside the frame moves it (the frame has no fill to hit); a
// press beside it drops it and starts a new one, since the frame is no
// page item the pointer tool could select instead.
void DGClipTool::LButtonDown(PointF point, unsigned keys) {
  if (GetOperateState() != kOperateReady) return;
  DGItem* frame = ClipFrame();
  // A handle of the frame resizes it as the pointer tool resizes a shape.
  if (frame && IsOnResizeHandle(point)) {
    DGSelectTool::LButtonDown(point, keys);
    return;
  }
  const bool onFrame = frame && frame->GetOutline().Contains(point);
  if (!onFrame) {
    if (GetActiveObj()) ToolInvalidateClient(DGView::kRepaintOverlay, true);
    if (frame) StopBlinking();
    DropFrame();
    SelectObject(nullptr);
  }
  SetNowPoint(point);
  SetPressPoint(point);
  SetLastPoint(point);
  SetHitResult(onFrame ? kHitBody : 0);
  SetToolOperating(true);
  SetOperateState(onFrame ? kOperateOnSelected : kOperateOnEmpty);
}

bool DGClipTool::IsOnResizeHandle(PointF point) {
  DGSHitCtrlPoint hit;
  return GetCtrlPointAt(point, hit, false, false) && IsResizeHit(static_cast<unsigned>(hit.hit));
}

// The frame follows the pointer itself: it does not snap. Its moves are
// no page edits, so they file no undo steps.
void DGClipTool::ProcessMouseMove(PointF point, unsigned keys) {
  switch (GetOperateState()) {
    case kOperateOnEmpty:
    case kOperateRubberBand:
      SetNowPoint(point);
      SetOperateState(kOperateRubberBand);
      break;
    case kOperateOnSelected:
    case kOperateMoving:
      if (DGItem* frame = ClipFrame()) MoveFrame(*frame, point - GetLastPoint());
      SetNowPoint(point);
      SetOperateState(kOperateMoving);
      UpdateOperatingCpts(false);
      break;
    default:
      DGSelectTool::ProcessMouseMove(point, keys);
      return;
  }
  ToolInvalidateFeedback(true);
}

void DGClipTool::MoveFrame(DGItem& frame, PointF offset) {
  frame.Move(offset.X, offset.Y, false);
  PlaceFrameAnew(frame);
}

// No page recalculates the frame: it places itself anew.
void DGClipTool::PlaceFrameAnew(DGItem& frame) {
  frame.UpdateTransform();
  frame.UpdateOutline(false);
}

void DGClipTool::LButtonUp(PointF point, unsigned keys) {
  DGPage* page = GetActivePage();
  const DGOperate_State state = GetOperateState();
  if (state == kOperateOnSelected || state == kOperateMoving) {
    SetToolOperating(false);
    PostLButtonUp(GetNowPoint(), keys);
    return;
  }
  if (state != kOperateRubberBand || !page) {
    DGSelectTool::LButtonUp(point, keys);
    if (DGItem* frame = ClipFrame(); frame && state == kOperateDraggingHandle) PlaceFrameAnew(*frame);
    return;
  }
  SetToolOperating(false);
  const PointF from = GetPressPoint();
  const PointF to = GetNowPoint();
  const float smallest = page->GetPickDist(ePickMinValidSize);
  if (std::fabs(to.X - from.X) >= smallest && std::fabs(to.Y - from.Y) >= smallest) {
    SelectObject(new DGClipObj(from, to, page));
    StartBlinking();
  }
  ToolInvalidateClient(DGView::kRepaintOverlay, true);
  PostLButtonUp(to, keys);
}

void DGClipTool::LButtonDblClk(PointF /*point*/, unsigned /*keys*/) {
  if (DGView* view = GetView(); view && ClipFrame()) view->ClipView();
  SetToolOperating(false);
}

void DGClipTool::Draw(Gdiplus::Graphics& g) {
  if (!GetActivePage()) return;
  DGItem* frame = ClipFrame();
  if (frame) frame->Draw(g, 0);
  if (GetOperateState() == kOperateRubberBand) {
    XDrawRect(&g, GetPressPoint(), GetNowPoint());
    return;
  }
  DGSelectTool::Draw(g);
}

void DGClipTool::OnTimer(unsigned id) {
  if (id != kTimerClipBlink) return;
  auto* frame = static_cast<DGClipObj*>(ClipFrame());
  if (!frame) {
    StopBlinking();
    return;
  }
  frame->UpdateDynmicFrame();
  ToolInvalidateClient(DGView::kRepaintOverlay, true);
}

void DGClipTool::StartBlinking() {
  DGView* view = GetView();
  DGTimerHost* timers = view ? view->GetTimerHost() : nullptr;
  if (!timers) return;
  timers->SetTimer(kTimerClipBlink, kTimerClipBlinkMs);
  m_blinking = true;
}

void DGClipTool::StopBlinking() {
  if (!m_blinking) return;
  m_blinking = false;
  DGView* view = GetView();
  if (DGTimerHost* timers = view ? view->GetTimerHost() : nullptr) timers->KillTimer(kTimerClipBlink);
}
