// The super/sub-shape tree of organisational charts and mind maps as far as
// the item's own editing needs it: the super-shape, the shape that a
// hierarchy connector leads to, the sub-shapes, and dropping a member from
// the sub list.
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

void DGItem::GetSubShapes(std::vector<DGItem*>& out, bool includeHidden, bool recursive) const {
  const DGPage* page = GetPage();
  if (!page) return;
  // A work list rather than recursion: sub lists come from files and may
  // form cycles or long chains.
  std::vector<const DGItem*> pending{this};
  std::vector<const DGItem*> seen{this};
  for (size_t next = 0; next < pending.size(); ++next) {
    for (const int id : pending[next]->m_miscSheet.SubLevel) {
      DGItem* sub = id > 0 ? ItemByID(*page, static_cast<unsigned long>(id)) : nullptr;
      if (!sub || std::find(seen.begin(), seen.end(), sub) != seen.end()) continue;
      seen.push_back(sub);
      if (!includeHidden && sub->m_miscSheet.IsHidden()) continue;
      out.push_back(sub);
      if (recursive) pending.push_back(sub);
    }
  }
}

void DGItem::RemoveSubShape(int id) {
  std::vector<int>& subs = m_miscSheet.SubLevel;
  if (id == 0) return;
  const auto found = std::find(subs.begin(), subs.end(), id);
  if (found != subs.end()) subs.erase(found);
}

namespace {

constexpr int kKindTopicIcon = 11;

// The topic's place, from 1, among its super-shape's sub-shapes that are
// items other than connectors and icons; 0 when it has no place.
int PlaceAmongSubs(const DGItem& topic, const DGItem& super, const DGPage& page) {
  int count = 0;
  for (const int id : super.GetMiscSheet().SubLevel) {
    const DGItem* sub = ItemByID(page, static_cast<unsigned long>(id));
    if (!sub || sub->IsConnector() || sub->GetMiscSheet().GetShapeType() == kKindTopicIcon) continue;
    ++count;
    if (sub == &topic) break;
  }
  return count;
}

}  // namespace

std::string DGItem::mmBulletStr(bool ignoreCell) const {
  std::string bullet;
  const DGItem* topic = this;
  for (int depth = 0; depth < kMaxBulletDepth; ++depth) {
    const DGPage* page = topic->GetPage();
    if (!page || topic->m_miscSheet.SuperLevel == 0) break;
    if (!ignoreCell) {
      const DGVariant* shown = topic->m_userSheet.GetByName("mmBullet", true);
      if (shown && !shown->Value.ResultBool()) break;
    }
    const DGItem* super = topic->GetSuperShape();
    const int place = super ? PlaceAmongSubs(*topic, *super, *page) : 0;
    if (place == 0) break;
    bullet.insert(0, std::to_string(place) + ".");
    topic = super;
  }
  return bullet;
}
