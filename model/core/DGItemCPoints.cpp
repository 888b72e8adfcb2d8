// Connection points of an item: the places where connector ends glue, kept
// as fractions of the item's own size so that they stay on the box when it
// is resized. Deleting a point drops the page's glue records that end there;
// connectors glued to it keep their last positions.
#include <memory>

#include "model/core/DGConnectTo.h"
#include "model/core/DGItem.h"
#include "model/document/page/DGPage.h"

using Gdiplus::PointF;

void DGItem::MoveCPointTo(int id, PointF pt) {
  DGCPoint* point = m_cpointSheet.GetByID(id);
  if (point) SetPointFormulaInParent(this, point->Position, pt, true);
}

int DGItem::AddCPoint(PointF pt, bool local, bool dynamic) {
  auto point = std::make_unique<DGCPoint>();
  SetPointFormulaInParent(this, point->Position, pt, !local);
  DGCPoint* added = m_cpointSheet.AppendCPoint(std::move(point));
  added->SetMaster(this);
  added->BuildDeps();
  added->Dynamic = dynamic;
  return added->ID;
}

void DGItem::DeleteCPoint(int index) {
  const DGCPoint* point = m_cpointSheet.GetAt(index);
  if (!point) return;
  const int part = point->ID + DGConnectTo::kPartInwardBase;
  if (m_cpointSheet.DeleteCPoint(index) && GetPage()) GetPage()->RemoveConnectTo(GetID(), part);
}

void DGItem::DeleteCPointByID(int id) {
  if (m_cpointSheet.DeleteCPointByID(id) && GetPage())
    GetPage()->RemoveConnectTo(GetID(), id + DGConnectTo::kPartInwardBase);
}

void DGItem::AutoSpawnCPoints(bool center) {
  const float w = GetWidth();
  const float h = GetHeight();
  for (PointF side : {PointF(0, h / 2), PointF(w / 2, 0), PointF(w, h / 2), PointF(w / 2, h)}) AddCPoint(side, true, false);
  if (center) AddCPoint(PointF(w / 2, h / 2), true, false);
}
