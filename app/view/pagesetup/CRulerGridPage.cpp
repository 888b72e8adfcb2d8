/*
 * Shows the active page's unit, grid and ruler settings in a panel and writes the user's changes
 * back on request. ShowActivePage copies the page into m_values and fills the controls from it;
 * the event handlers then change only that copy and call MarkModified, which sets this panel's
 * flag and tells the sheet. ApplyStep writes the copy to the active page if the flag is set. The
 * text handlers ignore events while m_bInitializing is set, which it is until ShowActivePage has
 * first found a page.
 */
#include "app/view/pagesetup/CRulerGridPage.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/clrpicker.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <string>

#include "app/format/DialogColorButtons.h"
#include "app/shell/CLanguageLibrary.h"
#include "app/shell/LabelledGridRow.h"
#include "app/view/CEditorView.h"
#include "app/view/pagesetup/ButtonColours.h"
#include "app/view/pagesetup/CPageSetupDlg.h"
#include "app/view/pagesetup/TypedNumbers.h"
#include "app/view/pagesetup/UnitList.h"
#include "app/view/ruler/DGRuler.h"
#include "model/core/TextIds.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGPage.h"

namespace {

// The style list's entries are named, not described.
constexpr const char* kStyleNames[] = {"00", "01", "02"};
// The grid colour's palette is wider than the other dialogs' palettes.
constexpr int kGridColorColumns = 12;

}  // namespace

CRulerGridPage::CRulerGridPage(wxWindow* parent, CPageSetupDlg& sheet) : wxPanel(parent), m_sheet(sheet) {
  auto* grid = new wxFlexGridSizer(2, 6, 8);
  const auto row = [this, grid](unsigned label, wxWindow* control) { AddLabelledGridRow(*grid, this, label, control); };
  m_unitList = new wxChoice(this, kUnitList);
  UnitList::Fill(*m_unitList);
  row(TextIds::Frame::kViewUnitText, m_unitList);
  m_space = new wxTextCtrl(this, kSpaceEdit);
  row(TextIds::PageSetup::kSpaceText, m_space);
  m_subdivisions = new wxTextCtrl(this, kSubdivisionEdit);
  row(TextIds::PageSetup::kSubdivisionText, m_subdivisions);
  m_color = DialogColorButtons::WithDocumentColors(this, kColorButton);
  m_color->SetColumns(kGridColorColumns);
  row(TextIds::PageSetup::kColorText, m_color);
  m_styleList = new wxChoice(this, kStyleList);
  // The append order matters: StyleEntry and ChooseStyleEntry of RulerGridValues exchange
  // positions in this list, not names.
  for (const char* name : kStyleNames) m_styleList->Append(name);
  row(TextIds::PageSetup::kStyleText, m_styleList);
  auto* column = new wxBoxSizer(wxVERTICAL);
  column->Add(grid, 0, wxALL, 6);
  m_showRulers = new wxCheckBox(this, kShowRulers, LoadResString(TextIds::PageSetup::kShowRulersText));
  m_showGrid = new wxCheckBox(this, kShowGrid, LoadResString(TextIds::PageSetup::kShowGridText));
  column->Add(m_showRulers, 0, wxALL, 6);
  column->Add(m_showGrid, 0, wxALL, 6);
  SetSizerAndFit(column);
  // Both lists send the same event type, as do both check boxes and both text fields, so the ids
  // given here must match those the controls were built with.
  Bind(wxEVT_CHOICE, &CRulerGridPage::OnUnit, this, kUnitList);
  Bind(wxEVT_CHOICE, &CRulerGridPage::OnStyle, this, kStyleList);
  Bind(wxEVT_COLOURPICKER_CHANGED, &CRulerGridPage::OnColor, this, kColorButton);
  Bind(wxEVT_CHECKBOX, &CRulerGridPage::OnCheck, this, kShowRulers);
  Bind(wxEVT_CHECKBOX, &CRulerGridPage::OnCheck, this, kShowGrid);
  Bind(wxEVT_TEXT, &CRulerGridPage::OnSpace, this, kSpaceEdit);
  Bind(wxEVT_TEXT, &CRulerGridPage::OnSubdivisions, this, kSubdivisionEdit);
}

void CRulerGridPage::ShowActivePage() {
  DGDocument* document = m_sheet.GetDocument();
  const DGPage* page = document ? document->GetActivePage() : nullptr;
  // Without an active page the controls, m_values and the flag stay as they were.
  if (!page) return;
  m_bInitializing = true;
  m_values = RulerGridValues::Shown(*document, *page);
  m_color->SetColor(ButtonColourOf(m_values.color));
  m_styleList->SetSelection(RulerGridValues::StyleEntry(m_values.style));
  m_showRulers->SetValue(m_values.showRuler);
  m_showGrid->SetValue(m_values.showGrid);
  m_space->ChangeValue(TypedNumbers::FloatText(m_values.space));
  ShowSubdivisions();
  m_unitList->SetSelection(UnitList::IndexOf(m_values.unit));
  m_bInitializing = false;
}

// ChangeValue sends no text event, so refreshing the field from OnUnit does not come back through
// OnSubdivisions as if the user had typed.
void CRulerGridPage::ShowSubdivisions() { m_subdivisions->ChangeValue(std::to_wstring(m_values.subdivisions)); }

void CRulerGridPage::MarkModified() {
  m_modified = true;
  m_sheet.PageModified();
}

void CRulerGridPage::OnUnit(wxCommandEvent& event) {
  m_values.ChooseUnit(UnitList::UnitAt(event.GetSelection()));
  ShowSubdivisions();
  MarkModified();
}

void CRulerGridPage::OnStyle(wxCommandEvent& event) {
  m_values.ChooseStyleEntry(event.GetSelection());
  MarkModified();
}

void CRulerGridPage::OnColor(wxColourPickerEvent& event) {
  m_values.color = OpaqueArgbOf(event.GetColour());
  MarkModified();
}

void CRulerGridPage::OnCheck(wxCommandEvent& event) {
  // The value is inverted, not read from the event. It stays in step with the box because
  // ShowActivePage sets both alike and a click flips both.
  bool& shown = event.GetId() == kShowRulers ? m_values.showRuler : m_values.showGrid;
  shown = !shown;
  MarkModified();
}

void CRulerGridPage::OnSpace(wxCommandEvent& event) {
  if (m_bInitializing) return;
  m_values.TypeSpace(event.GetString().ToStdWstring());
  MarkModified();
}

void CRulerGridPage::OnSubdivisions(wxCommandEvent& event) {
  if (m_bInitializing) return;
  m_values.TypeSubdivisions(event.GetString().ToStdWstring());
  MarkModified();
}

void CRulerGridPage::ApplyStep() {
  if (!m_modified) return;
  DGDocument* document = m_sheet.GetDocument();
  DGPage* page = document ? document->GetActivePage() : nullptr;
  if (!page) return;
  CEditorView* view = m_sheet.GetView();
  m_values.Apply(*document, *page, view);
  // The view and its rulers may each be null. The values have been applied by then, so only the
  // showing or hiding of rulers is skipped.
  if (view && view->GetRulers()) view->GetRulers()->ShowRulers(m_values.showRuler);
  // Cleared only after the values are applied, so a call that finds no active page keeps the
  // change pending.
  m_modified = false;
}
