/*
 * Lays out two spin controls beside their labels, columns above rows, and hands back their
 * numbers. The range is given to the controls when they are built, so the getters pass the values
 * on without a check of their own.
 */
#include "app/view/CInsertTabDlg.h"

#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>

#include "app/shell/CLanguageLibrary.h"
#include "model/core/TextIds.h"

namespace {

// Both counts share this range; an initial value has to lie inside it. A dialog accepted unchanged
// gives 2 columns and 1 row.
constexpr int kLeastCount = 1;
constexpr int kMostCount = 500;
constexpr int kFirstInitial = 2;
constexpr int kSecondInitial = 1;

}  // namespace

CInsertTabDlg::CInsertTabDlg(wxWindow* parent, const std::wstring& caption) : wxDialog(parent, wxID_ANY, caption) {
  m_first = new wxSpinCtrl(this, kFirstCount, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS,
                           kLeastCount, kMostCount, kFirstInitial);
  m_second = new wxSpinCtrl(this, kSecondCount, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS,
                            kLeastCount, kMostCount, kSecondInitial);
  auto* grid = new wxFlexGridSizer(2, FromDIP(8), FromDIP(8));
  grid->Add(new wxStaticText(this, wxID_ANY, LoadResString(TextIds::View::kColumnsLabel)), 0, wxALIGN_CENTER_VERTICAL);
  grid->Add(m_first, 1, wxEXPAND);
  grid->Add(new wxStaticText(this, wxID_ANY, LoadResString(TextIds::View::kRowsLabel)), 0, wxALIGN_CENTER_VERTICAL);
  grid->Add(m_second, 1, wxEXPAND);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(grid, 0, wxEXPAND | wxALL, FromDIP(10));
  sizer->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, FromDIP(10));
  // Fits the window to its labels, whose width depends on the language loaded.
  SetSizerAndFit(sizer);
  m_first->SetFocus();
}

int CInsertTabDlg::GetFirstCount() const { return m_first->GetValue(); }

int CInsertTabDlg::GetSecondCount() const { return m_second->GetValue(); }
