#pragma once
// The step of a change of the legend's placement and items: its switches,
// style, docking, alignment and item mask, in the state the chart is not
// in.
#include "model/chart/ChartAction.h"

class DGLegend;

class ChartLegendAction final : public ChartAction {
 public:
  ChartLegendAction(DGChart& chart, std::wstring name);

  struct LegendFields {
    bool enable = true;
    bool insideChartArea = false;
    bool reversed = false;
    // Kept so that undo gives the legend back exactly as it was.
    bool autoLayout = true;
    int style = 1;
    int docking = 3;
    int alignment = 1;
    int items = 3;
  };
  const LegendFields& GetRecorded() const { return m_fields; }

 private:
  bool Exchange(DGChart& chart) override;

  LegendFields m_fields;
};
