#pragma once
// The step of a change of data-label settings: the label style, items,
// value type and format of every series and point the change may reach,
// matched by position. The reach follows the part picked when the step was
// made: the picked point alone; else the picked series and its points;
// else every series, each followed by its points.
#include <string>
#include <vector>

#include "model/chart/ChartAction.h"
#include "model/chart/DGDatePointAttribute.h"

class ChartLabelAction final : public ChartAction {
 public:
  ChartLabelAction(DGChart& chart, std::wstring name);

  // The label fields of one series or point, as recorded.
  struct LabelFields {
    Label_Style style;
    unsigned items;
    Data_Value_Type dataType;
    std::wstring format;
  };
  const std::vector<LabelFields>& GetRecorded() const { return m_fields; }

 private:
  // The fields are written directly, not through the series' setters,
  // which would pass a series' value on to its points.
  bool Exchange(DGChart& chart) override;
  // The series and points the step reaches, in recording order; null ones
  // are left out.
  static std::vector<DGDatePointAttribute*> Reached(const DGChart& chart);

  std::vector<LabelFields> m_fields;
};
