/*
 * Edits the text of the grid's current cell in a modal box. The cell's text is read from the grid
 * anew whenever it is needed, to fill the box, to compare on OK and to restore it, so the dialog
 * keeps no copy of its own. The grid model is borrowed and has to outlive the dialog.
 */
#include "app/panes/shapesheet/CSSEditValueDlg.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include <string>

#include "app/shell/CLanguageLibrary.h"
#include "app/shell/ShowMessage.h"
#include "base/DGException.h"
#include "model/core/TextIds.h"
#include "model/shapesheet/ShapeSheetManager.h"

namespace {

constexpr int kBoxWidth = 360;

// A missing grid, current item or cell gives an empty text.
std::wstring EditTextOf(const ShapeSheetManager* grid) {
  const SelectedItem* current = grid ? grid->GetActiveSheetItem() : nullptr;
  return current && current->cell ? current->cell->GetEditString(true) : std::wstring();
}

}  // namespace

CSSEditValueDlg::CSSEditValueDlg(wxWindow* parent, ShapeSheetManager* grid)
    : wxDialog(parent, wxID_ANY, LoadResString(TextIds::Shell::kSheetEditValueTitle)), m_grid(grid) {
  m_text = new wxTextCtrl(this, kTextId, EditTextOf(grid), wxDefaultPosition, wxSize(kBoxWidth, -1));
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(m_text, wxSizerFlags().Expand().Border());
  sizer->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), wxSizerFlags().Expand().Border());
  SetSizerAndFit(sizer);
  m_text->SetFocus();
  // These handlers do not skip their events, so the standard dialog handling, which would close
  // the dialog on either button, does not run.
  Bind(wxEVT_BUTTON, &CSSEditValueDlg::OnOk, this, wxID_OK);
  Bind(wxEVT_BUTTON, &CSSEditValueDlg::OnCancel, this, wxID_CANCEL);
  Bind(wxEVT_CLOSE_WINDOW, &CSSEditValueDlg::OnClose, this);
}

bool CSSEditValueDlg::ApplyText() {
  if (!m_grid) return false;
  const int result = m_grid->CheckFormulaValid(m_text->GetValue().ToStdWstring());
  if (result == ShapeSheetManager::kApplied) return true;
  // A code without a message of its own falls back to the general formula error.
  std::wstring message = DGException::QuarkExpMessage(result);
  if (message.empty()) message = LoadResString(TextIds::Shell::kSheetErrorFormula);
  ShowMessage(message, wxOK);
  return false;
}

void CSSEditValueDlg::OnOk(wxCommandEvent& /*event*/) {
  if (!m_grid) {
    EndModal(wxID_CANCEL);
    return;
  }
  // The cell's own text again changes nothing and files no step.
  if (m_text->GetValue().ToStdWstring() == EditTextOf(m_grid))
    EndModal(wxID_CANCEL);
  else if (ApplyText())
    EndModal(wxID_OK);
}

void CSSEditValueDlg::OnCancel(wxCommandEvent& /*event*/) { RestoreText(); }

// The program going down closes the dialog all the same.
void CSSEditValueDlg::OnClose(wxCloseEvent& event) {
  if (!event.CanVeto()) {
    EndModal(wxID_CANCEL);
    return;
  }
  event.Veto();
  RestoreText();
}

// ChangeValue sends no text event, unlike SetValue.
void CSSEditValueDlg::RestoreText() { m_text->ChangeValue(EditTextOf(m_grid)); }
