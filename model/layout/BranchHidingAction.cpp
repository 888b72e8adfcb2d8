/*
 * Undo and redo of a hidden branch work by swapping live state with recorded state, so the same
 * pass runs in both directions. The constructor and AddHiddenShapes record IDs instead of
 * pointers, and each pass looks the shapes up on the page again. UnExecute exchanges the hiding
 * IDs first and flips the bits second, because the flip ends in a layout that has to see both
 * changes. Both steps add to m_dirty, which is reset at the start of the pass.
 */
#include "model/layout/BranchHidingAction.h"

#include "model/core/DGItem.h"
#include "model/core/ShapeKinds.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGPage.h"
#include "model/formula/sheet/DGMiscSheet.h"
#include "model/layout/DGLayout.h"
#include "model/layout/mmManager.h"
#include "model/undo/ItemStepHelpers.h"

using Gdiplus::RectF;

namespace {

// Hidden shapes count too: they are what the exchange shows or hides.
constexpr unsigned kHidingOutline =
    DGItem::kOutlineTexts | DGItem::kOutlineLine | DGItem::kOutlineShadow | DGItem::kOutlineHidden;

void Merge(RectF& area, const RectF& rect) {
  // A union with an empty rectangle at 0,0 would stretch the area to the page origin.
  if (rect.IsEmptyArea()) return;
  if (area.IsEmptyArea())
    area = rect;
  else
    RectF::Union(area, area, rect);
}

bool IsDiagramShape(int kind) { return kind >= 15 && kind <= 24; }

}  // namespace

BranchHidingAction::BranchHidingAction(const std::vector<DGItem*>& items, std::wstring name, int DGMiscSheet::*hidingID,
                                       unsigned stateBit)
    : ItemAction(items.empty() || !items.front() ? nullptr : items.front()->GetPage(), std::move(name), RectF()),
      m_hidingID(hidingID),
      m_stateBit(stateBit) {
  if (items.empty() || !items.front() || !items.front()->GetParent()) return;
  // The selection stays what it is in both states.
  SetActiveObjsBackup(ItemSteps::SelectedItems(GetView()));
  m_otherTextIndex = m_textIndex;
  for (const DGItem* item : items)
    if (item) m_stateItemIDs.push_back(item->GetID());
}

void BranchHidingAction::AddHiddenShapes(const std::vector<DGItem*>& shapes) {
  for (DGItem* shape : shapes) {
    if (!shape) continue;
    // Both lists grow together, and null shapes are skipped for both, so index i names a shape in
    // one and its hiding ID in the other.
    m_hiddenShapeIDs.push_back(shape->GetID());
    m_savedHidingIDs.push_back(static_cast<unsigned long>(shape->GetMiscSheet().*m_hidingID));
  }
}

bool BranchHidingAction::Execute() {
  // Makes UnExecute leave out SwapTiles on this path; cleared afterwards so that a later undo
  // swaps again.
  m_tilesChanged = true;
  const bool done = UnExecute();
  m_tilesChanged = false;
  return done;
}

bool BranchHidingAction::UnExecute() {
  DGPage* page = FindPage();
  // The switch at the end needs the tool; checked first, so that a step
  // that cannot finish changes nothing.
  if (!page || !ItemSteps::ActiveTool(GetView())) return false;
  if (!m_tilesChanged) SwapTiles(*page);
  m_dirty = RectF();
  ExchangeHidingIDs(*page);
  FlipStates(*page);
  return Switch();
}

void BranchHidingAction::ExchangeHidingIDs(DGPage& page) {
  const std::vector<unsigned long> saved = m_savedHidingIDs;
  for (size_t i = 0; i < m_hiddenShapeIDs.size() && i < saved.size(); ++i) {
    DGItem* shape = ItemSteps::ItemByID(page, m_hiddenShapeIDs[i]);
    if (!shape) continue;
    int& hidingID = shape->GetMiscSheet().*m_hidingID;
    // With 0 recorded and 12 on the sheet, undo leaves 0 on the sheet and 12 in the record; redo
    // turns them round.
    m_savedHidingIDs[i] = static_cast<unsigned long>(hidingID);
    hidingID = static_cast<int>(saved[i]);
    Merge(m_dirty, shape->GetOutline2(kHidingOutline));
  }
}

void BranchHidingAction::FlipStates(DGPage& page) {
  std::vector<DGItem*> diagrams;
  for (const unsigned long id : m_stateItemIDs) {
    DGItem* item = ItemSteps::ItemByID(page, id);
    if (!item) continue;
    DGMiscSheet& misc = item->GetMiscSheet();
    if (misc.IsMiscFlag(m_stateBit))
      misc.RemoveMiscFlag(m_stateBit);
    else
      misc.AddMiscFlag(m_stateBit);
    // The bit flips for any kind of item, but only kinds 15 to 24 lead to a layout.
    if (!IsDiagramShape(misc.GetShapeType())) continue;
    DGItem* top = item->GetTopLvShape();
    // Items of one tree share a top shape; the mark keeps it from being listed twice.
    if (!top || top->IsSelFlag(DGItem::kSelCollected)) continue;
    top->AddSelFlag(DGItem::kSelCollected, false);
    diagrams.push_back(top);
  }
  const bool orgAutoLayout = GetDocument()->GetDocConfig().OrgAutoLayout;
  // Layout waits until all bits are flipped. Mind maps are always laid out, org charts only when
  // the document asks for it.
  for (DGItem* top : diagrams) {
    if (!ShapeKinds::IsOrgChartShape(*top))
      Merge(m_dirty, mmManager::ReLayoutMindMap(top, false));
    else if (orgAutoLayout)
      Merge(m_dirty, DGLayout::ReLayoutOrgChart(top, false));
    top->RemoveSelFlag(DGItem::kSelCollected, false);
  }
}
