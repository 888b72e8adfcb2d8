// Handle drags of the pointer tool: resizing by the eight box handles,
// turning by the rotation handle and moving the rotation pin. The first
// step opens the undo step and the operation, previews only change the
// tool's accumulated values, and the release commits them and files the
// step.
#include <cmath>
#include <utility>
#include <vector>

#include "model/connect/DGConnectLine.h"
#include "model/core/DGItem.h"
#include "model/core/TextIds.h"
#include "model/document/page/DGPage.h"
#include "model/formula/sheet/DGProtectionSheetU.h"
#include "model/geometry/PlaneGeometry.h"
#include "model/render/DGView.h"
#include "model/tools/DGSelectTool.h"
#include "model/tools/DGToolSet.h"
#include "model/tools/operation/DGOpeAssist.h"
#include "platform/gdiplus/geometry/Matrix.h"

using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

constexpr int kEventHandleEdited = 2;
// Angles closer than this count as no turn.
constexpr float kAngleTolerance = 0.1f;
// Ratios at or below this mean the item keeps no aspect.
constexpr double kNoRatio = 1e-8;

// The box handles are numbered clockwise from the top left corner, so corners and side handles
// alternate: 10 is top left, 11 top, 12 top right, 13 right.
bool IsCorner(unsigned hit) { return hit == 10 || hit == 12 || hit == 14 || hit == 16; }

// Which way the pointer grows the box, per resize handle: -1 grows it as
// the pointer moves left or up, +1 as it moves right or down, 0 not at all.
constexpr int kSignX[8] = {-1, 0, 1, 1, 1, 0, -1, -1};
// Both tables are indexed by the hit code less kHitBoxFirst. Index 2, the top right corner, has +1
// across and -1 down: it grows the box as the pointer moves right or up.
constexpr int kSignY[8] = {-1, -1, -1, 0, 1, 1, 1, 0};

// The span [from, to] of a side of length `size` grown by `grow` on the
// side the sign names, or on both halves alike for 0.
std::pair<float, float> GrownSpan(float size, float grow, int sign) {
  // With size 100 and grow 20, the sign +1 gives 0 to 120, -1 gives -20 to 100, and 0 gives -10 to
  // 110. The side opposite the dragged one thus stays where it is.
  if (sign > 0) return {0, size + grow};
  if (sign < 0) return {-grow, size};
  return {-grow / 2, size + grow / 2};
}

// The page point in the unturned frame the transform places on the page.
PointF ToOwnFrame(Gdiplus::Matrix toPage, PointF page) {
  // A transform without an inverse leaves the point as it is. The matrix came by value, so
  // inverting it does not touch the caller's.
  if (!toPage.IsInvertible()) return page;
  toPage.Invert();
  toPage.TransformPoints(&page, 1);
  return page;
}

// Rounds half away from zero, as the rotation's steps do.
float RoundedSteps(float value) { return value >= 0 ? std::floor(value + 0.5f) : std::ceil(value - 0.5f); }

}  // namespace

// Passes one step of a handle drag to the method for the handle hit at the press. Control handles
// and connector route points are given the tool's current point instead of the one passed in.
void DGSelectTool::ProcessHandler(PointF point, unsigned keys) {
  if (!GetActiveObj() || !GetActivePage()) return;
  const unsigned hit = GetHitResult();
  if (hit >= kHitBoxFirst && hit < kHitBoxFirst + 8)
    ProcessScale(point, keys);
  else if (hit == kHitRotate)
    ProcessRotate(point, keys);
  else if (hit == kHitRotateCentre)
    ProcessPinMove(point, keys);
  else if (hit == kHitBegin || hit == kHitEnd)
    ProcessLineEnd(point, keys);
  else if (hit >= kHitControlFirst && hit < kHitControlFirst + 999)
    ProcessControlPts(GetNowPoint(), keys);
  else if (hit >= kHitConLineFirst && hit < kHitJointFirst)
    ProcessConLine(GetNowPoint(), keys);
}

void DGSelectTool::CalcValidScaleSize(PointF point, unsigned keys, float& dw, float& dh) {
  DGItem& item = *GetActiveObj();
  Gdiplus::Matrix toPage;
  item.GetGlobalTransformWithoutScale(toPage);
  CalcHandleOffset(toPage, point, keys, item.GetLockFlag(), dw, dh);
}

// Turns the pointer's distance from the dragged handle into growth of width and height. Both
// points are first brought into the item's unturned frame, so that on a turned item a drag along
// one side changes that side's length only. The hit code must be one of the eight box handles, as
// it indexes the sign tables.
void DGSelectTool::CalcHandleOffset(const Gdiplus::Matrix& toPage, PointF point, unsigned keys, unsigned lockWord,
                                    float& dw, float& dh) {
  const unsigned hit = GetHitResult();
  const PointF p = ToOwnFrame(toPage, point);
  const PointF h = ToOwnFrame(toPage, GetBoxCpt(static_cast<int>(hit) - kHitBoxFirst).GetPos());
  const size_t index = hit - kHitBoxFirst;
  dw = static_cast<float>(kSignX[index]) * (p.X - h.X);
  dh = static_cast<float>(kSignY[index]) * (p.Y - h.Y);
  // With Control the box grows about its centre and each side gets only half the growth, so the
  // growth is doubled to keep the dragged side under the pointer.
  if ((keys & kToolKeyControl) != 0) {
    dw *= 2;
    dh *= 2;
  }
  if (lockWord & DGProtectionSheetU::kLockWidth) dw = 0;
  if (lockWord & DGProtectionSheetU::kLockHeight) dh = 0;
  const double ratio = m_aspectRatio;
  // A side handle moves one measure only, so the other follows from the ratio of width to height.
  // At a ratio of 2, pulling the top handle up by 10 gives dh 10 and dw 20.
  if (m_keepAspect && ratio > kNoRatio) {
    if (hit == 11 || hit == 15) dw = static_cast<float>(ratio * dh);
    if (hit == 13 || hit == 17) dh = static_cast<float>(dw / ratio);
  }
  // Corners keep the ratio whether or not m_keepAspect is set. The measure with the greater offset
  // leads: at a ratio of 2, dw 30 and dh 10 become 30 and 15, while dw 10 and dh 30 become 60 and
  // 30.
  if (IsCorner(hit) && ratio > kNoRatio) {
    if (dh < dw)
      dh = static_cast<float>(dw / ratio);
    else
      dw = static_cast<float>(dh * ratio);
  }
}

// During a resize m_referenceValue holds the growth in width and m_upperLimit the growth in
// height. The item itself keeps its size until the release, so every step measures from the same
// handle position and replaces the values instead of adding to them.
void DGSelectTool::ProcessScale(PointF point, unsigned keys) {
  DGItem* item = GetActiveObj();
  DGPage* page = GetActivePage();
  const bool clip = item->GetObjectType() == eObjClip;
  if ((keys & kStepFirst) != 0 && !clip) {
    if (item->GetPage()) DGOpeAssist::PreUndoAction2(page, TextIds::Steps::kResize);
    DGOpeAssist::StartOperator(item, eMsgSize, false, 0);
    m_referenceValue = 0;
    m_upperLimit = 0;
  }
  // Anchor 0 means growth about the centre. It is set anew at each step, so Control can be pressed
  // or let go in the middle of a drag, and HandleDragOutline reads it to draw the matching box.
  m_scaleAnchor = (keys & kToolKeyControl) != 0 ? 0 : GetHitResult();
  float dw = 0;
  float dh = 0;
  CalcValidScaleSize(point, keys, dw, dh);
  m_referenceValue = dw;
  m_upperLimit = dh;
  if ((keys & (kStepFirst | kStepRelease)) == 0) ToolInvalidateFeedback(true);
  if ((keys & kStepRelease) != 0) CommitScale(m_scaleAnchor);
}

// Ends the resize. Without any growth the item is not scaled, but the operation and the undo step
// are still closed, as the first step opened them.
void DGSelectTool::CommitScale(unsigned anchor) {
  DGItem* item = GetActiveObj();
  if (m_referenceValue != 0 || m_upperLimit != 0) {
    item->ScaleOffset(m_referenceValue, m_upperLimit, anchor);
    DGOpeAssist::UpdateOperateData();
  }
  DGOpeAssist::FinishOperator();
  RectF dirty = DGOpeAssist::GetUnionDirtyRect();
  PostSizeAction();
  DGOpeAssist::AddUndoAction();
  if (DGView* view = GetView()) view->ViewEventsProc(kEventHandleEdited, -1);
  DGConnectLine::RespawnAllJumps(GetActivePage(), dirty);
  FinishDrag(dirty);
}

// The box that a resize or turn would leave, in page coordinates, closed by repeating its first
// corner. For any other handle it is empty, which tells DrawHandleDrag to go on to the line and
// control handles.
std::vector<PointF> DGSelectTool::HandleDragOutline() {
  DGItem* item = GetActiveObj();
  const unsigned hit = GetHitResult();
  const bool resizing = hit >= kHitBoxFirst && hit < kHitBoxFirst + 8;
  if (!item || GetOperateState() != kOperateDraggingHandle || (!resizing && hit != kHitRotate)) return {};
  std::pair<float, float> across{0, item->GetWidth()};
  std::pair<float, float> down{0, item->GetHeight()};
  if (resizing) {
    const size_t index = hit - kHitBoxFirst;
    const bool aboutCentre = m_scaleAnchor == 0;
    across = GrownSpan(item->GetWidth(), m_referenceValue, aboutCentre ? 0 : kSignX[index]);
    down = GrownSpan(item->GetHeight(), m_upperLimit, aboutCentre ? 0 : kSignY[index]);
  }
  std::vector<PointF> outline{{across.first, down.first},
                              {across.second, down.first},
                              {across.second, down.second},
                              {across.first, down.second},
                              {across.first, down.first}};
  Gdiplus::Matrix toPage;
  item->GetGlobalTransformWithoutScale(toPage);
  // Appended, so the turn applies after the item's own placement; the pin it turns about is a page
  // point.
  if (!resizing) toPage.RotateAt(m_referencePos, GetBoxCpt(kRotateCentre).GetPos(), Gdiplus::MatrixOrderAppend);
  toPage.TransformPoints(outline.data(), static_cast<int>(outline.size()));
  return outline;
}

// The nearer the pointer is to the pin, the coarser the step. The distances are tested from the
// coarsest step to the finest, so the page's pick distances must grow in that order for each step
// to be reachable.
float DGSelectTool::RotationStep(float distance) const {
  const DGPage* page = GetActivePage();
  if (!page) return kAngleTolerance;
  if (distance < page->GetPickDist(ePickAngle15)) return 15;
  if (distance < page->GetPickDist(ePickAngle10)) return 10;
  if (distance < page->GetPickDist(ePickAngle5)) return 5;
  if (distance < page->GetPickDist(ePickAngle1)) return 1;
  return kAngleTolerance;
}

// Snaps the angle the item ends at, not the turn itself. With base 20, raw 17 and a step of 15, 37
// / 15 rounds to 2, so the item ends at 30 and the turn is 10. A turn below the tolerance comes
// back as 0.
float DGSelectTool::SnappedTurn(float raw, float base, float distance) const {
  const float step = RotationStep(distance);
  const float delta = RoundedSteps((base + raw) / step) * step - base;
  return std::fabs(delta) >= kAngleTolerance ? delta : 0;
}

// Keeps the turn so far in m_referencePos, which HandleDragOutline previews and CommitRotate
// applies. The angle is measured at the pin, from the rotation handle to the pointer.
void DGSelectTool::ProcessRotate(PointF point, unsigned keys) {
  DGItem* item = GetActiveObj();
  if ((keys & kStepFirst) != 0 && item->GetObjectType() != eObjClip) {
    DGOpeAssist::PreUndoAction2(GetActivePage(), TextIds::Steps::kRotate);
    DGOpeAssist::StartOperator(item, eMsgRotate, false, 0);
    m_referencePos = 0;
  }
  const PointF pin = GetBoxCpt(kRotateCentre).GetPos();
  const PointF handle = GetBoxCpt(kRotateHandle).GetPos();
  float raw = PlaneGeometry::VectorAngleAt(handle.X, handle.Y, pin.X, pin.Y, point.X, point.Y);
  // An angle that is not finite is passed over, so the step keeps the last good turn.
  if (std::isfinite(raw) && std::fabs(raw) > kAngleTolerance) {
    GetBoxCpt(kRotateCentre).ModifyCptStyle(0, DGCtrlPoint::kPutAway);
    int flipX = 0;
    int flipY = 0;
    // The item's own flips are taken off the count, leaving those of the groups around it. An odd
    // number of them mirrors the item's frame, where a turn runs the other way; an even number
    // cancels out.
    const int ancestorFlips = item->GetFlipTimes(flipX, flipY) - (item->IsFlipX() ? 1 : 0) - (item->IsFlipY() ? 1 : 0);
    if (ancestorFlips % 2 != 0) raw = -raw;
    const float distance = PlaneGeometry::PointDistance(pin.X, pin.Y, point.X, point.Y);
    if (const float delta = SnappedTurn(raw, item->GetGlobalAngle(), distance); delta != 0) m_referencePos = delta;
    if ((keys & (kStepFirst | kStepRelease)) == 0) ToolInvalidateFeedback(true);
  }
  if ((keys & kStepRelease) != 0) CommitRotate();
}

void DGSelectTool::CommitRotate() {
  DGItem* item = GetActiveObj();
  if (std::fabs(m_referencePos) > kAngleTolerance) {
    item->Rotate(m_referencePos);
    DGOpeAssist::UpdateOperateData();
  }
  RectF dirty = DGOpeAssist::GetDirtyRect();
  DGOpeAssist::FinishOperator();
  PostRotateAction();
  DGOpeAssist::AddUndoAction();
  // Cleared only after Rotate has used it, so that no turn is left over for a later preview.
  m_referencePos = 0;
  if (DGView* view = GetView()) view->ViewEventsProc(kEventHandleEdited, -1);
  DGConnectLine::RespawnAllJumps(GetActivePage(), dirty);
  FinishDrag(dirty);
}

// Unlike a resize or turn, this opens nothing at the first step: the undo step and the operation
// are opened and closed together at the release. Returning early for a multiple selection or a
// clip therefore leaves nothing open.
void DGSelectTool::ProcessPinMove(PointF point, unsigned keys) {
  if ((keys & kStepRelease) == 0) {
    ToolInvalidateFeedback(true);
    return;
  }
  DGItem* item = GetActiveObj();
  if (item->ObjToMultiSel() || item->GetObjectType() == eObjClip) return;
  DGOpeAssist::PreUndoAction2(GetActivePage(), TextIds::Steps::kMoveRotationPin);
  DGOpeAssist::StartOperator(item, eMsgHandleResize, false, 0);
  item->MoveRotatePinTo(point);
  DGOpeAssist::UpdateOperateData();
  DGOpeAssist::FinishOperator();
  DGOpeAssist::AddUndoAction();
  UpdateOperatingCpts(false);
  GetToolSet()->NotifyViewEventsProc(kEventHandleEdited);
  ToolInvalidateClient(DGView::kRepaintOverlay, true);
}
