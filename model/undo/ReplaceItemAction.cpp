#include "model/undo/ReplaceItemAction.h"

#include <algorithm>
#include <utility>

#include "model/core/DGItem.h"
#include "model/core/TextIds.h"
#include "model/document/page/DGPage.h"
#include "model/tools/operation/DGOpeAssist.h"
#include "model/undo/ItemStepHelpers.h"
#include "model/undo/StepNames.h"

using Gdiplus::RectF;

namespace {

// Marks the items while the shapes that read them are collected.
constexpr unsigned kReadersMark = DGItem::kSelCaught;

// Places the item and its glue again: a move by nothing, as a complete
// operation that records nothing.
void PlaceAgain(DGItem& item) {
  DGOpeAssist::StartOperator(&item, eMsgMove, true);
  DGOpeAssist::UpdateOperateData();
  DGOpeAssist::FinishOperator();
}

}  // namespace

ReplaceItemAction::ReplaceItemAction(DGItem* item) : ReplaceItemAction(std::vector<DGItem*>{item}) {}

ReplaceItemAction::ReplaceItemAction(const std::vector<DGItem*>& items)
    : ItemAction(ItemSteps::PageOf(items), std::wstring(), RectF()) {
  if (items.empty() || (items.size() == 1 && (!items.front() || !items.front()->GetParent()))) return;
  SetText(StepNames::Load(TextIds::Steps::kReplaceShape));
  // Both states show the same selection.
  SetActiveObjsBackup(ItemSteps::SelectedItems(GetView()));
  std::vector<DGItem*> given;
  for (DGItem* item : items) {
    if (!item) continue;
    given.push_back(item);
    m_outOfTree.push_back(RefPtr<DGItem>::Adopt(item));
    m_itemIDs.push_back(item->GetID());
    m_parentIDs.push_back(item->GetParent() ? item->GetParent()->GetID() : 0);
  }
  for (DGItem* item : given) item->AddSelFlag(kReadersMark, true);
  for (const DGItem* dependent : ItemSteps::OwnersOf(ItemSteps::ReferringCells(given, kReadersMark)))
    m_dependentIDs.push_back(dependent->GetID());
  for (DGItem* item : given) item->RemoveSelFlag(kReadersMark, true);
}

ReplaceItemAction::~ReplaceItemAction() = default;

bool ReplaceItemAction::UnExecute() {
  DGPage* page = FindPage();
  if (!page || m_itemIDs.empty() || m_outOfTree.size() != m_itemIDs.size() || m_parentIDs.size() != m_itemIDs.size() ||
      !ItemSteps::ActiveTool(GetView()))
    return false;
  std::vector<DGItem*> current;
  std::vector<DGObject*> parents;
  for (size_t i = 0; i < m_itemIDs.size(); ++i) {
    DGItem* live = ItemSteps::ItemByID(*page, m_itemIDs[i]);
    DGObject* parent = page->GetObjectByID(m_parentIDs[i]);
    // The held object takes the live one's place among its parent's
    // children; anywhere else the exchange could not be undone.
    if (!live || !parent || live->GetParent() != parent || !m_outOfTree[i] || m_outOfTree[i]->GetParent() ||
        std::find(current.begin(), current.end(), live) != current.end())
      return false;
    current.push_back(live);
    parents.push_back(parent);
  }

  std::vector<RefPtr<DGItem>> takenOut;
  for (size_t i = 0; i < current.size(); ++i) {
    DGItem* held = m_outOfTree[i].get();
    parents[i]->AddChild(held, current[i], true);
    takenOut.emplace_back(current[i]);
    parents[i]->RemoveChild(current[i], false);
    // The ID map named the object taken out; it names the held one again.
    held->BindToID(true);
    held->ClearDependents();
    held->BuildDependents();
  }
  for (const unsigned long id : m_dependentIDs) {
    if (DGItem* dependent = ItemSteps::ItemByID(*page, id)) {
      dependent->ClearDependents();
      dependent->BuildDependents();
    }
  }
  std::swap(m_connects, page->GetConnects());
  for (const RefPtr<DGItem>& item : m_outOfTree) PlaceAgain(*item);
  m_outOfTree = std::move(takenOut);
  return Switch();
}
