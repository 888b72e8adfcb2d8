/*
 * Trades the stored position for the document's active one, so the same Swap serves doing, undoing
 * and redoing.
 */
#include "model/undo/ChangeActivePageAction.h"

#include "model/document/DGDocument.h"
#include "model/undo/StepNames.h"

namespace {

constexpr unsigned kChangeActivePageName = 8503;

}  // namespace

ChangeActivePageAction::ChangeActivePageAction(DGDocument* document, int index)
    : PageAction(document, StepNames::Load(kChangeActivePageName)), m_index(index) {}

bool ChangeActivePageAction::Swap() {
  if (m_index < 0 || m_index >= PageCount()) return false;
  DGDocument* document = GetDocument();
  // Read before the switch, which would otherwise overwrite the position to return to.
  const int active = document->GetActivePageIndex();
  document->SetActivePageIndex(m_index);
  m_index = active;
  return true;
}
