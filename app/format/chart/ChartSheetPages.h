#pragma once
// Which pages the Format Chart sheet shows for the part picked in its
// chart, in the order shown; the first is the one turned to. The 3-D
// rotation page is always there, as its settings belong to the whole chart.
#include <vector>

class DGChart;

namespace ChartSheetPages {

enum Page { kAxisH, kAxisV, kNumber, kSeriesOptions, kDataLabels, kRotation, kPageCount };

// A series or point: series options. Labels: data labels and number. A
// category axis: its options and number; any other axis the value axis
// options and number. No chart or any other part: rotation alone.
std::vector<Page> ForSelection(const DGChart* chart);

}  // namespace ChartSheetPages
