// Dynamic glue: an end of a connector glued to a whole shape (part 3) meets
// that shape on the side facing the connector's other end, which is the
// other end's shape when that end is glued dynamically too, else the other
// end's point. The ends' formulas ask for it whenever the shapes move.
#include "model/core/DGConnectTo.h"
#include "model/core/DGItem.h"
#include "model/document/page/DGConnect.h"
#include "model/document/page/DGPage.h"

using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

// The shape an end is glued to as a whole; null for any other glue.
DGItem* DynamicTarget(const DGItem& connector, int fromPart) {
  const DGConnect* record = connector.GetConnectInfo(fromPart);
  if (!record || record->ToPart != DGConnectTo::kPartWholeShape) return nullptr;
  return DGItem::LookUpShape(*connector.GetPage(), static_cast<int>(record->ToShape));
}

// One side of a dynamic glue: its shape, when there is one, and the point
// the other side aims at (the shape's centre, else the end's own point).
struct GlueSide {
  DGItem* shape;
  PointF reference;
  RectF Outline() const { return shape ? shape->GetOutline() : RectF(); }
};

GlueSide SideOf(DGItem* shape, PointF point) { return {shape, shape ? shape->GetCenterPt() : point}; }

}  // namespace

PointF DGItem::UpdateAutoConPoint(bool begin) {
  // In the frame of the end's cells, so that the end's formulas can take it
  // as it is whether or not the connector lies in a group.
  const PointF kept = begin ? GetBeginPt(false) : GetEndPt(false);
  if (!GetPage()) return kept;
  const GlueSide beginSide = SideOf(DynamicTarget(*this, DGConnectTo::kPartBegin), GetBeginPt(true));
  const GlueSide endSide = SideOf(DynamicTarget(*this, DGConnectTo::kPartEnd), GetEndPt(true));
  const GlueSide& own = begin ? beginSide : endSide;
  const GlueSide& other = begin ? endSide : beginSide;
  if (!own.shape) return kept;
  SetEndsVal(own.shape->GetAutoCPoint(other.Outline(), other.reference, own.reference), begin);
  return begin ? GetBeginPt(false) : GetEndPt(false);
}

void DGItem::UpdateAutoConPoint2(DGPage* page, DGConnectTo& a, DGConnectTo& b) {
  if (!page) return;
  const auto shapeOf = [page](const DGConnectTo& target) {
    return target.m_nPart == DGConnectTo::kPartWholeShape ? LookUpShape(*page, static_cast<int>(target.m_nShapeID))
                                                          : nullptr;
  };
  const GlueSide sideA = SideOf(shapeOf(a), a.m_pt);
  const GlueSide sideB = SideOf(shapeOf(b), b.m_pt);
  if (sideA.shape) a.m_pt = sideA.shape->GetAutoCPoint(sideB.Outline(), sideB.reference, sideA.reference);
  if (sideB.shape) b.m_pt = sideB.shape->GetAutoCPoint(sideA.Outline(), sideA.reference, sideB.reference);
}
