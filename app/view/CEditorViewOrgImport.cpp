// The organisational-chart import of the drawing view: the wizard builds
// the charts from a table into the active page (or new pages) as one undo
// step, and the view repaints what it built.
#include "app/shell/CLanguageLibrary.h"
#include "app/shell/CommandIds.h"
#include "app/view/CEditorView.h"
#include "app/view/orgchart/COrgImportData.h"
#include "model/core/TextIds.h"
#include "model/document/DGDocument.h"

void CEditorView::BindOrgImportCommand() {
  Bind(wxEVT_MENU, &CEditorView::OnOrgImportData, this, CommandIds::kOrgImportData);
}

void CEditorView::OnOrgImportData(wxCommandEvent&) {
  DGDocument* document = m_pEditorDoc;
  if (!document || !document->GetActivePage()) return;
  COrgImportData wizard(this, *document, LoadResString(TextIds::View::kOrgImportCaption));
  if (wizard.Run()) ViewInvalidateShapes(wizard.GetImportedArea(), true, true, false);
  CenterView();
  RefreshPageInfo(0);
}
