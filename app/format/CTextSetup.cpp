/*
 * Builds the text format sheet over one of four targets and decides when its edits are written.
 * Each constructor fills the state first, then creates the window, and Build adds the pages, which
 * get a reference to the sheet. A change on a page comes back through SetModified, and Apply and
 * OK both go through ApplyTextFormat, which does nothing while the modified flag is off.
 */
#include "app/format/CTextSetup.h"

#include <wx/bookctrl.h>
#include <wx/button.h>

#include <utility>

#include "app/format/CTextBlock.h"
#include "app/format/CTextFont.h"
#include "app/format/TextSetupApply.h"
#include "app/shell/CLanguageLibrary.h"
#include "model/core/TextIds.h"

CTextSetup::CTextSetup(wxWindow* parent, DGItem& item, DGView* view) : m_state(item, view) {
  Create(parent, wxID_ANY, LoadResString(TextIds::Format::kTextSheetTitle));
  Build(true);
}

CTextSetup::CTextSetup(wxWindow* parent, DGText& text, DGView* view) : m_state(text, view) {
  Create(parent, wxID_ANY, LoadResString(TextIds::Format::kTextSheetTitle));
  Build(true);
}

// A bare format always applies on OK, so Apply is on from the start.
CTextSetup::CTextSetup(wxWindow* parent, TextFormat& format) : m_state(format) {
  Create(parent, wxID_ANY, LoadResString(TextIds::Format::kTextSheetTitle));
  Build(false);
  SetModified();
}

// A font set is always defined on OK, so Apply is on from the start.
CTextSetup::CTextSetup(wxWindow* parent, ThemeText& fontSet, const ThemeColor& colors,
                       TextSetupState::DefineFontSet define)
    : m_state(fontSet, colors, std::move(define)) {
  Create(parent, wxID_ANY, LoadResString(TextIds::Format::kTextSheetTitle));
  Build(true);
  SetModified();
}

CTextSetup::~CTextSetup() = default;

void CTextSetup::Build(bool withTextBlock) {
  wxBookCtrlBase* book = GetBookCtrl();
  m_font = new CTextFont(book, *this);
  book->AddPage(m_font, LoadResString(TextIds::Format::kFontPage), true);
  if (withTextBlock) {
    m_block = new CTextBlock(book, *this);
    book->AddPage(m_block, LoadResString(TextIds::Format::kTextBlockPage));
  }
  CreateButtons(wxOK | wxCANCEL | wxAPPLY);
  // The flag decides, not a fixed off, so a SetModified that comes before the button exists still
  // counts.
  if (wxWindow* apply = FindWindow(wxID_APPLY)) apply->Enable(m_modified);
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { ApplyTextFormat(); }, wxID_APPLY);
  Bind(
      wxEVT_BUTTON,
      [this](wxCommandEvent&) {
        // Apply first, then close: the handler does not skip the event, so EndModal here is what
        // ends the sheet.
        ApplyTextFormat();
        EndModal(wxID_OK);
      },
      wxID_OK);
  LayoutDialog();
  CentreOnParent();
}

void CTextSetup::ShowPage(int page) {
  wxBookCtrlBase* book = GetBookCtrl();
  // A page the sheet lacks is ignored: over a bare format the count is 1, so kTextBlockPage, which
  // is 1, changes nothing.
  if (page >= 0 && static_cast<size_t>(page) < book->GetPageCount()) book->SetSelection(static_cast<size_t>(page));
}

void CTextSetup::SetModified() {
  m_modified = true;
  if (wxWindow* apply = FindWindow(wxID_APPLY)) apply->Enable();
}

// The bare format and a font set keep Apply on: OK always applies.
void CTextSetup::ApplyTextFormat() {
  if (!m_modified) return;
  TextSetupApply::ApplyTextSetup(m_state);
  if (m_state.GetExternal() || m_state.GetFontSet()) return;
  m_modified = false;
  if (wxWindow* apply = FindWindow(wxID_APPLY)) apply->Disable();
}
