// Switching the active layer of the shown page: one undo step of the
// document, so that undo brings the layer that was active back.
#include "app/view/CEditorView.h"
#include "model/undo/LayerEdit.h"

void CEditorView::NotifyLayerChanged(DGLayer* layer) {
  DGPage* page = GetActivePage();
  if (!page || !layer || !m_pEditorDoc) return;
  if (LayerEdit::MakeActive(*m_pEditorDoc, *page, *layer)) ViewInvalidateClient(kRepaintOverlay, true, false);
}
