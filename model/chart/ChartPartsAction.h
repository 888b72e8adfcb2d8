#pragma once
// The step of a change that may reach every presentation part of a chart
// at once (a layout, a kind, the grids of an axis): it keeps whole copies
// of the legend, the plot area with its axes (and its 3-D view) and the
// series with their points and shape parameters, and which series is shown
// alone, in the state the chart is not in. The copies are exchanged in
// place, so the chart object stays the one its holders point at.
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
