/*
 * Puts four limit rows above the shared axis rows, each with an automatic button, a fixed button
 * and a number edit. All three controls of a row lead to TakeLimit, which writes the limit and
 * then calls OnSetActive, so the page shows what the axis holds after each attempt.
 */
#include "app/format/chart/CAxesOptionsV.h"

#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include "app/format/chart/ChartControlIds.h"
#include "app/shell/CLanguageLibrary.h"
#include "model/chart/DGChart.h"
#include "model/core/TextIds.h"

namespace {

namespace ChartIds = ChartControlIds;
namespace ChartTexts = TextIds::Chart;

}  // namespace

CAxesOptionsV::CAxesOptionsV(wxWindow* parent, ChartSource source)
    : AxisOptionsPageBase(parent, std::move(source),
                          {ChartIds::kValueCrossingValue, ChartIds::kValueInterlaced, ChartTexts::kReverseValues}) {
  auto* column = new wxBoxSizer(wxVERTICAL);
  for (int limit = AxisOptions::kMinimum; limit < AxisOptions::kLimitCount; ++limit)
    column->Add(MakeLimitRow(static_cast<AxisOptions::Limit>(limit)), 0, wxEXPAND | wxALL, 4);
  column->Add(CommonRows(), 0, wxEXPAND);
  SetSizer(column);
  m_filling = false;
}

wxSizer* CAxesOptionsV::MakeLimitRow(AxisOptions::Limit limit) {
  // The limit's number picks the row in m_limits as well as its control ids and caption, so these
  // tables share the order of the Limit enum.
  LimitRow& row = m_limits[limit];
  // Each row opens its own radio group. Without the flag the rows would fall into one group, and
  // fixing the maximum would clear the choice made for the minimum.
  row.automatic = new wxRadioButton(this, ChartIds::kLimitAuto[limit], LoadResString(ChartTexts::kAuto),
                                    wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
  row.fixed = new wxRadioButton(this, ChartIds::kLimitFixed[limit], LoadResString(ChartTexts::kFixed));
  // A number entered in the edit means a fixed limit. The text handed to the callback goes unused
  // because TakeLimit reads the edit itself, as it must for the radio buttons too.
  row.edit =
      MakeNumberEdit(ChartIds::kLimitEdit[limit], [this, limit](const std::wstring&) { TakeLimit(limit, false); });
  row.automatic->Bind(wxEVT_RADIOBUTTON, [this, limit](wxCommandEvent&) { TakeLimit(limit, true); });
  row.fixed->Bind(wxEVT_RADIOBUTTON, [this, limit](wxCommandEvent&) { TakeLimit(limit, false); });
  auto* controls = new wxBoxSizer(wxHORIZONTAL);
  controls->Add(row.automatic, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
  controls->Add(row.fixed, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
  controls->Add(row.edit, 1, wxALIGN_CENTER_VERTICAL);
  return Labelled(ChartTexts::kLimits[limit], controls);
}

void CAxesOptionsV::TakeLimit(AxisOptions::Limit limit, bool automatic) {
  DGChart* chart = Chart();
  if (!chart || IsFilling()) return;
  // The result is not needed, since the page is read again either way. A major unit typed as 0,
  // for example, is refused and the edit returns to the axis' own text.
  AxisOptions::SetLimit(*chart, limit, automatic, m_limits[limit].edit->GetValue().ToStdWstring());
  // A refused number gives way to what the axis holds.
  OnSetActive();
}

void CAxesOptionsV::OnSetActive() {
  const DGAxis* axis = PickedAxis();
  if (!axis) return;
  const AxisOptions::ValueState state = AxisOptions::ReadValue(*axis);
  // TakeLimit ends here as well. An event raised while the controls are set stops at its
  // IsFilling() test instead of leading back into this method.
  ChartPageFilling filling(m_filling);
  ShowCommon(state);
  for (int limit = AxisOptions::kMinimum; limit < AxisOptions::kLimitCount; ++limit) {
    LimitRow& row = m_limits[limit];
    row.automatic->SetValue(state.automatic[limit]);
    row.fixed->SetValue(!state.automatic[limit]);
    ShowText(row.edit, state.text[limit]);
    row.edit->Enable(!state.automatic[limit]);
  }
}
