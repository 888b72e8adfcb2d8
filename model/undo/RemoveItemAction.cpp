/*
 * Takes items out of their page and puts them back, exchanging the items whose formulas read them
 * for versions with or without those formulas. Preparation copies these dependants, formulas
 * included, and only then cuts the formulas of the live ones, so the first Execute has just the
 * items to remove. Undo and later redo also trade the live dependants for the held ones. The lists
 * are parallel, and m_itemIDs changes meaning: the items' own IDs while they are in the tree,
 * those of the siblings before them while they are out.
 */
#include "model/undo/RemoveItemAction.h"

#include <algorithm>

#include "model/core/DGItem.h"
#include "model/core/TextIds.h"
#include "model/document/page/DGPage.h"
#include "model/formula/cells/FValue.h"
#include "model/undo/ItemStepHelpers.h"
#include "model/undo/StepNames.h"
#include "platform/core/Assert.h"

using Gdiplus::RectF;

namespace {

// Temporary marks of the preparation: inside what is removed (with the
// dependants), and a dependant or an item to rebuild already listed.
constexpr unsigned kInside = DGItem::kSelCaught;
constexpr unsigned kListed = 0x800;
// A copy that keeps the IDs and takes the children and formulas along.
constexpr int kDependentCopy = 99;

unsigned long ParentID(const DGItem& item) { return item.GetParent() ? item.GetParent()->GetID() : 0; }

// Looks among the children of the given parent, so an item that has moved to another container
// counts as not found.
DGItem* ItemChild(DGObject* parent, unsigned long id) {
  DGObject* child = parent ? ItemSteps::ChildByID(*parent, id) : nullptr;
  return child ? child->ObjToItem() : nullptr;
}

// Groups hear that they lost or got back a member; layers and pages do not.
void Notify(DGObject* parent, DGMessage_Type message) {
  DGItem* group = parent->ObjToItem();
  if (group && !parent->ObjToLayer() && !parent->ObjToPage()) group->ProcessEvents(message, 0);
}

}  // namespace

RemoveItemAction::RemoveItemAction(DGItem* item) : RemoveItemAction(std::vector<DGItem*>{item}) {}

RemoveItemAction::RemoveItemAction(const std::vector<DGItem*>& items)
    : ItemAction(ItemSteps::PageOf(items), std::wstring(), RectF()) {
  // With nothing recorded here, m_itemIDs stays empty and both passes return false.
  if (items.empty() || (items.size() == 1 && (!items.front() || !items.front()->GetParent()))) return;
  SetText(StepNames::Load(TextIds::Steps::kDelete));
  InitActionData(items);
}

RemoveItemAction::~RemoveItemAction() = default;

void RemoveItemAction::InitActionData(std::vector<DGItem*> items) {
  m_firstRun = true;
  // The list ends at the first item that cannot be named again.
  items.erase(std::find_if(items.begin(), items.end(), [](const DGItem* item) { return !item || item->GetID() == 0; }),
              items.end());
  // IDs 5, 0, 7 leave just item 5: the trimming stops at the first 0 instead of skipping it.
  if (items.empty()) return;
  for (DGItem* item : items) {
    m_itemIDs.push_back(item->GetID());
    m_parentIDs.push_back(ParentID(*item));
    item->AddSelFlag(kInside, true);
  }
  // Nothing is selected after the removal.
  SetActiveObjsBackup({});

  const std::vector<FValue*> referring = ItemSteps::ReferringCells(items, kInside);
  const std::vector<DGItem*> dependents = ItemSteps::OwnersOf(referring);
  for (DGItem* dependent : dependents) dependent->AddSelFlag(kInside | kListed, true);
  // Items whose formulas read the dependants are linked again after every
  // switch, since the dependants are exchanged for other objects.
  AddNeedBuildItems(ItemSteps::OwnersOf(ItemSteps::ReferringCells(dependents, kInside | kListed)));
  for (DGItem* dependent : dependents) dependent->RemoveSelFlag(kInside | kListed, true);
  for (DGItem* item : items) item->RemoveSelFlag(kInside, true);

  // Copied before the formulas are cut further down: the copies keep them for undo, while the live
  // dependants lose theirs.
  for (DGItem* dependent : dependents) {
    const RefPtr<DGObject> copy(dependent->Clone(kDependentCopy));
    DGItem* held = copy ? copy->ObjToItem() : nullptr;
    if (!held) continue;
    m_dependentCopies.emplace_back(held);
    m_dependentIDs.push_back(dependent->GetID());
    m_dependentParentIDs.push_back(ParentID(*dependent));
  }
  // Every pass reads the three dependant lists, and the two item lists, by one index.
  QUILLO_ASSERT(m_dependentCopies.size() == m_dependentIDs.size() &&
                m_dependentParentIDs.size() == m_dependentIDs.size() && m_parentIDs.size() == m_itemIDs.size());
  // The cells keep their last values as constants.
  for (FValue* cell : referring) cell->ClearFormulaForce();
  for (DGItem* item : items) item->ProcessEvents(eMsgDeleting, 0);
}

// Fails as a whole when one dependant is not under its recorded parent, or when its held version
// is missing or already has a parent. It changes nothing on the page, so both passes call it
// before their first change.
bool RemoveItemAction::FindDependents(DGPage& page, std::vector<Placed>& live) const {
  if (m_dependentParentIDs.size() != m_dependentIDs.size() || m_dependentCopies.size() != m_dependentIDs.size())
    return false;
  for (size_t j = 0; j < m_dependentIDs.size(); ++j) {
    DGObject* parent = page.GetObjectByID(m_dependentParentIDs[j]);
    DGItem* item = ItemChild(parent, m_dependentIDs[j]);
    if (!item || !m_dependentCopies[j] || m_dependentCopies[j]->GetParent()) return false;
    live.push_back({parent, item});
  }
  return true;
}

void RemoveItemAction::ExchangeDependents(const std::vector<Placed>& live, RectF& dirty) {
  std::vector<DGItem*> inserted;
  for (size_t j = 0; j < live.size(); ++j) {
    DGObject* parent = live[j].parent;
    DGItem* item = live[j].item;
    // Read at this item's turn: when the sibling before it was a dependant too, its exchanged
    // version already stands there and is the one to follow.
    DGObject* previous = item->GetPrev();
    RefPtr<DGItem> taken(item);
    item->ClearDependents();
    ItemSteps::UniteOutline(dirty, item);
    parent->RemoveChild(item, false);
    DGItem* copy = m_dependentCopies[j].get();
    parent->AddChild(copy, previous, true);
    ItemSteps::UniteOutline(dirty, copy);
    inserted.push_back(copy);
    m_dependentCopies[j] = std::move(taken);
  }
  // Linked only when all versions are in place, so a formula that reads another exchanged
  // dependant finds the object now in the tree.
  for (DGItem* copy : inserted) copy->BuildDependents();
}

bool RemoveItemAction::Execute() {
  m_tilesChanged = true;
  DGPage* page = FindPage();
  // Items still held in m_removed mean that the step is already executed.
  if (!page || m_itemIDs.empty() || !m_removed.empty() || !ItemSteps::ActiveTool(GetView())) return false;
  std::vector<Placed> targets;
  for (size_t i = 0; i < m_itemIDs.size(); ++i) {
    DGObject* parent = page->GetObjectByID(m_parentIDs[i]);
    DGItem* item = ItemChild(parent, m_itemIDs[i]);
    const bool named = std::any_of(targets.begin(), targets.end(), [item](const Placed& t) { return t.item == item; });
    if (!item || named) return false;
    targets.push_back({parent, item});
  }
  // On the first run the live dependants already lack the formulas and the copies have them; an
  // exchange would bring the formulas back.
  const bool exchange = !m_firstRun && !m_dependentIDs.empty();
  std::vector<Placed> dependents;
  if (exchange && !FindDependents(*page, dependents)) return false;

  RectF dirty;
  for (size_t i = 0; i < targets.size(); ++i) {
    auto [parent, item] = targets[i];
    m_removed.emplace_back(item);
    item->ClearDependents();
    const DGObject* previous = item->GetPrev();
    // From here on the entry names the sibling before the item at the moment of its removal. With
    // children 1, 2, 3 and items 2 and 3 removed, 2 goes first and records 1, then 3 also follows
    // 1: the list becomes 1, 1.
    m_itemIDs[i] = previous ? previous->GetID() : 0;
    ItemSteps::UniteOutline(dirty, item);
    parent->RemoveChild(item, false);
    Notify(parent, eMsgRemoved);
  }
  if (exchange) {
    ExchangeDependents(dependents, dirty);
    std::swap(m_connects, page->GetConnects());
  }
  m_dirty = dirty;
  m_firstRun = false;
  // Sent after all removals, once per item: a group that lost two items hears it twice.
  for (const Placed& target : targets) Notify(target.parent, eMsgPartRemoved);
  return Switch();
}

bool RemoveItemAction::UnExecute() {
  m_tilesChanged = false;
  DGPage* page = FindPage();
  if (!page || m_itemIDs.empty() || m_parentIDs.size() != m_itemIDs.size() || m_removed.size() != m_itemIDs.size() ||
      !ItemSteps::ActiveTool(GetView()))
    return false;
  std::vector<DGObject*> parents;
  for (size_t i = 0; i < m_removed.size(); ++i) {
    DGObject* parent = page->GetObjectByID(m_parentIDs[i]);
    if (!parent || !m_removed[i] || m_removed[i]->GetParent()) return false;
    parents.push_back(parent);
  }
  std::vector<Placed> dependents;
  if (!FindDependents(*page, dependents)) return false;

  SwapTiles(*page);
  RectF dirty;
  // Backwards, so that items that stood next to each other find the sibling
  // they followed back in place.
  for (size_t i = m_removed.size(); i-- > 0;) {
    // With the entries 1, 1 of the example in Execute, 3 goes in after 1, then 2 after 1, which
    // gives 1, 2, 3 again. An entry of 0 stands for no sibling and puts the item first.
    DGItem* item = m_removed[i].get();
    parents[i]->AddChild(item, ItemSteps::ChildByID(*parents[i], m_itemIDs[i]), true);
    ItemSteps::UniteOutline(dirty, item);
    m_itemIDs[i] = item->GetID();
  }
  // The items stand in the tree by now, so the formulas of the returning versions can link to
  // them.
  ExchangeDependents(dependents, dirty);
  m_dirty = dirty;
  for (const RefPtr<DGItem>& item : m_removed) item->BuildDependents();
  m_removed.clear();
  std::swap(m_connects, page->GetConnects());
  for (DGObject* parent : parents) Notify(parent, eMsgPartRestored);
  return Switch();
}
