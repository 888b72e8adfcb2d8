/*
 * Picks the Format Chart pages from a chart's selected part: the switch settles series and label
 * kinds, and the rest are asked for a selected axis before falling back to rotation alone.
 */
#include "app/format/chart/ChartSheetPages.h"

#include "model/chart/DGChart.h"

namespace ChartSheetPages {

std::vector<Page> ForSelection(const DGChart* chart) {
  if (!chart) return {kRotation};
  switch (chart->SelSubItemType()) {
    case DGChart::kSubSeries:
    case DGChart::kSubPoint:
      return {kSeriesOptions, kRotation};
    case DGChart::kSubSeriesLabels:
    case DGChart::kSubPointLabel:
      return {kDataLabels, kNumber, kRotation};
    default:
      break;
  }
  if (const DGAxis* axis = chart->GetSeledAxis()) return {axis->IsSeriesAxis() ? kAxisH : kAxisV, kNumber, kRotation};
  return {kRotation};
}

}  // namespace ChartSheetPages
