/*
 * Builds a white page with a single button and passes its click to the main frame, which hides the
 * backstage view and runs the import command.
 */
#include "app/panes/backstage/CBackStagePageImport.h"

#include <wx/button.h>
#include <wx/sizer.h>

#include "app/frame/CMainFrame.h"
#include "app/shell/CLanguageLibrary.h"
#include "model/core/TextIds.h"

CBackStagePageImport::CBackStagePageImport(wxWindow* parent) : wxPanel(parent, wxID_ANY) {
  SetBackgroundColour(*wxWHITE);
  auto* import = new wxButton(this, kImportButton, LoadResString(TextIds::BackStage::kImportButton));
  import->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnImport();
});
auto* sizer = new wxBoxSizer(wxVERTICAL);
sizer->Add(import, 0, wxALL, 16);
SetSizer(sizer);
}

void CBackStagePageImport::OnImport() {
  CMainFrame* frame = CMainFrame::Get();
  // Without a main frame there is no view to hide, so the click does nothing.
  if (!frame) return;
  frame->ShowBackStage(false);
  frame->RunCommand(kImportCommand);
}
