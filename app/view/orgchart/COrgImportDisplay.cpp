/*
 * Lets the user tick which columns are kept and which are shown, order the shown ones, and choose
 * one page or several. The lists are filled once from the sheet's fields, after the column page
 * has marked the roles. On Next the ticks are read back and ChooseOrgDisplay writes them into the
 * same fields, which the import reads later. The sheet's pagePerChart is only the proposal that
 * presets the radio buttons; the answer goes into oneChartPage.
 */
#include "app/view/orgchart/COrgImportDisplay.h"

#include <wx/button.h>
#include <wx/checklst.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include "app/shell/CLanguageLibrary.h"
#include "app/view/CheckListMove.h"
#include "app/view/orgchart/COrgImportData.h"
#include "app/view/orgchart/OrgImportColumns.h"
#include "model/core/TextIds.h"

namespace {

wxButton* CaptionedButton(wxWindow* parent, unsigned caption) {
  return new wxButton(parent, wxID_ANY, LoadResString(caption));
}

}  // namespace

COrgImportDisplay::COrgImportDisplay(COrgImportData& sheet) : wxWizardPageSimple(&sheet), m_sheet(sheet) {
  m_lstImport = new wxCheckListBox(this, wxID_ANY, wxDefaultPosition, FromDIP(wxSize(200, 180)));
  m_lstShow = new wxCheckListBox(this, wxID_ANY, wxDefaultPosition, FromDIP(wxSize(200, 180)));
  wxButton* checkAll = CaptionedButton(this, TextIds::OrgChart::kCheckAll);
  wxButton* uncheckAll = CaptionedButton(this, TextIds::OrgChart::kUncheckAll);
  m_up = CaptionedButton(this, TextIds::OrgChart::kUp);
  m_down = CaptionedButton(this, TextIds::OrgChart::kDown);
  m_onePage = new wxRadioButton(this, wxID_ANY, LoadResString(TextIds::OrgChart::kOnePage), wxDefaultPosition,
                                wxDefaultSize, wxRB_GROUP);
  m_pagePerChart = new wxRadioButton(this, wxID_ANY, LoadResString(TextIds::OrgChart::kPagePerChart));

  auto* keptButtons = new wxBoxSizer(wxHORIZONTAL);
  keptButtons->Add(checkAll, 0, wxRIGHT, FromDIP(5));
  keptButtons->Add(uncheckAll);
  auto* kept = new wxBoxSizer(wxVERTICAL);
  kept->Add(new wxStaticText(this, wxID_ANY, LoadResString(TextIds::OrgChart::kKeptCaption)));
  kept->Add(m_lstImport, 1, wxEXPAND | wxTOP | wxBOTTOM, FromDIP(5));
  kept->Add(keptButtons);
  auto* shownButtons = new wxBoxSizer(wxHORIZONTAL);
  shownButtons->Add(m_up, 0, wxRIGHT, FromDIP(5));
  shownButtons->Add(m_down);
  auto* shown = new wxBoxSizer(wxVERTICAL);
  shown->Add(new wxStaticText(this, wxID_ANY, LoadResString(TextIds::OrgChart::kFieldsCaption)));
  shown->Add(m_lstShow, 1, wxEXPAND | wxTOP | wxBOTTOM, FromDIP(5));
  shown->Add(shownButtons);
  auto* lists = new wxBoxSizer(wxHORIZONTAL);
  lists->Add(kept, 1, wxEXPAND | wxRIGHT, FromDIP(10));
  lists->Add(shown, 1, wxEXPAND);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(new wxStaticText(this, wxID_ANY, LoadResString(TextIds::OrgChart::kOrgImportDisplayTitle)), 0, wxBOTTOM,
             FromDIP(10));
  sizer->Add(lists, 1, wxEXPAND | wxBOTTOM, FromDIP(10));
  sizer->Add(m_onePage);
  sizer->Add(m_pagePerChart);
  SetSizerAndFit(sizer);

  checkAll->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { CheckAllKept(true); });
  uncheckAll->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { CheckAllKept(false); });
  m_up->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { MoveShown(-1); });
  m_down->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { MoveShown(1); });
  // This event comes from the user's own selection only, so code that moves or fills the list
  // calls UpdateMoveButtons itself.
  m_lstShow->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) { UpdateMoveButtons(); });
  for (wxCheckListBox* list : {m_lstImport, m_lstShow})
    list->Bind(wxEVT_LISTBOX_DCLICK, [list](wxCommandEvent&) {
      // A double click on the text toggles the tick; the test covers a click that leaves no item
      // selected.
      const int item = list->GetSelection();
      if (item != wxNOT_FOUND) list->Check(static_cast<unsigned>(item), !list->IsChecked(static_cast<unsigned>(item)));
    });
  Bind(wxEVT_WIZARD_PAGE_CHANGED, &COrgImportDisplay::OnPageChanged, this);
  Bind(wxEVT_WIZARD_PAGE_CHANGING, &COrgImportDisplay::OnPageChanging, this);
  UpdateMoveButtons();
}

void COrgImportDisplay::OnPageChanged(wxWizardEvent&) {
  // Filling again would append every column a second time and lose the user's ticks and order, so
  // a return to this page keeps the lists as they were.
  if (m_filled) return;
  m_filled = true;
  Fill();
}

void COrgImportDisplay::Fill() {
  // Both lists start in field order. The kept list stays that way, so its item i belongs to field
  // i; the shown list can be reordered and is matched by name later. Append returns the new item's
  // index, which Check then uses.
  for (const sOrgField& field : m_sheet.fields) {
    m_lstImport->Check(m_lstImport->Append(field.m_wsName), IsProposedForShapeData(field));
    m_lstShow->Check(m_lstShow->Append(field.m_wsName), IsProposedForDisplay(field));
  }
  (m_sheet.pagePerChart ? m_pagePerChart : m_onePage)->SetValue(true);
  UpdateMoveButtons();
}

void COrgImportDisplay::CheckAllKept(bool checked) {
  for (unsigned item = 0; item < m_lstImport->GetCount(); ++item) m_lstImport->Check(item, checked);
}

void COrgImportDisplay::MoveShown(int step) {
  // The move changes the selected index without a list event, so the buttons are brought up to
  // date here.
  MoveCheckListSelection(*m_lstShow, step);
  UpdateMoveButtons();
}

// Up needs an item above the selection and Down one below it. With five items, item 0 enables only
// Down, and item 4 only Up, since 4 + 1 is not less than 5. With no selection both are off.
void COrgImportDisplay::UpdateMoveButtons() {
  const int item = m_lstShow->GetSelection();
  m_up->Enable(item != wxNOT_FOUND && item > 0);
  m_down->Enable(item != wxNOT_FOUND && item + 1 < static_cast<int>(m_lstShow->GetCount()));
}

void COrgImportDisplay::OnPageChanging(wxWizardEvent& event) {
  // Back neither checks nor stores anything; the lists themselves keep the state until the page is
  // shown again.
  if (!event.GetDirection()) return;
  wxBusyCursor busy;
  std::vector<bool> kept;
  for (unsigned item = 0; item < m_lstImport->GetCount(); ++item) kept.push_back(m_lstImport->IsChecked(item));
  // Each name travels with its tick because the order of this list is the order of the fields on
  // the shapes.
  std::vector<OrgFieldCheck> shown;
  for (unsigned item = 0; item < m_lstShow->GetCount(); ++item)
    shown.push_back({m_lstShow->GetString(item).ToStdWstring(), m_lstShow->IsChecked(item)});
  // The fields are written even when the choice is refused; the next attempt sets the same flags
  // anew from the lists.
  const OrgDisplayChoice chosen = ChooseOrgDisplay(m_sheet.fields, kept, shown);
  m_sheet.oneChartPage = m_onePage->GetValue();
  if (chosen == OrgDisplayChoice::Accepted) return;
  m_sheet.Refuse(LoadResString(chosen == OrgDisplayChoice::NothingKept ? TextIds::OrgChart::kNothingKept
                                                                       : TextIds::OrgChart::kNothingShown));
  // Without the veto the wizard would go on to the shape page after the message.
  event.Veto();
}
