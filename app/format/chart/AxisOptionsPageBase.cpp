/*
 * Builds the controls that axis pages share and connects them to the chart. A control's event
 * reads the widgets and hands the values to an AxisOptions function, which writes them to the
 * picked axis. ShowCommon goes the other way and fills the widgets from values already read. The
 * list, box and colour handlers write nothing while the page is filling, so shown values are not
 * taken for the user's changes.
 */
#include "app/format/chart/AxisOptionsPageBase.h"

#include <iterator>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/clrpicker.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include "app/format/chart/ChartControlIds.h"
#include "app/shell/CLanguageLibrary.h"
#include "model/chart/DGChart.h"
#include "model/core/TextIds.h"

namespace {

namespace ChartIds = ChartControlIds;
namespace ChartTexts = TextIds::Chart;

// Packs the colour as 0xRRGGBB with an empty top byte: red 255, green 128, blue 0 gives 0xFF8000.
// The AxisOptions functions add the alpha.
uint32_t PickedRgb(const wxColourPickerCtrl& picker) {
  const wxColour colour = picker.GetColour();
  return (static_cast<uint32_t>(colour.Red()) << 16) | (static_cast<uint32_t>(colour.Green()) << 8) | colour.Blue();
}

// Drops the alpha byte, so 0xFFFF8000 is shown as 255, 128, 0.
wxColour ShownRgb(uint32_t argb) { return wxColour((argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF); }

}  // namespace

AxisOptionsPageBase::AxisOptionsPageBase(wxWindow* parent, ChartSource source, const Ids& ids)
    : ChartPageBase(parent, std::move(source)),
      m_majorTick(MakeChoice(ChartIds::kMajorTick, ChartTexts::kTickKinds, std::size(ChartTexts::kTickKinds))),
      m_minorTick(MakeChoice(ChartIds::kMinorTick, ChartTexts::kTickKinds, std::size(ChartTexts::kTickKinds))),
      m_crossing(MakeChoice(ChartIds::kCrossing, ChartTexts::kCrossings, std::size(ChartTexts::kCrossings))),
      m_crossingValue(MakeNumberEdit(ids.crossingValue,
                                     [this](const std::wstring& text) {
                                       DGChart* chart = Chart();
                                       // A typed number counts only while the list stands on the
                                       // value entry; otherwise it would override an automatic,
                                       // minimum or maximum crossing.
                                       if (chart && m_crossing->GetSelection() == AxisOptions::kCrossAtValue)
                                         AxisOptions::SetCrossing(*chart, AxisOptions::kCrossAtValue, text);
                                       // Runs even when no crossing was written.
                                       OnSetActive();
                                     })),
      m_reversed(new wxCheckBox(this, ChartIds::kReversed, LoadResString(ids.reverseText))),
      m_interlaced(new wxCheckBox(this, ids.interlaced, LoadResString(ChartTexts::kInterlaced))),
      m_color(new wxColourPickerCtrl(this, ChartIds::kInterColor)) {
  for (wxChoice* tick : {m_majorTick, m_minorTick}) {
    const bool major = tick == m_majorTick;
    // The pointer and the flag are captured by value because the loop's variables are gone when
    // the event arrives.
    tick->Bind(wxEVT_CHOICE, [this, tick, major](wxCommandEvent&) {
      if (DGChart* chart = Chart(); chart && !IsFilling()) AxisOptions::SetTick(*chart, major, tick->GetSelection());
    });
  }
  m_crossing->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) {
    const int entry = m_crossing->GetSelection();
    // The edit follows the list even when nothing is written. Its text is passed along below, but
    // SetCrossing reads it only for the value entry.
    m_crossingValue->Enable(entry == AxisOptions::kCrossAtValue);
    if (DGChart* chart = Chart(); chart && !IsFilling())
      AxisOptions::SetCrossing(*chart, entry, m_crossingValue->GetValue().ToStdWstring());
  });
  m_reversed->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) {
    // The axis is flipped rather than given the box's value, so one event has to mean exactly one
    // change.
    if (DGChart* chart = Chart(); chart && !IsFilling()) AxisOptions::ToggleReversed(*chart);
  });
  m_interlaced->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) {
    // The colour matters only with bands on; switching them on also writes the colour shown in the
    // picker.
    m_color->Enable(m_interlaced->GetValue());
    if (DGChart* chart = Chart(); chart && !IsFilling())
      AxisOptions::SetInterlaced(*chart, m_interlaced->GetValue(), PickedRgb(*m_color));
  });
  m_color->Bind(wxEVT_COLOURPICKER_CHANGED, [this](wxColourPickerEvent&) {
    if (DGChart* chart = Chart(); chart && !IsFilling()) AxisOptions::SetInterColor(*chart, PickedRgb(*m_color));
  });
}

DGAxis* AxisOptionsPageBase::PickedAxis() const {
  DGChart* chart = Chart();
  return chart ? chart->GetSeledAxis() : nullptr;
}

// Only arranges controls the constructor has made. Call it once per page, since a window can
// belong to just one sizer.
wxSizer* AxisOptionsPageBase::CommonRows() {
  auto* rows = new wxBoxSizer(wxVERTICAL);
  rows->Add(Labelled(ChartTexts::kMajorTickType, m_majorTick), 0, wxEXPAND | wxALL, 4);
  rows->Add(Labelled(ChartTexts::kMinorTickType, m_minorTick), 0, wxEXPAND | wxALL, 4);
  rows->Add(Labelled(ChartTexts::kAxisCrosses, m_crossing), 0, wxEXPAND | wxALL, 4);
  rows->Add(Labelled(ChartTexts::kCrossingValue, m_crossingValue), 0, wxEXPAND | wxALL, 4);
  rows->Add(m_reversed, 0, wxALL, 4);
  rows->Add(m_interlaced, 0, wxALL, 4);
  rows->Add(Labelled(ChartTexts::kBandColor, m_color), 0, wxEXPAND | wxALL, 4);
  return rows;
}

void AxisOptionsPageBase::ShowCommon(const AxisOptions::Common& values) {
  // Marks the page as filling until the method returns, which holds back the handlers' writes.
  ChartPageFilling filling(m_filling);
  m_majorTick->SetSelection(values.majorTick);
  m_minorTick->SetSelection(values.minorTick);
  m_crossing->SetSelection(values.crossing);
  ShowText(m_crossingValue, values.crossingText);
  // Setting a selection or a check by code sends no event, so the dependent controls are enabled
  // here as well as in the handlers.
  m_crossingValue->Enable(values.crossing == AxisOptions::kCrossAtValue);
  m_reversed->SetValue(values.reversed);
  m_interlaced->SetValue(values.interlaced);
  m_color->SetColour(ShownRgb(values.interColor));
  m_color->Enable(values.interlaced);
}
