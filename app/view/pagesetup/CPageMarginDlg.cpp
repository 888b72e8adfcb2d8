/*
 * Edits a copy of the document's margins and unit, taken at construction and handed back to the
 * document on OK. Typing in an edit parses the text into the matching margin at once, so the copy
 * keeps up with the controls and OK has no edit to read. One mapping from control id to margin
 * serves both the first filling of the edits and the typing afterwards.
 */
#include "app/view/pagesetup/CPageMarginDlg.h"

#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/shell/CLanguageLibrary.h"
#include "app/shell/LabelledGridRow.h"
#include "app/view/pagesetup/TypedNumbers.h"
#include "app/view/pagesetup/UnitList.h"
#include "model/core/TextIds.h"
#include "model/document/DGDocument.h"

CPageMarginDlg::CPageMarginDlg(wxWindow* parent, DGDocument& document)
    : wxDialog(parent, wxID_ANY, LoadResString(TextIds::PageSetup::kMarginCaption)),
      m_document(document),
      m_values(PageMarginValues::Shown(document.GetDocConfig())) {
  auto* grid = new wxFlexGridSizer(2, 6, 8);
  const auto edit = [this, grid](int id, unsigned label) {
    AddLabelledGridRow(*grid, this, label, new wxTextCtrl(this, id, TypedNumbers::FloatText(MarginOf(id))));
  };
  edit(kLeftEdit, TextIds::PageSetup::kLeftText);
  edit(kRightEdit, TextIds::PageSetup::kRightText);
  edit(kTopEdit, TextIds::PageSetup::kTopText);
  edit(kBottomEdit, TextIds::PageSetup::kBottomText);
  grid->Add(new wxStaticText(this, wxID_ANY, LoadResString(TextIds::Frame::kViewUnitText)), 0, wxALIGN_CENTER_VERTICAL);
  m_unitList = new wxChoice(this, kUnitList);
  UnitList::Fill(*m_unitList);
  m_unitList->SetSelection(UnitList::IndexOf(m_values.unit));
  grid->Add(m_unitList, 0, wxEXPAND);
  auto* column = new wxBoxSizer(wxVERTICAL);
  column->Add(grid, 0, wxALL, 8);
  column->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 6);
  SetSizerAndFit(column);
  // The range form takes in the ids from 4496 to 4499, so the four edits must keep adjoining ids
  // with left first and bottom last.
  Bind(wxEVT_TEXT, &CPageMarginDlg::OnMarginTyped, this, kLeftEdit, kBottomEdit);
  Bind(wxEVT_CHOICE, &CPageMarginDlg::OnUnit, this, kUnitList);
  Bind(wxEVT_BUTTON, &CPageMarginDlg::OnOK, this, wxID_OK);
}

// The reference points into m_values, so assigning to it changes the margin. An id other than the
// first three gives the bottom margin.
float& CPageMarginDlg::MarginOf(int id) {
  switch (id) {
    case kLeftEdit:
      return m_values.left;
    case kRightEdit:
      return m_values.right;
    case kTopEdit:
      return m_values.top;
    default:
      return m_values.bottom;
  }
}

void CPageMarginDlg::OnMarginTyped(wxCommandEvent& event) {
  MarginOf(event.GetId()) = TypedNumbers::LeadingDecimal(event.GetString().ToStdWstring());
}

// The numbers stay: a new unit reads them in that unit.
void CPageMarginDlg::OnUnit(wxCommandEvent& event) { m_values.unit = UnitList::UnitAt(event.GetSelection()); }

bool CPageMarginDlg::Confirm() { return m_values.Apply(m_document); }

// The event is not skipped, so the toolkit's own OK handling cannot close the dialog after a
// failed Confirm.
void CPageMarginDlg::OnOK(wxCommandEvent&) {
  if (Confirm()) EndModal(wxID_OK);
}
