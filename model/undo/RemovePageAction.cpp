/*
 * Moves one page between the document and the step: m_page is set while the page is out, and so
 * tells both passes whether they may run.
 */
#include "model/undo/RemovePageAction.h"

#include "model/core/TextIds.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGPage.h"
#include "model/undo/StepNames.h"

RemovePageAction::RemovePageAction(DGDocument* document, int index)
    : PageAction(document, StepNames::Load(TextIds::Steps::kDeletePage)) {
  if (!CanRemove(index)) return;
  m_index = index;
  document->SetModified(true);
}

RemovePageAction::~RemovePageAction() = default;

bool RemovePageAction::CanRemove(int index) const { return index >= 0 && index < PageCount() && PageCount() > 1; }

bool RemovePageAction::Perform() {
  if (m_page || !CanRemove(m_index)) return false;
  DGPage* page = GetDocument()->GetPageByIndex(m_index);
  if (!page) return false;
  m_page.reset(page);
  GetDocument()->RemovePage(m_index);
  return true;
}

bool RemovePageAction::Revert() {
  // An index equal to the count is valid: the last of 3 pages had index 2, and 2 pages remain.
  if (!m_page || m_index > PageCount()) return false;
  GetDocument()->InsertPage(m_page.get(), m_index);
  m_page.reset();
  return true;
}
