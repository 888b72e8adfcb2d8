/*
 * Exchanges recorded orders of children with the current ones. Construction notes the child IDs of
 * each container concerned; a pass first turns all the IDs into objects and fails if one container
 * no longer matches, then rewrites each order after noting the one it replaces. Since only IDs are
 * kept, the pass works on whatever objects carry them at that time.
 */
#include "model/undo/ReorderAction.h"

#include <algorithm>
#include <optional>

#include "model/core/DGItem.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGPage.h"
#include "model/render/DGView.h"
#include "model/undo/ItemStepHelpers.h"

namespace {

std::vector<unsigned long> ChildIDs(const DGObject& parent) {
  std::vector<unsigned long> ids;
  for (const DGObject* child = parent.GetFirstChild(); child; child = child->GetNext()) ids.push_back(child->GetID());
  return ids;
}

// The children of parent in the order of the IDs; none unless the IDs name
// every child exactly once.
std::optional<std::vector<DGObject*>> ChildrenInOrder(DGObject& parent, const std::vector<unsigned long>& ids) {
  std::vector<unsigned long> current = ChildIDs(parent);
  std::vector<unsigned long> recorded = ids;
  std::sort(current.begin(), current.end());
  std::sort(recorded.begin(), recorded.end());
  // A repeated ID would match in the sorted lists, yet the search below would find the first child
  // of that ID twice and miss the other.
  const bool duplicates = std::adjacent_find(current.begin(), current.end()) != current.end();
  if (recorded != current || duplicates) return std::nullopt;
  std::vector<DGObject*> children;
  for (const unsigned long id : ids) {
    // The comparison above proves that the ID is present, so the loop ends before it runs off the
    // last child.
    DGObject* child = parent.GetFirstChild();
    while (child->GetID() != id) child = child->GetNext();
    children.push_back(child);
  }
  return children;
}

}  // namespace

ReorderAction::ReorderAction(DGItem* item, std::wstring name)
    : Action(std::move(name), item && item->GetPage() ? item->GetPage()->GetDocument() : nullptr) {
  // A document is found only through an item on a page, so both can be used unchecked below.
  if (!GetDocument()) return;
  m_pageID = item->GetPage()->GetID();
  std::vector<DGItem*> members;
  if (item->ObjToMultiSel())
    item->GetObjectVector(members);
  else
    members.push_back(item);
  for (auto it = members.rbegin(); it != members.rend(); ++it)
    if (*it) RecordChildrenOf((*it)->GetParent());
}

void ReorderAction::RecordChildrenOf(const DGObject* parent) {
  if (!parent || std::find(m_parentIDs.begin(), m_parentIDs.end(), parent->GetID()) != m_parentIDs.end()) return;
  m_parentIDs.push_back(parent->GetID());
  m_childOrders.push_back(ChildIDs(*parent));
}

bool ReorderAction::ResolveOrders(DGPage& page,
                                  std::vector<std::pair<DGObject*, std::vector<DGObject*>>>& orders) const {
  if (m_parentIDs.size() != m_childOrders.size()) return false;
  for (size_t i = 0; i < m_parentIDs.size(); ++i) {
    DGObject* parent = page.GetObjectByID(m_parentIDs[i]);
    if (!parent) return false;
    std::optional<std::vector<DGObject*>> children = ChildrenInOrder(*parent, m_childOrders[i]);
    if (!children) return false;
    orders.emplace_back(parent, std::move(*children));
  }
  return true;
}

bool ReorderAction::UnExecute() {
  DGPage* page = ItemSteps::FindPage(GetDocument(), m_pageID);
  std::vector<std::pair<DGObject*, std::vector<DGObject*>>> orders;
  // Every order is checked before any is applied, so a failure leaves the
  // page as it was.
  if (!page || !ResolveOrders(*page, orders)) return false;
  for (size_t i = 0; i < orders.size(); ++i) {
    auto& [parent, children] = orders[i];
    // Noted before the first move; afterwards the order to return to would be lost.
    m_childOrders[i] = ChildIDs(*parent);
    // Each child goes behind the one placed before it, the first behind none. From 1, 2, 3 to 3,
    // 1, 2: 3 goes first, 1 behind 3, 2 behind 1.
    DGObject* previous = nullptr;
    for (DGObject* child : children) {
      parent->ChangeOrder(child, previous);
      previous = child;
    }
  }
  if (DGView* view = GetView()) {
    Gdiplus::RectF whole;
    ItemSteps::Repaint(*view, whole);
  }
  GetDocument()->SetModified(true);
  return true;
}
