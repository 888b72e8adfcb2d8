// What the model reports of the view: the diagram kinds of the document,
// and text editing starting and ending.
// The contextual ribbon categories that show those kinds come with the
// ribbon.
#include "app/view/CEditorView.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGPage.h"

void CEditorView::ViewEventsProc(int event, int param) {
  DGView::ViewEventsProc(event, param);
  if (!m_pEditorDoc) return;
  // The page draws an edited block only through the editor: its picture
  // goes when the editing starts and comes back when it ends.
  if (event == kEventEditStarted || event == kEventEditEnded) ViewInvalidate(kRepaintPage, true, false);
  if (event == kEventDiagramKinds || event == kEventInitialUpdate) AddSolutionFlags(param);
}

// A flag value is added as it is; -1 takes the kinds of the active layer's
// shapes, but only while the document has none yet. Flags are never cleared.
void CEditorView::AddSolutionFlags(int flags) {
  int& mask = m_pEditorDoc->GetDocConfig().SolMask;
  if (flags != -1) {
    mask |= flags;
    return;
  }
  DGPage* page = GetActivePage();
  if (mask == 0 && page) mask |= page->GetShapeSolMask();
}
