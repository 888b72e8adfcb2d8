#include "app/format/chart/ChartRotationValues.h"

#include <algorithm>
#include <cmath>
#include <cwchar>

#include "app/format/chart/ChartNumberText.h"
#include "app/format/chart/ChartPageChange.h"
#include "model/chart/DGChart.h"

namespace ChartRotation {

namespace {

// The fourth of the plot area's four 3-D switches is the right-angle axes
// (set in a new chart, as the first is).
constexpr int kRightAngleSwitch = 3;

float& AngleField(DGChartArea& area, Angle angle) {
  switch (angle) {
    case kRotationX:
      return area.m_rotationX;
    case kRotationY:
      return area.m_rotationY;
    default:
      return area.m_perspective;
  }
}

// The plot area's third ratio (stored as "DepthRatio", 1 in a new chart)
// is the height, its fourth ("HeightRatio", 0.2) the depth: a new chart
// shows a depth of 20 % and a height of 100 %.
template <class Area>
auto& PercentField(Area& area, Percent percent) {
  return percent == kDepth ? area.m_heightRatio : area.m_depthRatio;
}

int ShownPercent(float factor) {
  const double percent = std::round(static_cast<double>(factor) * 100);
  return std::isfinite(percent) ? static_cast<int>(std::clamp(percent, -1e6, 1e6)) : 0;
}

template <class T>
bool Change(DGChart& chart, T& field, T value) {
  if (field == value) return false;
  ChartPageChange::FileSeriesStep(chart, ChartPageChange::kRotationStepName);
  field = value;
  ChartPageChange::Relayout(chart);
  return true;
}

}  // namespace

float AngleFromText(const std::wstring& text) {
  const double value = ChartNumberText::LeadingNumber(text).value_or(0);
  return static_cast<float>(std::clamp(value, 0.0, static_cast<double>(kLargestAngle)));
}

std::wstring AngleText(float degrees) {
  wchar_t buffer[32];
  std::swprintf(buffer, std::size(buffer), L"%g\u00B0", static_cast<double>(degrees));
  return buffer;
}

State Read(const DGChart& chart) {
  const DGChartArea& area = chart.GetChartArea();
  State state;
  state.angles[kRotationX] = AngleText(area.m_rotationX);
  state.angles[kRotationY] = AngleText(area.m_rotationY);
  state.angles[kPerspective] = AngleText(area.m_perspective);
  state.percents[kDepth] = ShownPercent(PercentField(area, kDepth));
  state.percents[kHeight] = ShownPercent(PercentField(area, kHeight));
  state.rightAngleAxes = area.m_view3D[kRightAngleSwitch];
  return state;
}

bool SetAngle(DGChart& chart, Angle angle, const std::wstring& text) {
  if (angle < kRotationX || angle >= kAngleCount) return false;
  return Change(chart, AngleField(chart.GetChartArea(), angle), AngleFromText(text));
}

bool SetPercent(DGChart& chart, Percent percent, int value) {
  if (percent < kDepth || percent >= kPercentCount) return false;
  const float factor = static_cast<float>(std::clamp(value, 0, kPercentMaximum[percent])) * 0.01f;
  return Change(chart, PercentField(chart.GetChartArea(), percent), factor);
}

bool SetRightAngleAxes(DGChart& chart, bool on) {
  return Change(chart, chart.GetChartArea().m_view3D[kRightAngleSwitch], on);
}

}  // namespace ChartRotation
