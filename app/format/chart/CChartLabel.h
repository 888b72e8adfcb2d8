#pragma once
// The data label page: what the labels of the picked series or point show
// (series name, category name, value, percentage) and where they sit, from
// the position buttons of the series' chart type.
#include "app/format/chart/ChartLabelValues.h"
#include "app/format/chart/ChartPageBase.h"

class wxCheckBox;
class wxToggleButton;

class CChartLabel final : public ChartPageBase {
 public:
  CChartLabel(wxWindow* parent, ChartSource chart);

  void OnSetActive() override;
  // Marks the button of that position and clears the others; a position
  // outside the buttons only clears.
  void SetPositionMark(int position);

 private:
  void OnClickedLabelItem();
  void OnClickedPosition(int position);

  wxCheckBox* m_items[4] = {};
  wxToggleButton* m_positions[ChartLabels::kPositionButtons] = {};
};
