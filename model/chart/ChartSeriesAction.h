#pragma once
// The step of a change of the series' shape parameters and drawing styles
// or of the plot area's 3-D view: whole copies of the series and of the
// plot area in the state the chart is not in. The copies are exchanged in
// place, so the chart object itself stays the one its holders point at.
#include <string>

#include "model/chart/ChartAction.h"
#include "model/chart/DGChartArea.h"
#include "model/chart/DGSeriesCollection.h"

class ChartSeriesAction final : public ChartAction {
 public:
  ChartSeriesAction(DGChart& chart, std::wstring name);

 private:
  bool Exchange(DGChart& chart) override;

  DGSeriesCollection m_series;
  DGChartArea m_area;
};
