/*
 * Lets the user choose which organisation chart fields are shown, in what order, and whether and
 * how large photos appear. Fill copies the document's settings into the controls. Moving and
 * ticking entries then changes only the list box, and the document is written when OK runs
 * AcceptFields and AcceptPhotoSize, so Cancel leaves it as it was. The list position is the link
 * between the two: it is made from the fields' m_nTextID and numbered anew on OK.
 */
#include "app/view/orgchart/COrgDisplayOption.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/checklst.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <cmath>

#include "app/shell/CLanguageLibrary.h"
#include "app/view/CheckListMove.h"
#include "model/core/TextIds.h"
#include "model/document/DGDocument.h"
#include "model/document/format/DataFormat.h"
#include "model/document/page/DGPage.h"
#include "model/document/support/DGUnits.h"

namespace {

// The shown fields in their order, the others after them as they stand.
std::vector<const sOrgField*> InDisplayOrder(const sOrgFieldDisplay& display) {
  std::vector<const sOrgField*> fields;
  for (const auto& field : display.GetFields()) fields.push_back(field.get());
  // A number of 0 or less means not shown and sorts last. Numbers 2, 0, 1, 0 come out as 1, 2, 0,
  // 0, and the stable sort keeps the two zeros in their former order.
  std::stable_sort(fields.begin(), fields.end(), [](const sOrgField* a, const sOrgField* b) {
    // An unshown field comes before no other, so two of them compare as equal, which the sort
    // needs for a consistent order.
    if (a->m_nTextID <= 0) return false;
    return b->m_nTextID <= 0 || a->m_nTextID < b->m_nTextID;
  });
  return fields;
}

// The stored length is in pixels and is shown in the page's unit. The unit is written after the
// number so that AcceptPhotoSize can turn the text back into pixels; %g keeps six significant
// digits, so the value read back may be slightly rounded.
wxString PhotoLength(float pixels, const DGPage& page) {
  const std::string unit = page.GetPageUnitStr();
  return wxString::Format("%g ", PixelToUnit(pixels, unit.c_str())) + wxString::FromUTF8(unit);
}

}  // namespace

COrgDisplayOption::COrgDisplayOption(wxWindow* parent, DGDocument& document)
    : wxDialog(parent, wxID_ANY, LoadResString(TextIds::OrgChart::kOrgDisplayOptionTitle)), m_document(document) {
  m_lstFields = new wxCheckListBox(this, wxID_ANY, wxDefaultPosition, FromDIP(wxSize(220, 180)));
  m_up = new wxButton(this, wxID_ANY, LoadResString(TextIds::OrgChart::kUp));
  m_down = new wxButton(this, wxID_ANY, LoadResString(TextIds::OrgChart::kDown));
  m_showPhoto = new wxCheckBox(this, wxID_ANY, LoadResString(TextIds::OrgChart::kShowPhoto));
  m_width = new wxTextCtrl(this, wxID_ANY);
  m_height = new wxTextCtrl(this, wxID_ANY);

  auto* moves = new wxBoxSizer(wxVERTICAL);
  moves->Add(m_up, 0, wxBOTTOM, FromDIP(5));
  moves->Add(m_down);
  auto* fields = new wxBoxSizer(wxHORIZONTAL);
  fields->Add(m_lstFields, 1, wxEXPAND | wxRIGHT, FromDIP(5));
  fields->Add(moves);
  auto* photo = new wxFlexGridSizer(2, FromDIP(5), FromDIP(10));
  photo->Add(new wxStaticText(this, wxID_ANY, LoadResString(TextIds::OrgChart::kPhotoWidth)), 0,
             wxALIGN_CENTER_VERTICAL);
  photo->Add(m_width);
  photo->Add(new wxStaticText(this, wxID_ANY, LoadResString(TextIds::OrgChart::kPhotoHeight)), 0,
             wxALIGN_CENTER_VERTICAL);
  photo->Add(m_height);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(new wxStaticText(this, wxID_ANY, LoadResString(TextIds::OrgChart::kFieldsCaption)), 0,
             wxLEFT | wxTOP | wxRIGHT, FromDIP(10));
  sizer->Add(fields, 1, wxEXPAND | wxALL, FromDIP(10));
  sizer->Add(m_showPhoto, 0, wxLEFT | wxRIGHT | wxBOTTOM, FromDIP(10));
  sizer->Add(photo, 0, wxLEFT | wxRIGHT | wxBOTTOM, FromDIP(10));
  sizer->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, FromDIP(10));
  SetSizerAndFit(sizer);

  m_up->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { MoveCheckListSelection(*m_lstFields, -1); });
  m_down->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { MoveCheckListSelection(*m_lstFields, 1); });
  m_lstFields->Bind(wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent&) {
    // A double click can come with nothing selected, and there is then no entry to toggle.
    const int item = m_lstFields->GetSelection();
    if (item != wxNOT_FOUND)
      m_lstFields->Check(static_cast<unsigned>(item), !m_lstFields->IsChecked(static_cast<unsigned>(item)));
  });
  Bind(wxEVT_BUTTON, &COrgDisplayOption::OnOK, this, wxID_OK);
  // Filling comes last, as it needs the list, the check box and both text boxes to exist.
  Fill();
}

void COrgDisplayOption::Fill() {
  const sOrgFieldDisplay& display = m_document.GetOrgFieldDisplay();
  // Append returns the new entry's position, which Check then uses, so the tick lands on the right
  // entry.
  for (const sOrgField* field : InDisplayOrder(display))
    m_lstFields->Check(m_lstFields->Append(field->m_wsName), field->IsType(sOrgField::kShown));
  m_showPhoto->SetValue(display.m_bShowPhoto);
  // The unit of the lengths belongs to a page, so without an active page there is nothing to show
  // them in.
  if (const DGPage* page = m_document.GetActivePage()) {
    m_width->SetValue(PhotoLength(display.m_fWidth, *page));
    m_height->SetValue(PhotoLength(display.m_fHeight, *page));
  }
}

void COrgDisplayOption::OnOK(wxCommandEvent& event) {
  AcceptFields();
  m_document.GetOrgFieldDisplay().m_bShowPhoto = m_showPhoto->GetValue();
  AcceptPhotoSize();
  // Skipping passes the event on to the dialog's own OK handling, which closes it. Without this
  // the settings would be stored and the dialog would stay open.
  event.Skip();
}

// The checked fields are numbered in list order; fields the document no
// longer has are passed over.
void COrgDisplayOption::AcceptFields() {
  const sOrgFieldDisplay& display = m_document.GetOrgFieldDisplay();
  // Numbering starts at 1, since InDisplayOrder takes 0 and below for not shown. Entries ticked,
  // unticked, ticked get 1, kNotShown and 2.
  int textID = 0;
  for (unsigned item = 0; item < m_lstFields->GetCount(); ++item) {
    // Entries are matched to their fields by name, because moving them has broken any tie between
    // list position and field order.
    sOrgField* field = display.GetByName(m_lstFields->GetString(item).ToStdWstring());
    if (!field) continue;
    if (m_lstFields->IsChecked(item)) {
      // The flag and the number are set together: Fill takes the tick from the flag and the order
      // from the number, so they must agree.
      field->m_nFlags |= sOrgField::kShown;
      field->m_nTextID = ++textID;
    } else {
      field->m_nFlags &= ~sOrgField::kShown;
      field->m_nTextID = sOrgField::kNotShown;
    }
  }
}

// Without an active page the boxes stayed empty and the size stays; a
// length that is not positive keeps its old value rather than a shape no
// one can see.
void COrgDisplayOption::AcceptPhotoSize() {
  if (!m_document.GetActivePage()) return;
  sOrgFieldDisplay& display = m_document.GetOrgFieldDisplay();
  // Each box is judged on its own, so an unusable width does not stop a good height from being
  // stored.
  const auto accepted = [](const wxTextCtrl& box, float& length) {
    const double pixels = DataFormat::NumberFromString2(box.GetValue().ToStdWstring(), "");
    // The finite test is needed besides the sign, as infinity would pass as positive.
    if (std::isfinite(pixels) && pixels > 0) length = static_cast<float>(pixels);
  };
  accepted(*m_width, display.m_fWidth);
  accepted(*m_height, display.m_fHeight);
}
