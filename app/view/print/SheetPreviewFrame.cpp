/*
 * Adds a print set-up button and a whole-page switch to the toolkit's preview window. The button
 * only posts a command to the parent window, while the switch changes the shown printout and has
 * the current page rendered again. The whole-page state lives in the printout alone, so the menu's
 * check mark is read from there.
 */
#include "app/view/print/SheetPreviewFrame.h"

#include <wx/button.h>
#include <wx/sizer.h>

#include "app/shell/CLanguageLibrary.h"
#include "app/shell/CommandIds.h"
#include "app/view/print/SheetPrintout.h"
#include "model/core/TextIds.h"

SheetPreviewFrame::SheetPreviewFrame(wxPrintPreview* preview, SheetPrintout& shown, wxWindow* parent,
                                     const wxString& title)
    : wxPreviewFrame(preview, parent, title), m_preview(preview), m_shown(shown) {
  Bind(wxEVT_MENU, &SheetPreviewFrame::OnWholePage, this, CommandIds::kPreviewWholePage);
  Bind(wxEVT_UPDATE_UI, &SheetPreviewFrame::OnUpdateWholePage, this, CommandIds::kPreviewWholePage);
}

// The button's command reaches the main window once the click is over:
// the set-up closes this window.
void SheetPreviewFrame::CreateControlBar() {
  // The base class creates the control bar and its sizer, so it has to run before the button is
  // added.
  wxPreviewFrame::CreateControlBar();
  wxSizer* buttons = m_controlBar ? m_controlBar->GetSizer() : nullptr;
  if (!buttons) return;
  auto* setup = new wxButton(m_controlBar, wxID_ANY, LoadResString(TextIds::View::kPrintSetupText));
  setup->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
    wxWindow* owner = GetParent();
    if (!owner) return;
    // The posted call captures the parent and not this frame, which may be gone when it runs.
    owner->CallAfter([owner] {
      wxCommandEvent command(wxEVT_MENU, CommandIds::kPrintSetupFromFrame);
      command.SetEventObject(owner);
      owner->ProcessWindowEvent(command);
    });
  });
  buttons->Add(setup, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
  m_controlBar->Layout();
}

void SheetPreviewFrame::ShowWholePages(bool whole) {
  if (m_shown.IsWholePage() == whole) return;
  m_shown.SetWholePage(whole);
  // The preview keeps a rendered picture of the page, so a refresh alone would show the old mode
  // again.
  m_preview->RenderPage(m_preview->GetCurrentPage());
  if (wxPreviewCanvas* canvas = m_preview->GetCanvas()) canvas->Refresh();
}

void SheetPreviewFrame::OnWholePage(wxCommandEvent&) { ShowWholePages(!m_shown.IsWholePage()); }

void SheetPreviewFrame::OnUpdateWholePage(wxUpdateUIEvent& event) { event.Check(m_shown.IsWholePage()); }
