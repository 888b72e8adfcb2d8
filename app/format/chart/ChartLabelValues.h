#pragma once
// What the data label page shows of the picked series' or point's labels
// and what its changes write, apart from any window: the four label
// contents and the position buttons, whose set and styles follow the
// series' chart type. Each change is one "Data Label Setting" step written
// to the picked point, else to the series (and all its points); nothing
// happens while no series is picked.
#include <optional>
#include <vector>

class DGChart;

namespace ChartLabels {

inline constexpr int kPositionButtons = 10;
// The position buttons, in position order; the last is never shown.
inline constexpr int kPositionIds[kPositionButtons] = {8712, 8714, 8716, 8718, 8720, 8683, 8685, 8687, 8689, 8690};
// The content boxes: series name, category name, value, percentage.
inline constexpr int kItemIds[] = {8704, 8706, 8708, 8710};
inline constexpr unsigned kItemBits[] = {1, 2, 4, 8};

// The label styles of the buttons shown for a chart type, in button order,
// and the button marked for a style that is none of them; no styles for a
// type without positions.
struct Layout {
  std::vector<int> styles;
  int fallback = 0;
};
Layout LayoutOf(int chartType);
// The language text that names a label style on its button; 0 for a style
// no button offers.
unsigned CaptionOf(int style);

struct State {
  Layout layout;
  // The marked button; -1 keeps the mark the page has (no layout).
  int position = -1;
  unsigned items = 0;
};
// None without a picked series.
std::optional<State> Read(const DGChart& chart);

// Each returns whether it wrote (a step was filed).
bool SetItems(DGChart& chart, unsigned items);
// The style of the button at the position in the series' layout.
bool SetPosition(DGChart& chart, int position);

}  // namespace ChartLabels
