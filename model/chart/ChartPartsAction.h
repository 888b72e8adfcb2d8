#pragma once
// The step of a change that may reach every presentation part of a chart
// at once (a layout, a kind, the grids of an axis): it keeps whole copies
// of the legend, the plot area with its axes and the series with their
// points, and which series is shown alone, in the state the chart is not
// in.
#include <string>

#include "model/chart/ChartAction.h"
#include "model/chart/DGChartArea.h"
#include "model/chart/DGLegend.h"
#include "model/chart/DGSeriesCollection.h"

class ChartPartsAction final : public ChartAction {
 public:
  ChartPartsAction(DGChart& chart, std::wstring name);

 private:
  bool Exchange(DGChart& chart) override;

  DGLegend m_legend;
  DGChartArea m_area;
  DGSeriesCollection m_series;
  int m_soloSeries = -1;
};
