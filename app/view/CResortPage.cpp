/*
 * Lets the user rearrange a copy of the tab order and hands the result to PageListEdit. The list
 * box and m_order change together, line by line, so that each text stays paired with its page's
 * original position. Nothing in the document changes until Apply is called, which reads the order,
 * the selected line and the check box from the controls, so the dialog must still exist then.
 */
#include "app/view/CResortPage.h"

#include <string>
#include <utility>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/listbox.h>
#include <wx/sizer.h>

#include "app/shell/CLanguageLibrary.h"
#include "app/view/CPageTabCtrl.h"
#include "model/core/TextIds.h"
#include "model/document/DGDocument.h"
#include "model/undo/PageListEdit.h"

CResortPage::CResortPage(wxWindow* parent, CPageTabCtrl& tabs, DGDocument& document)
    : wxDialog(parent, wxID_ANY, LoadResString(TextIds::View::kResortPageTitle)), m_document(document) {
  m_list = new wxListBox(this, kPageList, wxDefaultPosition, FromDIP(wxSize(220, 200)));
  for (int tab = 0; tab < tabs.GetTabsNum(); ++tab) {
    m_list->Append(tabs.GetTabLabel(tab));
    m_order.push_back(tab);
  }
  // With no active tab the index is -1 and the list starts without a selection, which leaves both
  // move buttons disabled.
  if (tabs.GetActiveTab() >= 0) m_list->SetSelection(tabs.GetActiveTab());
  m_moveUp = new wxButton(this, kMoveUp, LoadResString(kMoveUp));
  m_moveDown = new wxButton(this, kMoveDown, LoadResString(kMoveDown));
  m_renameByPosition = new wxCheckBox(this, kRenameByPosition, LoadResString(kRenameByPosition));

  const int border = FromDIP(10);
  auto* moves = new wxBoxSizer(wxVERTICAL);
  moves->Add(m_moveUp, 0, wxEXPAND | wxBOTTOM, border / 2);
  moves->Add(m_moveDown, 0, wxEXPAND);
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  row->Add(m_list, 1, wxEXPAND | wxRIGHT, border);
  row->Add(moves, 0);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(row, 1, wxEXPAND | wxALL, border);
  sizer->Add(m_renameByPosition, 0, wxLEFT | wxRIGHT | wxBOTTOM, border);
  sizer->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, border);
  SetSizerAndFit(sizer);

  m_list->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) { UpdateButtons(); });
  m_moveUp->Bind(wxEVT_BUTTON, &CResortPage::OnMove, this);
  m_moveDown->Bind(wxEVT_BUTTON, &CResortPage::OnMove, this);
  UpdateButtons();
}

void CResortPage::OnMove(wxCommandEvent& event) { Move(event.GetId() == kMoveUp ? -1 : 1); }

void CResortPage::Move(int step) {
  const int line = m_list->GetSelection();
  const int target = line + step;
  // Tested before the list is touched, since the target may lie before the first line or after the
  // last.
  if (line == wxNOT_FOUND || target < 0 || target >= static_cast<int>(m_list->GetCount())) return;
  const wxString text = m_list->GetString(line);
  m_list->Delete(line);
  m_list->Insert(text, target);
  std::swap(m_order[line], m_order[target]);
  // Deleting the line lost its selection. Setting it from code sends no list event, so the buttons
  // are updated by hand.
  m_list->SetSelection(target);
  UpdateButtons();
}

void CResortPage::UpdateButtons() {
  const int line = m_list->GetSelection();
  // wxNOT_FOUND is -1, so this test also covers a list without a selection.
  m_moveUp->Enable(line > 0);
  m_moveDown->Enable(line != wxNOT_FOUND && line + 1 < static_cast<int>(m_list->GetCount()));
}

void CResortPage::Apply() {
  std::vector<std::wstring> names;
  // The names stay an empty list unless the box is checked.
  if (m_renameByPosition->GetValue()) names = NamesByPosition();
  PageListEdit::ReorderPages(m_document, m_order, m_list->GetSelection(), std::move(names));
}

std::vector<std::wstring> CResortPage::NamesByPosition() const {
  const std::wstring prefix = LoadResString(TextIds::Shell::kPageName) + L"-";
  std::vector<std::wstring> names;
  for (size_t position = 1; position <= m_order.size(); ++position) names.push_back(prefix + std::to_wstring(position));
  return names;
}
