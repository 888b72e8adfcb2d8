/*
 * Exchanges the recorded name with the page's, so each run leaves behind the name the next one
 * needs.
 */
#include "model/undo/PageRenameAction.h"

#include "model/core/TextIds.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGPage.h"
#include "model/render/DGView.h"
#include "model/undo/StepNames.h"

PageRenameAction::PageRenameAction(DGDocument* document, DGPage* page)
    : PageAction(document, StepNames::Load(TextIds::Steps::kRenamePage)) {
  m_pageID = document && page ? page->GetID() : 0;
  if (m_pageID) m_name = page->GetName();
}

bool PageRenameAction::Swap() {
  DGPage* page = FindPage();
  if (!page) return false;
  std::wstring name = page->GetName();
  page->SetName(m_name);
  if (DGView* view = GetView()) view->RenamePageLabel(GetDocument()->GetPageIndex(page), m_name);
  // With "A" recorded and the page now "B", undo shows "A" and keeps "B" for redo.
  m_name = std::move(name);
  return true;
}
