// The print commands of the drawing view: printing through the print
// dialog, straight to the default printer, and the print preview. Without
// a printer, the print dialog still offers printing to a PDF file.
#include <memory>

#include <wx/intl.h>
#include <wx/log.h>
#include <wx/print.h>

#include "app/shell/CommandIds.h"
#include "app/view/CEditorView.h"
#include "app/view/print/SheetPreviewFrame.h"
#include "app/view/print/SheetPrintout.h"
#include "model/document/DGDocument.h"
#include "platform/core/DefaultPrinter.h"

void CEditorView::BindPrintCommands() {
  Bind(wxEVT_MENU, &CEditorView::OnFilePrint, this, CommandIds::kFilePrint);
  Bind(wxEVT_MENU, &CEditorView::OnFilePrint, this, CommandIds::kFilePrintDirect);
  Bind(wxEVT_MENU, &CEditorView::OnFilePrintPreview, this, CommandIds::kFilePrintPreview);
  for (const int id : {CommandIds::kFilePrint, CommandIds::kFilePrintDirect, CommandIds::kFilePrintPreview})
    Bind(wxEVT_UPDATE_UI, &CEditorView::OnUpdateFilePrint, this, id);
}

std::unique_ptr<SheetPrintout> CEditorView::NewPrintout() const {
  return std::make_unique<SheetPrintout>(*m_pEditorDoc,
                                         wxGetTopLevelParent(const_cast<CEditorView*>(this))->GetLabel());
}

void CEditorView::OnFilePrint(wxCommandEvent& event) {
  if (!m_pEditorDoc) return;
  EndTextEditing();
  // Printing straight needs a printer; without one the dialog offers
  // printing to a file.
  const bool prompt = event.GetId() != CommandIds::kFilePrintDirect || !Platform::DefaultPrinter();
  wxPrintDialogData dialogData(SheetPrintout::PrintDataOf(m_pEditorDoc->GetPrintInfo()));
  wxPrinter printer(&dialogData);
  const std::unique_ptr<SheetPrintout> printout = NewPrintout();
  printer.Print(this, printout.get(), prompt);
  RefreshPageInfo(kRefreshZoom);
}

void CEditorView::OnFilePrintPreview(wxCommandEvent&) {
  if (!m_pEditorDoc) return;
  EndTextEditing();
  wxPrintData data = SheetPrintout::PrintDataOf(m_pEditorDoc->GetPrintInfo());
  std::unique_ptr<SheetPrintout> shown = NewPrintout();
  SheetPrintout& shownRef = *shown;
  auto* preview = new wxPrintPreview(shown.release(), NewPrintout().release(), &data);
  if (!preview->IsOk()) {
    // The preview owns both printouts.
    delete preview;
    wxLogError(_("Sorry, not enough memory to create a preview."));
    return;
  }
  wxWindow* top = wxGetTopLevelParent(this);
  auto* frame = new SheetPreviewFrame(preview, shownRef, top, top->GetLabel());
  frame->InitializeWithModality(wxPreviewFrame_NonModal);
  frame->Show();
}

void CEditorView::OnUpdateFilePrint(wxUpdateUIEvent& event) { event.Enable(m_pEditorDoc != nullptr); }
