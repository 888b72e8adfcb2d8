/*
 * Turns page list commands into steps for the document's action manager. Adding, removing and
 * reordering happen by running a step, while renaming files a step first and then changes the page
 * directly.
 */
#include "model/undo/PageListEdit.h"

#include <utility>

#include "model/document/DGDocument.h"
#include "model/document/page/DGPage.h"
#include "model/undo/ActionManager.h"
#include "model/undo/AddPageAction.h"
#include "model/undo/PageRenameAction.h"
#include "model/undo/RemovePageAction.h"
#include "model/undo/ReorderPageAction.h"

namespace {

// The page's own settings that a new page takes over.
constexpr int kPageSetUp = 0x62;

}  // namespace

namespace PageListEdit {

DGPage* AddPage(DGDocument& document, const std::wstring& name) {
  // Read before the step runs, so that both the model page and the new position refer to the page
  // active at the call: with index 1 active, the new page goes to index 2.
  const int active = document.GetActivePageIndex();
  const DGPage* model = document.GetPagesCount() >= 2 ? document.GetPageByIndex(active) : nullptr;
  document.GetActionManager().DoAction(new AddPageAction(&document, name, active + 1));
  DGPage* page = document.GetPageByIndex(active + 1);
  if (page && model && model != page) page->Assign(*model, kPageSetUp);
  return page;
}

void RenamePage(DGDocument& document, DGPage& page, const std::wstring& name) {
  // The step's constructor reads the current name as its undo value, so it must be made before
  // SetName.
  document.GetActionManager().FileNewStep(new PageRenameAction(&document, &page));
  page.SetName(name);
  // A filed step isn't executed, so its own marking of the document doesn't happen here.
  document.SetModified(true);
}

void RemovePage(DGDocument& document, int index) {
  document.GetActionManager().DoAction(new RemovePageAction(&document, index));
}

void ReorderPages(DGDocument& document, const std::vector<int>& order, int activeIndex,
                  std::vector<std::wstring> names) {
  document.GetActionManager().DoAction(new ReorderPageAction(&document, order, activeIndex, std::move(names)));
}

}  // namespace PageListEdit
