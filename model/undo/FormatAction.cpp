/*
 * Runs a format change over items that are looked up again by ID. A derived step records its items
 * with AddItemID or AddItem; RunPass then finds each one, restores its sub-selection if wanted and
 * calls Apply, before Finish and one repaint for all.
 */
#include "model/undo/FormatAction.h"

#include <algorithm>
#include <utility>

#include "model/core/DGItem.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGPage.h"
#include "model/render/DGView.h"
#include "model/undo/ItemStepHelpers.h"

FormatAction::FormatAction(unsigned code, std::wstring name, DGItem* first)
    : Action(std::move(name), ItemSteps::DocumentOf(first)), m_code(code) {
  // A document here implies that first and its page exist, since DocumentOf checks both.
  if (GetDocument()) m_pageID = first->GetPage()->GetID();
}

void FormatAction::AddItemID(const DGItem& item) { m_itemIDs.push_back(item.GetID()); }

void FormatAction::AddItem(DGItem& item) {
  AddItemID(item);
  GetSelInfo(item);
}

void FormatAction::GetSelInfo(DGItem& item) {
  if (std::unique_ptr<SubSelection> selection = item.SaveSubSelection())
    m_selections.push_back({item.GetID(), std::move(selection)});
}

bool FormatAction::RestoreSelection(DGItem& item) {
  const auto record = std::find_if(m_selections.begin(), m_selections.end(),
                                   [&](const SavedSelection& saved) { return saved.itemID == item.GetID(); });
  if (record == m_selections.end()) return false;
  item.RestoreSubSelection(*record->selection);
  return true;
}

DGPage* FormatAction::FindPage() const { return GetDocument() ? GetDocument()->GetPageByID(m_pageID) : nullptr; }

bool FormatAction::RunPass(bool redo) {
  DGView* view = GetView();
  DGPage* page = view ? FindPage() : nullptr;
  if (!page) return false;
  Gdiplus::RectF dirty;
  std::vector<DGItem*> found;
  for (size_t position = 0; position < m_itemIDs.size(); ++position) {
    DGObject* object = page->GetObjectByID(m_itemIDs[position]);
    DGItem* item = object ? object->ObjToItem() : nullptr;
    // The position still advances past a missing item: with IDs 10, 20, 30 and 20 gone, Apply gets
    // positions 0 and 2, which match the saved records.
    if (!item) continue;
    found.push_back(item);
    ItemSteps::UniteOutline(dirty, item);
    if (RestoresSelection()) RestoreSelection(*item);
    Apply(*item, position, redo);
    if (RepaintsAfter()) ItemSteps::UniteOutline(dirty, item);
  }
  Finish(redo, found, dirty);
  // If no item was found the area is normally empty, and Repaint then redraws the whole view; the
  // pass still counts as done.
  ItemSteps::Repaint(*view, dirty);
  GetDocument()->SetModified(true);
  return true;
}
