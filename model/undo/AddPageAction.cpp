/*
 * Puts one page object into the document and takes it out again, holding a reference so that the
 * page survives while it is not listed.
 */
#include "model/undo/AddPageAction.h"

#include "model/core/TextIds.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGPage.h"
#include "model/undo/StepNames.h"

AddPageAction::AddPageAction(DGDocument* document, const std::wstring& name, int index)
    : PageAction(document, StepNames::Load(TextIds::Steps::kAddPage)), m_index(index) {
  // An index equal to the page count is accepted and appends: with 3 pages, 0 to 3 are valid.
  if (!document || index < 0 || index > PageCount()) return;
  m_page.reset(document->NewPage(name));
  document->SetModified(true);
}

AddPageAction::~AddPageAction() = default;

bool AddPageAction::Perform() {
  // The page must not be listed twice.
  if (!m_page || m_index > PageCount() || GetDocument()->GetPageIndex(m_page.get()) != -1) return false;
  GetDocument()->InsertPage(m_page.get(), m_index);
  return true;
}

bool AddPageAction::Revert() {
  if (!m_page || GetDocument()->GetPageByIndex(m_index) != m_page.get()) return false;
  GetDocument()->RemovePage(m_index);
  return true;
}
