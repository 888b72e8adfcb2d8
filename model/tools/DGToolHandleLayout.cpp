// Where the box and end-point handles of the selected item stand and which
// of them are shown, locked or marked glued. Handles are placed in the
// item's own frame and carried to the page by its transform without the
// view's zoom; their pixel size stays fixed, so the layout hides corners
// that would crowd a small box and keeps the rotation handle 15 to 25
// pixels above it.
#include <algorithm>
#include <cmath>

#include "model/core/DGItem.h"
#include "model/core/DGObjectType.h"
#include "model/core/ShapeKinds.h"
#include "model/document/page/DGPage.h"
#include "model/geometry/DGLine.h"
#include "model/text/DGText.h"
#include "model/tools/DGTool.h"
#include "platform/gdiplus/geometry/Matrix.h"

using Gdiplus::PointF;
using Lock = DGProtectionSheetU;

namespace {

constexpr unsigned kPutAway = DGCtrlPoint::kPutAway;
constexpr unsigned kLocked = DGCtrlPoint::kLocked;
constexpr unsigned kGlued = DGCtrlPoint::kRed;

// The glue parts of a one-dimensional item's ends.
constexpr int kBeginPart = 9;
constexpr int kEndPart = 12;
// The side handles that stretch a one-dimensional item across its length.
constexpr int kTopMiddle = 1;
constexpr int kBottomMiddle = 5;

// The rotation handle's distance above the box: 25 page units, kept
// between 15 and 25 pixels on screen. 15.000000596 is 25 times the float
// nearest 0.6.
float RotateHandleDistance(float s) {
  if (s < 0.6f) return 15.000000596f / s;
  if (s > 1) return 25 / s;
  return 25;
}

// The quarter of rotation of the Angle cell's degrees, as stored.
int QuarterOf(float a) {
  if (a > -45 && a <= 45) return 0;
  if (a > 45 && a <= 135) return 1;
  if (a > -135 && a <= -45) return 3;
  return 2;
}

// Items with unusable cells (not finite, or beyond float range once
// transformed) get their handles put away rather than placed nowhere.
void PlaceOnPage(DGCtrlPoint& handle, PointF pos) {
  if (std::isfinite(pos.X) && std::isfinite(pos.Y)) {
    handle.SetPos(pos);
    return;
  }
  handle.SetPos(PointF());
  handle.ModifyCptStyle(kPutAway, 0);
}

bool IsTopicKind(const DGItem& item) { return ShapeKinds::IsMindMapTopic(item); }

void SetOn(std::array<DGCtrlPoint, DGTool::kBoxHandleCount>& handles, std::initializer_list<int> which, unsigned bits) {
  for (int i : which) handles[static_cast<size_t>(i)].ModifyCptStyle(bits, 0);
}

// The item sides as sets of box handle indices, and the side that faces
// each guide glue part (1 left, 2 centre, 3 right, 4 bottom, 5 middle,
// 6 top) in each quarter of rotation.
enum Side { kLeft, kCentre, kRight, kBottom, kMiddle, kTop };
// -1 pads the sides of two handles.
constexpr int kSideHandles[6][3] = {{0, 6, 7}, {1, 5, -1}, {2, 3, 4}, {4, 5, 6}, {3, 7, -1}, {0, 1, 2}};
constexpr Side kFacingSide[6][4] = {
    {kLeft, kBottom, kRight, kTop}, {kCentre, kMiddle, kCentre, kMiddle}, {kRight, kTop, kLeft, kBottom},
    {kBottom, kRight, kTop, kLeft}, {kMiddle, kCentre, kMiddle, kCentre}, {kTop, kLeft, kBottom, kRight},
};

}  // namespace

void DGTool::UpdateOperatingCpts(bool show) {
  DGItem* item = GetActiveObj();
  if (!item || GetSelectedText()) return;
  if (item->ObjToConnectLine()) SpawnConLinePts();
  if (item->GetObjectType() & eObjOneDimBit)
    UpdateConnectPts(show, true);
  else
    UpdateAlignBoxPts(show);
  UpdateControlPts(show);
  UpdateChartPts(show);
}

void DGTool::PlaceBoxCpts(float width, float height, PointF pin, float rotateDistance, const Gdiplus::Matrix& toPage) {
  const PointF places[kBoxHandleCount] = {
      {0, 0},
      {width / 2, 0},
      {width, 0},
      {width, height / 2},
      {width, height},
      {width / 2, height},
      {0, height},
      {0, height / 2},
      {pin.X, std::min(pin.Y, 0.0f) - rotateDistance},
      pin,
  };
  for (int i = 0; i < kBoxHandleCount; ++i) {
    PointF pos = places[i];
    toPage.TransformPoints(&pos, 1);
    PlaceOnPage(m_boxCpts[static_cast<size_t>(i)], pos);
  }
}

void DGTool::LockBoxCpts(unsigned lockWord) {
  for (DGCtrlPoint& handle : m_boxCpts) handle.ModifyCptStyle(0, kLocked);
  const bool calcWH = lockWord & Lock::kLockCalcWH;
  if (lockWord & Lock::kLockRotate) SetOn(m_boxCpts, {kRotateHandle}, kLocked);
  if (lockWord & Lock::kLockWidth) {
    SetOn(m_boxCpts, {0, 2, 3, 4, 6, 7}, kLocked);
    if (calcWH) SetOn(m_boxCpts, {1, 5}, kLocked);
  }
  if (lockWord & Lock::kLockHeight) {
    SetOn(m_boxCpts, {0, 1, 2, 4, 5, 6}, kLocked);
    if (calcWH) SetOn(m_boxCpts, {3, 7}, kLocked);
  }
}

void DGTool::UpdateConnectPts(bool show, bool /*unused*/) {
  DGItem* item = GetActiveObj();
  if (!item || !(item->GetObjectType() & eObjOneDimBit)) return;
  const DGMiscSheet& misc = item->GetMiscSheet();
  const unsigned lockWord = item->GetLockFlag();
  if (show && !misc.IsMiscFlag(DGMiscSheet::kNoObjHandles)) {
    m_beginCpt.ModifyCptStyle(0, kPutAway);
    m_endCpt.ModifyCptStyle(0, kPutAway);
    m_endCptsShown = true;
  }
  if (m_endCptsShown) {
    const bool lockBoth = lockWord & Lock::kLockWidth;
    m_beginCpt.ModifyCptStyle(lockBoth || (lockWord & Lock::kLockBegin) ? kLocked : 0, kLocked);
    m_endCpt.ModifyCptStyle(lockBoth || (lockWord & Lock::kLockEnd) ? kLocked : 0, kLocked);
    m_beginCpt.ModifyCptStyle(item->IsConnected(kBeginPart) ? kGlued : 0, kGlued);
    m_endCpt.ModifyCptStyle(item->IsConnected(kEndPart) ? kGlued : 0, kGlued);
    PlaceOnPage(m_beginCpt, item->GetBeginPt(true));
    PlaceOnPage(m_endCpt, item->GetEndPt(true));
    if (item->IsGrouped()) {
      m_beginCpt.ModifyCptStyle(DGCtrlPoint::kSubSelected, 0);
      m_endCpt.ModifyCptStyle(DGCtrlPoint::kSubSelected, 0);
    }
  }
  const unsigned type = item->GetObjectType();
  if (type == eObjLine || type == eObjConnectLine || type == eObjFlexibleLine) return;
  if (!misc.IsMiscFlag(DGMiscSheet::kNoAlignBox | DGMiscSheet::kNoObjHandles)) {
    DGCtrlPoint& top = m_boxCpts[kTopMiddle];
    DGCtrlPoint& bottom = m_boxCpts[kBottomMiddle];
    m_boxCptsShown = true;
    DGLine* line = item->ObjToLine();
    if (line && (type == eObjArc || type == eObjBezier || type == eObjFreeLine)) {
      top.ModifyCptStyle(kPutAway, 0);
      bottom.ModifyCptStyle(kPutAway, 0);
      const DGLine_Side side = type == eObjArc ? line->RaduisSide() : line->GetAlignSide();
      // An arc bulging onto the line shows neither.
      const bool both = side == eLineSideOnLine && type != eObjArc;
      if (side == eLineSide1 || both) top.ModifyCptStyle(0, kPutAway);
      if (side == eLineSide2 || both) bottom.ModifyCptStyle(0, kPutAway);
    } else {
      top.ModifyCptStyle(0, kPutAway | kGlued);
      bottom.ModifyCptStyle(0, kPutAway | kGlued);
    }
  }
  if (!m_boxCptsShown) return;
  const bool lockAcross =
      (lockWord & Lock::kLockHeight) || ((lockWord & Lock::kLockWidth) && (lockWord & Lock::kLockCalcWH));
  for (int i : {kTopMiddle, kBottomMiddle})
    m_boxCpts[static_cast<size_t>(i)].ModifyCptStyle(lockAcross ? kLocked : 0, kLocked);
  Gdiplus::Matrix toPage;
  item->GetGlobalTransformWithoutScale(toPage);
  const PointF pin = item->GetDGLocalPin();
  PlaceBoxCpts(item->GetWidth(), item->GetHeight(), pin, 0, toPage);
}

void DGTool::UpdateAlignBoxPts(bool show) {
  DGItem* item = GetActiveObj();
  if (!item || item->GetMiscSheet().IsMiscFlag(DGMiscSheet::kNoObjHandles) || IsTopicKind(*item)) return;
  Gdiplus::Matrix toPage;
  item->GetGlobalTransformWithoutScale(toPage);
  const PointF pin = item->GetDGLocalPin();
  const float width = item->GetWidth();
  const float height = item->GetHeight();
  if (item->GetObjectType() == eObjGuideLine) {
    if (show) {
      for (DGCtrlPoint& handle : m_boxCpts) handle.ModifyCptStyle(kPutAway, 0);
      m_boxCptsShown = true;
    }
    if (m_boxCptsShown) PlaceBoxCpts(width, height, pin, 0, toPage);
    return;
  }
  if (show) {
    const unsigned grouped = !item->IsGrouped()  ? 0
                             : GetSelectedText() ? DGCtrlPoint::kText
                                                 : DGCtrlPoint::kSubSelected;
    for (DGCtrlPoint& handle : m_boxCpts) handle.ModifyCptStyle(grouped, kPutAway);
    // The rotation centre is never offered.
    m_boxCpts[kRotateCentre].ModifyCptStyle(kPutAway, 0);
    m_boxCptsShown = true;
  }
  if (!m_boxCptsShown) return;
  LockBoxCpts(item->GetLockFlag());
  UpdateGuideShip();
  const DGPage* page = GetActivePage();
  if (!page) return;
  const float s = GetViewScale();
  PlaceBoxCpts(width, height, pin, RotateHandleDistance(s), toPage);
  const float smallest = page->GetPickDist(ePickHideCpts);
  const bool crowded = smallest > width || smallest > height;
  for (int corner : {0, 2, 4, 6})
    m_boxCpts[static_cast<size_t>(corner)].ModifyCptStyle(crowded ? kPutAway : 0, crowded ? 0 : kPutAway);
}

void DGTool::UpdateTextBoxCpts(DGText& text, bool show) {
  if (show) {
    for (DGCtrlPoint& handle : m_boxCpts) handle.ModifyCptStyle(DGCtrlPoint::kText, kPutAway | kLocked | kGlued);
    m_boxCpts[kRotateCentre].ModifyCptStyle(kPutAway, 0);
    m_boxCptsShown = true;
  }
  if (!m_boxCptsShown || !GetActivePage()) return;
  Gdiplus::Matrix toPage;
  text.GetGlobalTransformWithoutScale(toPage);
  PlaceBoxCpts(text.GetDGWidth().ResultFloat(), text.GetDGHeight().ResultFloat(), text.GetDGLocalPin().ResultPointF(),
               RotateHandleDistance(GetViewScale()), toPage);
}

void DGTool::UpdateGuideShip() {
  for (DGCtrlPoint& handle : m_boxCpts) handle.ModifyCptStyle(0, kGlued);
  DGItem* item = GetActiveObj();
  const DGPage* page = GetActivePage();
  if (!item || !page || item->ObjToMultiSel()) return;
  const int quarter = QuarterOf(item->GetDGAngle().ResultFloat());
  for (int part = 1; part <= 6; ++part) {
    if (!page->IsConnected(item->GetID(), part)) continue;
    for (int i : kSideHandles[kFacingSide[part - 1][quarter]])
      if (i >= 0) m_boxCpts[static_cast<size_t>(i)].ModifyCptStyle(kGlued, 0);
  }
}

std::pair<int, int> DGTool::CalcHandleEdge(int hit) const {
  DGItem* item = GetActiveObj();
  if (!item || hit < kHitBoxFirst || hit > kHitBoxFirst + 7) return {0, 0};
  // The handles' page sides (horizontal edge, vertical edge) clockwise from
  // the top-left corner of an upright item.
  constexpr std::pair<int, int> kRing[8] = {{1, 6}, {2, 6}, {3, 6}, {3, 5}, {3, 4}, {2, 4}, {1, 4}, {1, 5}};
  const int quarter = QuarterOf(item->GetDGAngle().ResultFloat());
  return kRing[(hit - kHitBoxFirst + 2 * quarter) % 8];
}
