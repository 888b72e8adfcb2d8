/*
 * Keeps three copies of the print settings in step: the controls, m_printData and the active
 * document's PrintInfo. OnInitPage seeds m_printData from the document and loads the controls from
 * it. A changed control goes through Resynchronise, which saves the page with
 * UpdatePrinterProperties(true, ...) and then loads it again with false. Only orientation and
 * paper index are written to the document; copies and collation stay in m_printData. The Print
 * button saves once more, hides the backstage and then runs the print command.
 */
#include "app/panes/backstage/CBackStagePagePrint.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/hyperlink.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>

#include "app/frame/CMainFrame.h"
#include "app/shell/CEditorDoc.h"
#include "app/shell/CLanguageLibrary.h"
#include "app/shell/CommandIds.h"
#include "app/view/print/SheetPrintout.h"
#include "model/core/TextIds.h"
#include "model/document/page/PrintInfo.h"

namespace {

// Upper end of the copies spinner, whose lower end is 1.
constexpr int kMaxCopies = 9999;

// The predefined paper of the printer code among the offered ones; -1 (a
// custom paper) when none has it.
int PaperIndexOfCode(int code) {
  // The result is an index into PreDefinedPaper, not a position in the page's paper list, and
  // papers past the first kOfferedPapers entries are not searched.
  for (int n = 0; n < CBackStagePagePrint::kOfferedPapers; ++n)
    if (PreDefinedPaper[n].m_nPaperCode == code) return n;
  return PrintInfo::kCustomPaper;
}

// Fills one row of the two-column grid, so it must be called when the previous row is complete.
void AddPrintRow(wxFlexGridSizer& grid, wxWindow* parent, unsigned label, wxWindow* control) {
  grid.Add(new wxStaticText(parent, wxID_ANY, LoadResString(label)), 0, wxALIGN_CENTER_VERTICAL);
  grid.Add(control, 0, wxEXPAND);
}

}  // namespace

// Only builds the controls; their values come from the document when OnInitPage runs.
CBackStagePagePrint::CBackStagePagePrint(wxWindow* parent) : wxPanel(parent, wxID_ANY) {
  SetBackgroundColour(*wxWHITE);
  auto* print = new wxButton(this, kPrintButton, LoadResString(TextIds::BackStage::kPrintButton));
  m_copies = new wxSpinCtrl(this, kCopies, "1", wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, 1, kMaxCopies, 1);
  m_collation = new wxChoice(this, kCollation);
  m_collation->Append(LoadResString(TextIds::BackStage::kCollated));
  m_collation->Append(LoadResString(TextIds::BackStage::kUncollated));
  m_orientation = new wxChoice(this, kOrientation);
  m_orientation->Append(LoadResString(TextIds::BackStage::kPortrait));
  m_orientation->Append(LoadResString(TextIds::BackStage::kLandscape));
  m_paper = new wxChoice(this, kPaper);
  for (int n = 0; n < kOfferedPapers; ++n) {
    // Entries without a positive code are left out, so list positions can fall behind table
    // indexes. If only table entry 4 were skipped, entry 5 would stand at list position 4, with
    // its code in m_paperCodes[4].
    if (PreDefinedPaper[n].m_nPaperCode <= 0) continue;
    m_paper->Append(PreDefinedPaper[n].m_wsName);
    m_paperCodes.push_back(PreDefinedPaper[n].m_nPaperCode);
  }
  // A link that opens no address: its click is the set-up command.
  auto* setup = new wxGenericHyperlinkCtrl(this, kPrintSetupLink, LoadResString(TextIds::BackStage::kPrinterSetup),
                                           wxEmptyString);
  setup->Bind(wxEVT_HYPERLINK, [this](wxHyperlinkEvent&) { OnPrintSetup(); });
  print->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnPrint(); });
  m_copies->Bind(wxEVT_SPINCTRL, [this](wxSpinEvent&) { OnCopiesChanged(); });
  m_copies->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { OnCopiesChanged(); });
  for (wxChoice* choice : {m_collation, m_orientation, m_paper})
    choice->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { Resynchronise(); });

  auto* grid = new wxFlexGridSizer(2, 8, 12);
  AddPrintRow(*grid, this, TextIds::BackStage::kCopies, m_copies);
  // The empty cell takes the label column, so that the choice without a label lands in the control
  // column.
  grid->AddSpacer(0);
  grid->Add(m_collation, 0, wxEXPAND);
  grid->AddSpacer(0);
  grid->Add(m_orientation, 0, wxEXPAND);
  AddPrintRow(*grid, this, TextIds::BackStage::kPaper, m_paper);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(print, 0, wxALL, 16);
  sizer->Add(grid, 0, wxLEFT | wxRIGHT, 16);
  sizer->Add(setup, 0, wxALL, 16);
  SetSizer(sizer);
}

// Without an active document it returns with m_firstSynchronisation still set, and OnCopiesChanged
// then ignores the spinner.
void CBackStagePagePrint::OnInitPage() {
  m_firstSynchronisation = true;
  CMainFrame* frame = CMainFrame::Get();
  CEditorDoc* document = frame ? frame->GetActiveEditorDoc() : nullptr;
  if (!document) return;
  const PrintInfo& info = document->GetPrintInfo();
  m_printData = SheetPrintout::PrintDataOf(info);
  const int index = info.m_paperIndex;
  // An index outside the table, such as the -1 of a custom paper, becomes code 0. The list holds
  // positive codes only, so 0 selects no entry and leaves the document's paper index alone.
  m_paperCode = index >= 0 && index < kPreDefinedPaperCount ? PreDefinedPaper[index].m_nPaperCode : 0;
  UpdatePrinterProperties(false, true);
}

void CBackStagePagePrint::UpdatePrinterProperties(bool save, bool notify) {
  CMainFrame* frame = CMainFrame::Get();
  CEditorDoc* document = frame ? frame->GetActiveEditorDoc() : nullptr;
  if (!document || !m_printData.IsOk()) return;
  // The first pass after OnInitPage repaints the page whatever the caller asked for.
  if (m_firstSynchronisation) {
    m_firstSynchronisation = false;
    notify = true;
  }
  PrintInfo& info = document->GetPrintInfo();
  if (save) {
    m_printData.SetNoCopies(m_copies->GetValue());
    m_printData.SetCollate(m_collation->GetSelection() == 0);
    // Position 1 is landscape; an empty selection counts as portrait.
    const bool portrait = m_orientation->GetSelection() != 1;
    m_printData.SetOrientation(portrait ? wxPORTRAIT : wxLANDSCAPE);
    info.m_portrait = portrait;
    // With no paper selected, the document keeps the paper it has.
    if (const int chosen = m_paper->GetSelection(); chosen != wxNOT_FOUND) {
      m_paperCode = m_paperCodes[static_cast<size_t>(chosen)];
      // The index must be in the document's set-up before PrintDataOf reads it in the next step,
      // or the paper id would be that of the previous paper.
      info.m_paperIndex = PaperIndexOfCode(m_paperCode);
      m_printData.SetPaperId(SheetPrintout::PrintDataOf(info).GetPaperId());
    }
  } else {
    m_copies->SetValue(m_printData.GetNoCopies());
    m_collation->SetSelection(m_printData.GetCollate() ? 0 : 1);
    const bool portrait = m_printData.GetOrientation() != wxLANDSCAPE;
    m_orientation->SetSelection(portrait ? 0 : 1);
    info.m_portrait = portrait;
    for (size_t n = 0; n < m_paperCodes.size(); ++n) {
      if (m_paperCodes[n] != m_paperCode) continue;
      m_paper->SetSelection(static_cast<int>(n));
      info.m_paperIndex = PaperIndexOfCode(m_paperCode);
      break;
    }
  }
  if (notify) Refresh();
}

// Saving comes first: loading first would overwrite the user's change with the old settings. The
// load then shows what m_printData holds.
void CBackStagePagePrint::Resynchronise() {
  UpdatePrinterProperties(true, false);
  UpdatePrinterProperties(false, true);
}

void CBackStagePagePrint::OnPrintSetup() {
  if (CMainFrame* frame = CMainFrame::Get()) frame->RunCommand(CommandIds::kFilePrintSetup);
  // The dialog may have changed the document's set-up: the page follows it.
  OnInitPage();
  SetFocus();
}

void CBackStagePagePrint::OnCopiesChanged() {
  if (m_firstSynchronisation) return;
  Resynchronise();
}

// Takes over the page's last state before printing; false means there is no document to print.
bool CBackStagePagePrint::PreparePrint() {
  Resynchronise();
  CMainFrame* frame = CMainFrame::Get();
  return frame && frame->GetActiveEditorDoc();
}

// A true PreparePrint also guarantees a main frame, so the pointer is used here without a check.
void CBackStagePagePrint::OnPrint() {
  if (!PreparePrint()) return;
  CMainFrame* frame = CMainFrame::Get();
  frame->ShowBackStage(false);
  frame->RunCommand(CommandIds::kFilePrint);
}
