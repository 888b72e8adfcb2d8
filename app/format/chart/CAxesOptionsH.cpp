/*
 * Adds the category axis' own controls below the shared rows: tick interval, position on or
 * between the tick marks, and margins. Each handler writes its one value straight to the chart
 * through AxisOptions, and OnSetActive brings the controls back in line with the picked axis. The
 * margins box is enabled only while the position is on the tick marks.
 */
#include "app/format/chart/CAxesOptionsH.h"

#include <algorithm>

#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>

#include "app/format/chart/ChartControlIds.h"
#include "app/shell/CLanguageLibrary.h"
#include "model/chart/DGChart.h"
#include "model/core/TextIds.h"

namespace {

namespace ChartIds = ChartControlIds;
namespace ChartTexts = TextIds::Chart;

// Beyond this many categories per tick the spin refuses to go.
constexpr int kMostCategoriesPerTick = 10000;

}  // namespace

// The interval box starts at 1, the value at which the intervals follow the axis. wxRB_GROUP on
// the first radio button opens a group that the second joins, so the two exclude each other.
CAxesOptionsH::CAxesOptionsH(wxWindow* parent, ChartSource source)
    : AxisOptionsPageBase(
          parent, std::move(source),
          {ChartIds::kCategoryCrossingValue, ChartIds::kCategoryInterlaced, ChartTexts::kReverseCategories}),
      m_tickInterval(new wxSpinCtrl(this, ChartIds::kTickInterval, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                    wxSP_ARROW_KEYS, 1, kMostCategoriesPerTick, 1)),
      m_onTickMarks(new wxRadioButton(this, ChartIds::kOnTickMarks, LoadResString(ChartTexts::kOnTickMarks),
                                      wxDefaultPosition, wxDefaultSize, wxRB_GROUP)),
      m_betweenTickMarks(
          new wxRadioButton(this, ChartIds::kBetweenTickMarks, LoadResString(ChartTexts::kBetweenTickMarks))),
      m_margins(new wxCheckBox(this, ChartIds::kMargins, LoadResString(ChartTexts::kMargins))) {
  auto* column = new wxBoxSizer(wxVERTICAL);
  column->Add(CommonRows(), 0, wxEXPAND);
  column->Add(Labelled(ChartTexts::kTickInterval, m_tickInterval), 0, wxEXPAND | wxALL, 4);
  column->Add(m_onTickMarks, 0, wxALL, 4);
  column->Add(m_betweenTickMarks, 0, wxALL, 4);
  column->Add(m_margins, 0, wxALL, 4);
  SetSizer(column);
  m_tickInterval->Bind(wxEVT_SPINCTRL, [this](wxSpinEvent&) {
    if (DGChart* chart = Chart(); chart && !IsFilling())
      AxisOptions::SetTickInterval(*chart, m_tickInterval->GetValue());
  });
  for (wxRadioButton* button : {m_onTickMarks, m_betweenTickMarks}) {
    // Captured by value, so each button's handler keeps its own number: 0 on the tick marks, 1
    // between them.
    const int position = button == m_onTickMarks ? 0 : 1;
    button->Bind(wxEVT_RADIOBUTTON, [this, position](wxCommandEvent&) {
      // Done ahead of the chart test, so the box follows the radio buttons even when nothing can
      // be written.
      m_margins->Enable(position == 0);
      if (DGChart* chart = Chart(); chart && !IsFilling()) AxisOptions::SetDataPosition(*chart, position);
    });
  }
  m_margins->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) {
    if (DGChart* chart = Chart(); chart && !IsFilling()) AxisOptions::SetMargins(*chart, m_margins->GetValue());
  });
  m_filling = false;
}

void CAxesOptionsH::OnSetActive() {
  const DGAxis* axis = PickedAxis();
  if (!axis) return;
  const AxisOptions::CategoryState state = AxisOptions::ReadCategory(*axis);
  ChartPageFilling filling(m_filling);
  ShowCommon(state);
  // An axis interval of 25000 shows as 10000, the top of the box. The axis keeps its 25000,
  // because the handler writes nothing while the page is filling.
  m_tickInterval->SetValue(std::min(state.tickInterval, kMostCategoriesPerTick));
  m_onTickMarks->SetValue(state.dataPosition == 0);
  m_betweenTickMarks->SetValue(state.dataPosition != 0);
  m_margins->SetValue(state.margins);
  // Repeated here because setting a radio button from code sends no radio event, so the handler
  // that enables the box does not run.
  m_margins->Enable(state.dataPosition == 0);
}
