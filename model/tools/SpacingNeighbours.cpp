/*
 * Copies the extents of a layer's eligible items and remembers the item, layer and rule they were
 * gathered for, so that GatheredFor can tell whether the list still applies. Being copies, the
 * extents do not follow a neighbour that changes later; Gather must run again for that.
 */
#include "model/tools/SpacingNeighbours.h"

#include "model/core/DGItem.h"
#include "model/document/page/DGLayer.h"

namespace {

constexpr unsigned kSelOtherMember = 0x2;

bool IsSpacingNeighbour(DGItem& item, const DGItem& moved, bool skipSelected) {
  const DGObject_Type type = item.GetObjectType();
  return &item != &moved && type != eObjGuideLine && type != eObjLine && type != eObjConnectLine &&
         !item.GetMiscSheet().IsHidden() && !(skipSelected && item.IsSelFlag(kSelOtherMember));
}

}  // namespace

void SpacingNeighbours::Gather(const DGItem& moved, DGLayer& layer, bool skipSelected) {
  m_items.clear();
  m_moved = &moved;
  m_layer = &layer;
  m_skipSelected = skipSelected;
  for (DGObject* child = layer.GetFirstChild(); child; child = child->GetNext()) {
    DGItem* other = child->ObjToItem();
    if (!other || !IsSpacingNeighbour(*other, moved, skipSelected)) continue;
    DGAlignmentSheet& a = other->GetAlignSheet();
    m_items.push_back(
        {a.AlignLeft.ResultFloat(), a.AlignRight.ResultFloat(), a.AlignTop.ResultFloat(), a.AlignBottom.ResultFloat()});
  }
}

bool SpacingNeighbours::GatheredFor(const DGItem& moved, const DGLayer& layer, bool skipSelected) const {
  // Only addresses and the rule are compared; the stored pointers are not followed.
  return m_moved == &moved && m_layer == &layer && m_skipSelected == skipSelected;
}

// A null m_moved is enough to make GatheredFor answer false, since it is compared with the address
// of an existing item; m_skipSelected can therefore keep its value.
void SpacingNeighbours::Clear() {
  m_items.clear();
  m_moved = nullptr;
  m_layer = nullptr;
}
