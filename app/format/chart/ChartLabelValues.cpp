#include "app/format/chart/ChartLabelValues.h"

#include <algorithm>

#include "app/format/chart/ChartPageChange.h"
#include "model/chart/DGChart.h"

namespace ChartLabels {

namespace {

struct StyleCaption {
  int style;
  unsigned text;
};
constexpr StyleCaption kCaptions[] = {{2, 8749},  {3, 8751},  {4, 8733},  {5, 8731},  {6, 8734},
                                      {7, 8737},  {8, 8738},  {9, 8739},  {10, 8747}, {11, 8743},
                                      {12, 8744}, {13, 8745}, {14, 8740}, {15, 8741}, {16, 8742}};

}  // namespace

Layout LayoutOf(int chartType) {
  switch (chartType) {
    case eChartColumn:
    case eChartBar:
      return {{14, 10, 11, 12}, 0};
    case eChartStackColumn:
    case eChartStackColumnPer:
    case eChartStackBar:
    case eChartStackBarPer:
      return {{10, 11, 12}, 0};
    case eChartDoughnut:
    case eChartMultiDoughnut:
    case eChartPie:
    case eChartMultiPie:
      return {{10, 13, 14, 16}, 2};
    case eChartFunnel:
    case eChartPyramid:
      return {{13, 14, 15}, 1};
    default:
      break;
  }
  if (chartType >= eChartArea && chartType <= eChartPoint) return {{2, 3, 5, 4, 6, 7, 8, 9, 10}, 5};
  return {};
}

unsigned CaptionOf(int style) {
  for (const StyleCaption& caption : kCaptions)
    if (caption.style == style) return caption.text;
  return 0;
}

std::optional<State> Read(const DGChart& chart) {
  const DGSeries* series = chart.GetSeledSeries();
  if (!series) return std::nullopt;
  const DGDatePointAttribute* target = ChartPageChange::LabelTarget(chart);
  State state;
  state.layout = LayoutOf(series->GetSeriesType());
  state.items = target->GetLabelItems();
  if (!state.layout.styles.empty()) {
    const auto& styles = state.layout.styles;
    const auto found = std::find(styles.begin(), styles.end(), static_cast<int>(target->GetLabelStyle()));
    state.position = found == styles.end() ? state.layout.fallback : static_cast<int>(found - styles.begin());
  }
  return state;
}

bool SetItems(DGChart& chart, unsigned items) {
  if (!chart.GetSeledSeries()) return false;
  ChartPageChange::FileLabelStep(chart);
  ChartPageChange::LabelTarget(chart)->SetLabelItems(items & 0xFu);
  ChartPageChange::Relayout(chart);
  return true;
}

bool SetPosition(DGChart& chart, int position) {
  const DGSeries* series = chart.GetSeledSeries();
  if (!series) return false;
  const Layout layout = LayoutOf(series->GetSeriesType());
  if (position < 0 || position >= static_cast<int>(layout.styles.size())) return false;
  ChartPageChange::FileLabelStep(chart);
  ChartPageChange::LabelTarget(chart)->SetLabelStyle(static_cast<Label_Style>(layout.styles[position]));
  ChartPageChange::Relayout(chart);
  return true;
}

}  // namespace ChartLabels
