#include "app/view/print/SheetPreviewFrame.h"

#include "app/shell/CommandIds.h"
#include "app/view/print/SheetPrintout.h"

SheetPreviewFrame::SheetPreviewFrame(wxPrintPreview* preview, SheetPrintout& shown, wxWindow* parent,
                                     const wxString& title)
    : wxPreviewFrame(preview, parent, title), m_preview(preview), m_shown(shown) {
  Bind(wxEVT_MENU, &SheetPreviewFrame::OnWholePage, this, CommandIds::kPreviewWholePage);
  Bind(wxEVT_UPDATE_UI, &SheetPreviewFrame::OnUpdateWholePage, this, CommandIds::kPreviewWholePage);
}

void SheetPreviewFrame::ShowWholePages(bool whole) {
  if (m_shown.IsWholePage() == whole) return;
  m_shown.SetWholePage(whole);
  m_preview->RenderPage(m_preview->GetCurrentPage());
  if (wxPreviewCanvas* canvas = m_preview->GetCanvas()) canvas->Refresh();
}

void SheetPreviewFrame::OnWholePage(wxCommandEvent&) { ShowWholePages(!m_shown.IsWholePage()); }

void SheetPreviewFrame::OnUpdateWholePage(wxUpdateUIEvent& event) { event.Check(m_shown.IsWholePage()); }
