// Where a hierarchy connector joins its two topics, and whether a topic
// holds an inserted picture.
#include "model/core/CPointDirections.h"
#include "model/core/DGConnectTo.h"
#include "model/core/DGItem.h"
#include "model/core/ShapeKinds.h"
#include "model/layout/mmManager.h"

namespace {

using namespace CPointDirections;

// A connection point asked for by direction; corners lets a left or right
// side also take a point near its lower corner.
struct PointChoice {
  // One of the CPointDirections constants.
  int dir;
  bool corners;
};

// The points that one connector takes, one on the super-topic and one on the sub-topic.
struct ConnectionRule {
  PointChoice super;
  PointChoice sub;
};

// The one-column trees borrow the balanced rule with the side forced. Under mmLytTreeRight a
// sub-topic that stands left of the centre therefore still joins by its left point to the
// super-topic's right point, or to its centre when the super-topic is a top topic.
ConnectionRule ConnectionRuleFor(int layout, bool subOnLeft, bool superIsTop) {
  const PointChoice superBelow{superIsTop ? kCentre : kBottom, false};
  switch (layout) {
    case mmLytBalanced:
      if (subOnLeft) return {superIsTop ? PointChoice{kCentre, false} : PointChoice{kLeft, true}, {kRight, true}};
      return {superIsTop ? PointChoice{kCentre, false} : PointChoice{kRight, true}, {kLeft, true}};
    case mmLytTreeRight:
      return ConnectionRuleFor(mmLytBalanced, false, superIsTop);
    case mmLytTreeLeft:
      return ConnectionRuleFor(mmLytBalanced, true, superIsTop);
    case mmLytHangBoth:
      return {superBelow, {subOnLeft ? kRight : kLeft, true}};
    // Codes 6 and 7 have no name in eMMLayout; they join like 8 and 9.
    case 6:
    case mmLytHangLeft:
      return {superBelow, {kRight, true}};
    case 7:
    case mmLytHangRight:
      return {superBelow, {kLeft, true}};
    // Takes in mmLytTreeDown and any code without a case of its own.
    default:
      return {superBelow, {kTop, false}};
  }
}

// When the sheet has no point with the ID found, m_pt keeps the caller's value, while the part and
// the shape ID are still set.
void FillEnd(DGItem& item, PointChoice choice, DGConnectTo& end) {
  const int point = item.GetCPointAtDir(choice.dir, choice.corners);
  if (const DGCPoint* found = item.GetCPointsSheet().GetByID(point)) {
    Gdiplus::PointF at = found->Position.ResultPointF();
    // The point's position is local to the shape; ToWorld converts it in place.
    item.ToWorld(at);
    end.m_pt = at;
  }
  // The point's ID is stored as an offset from kPartInwardBase, so the glue names a point and not
  // a mere position.
  end.m_nPart = DGConnectTo::kPartInwardBase + point;
  end.m_nShapeID = item.GetID();
}

float CentreX(const DGItem& item) {
  const Gdiplus::RectF outline = item.GetOutline();
  return outline.X + outline.Width / 2;
}

// The misc flag that marks a picture the tool set inserted into a topic.
constexpr unsigned kInsertedPicture = 0x800;

}  // namespace

void mmManager::mmCalcConnection(DGItem* sub, DGItem* super, DGConnectTo& superEnd, DGConnectTo& subEnd) {
  if (!sub || !super) return;
  const int layout = super->GetMiscSheet().Layout == 0 ? mmLytBalanced : super->GetMiscSheet().Layout;
  // The side is read from where the outlines stand now, so both must be up to date. Equal centres
  // count as right.
  const bool subOnLeft = CentreX(*super) > CentreX(*sub);
  const bool superIsTop = super->GetMiscSheet().SuperLevel == 0;
  const ConnectionRule rule = ConnectionRuleFor(layout, subOnLeft, superIsTop);
  FillEnd(*super, rule.super, superEnd);
  FillEnd(*sub, rule.sub, subEnd);
}

bool mmManager::mmHasInsertImage(DGItem* topic) {
  if (!topic) return false;
  for (DGObject* child = topic->GetFirstChild(); child; child = child->GetNext()) {
    // A child object that is not an item gives null here and is passed over.
    const DGItem* item = child->ObjToItem();
    if (item && ShapeKinds::Of(*item) == ShapeKinds::kShapeInTopic && item->GetMiscSheet().IsMiscFlag(kInsertedPicture))
      return true;
  }
  return false;
}
