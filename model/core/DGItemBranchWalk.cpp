// Which shapes a collapse or a drill would hide, and whether either applies
// to an item. A branch reaches through the sub lists and through the glue
// of the connection table; both come from files and may loop, so every walk
// enters an ID once.
#include <algorithm>

#include "model/core/DGConnectTo.h"
#include "model/core/DGItem.h"
#include "model/core/ForEachChildItem.h"
#include "model/core/ShapeKinds.h"
#include "model/document/page/DGPage.h"

namespace {

// Glue to these parts of a shape ties no branch to it.
bool TiesNoBranch(int toPart) { return toPart == 1 || toPart == 2 || toPart == 4; }

// The shape below the layer that holds the item at the ID; null when the ID
// names no item.
DGItem* OutermostAt(const DGPage& page, unsigned long id) {
  DGObject* object = page.GetObjectByID(id);
  DGItem* item = object ? object->ObjToItem() : nullptr;
  return item && item->IsGrouped() ? item->GetTopParent() : item;
}

// The shape at the ID as a branch walk takes it; null when it is marked.
DGItem* WalkableAt(const DGPage& page, unsigned long id) {
  DGItem* item = OutermostAt(page, id);
  return item && !item->IsSelFlag(DGItem::kSelCollected) ? item : nullptr;
}

using ConnectQuery = void (DGPage::*)(unsigned long, int, std::vector<DGConnect*>&);

// Copies of the records of any part that end at (GetConnectTo) or start
// at (GetConnectFrom) the item: the walks may not hold pointers into the
// table.
std::vector<DGConnect> Records(DGPage& page, ConnectQuery query, unsigned long id) {
  std::vector<DGConnect*> found;
  (page.*query)(id, 99, found);
  std::vector<DGConnect> records;
  for (const DGConnect* record : found) records.push_back(*record);
  return records;
}
std::vector<DGConnect> ConnectsTo(DGPage& page, unsigned long id) { return Records(page, &DGPage::GetConnectTo, id); }
std::vector<DGConnect> ConnectsFrom(DGPage& page, unsigned long id) {
  return Records(page, &DGPage::GetConnectFrom, id);
}

// Whether the item can take part in collapse and drill at all.
bool Branchable(const DGItem& item) {
  return item.GetPage() && !item.IsConnector() && !item.IsGrouped() &&
         item.GetMiscSheet().GetShapeType() != ShapeKinds::kTopicIcon;
}

// The question of CanToggle (glue from a connector's begin) or CanDrill
// (from its end) asked of the connection table.
bool HasBranchGlue(const DGItem& item, int connectorPart) {
  DGPage& page = *item.GetPage();
  for (const DGConnect& record : ConnectsTo(page, item.GetID()))
    if (!TiesNoBranch(record.ToPart) && record.FromPart == connectorPart) return true;
  const std::vector<DGConnect> from = ConnectsFrom(page, item.GetID());
  return std::ranges::any_of(from, [](const DGConnect& record) { return !TiesNoBranch(record.ToPart); });
}

// Queues the ancestor for the drill walk unless it is hidden or marked.
void QueueAncestor(DGItem* ancestor, std::vector<DGItem*>& queue) {
  if (!ancestor || ancestor->GetMiscSheet().IsHidden() || ancestor->IsSelFlag(DGItem::kSelCollected) ||
      ancestor->IsSelFlag(DGItem::kSelQueued))
    return;
  ancestor->AddSelFlag(DGItem::kSelQueued, false);
  queue.push_back(ancestor);
}

}  // namespace

bool DGItem::CanToggle() const {
  if (!Branchable(*this)) return false;
  if (!m_miscSheet.SubLevel.empty()) return true;
  return HasBranchGlue(*this, DGConnectTo::kPartBegin);
}

bool DGItem::CanDrill() const {
  if (!Branchable(*this)) return false;
  if (m_miscSheet.SuperLevel != 0) return true;
  return HasBranchGlue(*this, DGConnectTo::kPartEnd);
}

void DGItem::GetPreToggleShapes(std::vector<DGItem*>& out, VisitedIDs& visited, bool beginsOnly) {
  DGPage* page = GetPage();
  if (!page || !m_miscSheet.IsNosHidden() || IsSelFlag(kSelCollected) || visited.contains(GetID())) return;
  visited[GetID()] = true;
  if (!IsGrouped()) {
    AddSelFlag(kSelCollected, false);
    out.push_back(this);
  }
  for (const int id : std::vector<int>(m_miscSheet.SubLevel))
    if (id > 0 && !visited.contains(static_cast<unsigned long>(id)))
      if (DGItem* sub = WalkableAt(*page, static_cast<unsigned long>(id))) sub->GetPreToggleShapes(out, visited, false);
  for (const DGConnect& record : ConnectsTo(*page, GetID()))
    if ((!beginsOnly || record.FromPart == DGConnectTo::kPartBegin) && !visited.contains(record.FromShape))
      if (DGItem* connector = WalkableAt(*page, record.FromShape)) connector->GetPreToggleShapes(out, visited, false);
  for (const DGConnect& record : ConnectsFrom(*page, GetID())) {
    if (visited.contains(record.ToShape)) continue;
    const DGObject* object = page->GetObjectByID(record.ToShape);
    const DGItem* target = object ? object->ObjToItem() : nullptr;
    if (!target || target->GetMiscSheet().SuperLevel != 0) continue;
    if (DGItem* free = WalkableAt(*page, record.ToShape)) free->GetPreToggleShapes(out, visited, false);
  }
  ForEachChildItem(*this, [&](DGItem& child) { child.GetPreToggleShapes(out, visited, beginsOnly); });
}

void DGItem::GetPreDrillShapes(std::vector<DGItem*>& out, VisitedIDs& visited) {
  DGPage* page = GetPage();
  if (!page) return;
  std::vector<DGItem*> branch;
  VisitedIDs branchVisited;
  GetPreToggleShapes(branch, branchVisited, true);
  std::vector<DGItem*> queue;
  auto scan = [&](DGItem& current) {
    if (current.m_miscSheet.SuperLevel > 0) QueueAncestor(LookUpShape(*page, current.m_miscSheet.SuperLevel), queue);
    for (const DGConnect& into : ConnectsTo(*page, current.GetID())) {
      if (into.FromPart != DGConnectTo::kPartEnd) continue;
      if (const DGConnect* begin = page->GetConnectFrom(into.FromShape, DGConnectTo::kPartBegin)) {
        QueueAncestor(OutermostAt(*page, begin->ToShape), queue);
        continue;
      }
      DGItem* connector = OutermostAt(*page, into.FromShape);
      if (!connector || connector->IsSelFlag(kSelCollected)) continue;
      connector->AddSelFlag(kSelCollected, false);
      out.push_back(connector);
    }
  };
  scan(*this);
  for (size_t next = 0; next < queue.size(); ++next) scan(*queue[next]);
  for (auto ancestor = queue.rbegin(); ancestor != queue.rend(); ++ancestor) {
    (*ancestor)->RemoveSelFlag(kSelQueued, false);
    if (!(*ancestor)->IsSelFlag(kSelCollected)) (*ancestor)->GetPreToggleShapes(out, visited, false);
  }
  for (DGItem* shape : branch) shape->RemoveSelFlag(kSelCollected, false);
}
