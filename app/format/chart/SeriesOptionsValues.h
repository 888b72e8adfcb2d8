#pragma once
// What the series options page shows of the picked series and what its
// changes write, apart from any window. One set of controls serves every
// chart type: four slider rows, the drawing-style and 3-D style lists and
// the second-plot group of a multi-pie chart, which the layout of the
// series' type relabels, re-ranges, shows and enables.
//
// A slider writes when it is released, each list at its choice; every
// write that reaches the chart is one "Series Setting" undo step.
#include <optional>
#include <string>
#include <vector>

class DGChart;

namespace SeriesOptions {

inline constexpr int kRows = 4;

struct Row {
  bool shown = false;
  bool enabled = true;
  // The language texts of the caption and of the two ends of the slider.
  unsigned caption = 0;
  unsigned left = 0;
  unsigned right = 0;
  int minimum = 0;
  int maximum = 100;
  int value = 0;
  // The value text ends with a percent sign.
  bool percent = true;
};

struct StyleList {
  bool enabled = false;
  std::vector<unsigned> entries;
  int selection = -1;
};

struct Layout {
  Row rows[kRows];
  StyleList styles;
  StyleList styles3D;
  // The second-plot group of a multi-pie chart.
  bool groupShown = false;
  int splitKind = 0;
  // The plot list's entry, shown when the points name their plot.
  int plot = 0;
  // The split value as a percentage, shown when the split is by value.
  int splitPercent = 0;
};

// None without a picked series, and for the chart types the page has no
// layout of (13, 14, 16): the page then keeps what it shows.
std::optional<Layout> Read(const DGChart& chart);
// "%d%%" or "%d" of the row's value.
std::wstring ValueText(const Row& row);
// The slider position clamped into the row's range.
int Position(const Row& row, int position);

// Each returns whether it wrote (a step was filed); a choice of what the
// chart already holds writes nothing.
bool Release(DGChart& chart, int row, int position);
bool ChooseStyle(DGChart& chart, int entry);
bool Choose3DStyle(DGChart& chart, int entry);
bool ChooseSplitKind(DGChart& chart, int entry);
// Only with a picked point: entry 0 the first plot, 1 the second.
bool ChoosePlot(DGChart& chart, int entry);
// The leading digits of the split text (0 for none) plus the step; taken
// only from 0 to 100 percent.
bool StepSplit(DGChart& chart, const std::wstring& text, int step);

}  // namespace SeriesOptions
