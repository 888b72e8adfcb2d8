/*
 * Lists the names of the formats offered and turns the selected line back into a format number.
 * Line i of the list stands for m_entries[i], so the list must keep the order in which it was
 * filled.
 */
#include "app/view/CPasteSpecialDlg.h"

#include <utility>

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/sizer.h>

#include "app/shell/CLanguageLibrary.h"
#include "model/core/TextIds.h"

CPasteSpecialDlg::CPasteSpecialDlg(wxWindow* parent, std::vector<PasteSpecialFormats::Entry> entries)
    : wxDialog(parent, wxID_ANY, LoadResString(TextIds::View::kPasteSpecialDlgTitle)), m_entries(std::move(entries)) {
  m_list = new wxListBox(this, kFormatList);
  for (const PasteSpecialFormats::Entry& entry : m_entries) m_list->Append(entry.name);
  if (!m_entries.empty()) m_list->SetSelection(0);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(m_list, 1, wxEXPAND | wxALL, FromDIP(10));
  sizer->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxBOTTOM | wxLEFT | wxRIGHT, FromDIP(10));
  SetSizerAndFit(sizer);
  // The button exists only once CreateStdDialogButtonSizer has run, so this has to come after it.
  FindWindow(wxID_OK)->Enable(!m_entries.empty());
  // A double click on a line accepts it as OK does.
  m_list->Bind(wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent&) { EndModal(wxID_OK); });
}

std::optional<unsigned> CPasteSpecialDlg::GetChosenFormat() const {
  const int chosen = m_list->GetSelection();
  if (chosen == wxNOT_FOUND || static_cast<size_t>(chosen) >= m_entries.size()) return std::nullopt;
  return m_entries[static_cast<size_t>(chosen)].format;
}
