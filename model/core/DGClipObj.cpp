/*
 * Makes clipping frames, empty, from two corners or as a copy; each way runs through the
 * constructor that sets the locks and flags.
 */
#include "model/core/DGClipObj.h"

#include <algorithm>
#include <cmath>
#include <new>

using Gdiplus::PointF;

DGClipObj::DGClipObj() : DGClipObj(eObjClip) {}

DGClipObj::DGClipObj(DGObject_Type type) : DGItem(type) {
  m_protection.LockFlag(DGProtectionSheetU::kLockRotate | DGProtectionSheetU::kLockConnector);
  m_miscSheet.AddMiscFlag(DGMiscSheet::kNoAlignBox | DGMiscSheet::kIgnoreExtend);
}

DGClipObj::DGClipObj(PointF a, PointF b, DGPage* page) : DGClipObj() {
  // Corners (30, 10) and (10, 40) give a box at (10, 10), 20 wide and 30 high.
  const Gdiplus::RectF box(std::min(a.X, b.X), std::min(a.Y, b.Y), std::fabs(a.X - b.X), std::fabs(a.Y - b.Y));
  InitData(box, false, false);
  SetPage(page);
}

DGObject* DGClipObj::Clone(int flags) {
  auto* copy = new (std::nothrow) DGClipObj;
  if (copy) copy->Assign(*this, flags);
  return copy;
}
