/*
 * Swaps the document's watermark with the stored one; since the swap is its own inverse, one
 * routine serves both undo and redo.
 */
#include "model/undo/WaterMarkAction.h"

#include "model/core/TextIds.h"
#include "model/document/DGDocument.h"
#include "model/render/DGView.h"
#include "model/undo/StepNames.h"

WaterMarkAction::WaterMarkAction(const DGWatermark& watermark)
    : Action(StepNames::Load(TextIds::Steps::kWatermark), watermark.GetOwner()) {
  if (GetDocument()) m_saved.Assign(watermark);
}

bool WaterMarkAction::UnExecute() {
  DGDocument* document = GetDocument();
  if (!document) return false;
  DGWatermark& current = document->GetWatermark();
  // A third watermark holds the current state, because assigning m_saved over current would
  // otherwise lose what the opposite pass has to restore.
  DGWatermark found;
  found.Assign(current);
  current.Assign(m_saved);
  // Assign leaves the watermark without owner.
  current.SetOwner(document);
  m_saved.Assign(found);
  if (DGView* view = document->GetDGView())
    view->ViewInvalidateClient(DGView::kRepaintPage, view->GetActiveObj() != nullptr, false);
  document->SetModified(true);
  return true;
}
