// The org charts' display options and field list from the drawing view:
// each dialog edits what the document holds for its charts, and the model
// applies the result to every chart shape of every page as one undo step.
#include <wx/utils.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/shell/CLanguageLibrary.h"
#include "app/shell/CommandIds.h"
#include "app/shell/ShowMessage.h"
#include "app/view/CEditorView.h"
#include "app/view/orgchart/COrgDisplayOption.h"
#include "app/view/shapedata/CCustomPropertiesDlg.h"
#include "model/core/TextIds.h"
#include "model/document/DGDocument.h"
#include "model/document/sOrgFieldDisplay.h"
#include "model/formula/sheet/DGProperty.h"
#include "model/layout/OrgChartFieldCommands.h"

namespace {

// The names of the fields before that the edited rows no longer hold.
std::vector<std::wstring> RemovedFields(const std::vector<DGProperty>& before, const std::vector<DGProperty>& after) {
  std::vector<std::wstring> removed;
  for (const DGProperty& field : before) {
    const bool kept =
        std::any_of(after.begin(), after.end(), [&field](const DGProperty& row) { return row.Label == field.Label; });
    if (!kept) removed.push_back(field.Label);
  }
  return removed;
}

}  // namespace

void CEditorView::BindOrgFieldCommands() {
  Bind(wxEVT_MENU, &CEditorView::OnOrgDisplayOptions, this, CommandIds::kOrgDisplayOptions);
  Bind(wxEVT_MENU, &CEditorView::OnOrgDefineFields, this, CommandIds::kOrgDefineFields);
}

// The dialog writes its choices into the document; the step needs the
// settings as they were, so they are put back and handed over as chosen.
void CEditorView::OnOrgDisplayOptions(wxCommandEvent&) {
  DGDocument* document = m_pEditorDoc;
  if (!document || !GetActivePage()) return;
  sOrgFieldDisplay& display = document->GetOrgFieldDisplay();
  sOrgFieldDisplay before;
  before.Assign(display);
  COrgDisplayOption dialog(this, *document);
  if (dialog.ShowModal() != wxID_OK) return;
  sOrgFieldDisplay chosen;
  chosen.Assign(display);
  display.Assign(before);
  const bool layOut =
      OrgChartFieldCommands::SizeChanges(before, chosen) != 0 &&
      ShowMessage(LoadResString(TextIds::View::kLayOutAgainQuestion), wxYES_NO | wxICON_QUESTION) == wxYES;
  wxBusyCursor wait;
  RepaintOrgChange(OrgChartFieldCommands::ApplyDisplay(*document, chosen, layOut));
}

void CEditorView::OnOrgDefineFields(wxCommandEvent&) {
  DGDocument* document = m_pEditorDoc;
  if (!document) return;
  std::vector<DGProperty> before;
  document->GetOrgFieldDisplay().GetProperties(before);
  CCustomPropertiesDlg dialog(this, before);
  if (dialog.ShowModal() != wxID_OK) return;
  wxBusyCursor wait;
  const std::vector<DGProperty>& rows = dialog.GetRows();
  RepaintOrgChange(OrgChartFieldCommands::ApplyFields(*document, rows, RemovedFields(before, rows)));
}
