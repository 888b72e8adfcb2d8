#pragma once
// What the category and value axis pages share: the tick-mark and crossing
// lists with the crossing value, the reversal box and the interlaced bands
// with their colour, each change written to the picked axis at once.
#include "app/format/chart/AxisOptionsValues.h"
#include "app/format/chart/ChartPageBase.h"

class DGAxis;
class wxCheckBox;
class wxColourPickerCtrl;

class AxisOptionsPageBase : public ChartPageBase {
 public:
  // The ids of the controls that differ between the two pages, and the
  // caption of the reversal box.
  struct Ids {
    int crossingValue;
    int interlaced;
    unsigned reverseText;
  };
  AxisOptionsPageBase(wxWindow* parent, ChartSource chart, const Ids& ids);

 protected:
  // The picked axis of the sheet's chart; null without one.
  DGAxis* PickedAxis() const;
  // The shared rows, in page order.
  wxSizer* CommonRows();
  void ShowCommon(const AxisOptions::Common& values);

 private:
  wxChoice* m_majorTick;
  wxChoice* m_minorTick;
  wxChoice* m_crossing;
  wxTextCtrl* m_crossingValue;
  wxCheckBox* m_reversed;
  wxCheckBox* m_interlaced;
  wxColourPickerCtrl* m_color;
};
