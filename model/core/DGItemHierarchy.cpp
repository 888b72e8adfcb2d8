// The super/sub-shape tree of organisational charts and mind maps: the
// super-shape, the top of the tree and the level, the place among the
// siblings, the connector between a shape and its super-shape and the shape
// that a hierarchy connector leads to, the sub-shapes of several kinds, and
// adding and dropping members of the sub list. Sub lists and super IDs come
// from files: every walk survives cycles and chains of any length.
#include <algorithm>
#include <unordered_set>

#include "model/core/DGConnectTo.h"
#include "model/core/DGItem.h"
#include "model/core/ShapeKinds.h"
#include "model/document/page/DGPage.h"

namespace {

DGItem* ItemByID(const DGPage& page, unsigned long id) { return DGItem::LookUpShape(page, static_cast<int>(id)); }

}  // namespace

// Pages and layers, which a damaged file may name, take no part in a tree.
DGItem* DGItem::LookUpShape(const DGPage& page, int id) {
  if (id <= 0) return nullptr;
  DGObject* object = page.GetObjectByID(static_cast<unsigned long>(id));
  if (!object || object->ObjToPage() || object->ObjToLayer()) return nullptr;
  return object->ObjToItem();
}

DGItem* DGItem::GetSuperShape() const {
  const int superID = m_miscSheet.SuperLevel;
  if (superID <= 0 || !GetPage()) return nullptr;
  return ItemByID(*GetPage(), static_cast<unsigned long>(superID));
}

DGItem* DGItem::GetTopLvShape() {
  if (!GetPage()) return nullptr;
  DGItem* kept = this;
  DGItem* up = GetSuperShape();
  std::unordered_set<const DGItem*> passed{this};
  while (up && !up->m_miscSheet.IsHidden() && passed.insert(up).second) {
    kept = up;
    up = up->GetSuperShape();
  }
  return kept;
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

void DGItem::GetmmSubShapes(std::vector<DGItem*>& out, bool recursive, bool skipHidden, bool skipFlagged) const {
  const DGPage* page = GetPage();
  if (!page) return;
  std::unordered_set<const DGItem*> listed(out.begin(), out.end());
  std::unordered_set<const DGItem*> descended{this};
  // Depth first without recursion: each entry is an item and the position
  // in its sub list to go on from.
  std::vector<std::pair<const DGItem*, size_t>> stack{{this, 0}};
  while (!stack.empty()) {
    const bool firstLevel = stack.size() == 1;
    auto& [item, next] = stack.back();
    const std::vector<int>& subs = item->m_miscSheet.SubLevel;
    if (next == subs.size()) {
      stack.pop_back();
      continue;
    }
    const int id = subs[next++];
    DGItem* sub = id > 0 ? ItemByID(*page, static_cast<unsigned long>(id)) : nullptr;
    if (!sub || sub == this || listed.count(sub)) continue;
    if ((skipFlagged || !firstLevel) && sub->IsSelFlag(kSelPassedOver)) continue;
    if ((skipHidden || !firstLevel) && sub->m_miscSheet.IsHidden()) continue;
    if (ShapeKinds::IsMindMapOrOrgKind(*sub)) {
      out.push_back(sub);
      listed.insert(sub);
    }
    if (recursive && descended.insert(sub).second) stack.emplace_back(sub, 0);
  }
}

int DGItem::GetLevelIndex() const {
  int level = 0;
  std::unordered_set<const DGItem*> passed{this};
  for (const DGItem* up = GetSuperShape(); up && passed.insert(up).second; up = up->GetSuperShape()) ++level;
  return level;
}

int DGItem::GetIndexInSuper() const {
  const DGItem* super = GetSuperShape();
  if (!super) return -1;
  const std::vector<int>& subs = super->m_miscSheet.SubLevel;
  const auto found = std::find(subs.begin(), subs.end(), static_cast<int>(GetID()));
  return found == subs.end() ? -1 : static_cast<int>(found - subs.begin());
}

int DGItem::GetPrevIDInSub(int id) const {
  const DGPage* page = GetPage();
  if (id <= 0) return id;
  if (!page) return 0;
  int previous = 0;
  for (const int listed : m_miscSheet.SubLevel) {
    const DGItem* sub = LookUpShape(*page, listed);
    if (!sub || sub->IsConnector()) continue;
    if (static_cast<int>(sub->GetID()) == id) break;
    previous = static_cast<int>(sub->GetID());
  }
  return previous;
}

DGItem* DGItem::GetConnectorBtwSuper(DGItem* super) const {
  DGPage* page = GetPage();
  if (!page) return nullptr;
  if (!super) super = GetSuperShape();
  if (!super) return nullptr;
  // The layouts list a sub-shape's connector just before it.
  const int previous = super->m_miscSheet.GetPrevID(static_cast<int>(GetID()));
  if (previous > 0) {
    const DGConnect* end = page->GetConnectFrom(static_cast<unsigned long>(previous), DGConnectTo::kPartEnd);
    if (end && end->ToShape == GetID()) return LookUpShape(*page, previous);
  }
  std::vector<DGConnect*> gluedHere;
  page->GetConnectTo(GetID(), DGPage::kAnyPart, gluedHere);
  const std::vector<int>& subs = super->m_miscSheet.SubLevel;
  int connector = 0;
  for (const DGConnect* record : gluedHere)
    if (record->FromPart == DGConnectTo::kPartEnd &&
        std::find(subs.begin(), subs.end(), static_cast<int>(record->FromShape)) != subs.end())
      connector = static_cast<int>(record->FromShape);
  return LookUpShape(*page, connector);
}

void DGItem::GetOrgSubShapes(std::vector<DGItem*>& out, bool recursive) const {
  const DGPage* page = GetPage();
  if (!page) return;
  std::unordered_set<const DGItem*> listed(out.begin(), out.end());
  listed.insert(this);
  // Depth first without recursion, as in GetmmSubShapes.
  std::vector<std::pair<const DGItem*, size_t>> stack{{this, 0}};
  while (!stack.empty()) {
    auto& [item, next] = stack.back();
    const std::vector<int>& subs = item->m_miscSheet.SubLevel;
    if (next == subs.size()) {
      stack.pop_back();
      continue;
    }
    DGItem* sub = LookUpShape(*page, subs[next++]);
    if (!sub || !ShapeKinds::IsOrgChartShape(*sub) || !listed.insert(sub).second) continue;
    out.push_back(sub);
    if (recursive) stack.emplace_back(sub, 0);
  }
}

void DGItem::AddSubShape(int id, int siblingID, bool before) {
  std::vector<int>& subs = m_miscSheet.SubLevel;
  if (id == 0 || std::find(subs.begin(), subs.end(), id) != subs.end()) return;
  if (siblingID == 0 || siblingID == static_cast<int>(GetID())) {
    subs.insert(subs.begin(), id);
    return;
  }
  const auto sibling = siblingID == -1 ? subs.end() : std::find(subs.begin(), subs.end(), siblingID);
  if (sibling == subs.end())
    subs.push_back(id);
  else
    subs.insert(before ? sibling : sibling + 1, id);
}

void DGItem::RemoveSubShape(int id) {
  std::vector<int>& subs = m_miscSheet.SubLevel;
  if (id == 0) return;
  const auto found = std::find(subs.begin(), subs.end(), id);
  if (found != subs.end()) subs.erase(found);
}

namespace {

// The topic's place, from 1, among its super-shape's sub-shapes that are
// items other than connectors and icons; 0 when it has no place.
int PlaceAmongSubs(const DGItem& topic, const DGItem& super, const DGPage& page) {
  int count = 0;
  for (const int id : super.GetMiscSheet().SubLevel) {
    const DGItem* sub = ItemByID(page, static_cast<unsigned long>(id));
    if (!sub || sub->IsConnector() || sub->GetMiscSheet().GetShapeType() == ShapeKinds::kTopicIcon) continue;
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
