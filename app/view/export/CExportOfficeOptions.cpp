/*
 * Edits the Office export options on a copy of the settings and writes the copy back on OK. A
 * table describes the zoom rows, each a slider, an edit and a spin button for one value. Whichever
 * of the three the user moves, its handler finds the row by control id and passes the new value to
 * ShowZoom, which updates the copy and the controls. The check boxes are read only when OK is
 * pressed.
 */
#include "app/view/export/CExportOfficeOptions.h"

#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/spinbutt.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/shell/CLanguageLibrary.h"
#include "model/core/TextIds.h"

namespace {

constexpr int kOfficeZoomSliderWidth = 200;

using OfficeExportOptionValues::Values;

// The pointer to member names the field of Values that a row edits, so one set of handlers serves
// the rows.
struct OfficeZoomRow {
  unsigned label;
  int slider, edit, spin;
  int Values::*value;
};
// CreateControls and ZoomOf pair this table with m_zooms by position, so both need the same length
// and order.
constexpr OfficeZoomRow kOfficeZoomRows[] = {
    {TextIds::Export::kOfficeWordZoomText, CExportOfficeOptions::kWordSlider, CExportOfficeOptions::kWordEdit,
     CExportOfficeOptions::kWordSpin, &Values::wordZoom},
    {TextIds::Export::kOfficeExcelZoomText, CExportOfficeOptions::kExcelSlider, CExportOfficeOptions::kExcelEdit,
     CExportOfficeOptions::kExcelSpin, &Values::excelZoom},
    {TextIds::Export::kOfficePowerPointZoomText, CExportOfficeOptions::kPowerPointSlider,
     CExportOfficeOptions::kPowerPointEdit, CExportOfficeOptions::kPowerPointSpin, &Values::powerPointZoom},
};

}  // namespace

// Keeps a reference to the settings, which must outlive the dialog. Cancel leaves them untouched,
// as only OnOK stores. The handlers are bound after the controls exist, so none runs on a
// half-filled m_zooms.
CExportOfficeOptions::CExportOfficeOptions(wxWindow* parent, Config& settings)
    : wxDialog(parent, wxID_ANY, LoadResString(TextIds::Export::kOfficeOptionsTitle)),
      m_settings(settings),
      m_values(OfficeExportOptionValues::FromSettings(settings)) {
  CreateControls();
  for (const OfficeZoomRow& row : kOfficeZoomRows) {
    Bind(wxEVT_SLIDER, &CExportOfficeOptions::OnSlider, this, row.slider);
    Bind(wxEVT_TEXT, &CExportOfficeOptions::OnEditTyped, this, row.edit);
    Bind(wxEVT_SPIN_UP, &CExportOfficeOptions::OnSpin, this, row.spin);
    Bind(wxEVT_SPIN_DOWN, &CExportOfficeOptions::OnSpin, this, row.spin);
  }
  Bind(wxEVT_BUTTON, &CExportOfficeOptions::OnOK, this, wxID_OK);
}

void CExportOfficeOptions::CreateControls() {
  auto* grid = new wxFlexGridSizer(4, 6, 8);
  grid->AddGrowableCol(1);
  for (size_t i = 0; i < m_zooms.size(); ++i) {
    const OfficeZoomRow& row = kOfficeZoomRows[i];
    Zoom& zoom = m_zooms[i];
    zoom.value = row.value;
    grid->Add(new wxStaticText(this, wxID_ANY, LoadResString(row.label)), 0, wxALIGN_CENTER_VERTICAL);
    zoom.slider =
        new wxSlider(this, row.slider, m_values.*row.value, OfficeExportOptionValues::kLowestZoom,
                     OfficeExportOptionValues::kHighestZoom, wxDefaultPosition, wxSize(kOfficeZoomSliderWidth, -1));
    grid->Add(zoom.slider, 1, wxEXPAND | wxALIGN_CENTER_VERTICAL);
    zoom.edit = new wxTextCtrl(this, row.edit, OfficeExportOptionValues::ZoomText(m_values.*row.value));
    grid->Add(zoom.edit, 0, wxALIGN_CENTER_VERTICAL);
    auto* spin = new wxSpinButton(this, row.spin, wxDefaultPosition, wxDefaultSize, wxSP_VERTICAL);
    // The spin only reports clicks; the value lives in the edit.
    spin->SetRange(-1000, 1000);
    grid->Add(spin, 0, wxALIGN_CENTER_VERTICAL);
  }
  m_allPages = new wxCheckBox(this, kAllPages, LoadResString(TextIds::Export::kOfficeAllPagesText));
  m_allPages->SetValue(m_values.allPages);
  m_background = new wxCheckBox(this, kBackground, LoadResString(TextIds::Export::kOfficeBackgroundText));
  m_background->SetValue(m_values.background);
  m_asGroup = new wxCheckBox(this, kAsGroup, LoadResString(TextIds::Export::kOfficeAsGroupText));
  m_asGroup->SetValue(m_values.asGroup);

  auto* column = new wxBoxSizer(wxVERTICAL);
  column->Add(grid, 0, wxEXPAND | wxALL, 10);
  for (wxCheckBox* box : {m_allPages, m_background, m_asGroup}) column->Add(box, 0, wxLEFT | wxRIGHT | wxBOTTOM, 10);
  column->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 10);
  SetSizerAndFit(column);
}

// The three controls of a row lead to the same Zoom; an id outside the table gives null, which the
// handlers check.
CExportOfficeOptions::Zoom* CExportOfficeOptions::ZoomOf(int id) {
  for (size_t i = 0; i < m_zooms.size(); ++i) {
    const OfficeZoomRow& row = kOfficeZoomRows[i];
    if (id == row.slider || id == row.edit || id == row.spin) return &m_zooms[i];
  }
  return nullptr;
}

// The common end of the slider, edit and spin handlers, which keeps m_values, the slider and the
// edit on one value.
void CExportOfficeOptions::ShowZoom(Zoom& zoom, int value) {
  m_values.*zoom.value = value;
  zoom.slider->SetValue(value);
  const std::wstring text = OfficeExportOptionValues::ZoomText(value);
  // ChangeValue sends no text event, so the edit's handler does not run
  // again.
  if (zoom.edit->GetValue().ToStdWstring() != text) {
    zoom.edit->ChangeValue(text);
    // Puts the caret at the first space of the zoom text, so that further digits land before
    // whatever follows the number.
    zoom.edit->SetInsertionPoint(static_cast<long>(text.find(L' ')));
  }
}

void CExportOfficeOptions::OnSlider(wxCommandEvent& event) {
  if (Zoom* zoom = ZoomOf(event.GetId())) ShowZoom(*zoom, zoom->slider->GetValue());
}

// Typed text is parsed and shown again in ZoomText's form, so the edit is normalised at each
// keystroke.
void CExportOfficeOptions::OnEditTyped(wxCommandEvent& event) {
  if (Zoom* zoom = ZoomOf(event.GetId()))
    ShowZoom(*zoom, OfficeExportOptionValues::ZoomOfText(zoom->edit->GetValue().ToStdWstring()));
}

void CExportOfficeOptions::OnSpin(wxSpinEvent& event) {
  Zoom* zoom = ZoomOf(event.GetId());
  if (!zoom) return;
  // The spin's own position is ignored; only the direction counts, and SpunZoom steps from the
  // text in the edit.
  const int clicks = event.GetEventType() == wxEVT_SPIN_UP ? 1 : -1;
  ShowZoom(*zoom, OfficeExportOptionValues::SpunZoom(zoom->edit->GetValue().ToStdWstring(), clicks));
  // Back to the middle, so that the spin never reaches an end.
  if (auto* spin = dynamic_cast<wxSpinButton*>(FindWindow(event.GetId()))) spin->SetValue(0);
}

void CExportOfficeOptions::OnOK(wxCommandEvent&) {
  // The zooms are already in m_values, kept there by ShowZoom; the boxes have no handlers and must
  // be read before Store.
  m_values.allPages = m_allPages->GetValue();
  m_values.background = m_background->GetValue();
  m_values.asGroup = m_asGroup->GetValue();
  OfficeExportOptionValues::Store(m_values, m_settings);
  EndDialog(wxID_OK);
}
