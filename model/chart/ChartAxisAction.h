#pragma once
// The step of a change of the picked axis's settings: it keeps a whole
// copy of the axis in the state the chart is not in.
#include "model/chart/ChartAction.h"
#include "model/chart/DGAxis.h"

class ChartAxisAction final : public ChartAction {
 public:
  // Copies the chart's picked axis; made only while an axis is picked.
  ChartAxisAction(DGChart& chart, std::wstring name);

 private:
  // Nothing to exchange when no axis is picked any more.
  bool Exchange(DGChart& chart) override;

  DGAxis m_saved;
};
