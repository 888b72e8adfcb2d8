// The page set-up commands of the drawing view: the page set-up sheet on
// its paper page or its ruler and grid page, the document margins and the
// print set-up. Each showing of the sheet is
// at most one undo step: the step records the page before the sheet opens
// and is filed only when the sheet applied something.
#include <memory>

#include <wx/utils.h>

#include "app/shell/CommandIds.h"
#include "app/view/CEditorView.h"
#include "app/view/pagesetup/CPageMarginDlg.h"
#include "app/view/pagesetup/CPageSetupDlg.h"
#include "app/view/pagesetup/CPrintSetup.h"
#include "model/core/TextIds.h"
#include "model/document/DGDocument.h"
#include "model/undo/PageChangeAction.h"
#include "model/undo/StepNames.h"

namespace {

constexpr const char* kRulerHelpTopic = "ruler.htm";
constexpr const char* kPrintHelpTopic = "print.htm";

}  // namespace

void CEditorView::BindPageSetupCommands() {
  for (const int id : {CommandIds::kPageSetup, CommandIds::kRulerAndGrid, CommandIds::kPageSetupSheet})
    Bind(wxEVT_MENU, &CEditorView::OnPageSetup, this, id);
  Bind(wxEVT_MENU, &CEditorView::OnPageMargins, this, CommandIds::kPageMargins);
  Bind(wxEVT_MENU, &CEditorView::OnFilePrintSetup, this, CommandIds::kFilePrintSetup);
}

void CEditorView::OnPageSetup(wxCommandEvent& event) {
  DGPage* page = GetActivePage();
  if (!m_pEditorDoc || !page) return;
  const int command = event.GetId();
  if (command == CommandIds::kRulerAndGrid) ShowHelpTopic(kRulerHelpTopic);
  EndTextEditing();
  const std::wstring name = StepNames::Load(TextIds::Steps::kPageSetup);
  auto step = std::make_unique<PageChangeAction>(m_pEditorDoc, page, name);
  const int startPage = command == CommandIds::kRulerAndGrid ? 1 : (command == CommandIds::kPageSetup ? 0 : 2);
  CPageSetupDlg sheet(name, this, m_pEditorDoc, startPage);
  sheet.ShowModal();
  if (sheet.WasApplied()) FileStep(step.release());
}

// The margins are document settings without an undo step.
void CEditorView::OnPageMargins(wxCommandEvent&) {
  if (!m_pEditorDoc) return;
  EndTextEditing();
  CPageMarginDlg margins(this, *m_pEditorDoc);
  if (margins.ShowModal() == wxID_OK) ViewInvalidateClient(kRepaintPage, false, false);
}

void CEditorView::OnFilePrintSetup(wxCommandEvent&) {
  if (!m_pEditorDoc) return;
  ShowHelpTopic(kPrintHelpTopic);
  EndTextEditing();
  wxBusyCursor wait;
  CPrintSetup printSetup(this, m_pEditorDoc);
  printSetup.ShowModal();
}
