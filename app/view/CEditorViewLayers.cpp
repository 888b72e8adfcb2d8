// Switching the active layer of the shown page: one undo step of the
// document, so that undo brings the layer that was active back.
#include "app/view/CEditorView.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/undo/ActionManager.h"
#include "model/undo/ChangeActiveLayerAction.h"

// The step makes the layer active when it runs; a layer that is not on the
// page gives a step that fails and is not filed.
void CEditorView::NotifyLayerChanged(DGLayer* layer) {
  DGPage* page = GetActivePage();
  if (!page || !layer || !m_pEditorDoc || page->GetActiveLayer() == layer) return;
  m_pEditorDoc->GetActionManager().DoAction(new ChangeActiveLayerAction(m_pEditorDoc, page->GetLayerIndex(layer)));
  ViewInvalidateClient(kRepaintOverlay, true, false);
}
