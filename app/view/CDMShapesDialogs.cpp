/*
 * Describes each figure's dialog as lists of Config members with their control ids, labels and
 * limits, and leaves building, checking and storing to CDMShapesDialog. A constructor fills the
 * lists, and the starting state of any control of its own, before it calls Build, which calls back
 * into AddOwnControls. The arc and the helix keep such a state in a member: taken from the
 * settings, updated by ReadOwnControls and written by StoreOwnControls. MakeFigureDialog picks the
 * class for a figure number.
 */
#include "app/view/CDMShapesDialogs.h"

#include <cmath>

#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/shell/CLanguageLibrary.h"
#include "app/shell/ShowMessage.h"
#include "model/core/TextIds.h"
#include "model/document/settings/Config.h"
#include "model/document/settings/FigureSettings.h"

namespace {

// Captions and labels of the figure dialogs.
enum : unsigned {
  // The values count up from here and are used as string ids, so kArcCaption is 62141 and
  // kDirectionLabel 62164. An entry added in the middle would shift the texts of all that follow.
  kLineCaption = 62140,
  kArcCaption,
  kHelixCaption,
  kRectCaption,
  kRoundRectCaption,
  kEllipseCaption,
  kPolygonCaption,
  kStarCaption,
  kLengthLabel,
  kAngleLabel,
  kWidthLabel,
  kHeightLabel,
  kRateLabel,
  kRadiusLabel,
  kDecreaseLabel,
  kQuarterTurnsLabel,
  kClockwiseLabel,
  kCounterClockwiseLabel,
  kCornerLabel,
  kEdgesLabel,
  kOuterRadiusLabel,
  kInnerRadiusLabel,
  kPointsLabel,
  kArcShapeLabel,
  kDirectionLabel,
};
constexpr int kRateEdit = 4150;
// The slider moves in whole steps, so a rate is held as hundredths: 0.25 is position 25.
constexpr int kSliderRange = 100;

}  // namespace

CDMShapesLine::CDMShapesLine(DGView* view) : CDMShapesDialog(view, kLineCaption) {
  m_lengths = {{4509, kLengthLabel, &Config::LineLength}};
  // Not marked as a percentage, so the angle has no range and any finite number is taken.
  m_numbers = {{4141, kAngleLabel, &Config::LineAngle}};
  Build();
}

CDMShapesArc::CDMShapesArc(DGView* view) : CDMShapesDialog(view, kArcCaption) {
  m_lengths = {{4143, kWidthLabel, &Config::ArcWidth}, {4145, kHeightLabel, &Config::ArcHeight}};
  m_numbers = {{kRateEdit, kRateLabel, &Config::ArcRate}};
  // Must be set before Build, which selects this entry while it makes the list.
  m_closedChoice = GetGlobalConfig().ArcClosed ? 1 : 0;
  Build();
}

void CDMShapesArc::AddOwnControls(wxFlexGridSizer& grid) {
  const float rate = GetGlobalConfig().ArcRate;
  // Rounding a NaN or an infinity gives no defined result, so such a rate puts the slider at 0. A
  // rate of 1.5 gives 150 and is clamped to the slider's end at 100, while the box still shows
  // 1.5.
  const int position = static_cast<int>(std::lround(std::isfinite(rate) ? rate * kSliderRange : 0));
  m_slider =
      new wxSlider(this, kRateSlider, std::clamp(position, -kSliderRange, kSliderRange), -kSliderRange, kSliderRange);
  grid.Add(new wxStaticText(this, wxID_ANY, wxEmptyString));
  grid.Add(m_slider, 1, wxEXPAND);
  // The rate box follows the slider.
  m_slider->Bind(wxEVT_SLIDER, [this](wxCommandEvent&) {
    ReadFields();
    // The rate is the arc's only number, so it is the front one; position -40 gives -0.4.
    m_numbers.front().value = static_cast<float>(m_slider->GetValue()) / kSliderRange;
    WriteFields();
  });
  m_closed = new wxChoice(this, kClosedList);
  // The order fixes the meaning of the index: 0 is open and 1 is closed, as the constructor and
  // StoreOwnControls take it.
  m_closed->Append(LoadResString(TextIds::View::kOpenArc));
  m_closed->Append(LoadResString(TextIds::View::kClosedArc));
  m_closed->SetSelection(m_closedChoice);
  grid.Add(new wxStaticText(this, wxID_ANY, LoadResString(kArcShapeLabel)), 0, wxALIGN_CENTER_VERTICAL);
  grid.Add(m_closed, 1, wxEXPAND);
}

void CDMShapesArc::ReadOwnControls() { m_closedChoice = m_closed->GetSelection(); }

// A list with nothing selected gives -1, which counts as open.
void CDMShapesArc::StoreOwnControls(Config& settings) const { settings.ArcClosed = m_closedChoice > 0; }

CDMShapesHelix::CDMShapesHelix(DGView* view) : CDMShapesDialog(view, kHelixCaption) {
  m_lengths = {{4135, kRadiusLabel, &Config::HelixRadius}};
  // The true marks a percentage, so the box shows the setting times 100 and the two limits apply
  // to that shown value.
  m_numbers = {{4136, kDecreaseLabel, &Config::HelixDecreasePer, true, FigureSettings::kLeastDecreasePercent,
                FigureSettings::kMostDecreasePercent}};
  m_counts = {{kCountEdit, kQuarterTurnsLabel, &Config::HelixSegNum, FigureSettings::kFewestQuarterTurns,
               FigureSettings::kMostCount, 4507}};
  // Read before Build, which sets the radio buttons from it.
  m_clockwiseChosen = GetGlobalConfig().HelixClockWise;
  Build();
  // The edit exists only once Build has run.
  Edit(kCountEdit)->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { OnCountTyped(); });
}

void CDMShapesHelix::AddOwnControls(wxFlexGridSizer& grid) {
  // wxRB_GROUP starts a group that the next button joins, so choosing one clears the other.
  m_clockwise =
      new wxRadioButton(this, kClockwise, LoadResString(kClockwiseLabel), wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
  auto* counter = new wxRadioButton(this, kCounterClockwise, LoadResString(kCounterClockwiseLabel));
  (m_clockwiseChosen ? m_clockwise : counter)->SetValue(true);
  auto* radios = new wxBoxSizer(wxHORIZONTAL);
  radios->Add(m_clockwise);
  radios->Add(counter, 0, wxLEFT, FromDIP(8));
  grid.Add(new wxStaticText(this, wxID_ANY, LoadResString(kDirectionLabel)), 0, wxALIGN_CENTER_VERTICAL);
  grid.Add(radios);
}

// Runs at each change of the text. A text that is no whole number is refused in ReadFields, which
// keeps the old value; one outside the typed range is put back here. WriteFields then shows the
// value that holds, and as it sends no text event, this is not entered again.
void CDMShapesHelix::OnCountTyped() {
  CountField& count = m_counts.front();
  const int before = count.value;
  ReadFields();
  // Typing has an upper limit of its own, kMostTypedQuarterTurns, while the spin button and OK go
  // by the field's kMostCount.
  if (count.value < FigureSettings::kFewestQuarterTurns || count.value > FigureSettings::kMostTypedQuarterTurns) {
    ShowMessage(
        FormatResString(TextIds::View::kCountOutOfRange, {std::to_wstring(FigureSettings::kFewestQuarterTurns),
                                                          std::to_wstring(FigureSettings::kMostTypedQuarterTurns)}),
        wxOK | wxICON_WARNING);
    count.value = before;
  }
  WriteFields();
}

// One button is enough to read, as the other is its opposite.
void CDMShapesHelix::ReadOwnControls() { m_clockwiseChosen = m_clockwise->GetValue(); }

void CDMShapesHelix::StoreOwnControls(Config& settings) const { settings.HelixClockWise = m_clockwiseChosen; }

CDMShapesRect::CDMShapesRect(DGView* view) : CDMShapesDialog(view, kRectCaption) {
  // The rounded rectangle uses the same ids; Edit searches only its own dialog, so they do not
  // clash.
  m_lengths = {{4132, kWidthLabel, &Config::RectWidth}, {4133, kHeightLabel, &Config::RectHeight}};
  Build();
}

CDMShapesRoundRect::CDMShapesRoundRect(DGView* view) : CDMShapesDialog(view, kRoundRectCaption) {
  // The order matters: the corner check takes the first two lengths as the sides, and the true
  // marks the third as the corner they limit.
  m_lengths = {{4132, kWidthLabel, &Config::RoundRectWidth},
               {4133, kHeightLabel, &Config::RoundRectHeight},
               {4134, kCornerLabel, &Config::RoundRadius, true}};
  Build();
}

CDMShapesEllipse::CDMShapesEllipse(DGView* view) : CDMShapesDialog(view, kEllipseCaption) {
  m_lengths = {{4130, kWidthLabel, &Config::EllipseWidth}, {4131, kHeightLabel, &Config::EllipseHeight}};
  Build();
}

CDMShapesPolygon::CDMShapesPolygon(DGView* view) : CDMShapesDialog(view, kPolygonCaption) {
  m_lengths = {{4127, kRadiusLabel, &Config::PolygonRadius}};
  // The last number is the id of the spin button; a count without one would get no button row.
  m_counts = {
      {4129, kEdgesLabel, &Config::PolygonEageNum, FigureSettings::kFewestCorners, FigureSettings::kMostCount, 4128}};
  Build();
}

CDMShapesStar::CDMShapesStar(DGView* view) : CDMShapesDialog(view, kStarCaption) {
  m_lengths = {{4122, kOuterRadiusLabel, &Config::StarOuterRadius},
               {4123, kInnerRadiusLabel, &Config::StarInterRadius}};
  m_counts = {
      {4126, kPointsLabel, &Config::StarVertexNum, FigureSettings::kFewestCorners, FigureSettings::kMostCount, 4125}};
  Build();
}

// The caller owns the dialog, which is built but not yet shown. A number outside 3 to 10 gives
// null, so the result must be tested before use.
std::unique_ptr<CDMShapesDialog> MakeFigureDialog(unsigned figure, DGView* view) {
  switch (figure) {
    case 3:
      return std::make_unique<CDMShapesLine>(view);
    case 4:
      return std::make_unique<CDMShapesArc>(view);
    case 5:
      return std::make_unique<CDMShapesHelix>(view);
    case 6:
      return std::make_unique<CDMShapesRect>(view);
    case 7:
      return std::make_unique<CDMShapesRoundRect>(view);
    case 8:
      return std::make_unique<CDMShapesEllipse>(view);
    case 9:
      return std::make_unique<CDMShapesPolygon>(view);
    case 10:
      return std::make_unique<CDMShapesStar>(view);
    default:
      return nullptr;
  }
}
