/*
 * Translates between the label settings stored in the chart and the button positions and content
 * bits a page works with. A position is an index into the style list that LayoutOf gives for the
 * series' chart type, so Read and SetPosition must use the same list. Both setters check first,
 * then file the undo step, write to the label target and lay the chart out again.
 */
#include "app/format/chart/ChartLabelValues.h"

#include <algorithm>

#include "app/format/chart/ChartPageChange.h"
#include "model/chart/DGChart.h"
#include "model/core/TextIds.h"

namespace ChartLabels {

namespace {

struct StyleCaption {
  Label_Style style;
  unsigned text;
};
constexpr StyleCaption kCaptions[] = {{eLabelAbove, TextIds::Chart::kLabelLeft},
                                      {eLabelBelow, TextIds::Chart::kLabelRight},
                                      {eLabelRight, TextIds::Chart::kLabelAbove},
                                      {eLabelLeft, TextIds::Chart::kLabelBelow},
                                      {eLabelAboveLeft, TextIds::Chart::kLabelAboveLeft},
                                      {eLabelAboveRight, TextIds::Chart::kLabelAboveRight},
                                      {eLabelBelowLeft, TextIds::Chart::kLabelBelowLeft},
                                      {eLabelBelowRight, TextIds::Chart::kLabelBelowRight},
                                      {eLabelCentre, TextIds::Chart::kLabelCentre},
                                      {eLabelInsideEnd, TextIds::Chart::kLabelInsideEnd},
                                      {eLabelInsideBase, TextIds::Chart::kLabelInsideBase},
                                      {eLabelInsideRim, TextIds::Chart::kLabelInside},
                                      {eLabelOutside, TextIds::Chart::kLabelOutsideEnd},
                                      {eLabelBeside, TextIds::Chart::kLabelBeside},
                                      {eLabelRadial, TextIds::Chart::kLabelRadial}};

}  // namespace

// The second value is the index marked when the stored style is not in the list. For a pie it is
// 2, which is eLabelOutside; for the stacked types it is 0, which is eLabelCentre.
Layout LayoutOf(int chartType) {
  switch (chartType) {
    case eChartColumn:
    case eChartBar:
      return {{eLabelOutside, eLabelCentre, eLabelInsideEnd, eLabelInsideBase}, 0};
    case eChartStackColumn:
    case eChartStackColumnPer:
    case eChartStackBar:
    case eChartStackBarPer:
      return {{eLabelCentre, eLabelInsideEnd, eLabelInsideBase}, 0};
    case eChartDoughnut:
    case eChartMultiDoughnut:
    case eChartPie:
    case eChartMultiPie:
      return {{eLabelCentre, eLabelInsideRim, eLabelOutside, eLabelRadial}, 2};
    case eChartFunnel:
    case eChartPyramid:
      return {{eLabelInsideRim, eLabelOutside, eLabelBeside}, 1};
    default:
      break;
  }
  // Relies on the numeric order of the chart type values: whatever lies between eChartArea and
  // eChartPoint, and was not matched above, gets these nine styles. Renumbering the types would
  // change who lands here.
  if (chartType >= eChartArea && chartType <= eChartPoint)
    return {{eLabelAbove, eLabelBelow, eLabelLeft, eLabelRight, eLabelAboveLeft, eLabelAboveRight, eLabelBelowLeft,
             eLabelBelowRight, eLabelCentre},
            5};
  // An empty list makes Read leave the position at -1 and SetPosition refuse every position.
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
  // Not null here, because LabelTarget falls back to the series just checked when no point is
  // picked.
  const DGDatePointAttribute* target = ChartPageChange::LabelTarget(chart);
  State state;
  state.layout = LayoutOf(series->GetSeriesType());
  state.items = target->GetLabelItems();
  if (!state.layout.styles.empty()) {
    const auto& styles = state.layout.styles;
    // A pie with eLabelRadial stored is found at index 3; with eLabelAbove stored the search fails
    // and the fallback 2 is marked. The stored style itself is not altered by reading.
    const auto found = std::find(styles.begin(), styles.end(), static_cast<int>(target->GetLabelStyle()));
    state.position = found == styles.end() ? state.layout.fallback : static_cast<int>(found - styles.begin());
  }
  return state;
}

bool SetItems(DGChart& chart, unsigned items) {
  if (!chart.GetSeledSeries()) return false;
  ChartPageChange::FileLabelStep(chart);
  // Only the four content bits are kept, so 0x13 is written as 3.
  ChartPageChange::LabelTarget(chart)->SetLabelItems(items & 0xFu);
  ChartPageChange::Relayout(chart);
  return true;
}

bool SetPosition(DGChart& chart, int position) {
  const DGSeries* series = chart.GetSeledSeries();
  if (!series) return false;
  const Layout layout = LayoutOf(series->GetSeriesType());
  // Checked before the step is filed, so a refused position leaves no empty entry in the undo
  // list. A funnel has three styles, so position 3 is refused.
  if (position < 0 || position >= static_cast<int>(layout.styles.size())) return false;
  ChartPageChange::FileLabelStep(chart);
  ChartPageChange::LabelTarget(chart)->SetLabelStyle(static_cast<Label_Style>(layout.styles[position]));
  ChartPageChange::Relayout(chart);
  return true;
}

}  // namespace ChartLabels
