/*
 * Runs a one-field modal dialog whose check is supplied by the derived class as a reader function.
 * Pressing OK passes the edit's text to the reader, and its answer decides whether the dialog
 * closes, warns or does nothing. The derived classes give the reader their own member to fill, and
 * the caller fetches it through the getter after the dialog has ended with wxID_OK.
 */
#include "app/format/LineValueDialogs.h"

#include <cstdio>

#include <wx/app.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include "app/format/FormatControlIds.h"
#include "app/shell/CLanguageLibrary.h"
#include "model/core/TextIds.h"

namespace {

// Two decimals and then the unit text from the language library, so 1.5 shows as "1.50" plus the
// unit.
std::wstring WidthText(float width) {
  wchar_t text[32];
  std::swprintf(text, std::size(text), L"%2.2f", static_cast<double>(width));
  return text + LoadResString(TextIds::Format::kPointUnit);
}

}  // namespace

CustomLineValueDlg::CustomLineValueDlg(wxWindow* parent, unsigned titleId, int editId, const std::wstring& shown,
                                       Reader reader, unsigned outOfRangeId)
    : wxDialog(parent, wxID_ANY, LoadResString(titleId)),
      m_edit(new wxTextCtrl(this, editId, shown)),
      m_reader(std::move(reader)),
      m_outOfRangeId(outOfRangeId) {
  auto* column = new wxBoxSizer(wxVERTICAL);
  column->Add(m_edit, 0, wxEXPAND | wxALL, 8);
  column->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 8);
  SetSizerAndFit(column);
  // This handler takes the place of wxDialog's own OK handling, since it does not skip the event;
  // the dialog therefore stays open unless OnOK ends it. Cancel keeps the standard behaviour.
  Bind(wxEVT_BUTTON, &CustomLineValueDlg::OnOK, this, wxID_OK);
}

void CustomLineValueDlg::OnOK(wxCommandEvent&) {
  switch (m_reader(m_edit->GetValue().ToStdWstring())) {
    case FormatPageValues::CustomValue::kEmpty:
      return;
    case FormatPageValues::CustomValue::kOutOfRange:
      wxMessageBox(LoadResString(m_outOfRangeId), wxTheApp->GetAppDisplayName(), wxOK | wxICON_WARNING, this);
      return;
    case FormatPageValues::CustomValue::kAccepted:
      // EndModal requires that the dialog was opened with ShowModal.
      EndModal(wxID_OK);
      return;
  }
}

// The base is constructed before m_width, so the shown text comes from the parameter. The reader
// may capture `this` because it first runs when OK is pressed, after m_width is initialised.
CLineWidthDlg::CLineWidthDlg(wxWindow* parent, float width)
    : CustomLineValueDlg(
          parent, TextIds::Format::kLineWidthTitle, FormatControlIds::kCustomWidthEdit, WidthText(width),
          [this](std::wstring_view text) { return FormatPageValues::ReadCustomWidth(text, m_width); },
          TextIds::Format::kWidthOutOfRange),
      m_width(width) {}

// The same construction order applies: the text is built from the size parameter, and m_size is
// touched only by the later reader call.
CLineArrowSizeDlg::CLineArrowSizeDlg(wxWindow* parent, int size)
    : CustomLineValueDlg(
          parent, TextIds::Format::kArrowSizeTitle, FormatControlIds::kCustomArrowSizeEdit,
          std::to_wstring(size) + LoadResString(TextIds::Format::kPointUnit),
          [this](std::wstring_view text) { return FormatPageValues::ReadCustomArrowSize(text, m_size); },
          TextIds::Format::kArrowSizeOutOfRange),
      m_size(size) {}
