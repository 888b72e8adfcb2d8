#pragma once
// What the two axis pages of the Format Chart sheet show of the picked axis
// and what each of their changes writes, apart from any window. The
// category page shows tick marks, crossing, the tick-mark interval counted
// in categories, reversal, bands and the position between or on the tick
// marks; the value page shows tick marks, crossing, reversal, bands and the
// automatic or fixed minimum, maximum, major and minor unit.
//
// Every change files one "Axis Setting" step before it writes, and does
// nothing (no step) without a picked axis. A typed number is taken only
// when the text holds one (ChartNumberText): otherwise nothing is filed
// and the axis keeps its value.
#include <cstdint>
#include <string>

class DGAxis;
class DGAxisTickMark;
class DGChart;

namespace AxisOptions {

// Entries of the tick-mark lists: none, then the tick kinds 1 to 3.
inline constexpr int kTickEntries = 4;
// Entries of the crossing list.
enum Crossing { kCrossAuto, kCrossAtMinimum, kCrossAtMaximum, kCrossAtValue, kCrossingEntries };
// The value page's four limits, each automatic or fixed.
enum Limit { kMinimum, kMaximum, kMajorUnit, kMinorUnit, kLimitCount };

struct Common {
  int majorTick = 0;
  int minorTick = 0;
  int crossing = kCrossAuto;
  // "0.0" until an axis crossing at a value shows its value.
  std::wstring crossingText = L"0.0";
  bool reversed = false;
  bool interlaced = false;
  uint32_t interColor = 0;
};

struct CategoryState : Common {
  // The major tick marks' interval in categories, at least 1.
  int tickInterval = 1;
  int dataPosition = 0;
  bool margins = false;
};

struct ValueState : Common {
  bool automatic[kLimitCount] = {true, true, true, true};
  std::wstring text[kLimitCount];
};

int TickEntry(const DGAxisTickMark& tick);
int CrossingEntry(double crossing);
CategoryState ReadCategory(const DGAxis& axis);
ValueState ReadValue(const DGAxis& axis);

// Each returns whether it wrote (a step was filed).
bool SetTick(DGChart& chart, bool major, int entry);
// Entries 0 to 2 set the markers; entry 3 the number in the crossing text.
bool SetCrossing(DGChart& chart, int entry, const std::wstring& text);
// The band colour made opaque; with interlaced off the colour is kept.
bool SetInterlaced(DGChart& chart, bool interlaced, uint32_t rgb);
bool SetInterColor(DGChart& chart, uint32_t rgb);
// Flips both axes of the picked axis' direction.
bool ToggleReversed(DGChart& chart);
// 1 or less: the major grid and tick intervals follow the axis; more: n
// times the axis interval.
bool SetTickInterval(DGChart& chart, int categories);
bool SetDataPosition(DGChart& chart, int position);
bool SetMargins(DGChart& chart, bool margins);
// Automatic, or fixed at the number in the text. A fixed unit must be
// above 0: 0 or less, like a text without a number, is refused.
bool SetLimit(DGChart& chart, Limit limit, bool automatic, const std::wstring& text);

}  // namespace AxisOptions
