// The begin and end points of one-dimensional items: read in page or parent
// coordinates, written as plain values on a layer or as formulas relative
// to the group inside one, and dragged onto a glue target or set free.
#include "model/core/DGConnectTo.h"
#include "model/core/DGItem.h"

using Gdiplus::PointF;

PointF DGItem::EndPoint(const FPoint& cells, bool toPage) const {
  PointF point = cells.ResultPointF();
  if (toPage)
    if (const DGItem* group = GetGroupParent()) group->ToWorld(point);
  return point;
}

void DGItem::PlacePointCells(FPoint& cells, PointF pt, bool toLocal) {
  if (DGItem* group = GetGroupParent()) {
    SetPointFormulaInParent(group, cells, pt, toLocal);
    return;
  }
  cells.X.SetResultFloat(pt.X);
  cells.Y.SetResultFloat(pt.Y);
  cells.X.RebuildDependents();
  cells.Y.RebuildDependents();
}

PointF DGItem::GetBeginPt(bool toPage) { return EndPoint(m_beginPt, toPage); }
PointF DGItem::GetEndPt(bool toPage) { return EndPoint(m_endPt, toPage); }
void DGItem::SetBeginPt(PointF pt) { PlacePointCells(m_beginPt, pt, true); }
void DGItem::SetEndPt(PointF pt) { PlacePointCells(m_endPt, pt, true); }

void DGItem::SetEndsVal(PointF pt, bool begin) {
  if (const DGItem* group = GetGroupParent()) group->ToLocal(pt);
  (begin ? m_beginPt : m_endPt) = pt;
}

void DGItem::MoveEndTo(PointF pt, ShapeID shapeID, int part, bool begin) {
  if (IsLockFlag(begin ? DGProtectionSheetU::kLockBegin : DGProtectionSheetU::kLockEnd)) return;
  DGConnectTo target;
  target.m_pt = pt;
  target.m_nShapeID = shapeID;
  target.m_nPart = part;
  ConnectToCPoint(target, begin);
  // A target that is no glue target leaves the end free as well.
  if (target.m_nPart == DGConnectTo::kPartNone) PlacePointCells(begin ? m_beginPt : m_endPt, pt, true);
}

void DGItem::MoveBeginPtTo(PointF pt, unsigned long shapeID, int part) { MoveEndTo(pt, shapeID, part, true); }
void DGItem::MoveEndPtTo(PointF pt, unsigned long shapeID, int part) { MoveEndTo(pt, shapeID, part, false); }
