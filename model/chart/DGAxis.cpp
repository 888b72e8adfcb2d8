// An axis: defaults, copies and the minor interval.
#include "model/chart/DGAxis.h"

DGAxis::DGAxis() { m_line.m_paint.SetSolidColorForce(DGColor(Gdiplus::Color(0xFF9E9E9E))); }

// The default constructor runs first, so the plot area is already null when Assign preserves it,
// and the copy ends up without one.
DGAxis::DGAxis(const DGAxis& other) : DGAxis() { Assign(other); }

// Fields are copied one by one, so a new field has to be added here by hand, and to SameSettings
// when it is a setting.
void DGAxis::Assign(const DGAxis& other) {
  if (&other == this) return;
  DGChartArea* const area = m_chartArea;
  m_enable = other.m_enable;
  m_hide = other.m_hide;
  m_hideTitle = other.m_hideTitle;
  m_hideLabel = other.m_hideLabel;
  m_interlaced = other.m_interlaced;
  m_reversed = other.m_reversed;
  m_margins = other.m_margins;
  m_autoMax = other.m_autoMax;
  m_autoMin = other.m_autoMin;
  m_logTick = other.m_logTick;
  m_showUnit = other.m_showUnit;
  m_staggered = other.m_staggered;
  m_styleFlag = other.m_styleFlag;
  m_type = other.m_type;
  m_dataPosition = other.m_dataPosition;
  m_crossing = other.m_crossing;
  m_maxValue = other.m_maxValue;
  m_minValue = other.m_minValue;
  m_interval = other.m_interval;
  m_intervalMode = other.m_intervalMode;
  m_logBase = other.m_logBase;
  m_unitAccuracy = other.m_unitAccuracy;
  m_interColor = other.m_interColor;
  m_majorGrid = other.m_majorGrid;
  m_minorGrid = other.m_minorGrid;
  m_majorTick = other.m_majorTick;
  m_minorTick = other.m_minorTick;
  m_title = other.m_title;
  m_titleFont = other.m_titleFont;
  m_alignment = other.m_alignment;
  m_labelFont = other.m_labelFont;
  m_labelDataType = other.m_labelDataType;
  m_labelFormat = other.m_labelFormat;
  m_line = other.m_line;
  m_labels.Assign(other.m_labels);
  // From here on these are results of the layout, not settings: the label size from CalcAxisSize
  // and the band.
  m_labelWidth = other.m_labelWidth;
  m_labelHeight = other.m_labelHeight;
  m_rect = other.m_rect;
  m_chartArea = area;
}

// Bounds and intervals are compared exactly, without a tolerance, so two axes whose maximum
// differs only by a rounding error count as different. A not-a-number bound makes an axis differ
// even from its own copy.
bool DGAxis::SameSettings(const DGAxis& o) const {
  return m_enable == o.m_enable && m_hide == o.m_hide && m_hideTitle == o.m_hideTitle && m_hideLabel == o.m_hideLabel &&
         m_interlaced == o.m_interlaced && m_reversed == o.m_reversed && m_margins == o.m_margins &&
         m_autoMax == o.m_autoMax && m_autoMin == o.m_autoMin && m_logTick == o.m_logTick &&
         m_showUnit == o.m_showUnit && m_styleFlag == o.m_styleFlag && m_type == o.m_type &&
         m_dataPosition == o.m_dataPosition && m_crossing == o.m_crossing && m_maxValue == o.m_maxValue &&
         m_minValue == o.m_minValue && m_interval == o.m_interval && m_intervalMode == o.m_intervalMode &&
         m_logBase == o.m_logBase && m_unitAccuracy == o.m_unitAccuracy && m_interColor == o.m_interColor &&
         m_majorGrid == o.m_majorGrid && m_minorGrid == o.m_minorGrid && m_majorTick == o.m_majorTick &&
         m_minorTick == o.m_minorTick && m_title == o.m_title && m_titleFont == o.m_titleFont &&
         m_alignment == o.m_alignment && m_labelFont == o.m_labelFont && m_labelDataType == o.m_labelDataType &&
         m_labelFormat == o.m_labelFormat && m_line == o.m_line && m_labels == o.m_labels;
}

// Looks at the minor grid alone; the minor ticks hold an interval of their own, which can differ
// if it is set directly. While automatic the result follows the major interval, 20 giving 10, so
// it has a meaning only once m_interval is set.
double DGAxis::GetSubInterval() const { return IsSubIntervalAuto() ? m_interval * 0.5 : m_minorGrid.GetInterval(); }

// Writes both intervals, so that minor grid lines and minor tick marks fall on the same places.
void DGAxis::SetSubInterval(double interval) {
  m_minorGrid.SetInterval(interval);
  m_minorTick.SetInterval(interval);
}
