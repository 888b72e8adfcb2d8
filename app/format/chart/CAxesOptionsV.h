#pragma once
// The options page of a value axis: the shared axis rows and the minimum,
// maximum, major and minor unit, each automatic or fixed at a typed number.
#include "app/format/chart/AxisOptionsPageBase.h"

class wxRadioButton;

class CAxesOptionsV final : public AxisOptionsPageBase {
 public:
  CAxesOptionsV(wxWindow* parent, ChartSource chart);

  void OnSetActive() override;

 private:
  struct LimitRow {
    wxRadioButton* automatic;
    wxRadioButton* fixed;
    wxTextCtrl* edit;
  };
  wxSizer* MakeLimitRow(AxisOptions::Limit limit);
  void TakeLimit(AxisOptions::Limit limit, bool automatic);

  LimitRow m_limits[AxisOptions::kLimitCount] = {};
};
