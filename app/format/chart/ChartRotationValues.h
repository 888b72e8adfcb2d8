#pragma once
// What the 3-D rotation page shows of the chart's 3-D view and what its
// changes write, apart from any window: rotation about the X and Y axes and
// perspective in degrees, depth and height as percentages, and the
// right-angle axes switch. The settings belong to the whole chart.
//
// The settings are kept in the file, so each change that alters one is an
// undo step ("3-D Rotation") and marks the document modified.
#include <string>

class DGChart;

namespace ChartRotation {

enum Angle { kRotationX, kRotationY, kPerspective, kAngleCount };
enum Percent { kDepth, kHeight, kPercentCount };

// The ranges of the spin buttons and boxes.
inline constexpr int kAngleSpinMaximum[kAngleCount] = {359, 90, 100};
inline constexpr int kPercentMaximum[kPercentCount] = {100, 500};
// Every typed angle is held within 0 to 360 degrees.
inline constexpr float kLargestAngle = 360;

struct State {
  std::wstring angles[kAngleCount];
  int percents[kPercentCount] = {100, 100};
  bool rightAngleAxes = true;
};

// The leading number of the text (0 when there is none), held within 0 to
// 360.
float AngleFromText(const std::wstring& text);
// At most six significant digits and the degree sign.
std::wstring AngleText(float degrees);
State Read(const DGChart& chart);

// Each returns whether the chart changed (a step was filed).
bool SetAngle(DGChart& chart, Angle angle, const std::wstring& text);
// The percentage is held within 0 and its maximum.
bool SetPercent(DGChart& chart, Percent percent, int value);
bool SetRightAngleAxes(DGChart& chart, bool on);

}  // namespace ChartRotation
