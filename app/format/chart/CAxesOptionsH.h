#pragma once
// The options page of a category axis: the shared axis rows, the tick-mark
// interval counted in categories, and whether the axis sits on or between
// the tick marks, with margins at both ends.
#include "app/format/chart/AxisOptionsPageBase.h"

class wxRadioButton;
class wxSpinCtrl;

class CAxesOptionsH final : public AxisOptionsPageBase {
 public:
  CAxesOptionsH(wxWindow* parent, ChartSource chart);

  void OnSetActive() override;

 private:
  wxSpinCtrl* m_tickInterval;
  wxRadioButton* m_onTickMarks;
  wxRadioButton* m_betweenTickMarks;
  wxCheckBox* m_margins;
};
