#include "model/tools/FormatTargets.h"

#include "model/core/DGItem.h"
#include "model/formula/sheet/DGMiscSheet.h"

namespace {

// The special kinds of the parts of a shape-built chart: the first and
// third stand for series 0, the others for the series of their place.
constexpr int kFirstChartPart = 51;
constexpr int kLastChartPart = 54;

}  // namespace

FormatTargets FindFormatTargets(DGItem& current) {
  FormatTargets targets;
  const int kind = current.GetMiscSheet().GetShapeType();
  DGItem* chart = kind >= kFirstChartPart && kind <= kLastChartPart ? current.chartGetParentChart() : nullptr;
  if (chart) {
    const bool firstSeries = kind == kFirstChartPart || kind == kFirstChartPart + 2;
    chart->chartGetSeriesShape(targets.items, firstSeries ? 0 : current.GetIndexInParent());
    targets.area = chart->GetOutline2(kFormatTargetOutline);
  } else {
    targets.area = current.GetOutline2(kFormatTargetOutline);
  }
  if (!targets.items.empty()) {
    targets.chart = chart;
  } else {
    current.GetObjectVector(targets.items);
  }
  return targets;
}
