// The organisational-chart import of the drawing view: the wizard builds
// the charts from a table into the active page (or new pages), and what it
// built is one undo step.
#include <memory>

#include "app/shell/CLanguageLibrary.h"
#include "app/shell/CommandIds.h"
#include "app/view/CEditorView.h"
#include "app/view/orgchart/COrgImportData.h"
#include "model/core/TextIds.h"
#include "model/document/DGDocument.h"
#include "model/undo/ActionManager.h"
#include "model/undo/OrgChartImportAction.h"

void CEditorView::BindOrgImportCommand() {
  Bind(wxEVT_MENU, &CEditorView::OnOrgImportData, this, CommandIds::kOrgImportData);
}

void CEditorView::OnOrgImportData(wxCommandEvent&) {
  DGDocument* document = m_pEditorDoc;
  if (!document || !document->GetActivePage()) return;
  auto step = std::make_unique<OrgChartImportAction>(document, LoadResString(TextIds::Steps::kImportOrgData));
  COrgImportData wizard(this, *document, LoadResString(TextIds::View::kOrgImportCaption));
  if (wizard.Run()) {
    if (step->Complete()) {
      document->GetActionManager().EmptyRedoStack();
      document->GetActionManager().AddUndoAction(step.release());
    }
    ViewInvalidateShapes(wizard.GetImportedArea(), true, true, false);
  }
  CenterView();
  RefreshPageInfo(0);
}
