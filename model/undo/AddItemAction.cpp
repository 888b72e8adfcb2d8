/*
 * Switches a page between its state without the inserted items and its state with them. The step
 * holds references to whatever is out of the tree: the items themselves in m_pending while undone,
 * and one version of each changed item in m_saved. Objects in the tree are remembered by ID and
 * searched for again on each run. Execute and UnExecute have to alternate, since each fills the
 * list the other one needs and returns false when its own is empty. Both finish by exchanging the
 * page's connections and calling Switch.
 */
#include "model/undo/AddItemAction.h"

#include <algorithm>

#include "model/core/DGItem.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/undo/ItemStepHelpers.h"

namespace {

// The page an object belongs to, the object itself for a page.
DGPage* PageOf(DGObject* object) {
  if (!object) return nullptr;
  return object->ObjToPage() ? object->ObjToPage() : object->GetPage();
}

// The copies of the changed items keep their IDs and take their children.
constexpr int kSavedCopy = 99;

}  // namespace

AddItemAction::AddItemAction(DGObject* parent, DGItem* item, std::wstring name)
    : AddItemAction(parent, std::vector<DGItem*>{item}, std::move(name)) {}

AddItemAction::AddItemAction(DGObject* parent, const std::vector<DGItem*>& items, std::wstring name)
    : ItemAction(PageOf(parent), std::move(name), Gdiplus::RectF()) {
  if (!parent || items.empty()) return;
  for (DGItem* item : items) {
    if (!item) return;
    m_pending.emplace_back(item);
  }
  SetActiveObjsBackup(items);
  // The first entry is the parent of the insertion, which FirstParent relies on. Execute appends
  // the parents of changed items behind it.
  m_parentIDs.push_back(parent->GetID());
  // A text shape of the text tool comes back with its first text block.
  if (m_pending.size() == 1 && m_pending.front()->GetObjectType() == eObjTextBlock) m_textIndex = m_otherTextIndex = 0;
}

AddItemAction::~AddItemAction() = default;

void AddItemAction::SetChangedObjs(const std::vector<DGItem*>& items) {
  m_changed = items;
  for (const DGItem* item : items)
    if (item) m_changedIDs.push_back(item->GetID());
}

DGObject* AddItemAction::FirstParent(DGPage& page) const {
  if (m_parentIDs.empty() || m_parentIDs.front() == 0) return nullptr;
  return page.GetObjectByID(m_parentIDs.front());
}

bool AddItemAction::Execute() {
  m_tilesChanged = true;
  DGPage* page = FindPage();
  if (!page || m_pending.empty() || !FirstParent(*page)) return false;
  Gdiplus::RectF dirty;
  for (const RefPtr<DGItem>& item : m_pending) {
    // An item that already has a parent stays where it is and is only recorded.
    if (!item->GetParent()) page->AddObject(item.get(), false);
    m_addedIDs.push_back(item->GetID());
    ItemSteps::UniteOutline(dirty, item.get());
  }
  // Has to come before the clearing of m_pending, from which the pointers are taken.
  if (DGLayer* layer = page->GetActiveLayer()) layer->PlaceShapeIntoBSP(RawPointers(m_pending));
  m_pending.clear();
  if (!m_changedIDs.empty()) {
    // An empty m_saved marks the first run, which clones the changed items as they stand. Later
    // runs exchange the clones with the live items instead.
    if (m_saved.empty()) {
      for (DGItem* item : m_changed) {
        if (!item) continue;
        ItemSteps::UniteOutline(dirty, item);
        const RefPtr<DGObject> copy(item->Clone(kSavedCopy));
        if (!copy) continue;
        m_saved.emplace_back(copy->ObjToItem());
        const unsigned long parentID = item->GetParent() ? item->GetParent()->GetID() : 0;
        // Each parent is listed once, so ExchangeChanged does not search the same children twice.
        if (std::find(m_parentIDs.begin(), m_parentIDs.end(), parentID) == m_parentIDs.end())
          m_parentIDs.push_back(parentID);
      }
      // The raw pointers serve the first run only. Later the objects trade places with their
      // copies, so the IDs are used.
      m_changed.clear();
    } else if (!ExchangeChanged(*page, dirty)) {
      return false;
    }
  }
  m_dirty = dirty;
  std::swap(m_connects, page->GetConnects());
  return Switch();
}

bool AddItemAction::UnExecute() {
  m_tilesChanged = false;
  DGPage* page = FindPage();
  DGObject* parent = page ? FirstParent(*page) : nullptr;
  if (!parent || m_addedIDs.empty()) return false;
  SwapTiles(*page);
  Gdiplus::RectF dirty;
  for (const unsigned long id : m_addedIDs) {
    // Only direct children of the first parent are searched, so an item that has since gone into
    // another parent makes the undo fail.
    DGObject* child = parent->GetFirstChild();
    while (child && child->GetID() != id) child = child->GetNext();
    DGItem* item = child ? child->ObjToItem() : nullptr;
    if (!item) return false;
    // The reference is taken before RemoveChild, so that the item outlives its removal from the
    // tree.
    m_pending.emplace_back(item);
    parent->RemoveChild(item, false);
    ItemSteps::UniteOutline(dirty, item);
  }
  m_addedIDs.clear();
  if (!m_changedIDs.empty() && !ExchangeChanged(*page, dirty)) return false;
  m_dirty = dirty;
  std::swap(m_connects, page->GetConnects());
  return Switch();
}

// Works in both directions: the saved copy has the same ID as the live item, so the next call
// finds it under that ID and swaps back.
bool AddItemAction::ExchangeChanged(DGPage& page, Gdiplus::RectF& dirty) {
  for (size_t j = 0; j < m_changedIDs.size() && j < m_saved.size(); ++j) {
    DGObject* live = nullptr;
    for (const unsigned long parentID : m_parentIDs) {
      DGObject* parent = page.GetObjectByID(parentID);
      if (!parent) return false;
      for (DGObject* child = parent->GetFirstChild(); child && !live; child = child->GetNext())
        if (child->GetID() == m_changedIDs[j]) live = child;
      if (live) break;
    }
    DGItem* item = live ? live->ObjToItem() : nullptr;
    if (!item) return false;
    DGObject* parent = item->GetParent();
    // Read while the item is still linked, so that the replacement can go in behind the same
    // sibling and keep the stacking order.
    DGObject* prev = item->GetPrev();
    RefPtr<DGItem> taken(item);
    parent->RemoveChild(item, false);
    ItemSteps::UniteOutline(dirty, item);
    parent->AddChild(m_saved[j].get(), prev, true);
    ItemSteps::UniteOutline(dirty, m_saved[j].get());
    // The step's reference passes to the object taken out at once, so that
    // a failure further on leaves nothing held twice.
    m_saved[j] = std::move(taken);
  }
  return true;
}
