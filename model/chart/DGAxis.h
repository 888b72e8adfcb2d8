#pragma once
// One of the four axes of a chart's plot area: its switches, range and
// interval (filled from the data by the scaling in DGAxisScaling.cpp),
// grids and tick marks, fonts, label format, line, custom labels, and the
// band beside the plot that it occupies. The plot area owns its axes; an
// axis knows its plot area but never owns it.
#include <string>
#include <vector>

#include <rapidxml/rapidxml.hpp>

#include "model/chart/ChartTypes.h"
#include "model/chart/DGAxisGrid.h"
#include "model/chart/DGAxisLabel.h"
#include "model/chart/SimpleFont.h"
#include "model/document/format/DataFormat.h"
#include "model/render/LineFormat.h"
#include "platform/gdiplus/Gdiplus.h"

class DGChartArea;
class DGSeries;

class DGAxis {
 public:
  DGAxis();
  // A copy that belongs to no plot area.
  DGAxis(const DGAxis& other);
  DGAxis& operator=(const DGAxis&) = delete;

  // Every field but the plot area, which stays.
  void Assign(const DGAxis& other);
  // Every field but the plot area.
  bool SameSettings(const DGAxis& other) const;

  DGChartArea* GetChartArea() const { return m_chartArea; }
  void SetChartArea(DGChartArea* area) { m_chartArea = area; }
  bool IsHorizontal() const { return ChartKinds::IsHorizontalAxis(m_type); }

  // The minor interval: the minor grid's, or half the major one while it
  // is automatic.
  double GetSubInterval() const;
  bool IsSubIntervalAuto() const { return m_minorGrid.IsIntervalAuto(); }
  // Sets the minor grid's and the minor tick marks' interval.
  void SetSubInterval(double interval);

  // The axis element under that name; a disabled axis writes only its
  // "Enable". Labels, grids and ticks go as child elements.
  void SaveTo(rapidxml::xml_node<>* parent, const char* name) const;
  // Reads back every field SaveTo writes; a missing or unreadable value
  // leaves its field as it is.
  void Parse(const rapidxml::xml_node<>& element, unsigned flags);

  // Scaling (DGAxisScaling.cpp).
  // The shown series this axis serves: those whose category axis it is
  // (true), else those whose value axis it is (false). True and none
  // without a plot area or chart.
  bool GetRelativeSeries(std::vector<DGSeries*>& series) const;
  bool IsSeriesAxis() const;
  // The data range of the related series, stacks summed per x value.
  void CalcAxisRange(double& low, double& high) const;
  // A step giving about count intervals over span: value axes take 0.2,
  // 0.5, 1 or 2 times a power of ten, category axes whole steps where they
  // can; 0 for a span that is not positive and finite.
  static double CalcInterval(double span, int count);
  static double CalcIntervalX(double span, int count);
  // Minimum, maximum and interval from the data, and the automatic labels'
  // spans.
  void CalcAxisInterval();
  // Lays the automatic labels end to end from offset, an interval each.
  void AxisAutoLabels(double offset);
  // Axis value to drawing position, and the length of one interval.
  float ValueToPixel(double value) const;
  float GetIntervalLen() const;
  float ValueToPixelLength(double /*value*/) const { return 0; }
  // Where the crossing axis meets this one, in whole pixels.
  int GetCrossPosition() const;
  // True: the axis line lies on the far edge of its band (a vertical axis
  // left of the plot, a horizontal one above it).
  bool GetAxisDirection() const;
  // The band's thickness the labels and ticks need; stored as the band's
  // height (horizontal) or width (vertical) and returned.
  int CalcAxisSize(Gdiplus::Graphics& g, const Gdiplus::Rect& plot);
  // The number of whole steps from min to max (max itself included when
  // it lies on a step); 0 for a step that is not positive and finite, for
  // max below min, and beyond kMaxSteps, so that no loop over the steps of
  // a damaged axis runs away. Drawing walks ticks and labels by it.
  static constexpr int kMaxSteps = 10000;
  static int StepCount(double min, double max, double step);
  // Drawing (DGAxisDraw.cpp), each nothing for a disabled or hidden axis:
  // alternate interval bands and grid lines across the plot, then the
  // axis line, ticks and labels.
  void DrawInterlaced(Gdiplus::Graphics& g, const Gdiplus::Rect& plot) const;
  void DrawGrid(Gdiplus::Graphics& g, const Gdiplus::Rect& plot) const;
  void DrawAxis(Gdiplus::Graphics& g, const Gdiplus::Rect& plot) const;
  // The axis line's level across the axis: the band's top (left), or its
  // bottom (right) when the axis stands above (left of) the plot.
  float GetAxisYPos() const;
  float GetAxisXPos() const;
  // The value labels' texts, minimum to maximum by the interval.
  std::vector<std::wstring> ValueLabelTexts() const;
  // A value label's text: in the label format when the axis has one, else
  // the value in six significant digits.
  std::wstring ValueLabelText(double value) const;

  bool m_enable = true;
  bool m_hide = false;
  bool m_hideTitle = true;
  bool m_hideLabel = false;
  bool m_interlaced = false;
  bool m_reversed = false;
  bool m_margins = false;
  bool m_autoMax = true;
  bool m_autoMin = true;
  bool m_logTick = false;
  bool m_showUnit = false;
  bool m_staggered = false;
  unsigned m_styleFlag = 0;
  Axis_Type m_type = eAxisPrimaryY;
  int32_t m_dataPosition = 0;  // 1: categories between tick marks
  double m_crossing = ChartValue::kMinimum;
  double m_maxValue = 0;
  double m_minValue = 0;
  double m_interval = ChartValue::kUnset;
  int32_t m_intervalMode = 0;  // 1: m_interval is fixed; 2: the count of intervals follows the length
  static constexpr int32_t kFixedInterval = 1;
  float m_logBase = 10;
  int32_t m_unitAccuracy = 0;
  uint32_t m_interColor = 0xFFD4E0F0;
  DGAxisGrid m_majorGrid{0xFFB2B2B2, true};
  DGAxisGrid m_minorGrid{0xFFC4C4C4, false};
  DGAxisTickMark m_majorTick{0.01f, true};
  DGAxisTickMark m_minorTick{0.006f, false};
  std::wstring m_title;
  SimpleFont m_titleFont;
  int32_t m_alignment = 1;
  SimpleFont m_labelFont;  // its angle is the label rotation
  Data_Value_Type m_labelDataType = Data_Value_Type::General;
  std::wstring m_labelFormat;
  LineFormat m_line;
  DGAxisLabelCollection m_labels;
  int32_t m_labelWidth = 0;   // widest label + 1, from CalcAxisSize
  int32_t m_labelHeight = 0;  // tallest label + 1
  Gdiplus::Rect m_rect;       // the band beside the plot

 private:
  // The two branches of CalcAxisInterval over the range and target count.
  void ScaleValueAxis(double lo, double hi, int n);
  void ScaleCategoryAxis(const std::vector<DGSeries*>& related, double lo, double hi, int n);

  DGChartArea* m_chartArea = nullptr;
};
