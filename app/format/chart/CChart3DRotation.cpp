/*
 * Shows the chart's rotation angles, depth and height percentages and right-angle switch, and
 * writes each change through ChartRotation. An angle has an edit and a spin button, and both go
 * through TakeAngle, so typing and stepping are treated alike. The right-angle box also governs
 * the perspective controls, which are greyed while it is ticked. OnSetActive refills all of them
 * from the chart.
 */
#include "app/format/chart/CChart3DRotation.h"

#include <algorithm>

#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/spinbutt.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/shell/CLanguageLibrary.h"
#include "model/chart/DGChart.h"
#include "model/core/TextIds.h"

namespace {

namespace ChartTexts = TextIds::Chart;
using ChartRotation::Angle;
using ChartRotation::Percent;

// These tables are indexed by the Angle and Percent values, so their entries have to stay in the
// order of those enums.
constexpr int kAngleEdits[] = {8671, 8674, 8677};
constexpr int kAngleSpins[] = {8692, 8693, 8694};
constexpr int kPercentEdits[] = {8680, 8700};
constexpr int kRightAngleAxes = 8695;
constexpr int kPerspectiveLabel = 8725;

}  // namespace

CChart3DRotation::CChart3DRotation(wxWindow* parent, ChartSource source)
    : ChartPageBase(parent, std::move(source)),
      m_rightAngleAxes(new wxCheckBox(this, kRightAngleAxes, LoadResString(ChartTexts::kRightAngleAxes))) {
  auto* column = new wxBoxSizer(wxVERTICAL);
  for (int angle = ChartRotation::kRotationX; angle < ChartRotation::kAngleCount; ++angle)
    column->Add(MakeAngleRow(static_cast<Angle>(angle)), 0, wxEXPAND | wxALL, 4);
  for (int percent = ChartRotation::kDepth; percent < ChartRotation::kPercentCount; ++percent) {
    // Each percentage has its own upper bound, and its box shows 100 until the chart is read.
    const int most = ChartRotation::kPercentMaximum[percent];
    wxSpinCtrl* box = m_percents[percent] = new wxSpinCtrl(
        this, kPercentEdits[percent], wxEmptyString, wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, 0, most, 100);
    // The pointer and the index are captured by value, because the loop's variables are gone by
    // the time the event arrives.
    box->Bind(wxEVT_SPINCTRL, [this, box, percent](wxSpinEvent&) {
      if (DGChart* target = Chart(); target && !IsFilling())
        ChartRotation::SetPercent(*target, static_cast<Percent>(percent), box->GetValue());
    });
    column->Add(Labelled(ChartTexts::kRotationPercents[percent], box), 0, wxEXPAND | wxALL, 4);
  }
  column->Add(m_rightAngleAxes, 0, wxALL, 4);
  SetSizer(column);
  m_rightAngleAxes->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) {
    // The perspective controls follow the box at once, whether or not there is a chart to write
    // to.
    EnablePerspective(!m_rightAngleAxes->GetValue());
    if (DGChart* target = Chart(); target && !IsFilling())
      ChartRotation::SetRightAngleAxes(*target, m_rightAngleAxes->GetValue());
  });
  // Setting the box from code sends no event, so the matching grey state of the perspective
  // controls is set by hand. The page looks like this until a chart is read.
  m_rightAngleAxes->SetValue(true);
  EnablePerspective(false);
  m_filling = false;
}

wxSizer* CChart3DRotation::MakeAngleRow(Angle angle) {
  m_angles[angle] =
      MakeNumberEdit(kAngleEdits[angle], [this, angle](const std::wstring& text) { TakeAngle(angle, text); });
  wxSpinButton* spin = m_angleSpins[angle] = new wxSpinButton(this, kAngleSpins[angle]);
  spin->SetRange(0, ChartRotation::kAngleSpinMaximum[angle]);
  // A step is turned into text and takes the same path as typing: position 45 becomes "45" and
  // reaches TakeAngle like a typed number.
  spin->Bind(wxEVT_SPIN, [this, angle, spin](wxSpinEvent&) {
    if (!IsFilling()) TakeAngle(angle, std::to_wstring(spin->GetValue()));
  });
  auto* controls = new wxBoxSizer(wxHORIZONTAL);
  controls->Add(m_angles[angle], 1, wxALIGN_CENTER_VERTICAL);
  controls->Add(spin, 0, wxALIGN_CENTER_VERTICAL);
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  // Only the perspective label gets an id and is kept in a member, since it alone is enabled and
  // greyed later. The fixed width of 150 lines up the edits of the rows.
  auto* label = new wxStaticText(this, angle == ChartRotation::kPerspective ? kPerspectiveLabel : wxID_ANY,
                                 LoadResString(ChartTexts::kRotationAngles[angle]), wxDefaultPosition, wxSize(150, -1));
  if (angle == ChartRotation::kPerspective) m_perspectiveLabel = label;
  row->Add(label, 0, wxALIGN_CENTER_VERTICAL);
  row->Add(controls, 1, wxALIGN_CENTER_VERTICAL);
  return row;
}

// The text shown afterwards is parsed and formatted from the input rather than read back from the
// chart, so it is normalised even when there is no chart.
void CChart3DRotation::TakeAngle(Angle angle, const std::wstring& text) {
  if (DGChart* target = Chart()) ChartRotation::SetAngle(*target, angle, text);
  // The edit shows the value taken, with the degree sign.
  ShowText(m_angles[angle], ChartRotation::AngleText(ChartRotation::AngleFromText(text)));
}

void CChart3DRotation::EnablePerspective(bool on) {
  m_angles[ChartRotation::kPerspective]->Enable(on);
  m_angleSpins[ChartRotation::kPerspective]->Enable(on);
  // The label pointer is null until MakeAngleRow has built the perspective row.
  if (m_perspectiveLabel) m_perspectiveLabel->Enable(on);
}

void CChart3DRotation::OnSetActive() {
  const DGChart* target = Chart();
  if (!target) return;
  const ChartRotation::State state = ChartRotation::Read(*target);
  ChartPageFilling filling(m_filling);
  for (int angle = ChartRotation::kRotationX; angle < ChartRotation::kAngleCount; ++angle) {
    ShowText(m_angles[angle], state.angles[angle]);
    // The spin button holds whole numbers, so the cast drops any fraction and the next line caps
    // the result at the top of the spin's range. The edit still shows the full text: 30.5 would
    // leave the spin at 30.
    const int position = static_cast<int>(ChartRotation::AngleFromText(state.angles[angle]));
    m_angleSpins[angle]->SetValue(std::min(position, ChartRotation::kAngleSpinMaximum[angle]));
  }
  for (int percent = ChartRotation::kDepth; percent < ChartRotation::kPercentCount; ++percent)
    m_percents[percent]->SetValue(state.percents[percent]);
  m_rightAngleAxes->SetValue(state.rightAngleAxes);
  EnablePerspective(!state.rightAngleAxes);
}
