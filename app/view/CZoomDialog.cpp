/*
 * Fills the dialog from one preset table and keeps the chosen factor and the percentage edit in
 * step. Buttons go through ShowZoom, which sets both; typing goes through OnPercentTyped, which
 * parses the edit back into the factor.
 */
#include "app/view/CZoomDialog.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <array>
#include <string>

#include "app/shell/CLanguageLibrary.h"
#include "app/view/ZoomScale.h"
#include "model/core/TextIds.h"

namespace {

struct Preset {
  int id;
  float zoom;
  const char* label;
};
constexpr std::array<Preset, 6> kPresets = {{
    {CZoomDialog::kZoom400, 4.0f, "400%"},
    {CZoomDialog::kZoom200, 2.0f, "200%"},
    {CZoomDialog::kZoom100, 1.0f, "100%"},
    {CZoomDialog::kZoom66, 0.66f, "66%"},
    {CZoomDialog::kZoom50, 0.5f, "50%"},
    {CZoomDialog::kZoom33, 0.33f, "33%"},
}};

}  // namespace

CZoomDialog::CZoomDialog(wxWindow* parent, float zoom, float wholePageZoom)
    : wxDialog(parent, wxID_ANY, LoadResString(TextIds::View::kTitleText)),
      m_fZoom(zoom),
      m_fWholePageZoom(wholePageZoom) {
  auto* column = new wxBoxSizer(wxVERTICAL);
  for (const Preset& preset : kPresets)
    column->Add(new wxButton(this, preset.id, preset.label), 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 6);
  column->Add(new wxButton(this, kWholePage, LoadResString(TextIds::View::kWholePageText)), 0,
              wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 6);
  auto* percentRow = new wxBoxSizer(wxHORIZONTAL);
  percentRow->Add(new wxStaticText(this, wxID_ANY, LoadResString(TextIds::View::kPercentText)), 0,
                  wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
  m_pPercent = new wxTextCtrl(this, kPercentEdit);
  percentRow->Add(m_pPercent, 1);
  column->Add(percentRow, 0, wxEXPAND | wxALL, 6);
  column->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 6);
  SetSizerAndFit(column);
  ShowZoom(zoom);
  // The range runs by id, not by zoom: 8563 (200%) to 8569 (400%) takes in all six presets and the
  // whole page at 8568. A button with an id outside it would not reach OnPreset.
  Bind(wxEVT_BUTTON, &CZoomDialog::OnPreset, this, kZoom200, kZoom400);
  Bind(wxEVT_TEXT, &CZoomDialog::OnPercentTyped, this, kPercentEdit);
}

wxString CZoomDialog::GetZoomText() const { return m_pPercent->GetValue(); }

void CZoomDialog::ShowZoom(float zoom) {
  m_fZoom = zoom;
  // ChangeValue sends no wxEVT_TEXT. SetValue would, and OnPercentTyped would then replace the
  // exact factor with one parsed from the whole percentage.
  m_pPercent->ChangeValue(std::to_string(ZoomScale::Percent(zoom)));
}

void CZoomDialog::OnPreset(wxCommandEvent& event) {
  if (event.GetId() == kWholePage) ShowZoom(m_fWholePageZoom);
  for (const Preset& preset : kPresets)
    if (preset.id == event.GetId()) ShowZoom(preset.zoom);
}

void CZoomDialog::OnPercentTyped(wxCommandEvent&) {
  const std::optional<ZoomScale::TypedZoom> typed = ZoomScale::ParseTypedPercent(m_pPercent->GetValue().ToStdWstring());
  // Unusable text, such as an edit cleared for retyping, keeps the last usable zoom.
  if (!typed) return;
  m_fZoom = typed->zoom;
  if (m_pPercent->GetValue() != typed->text) m_pPercent->ChangeValue(typed->text);
}
