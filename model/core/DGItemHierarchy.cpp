// The super/sub-shape tree of organisational charts and mind maps as far as
// the item's own editing needs it: the super-shape, the shape that a
// hierarchy connector leads to, and dropping a member from the sub list.
#include <algorithm>

#include "model/core/DGConnectTo.h"
#include "model/core/DGItem.h"
#include "model/document/page/DGPage.h"

namespace {

DGItem* ItemByID(const DGPage& page, unsigned long id) {
  DGObject* object = page.GetObjectByID(id);
  return object ? object->ObjToItem() : nullptr;
}

}  // namespace

DGItem* DGItem::GetSuperShape() const {
  const int superID = m_miscSheet.SuperLevel;
  if (superID <= 0 || !GetPage()) return nullptr;
  return ItemByID(*GetPage(), static_cast<unsigned long>(superID));
}

DGItem* DGItem::GetShapeConToSuperViaMe() const {
  DGPage* page = GetPage();
  if (!page) return nullptr;
  const ShapeID superID = static_cast<ShapeID>(m_miscSheet.SuperLevel);
  // A connector drawn from the sub-shape to the super-shape runs backwards:
  // then its begin leads to the sub-shape.
  const DGConnect* record = page->GetConnectFrom(GetID(), DGConnectTo::kPartEnd);
  if (!record || record->ToShape == superID) record = page->GetConnectFrom(GetID(), DGConnectTo::kPartBegin);
  if (!record || record->ToShape == superID) return nullptr;
  DGItem* shape = ItemByID(*page, record->ToShape);
  return shape && shape->m_miscSheet.SuperLevel == m_miscSheet.SuperLevel ? shape : nullptr;
}

void DGItem::RemoveSubShape(int id) {
  std::vector<int>& subs = m_miscSheet.SubLevel;
  if (id == 0) return;
  const auto found = std::find(subs.begin(), subs.end(), id);
  if (found != subs.end()) subs.erase(found);
}
