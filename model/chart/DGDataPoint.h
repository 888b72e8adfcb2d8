#pragma once
// One value of a series: its x and y values, its own attributes (a fill,
// border, label fill or label line of type none draws with the series'
// format) and the geometry the chart's layout computes for it.
#include <memory>
#include <string>

#include "model/chart/DGDatePointAttribute.h"

class DGSeries;

class DGDataPoint : public DGDatePointAttribute {
 public:
  // No fill of its own: the point draws with its series' fill.
  DGDataPoint();
  // The attribute defaults (a solid blue fill) with the two values.
  DGDataPoint(double x, double y);
  // As the default constructor; the arguments are not kept.
  DGDataPoint(double value, const std::wstring& text);
  DGDataPoint(const DGDataPoint& other);
  DGDataPoint& operator=(const DGDataPoint&) = delete;

  // Attributes, values, name, empty flag and geometry; the series stays
  // unset until a list takes the point.
  void Assign(const DGDataPoint& other);
  std::unique_ptr<DGDataPoint> Clone() const { return std::make_unique<DGDataPoint>(*this); }

  // The point's own format, else its series' format.
  std::wstring GetLabelFormat() const override;
  // The chart's category name of the point's index; empty without chart.
  std::wstring GetCategoryName() const;
  // Series name, category name, value and percentage as the label items
  // ask, separated by commas.
  std::wstring GetLabelString() const;
  // The point's marker centred on the position; nothing without one.
  void DrawMarker(Gdiplus::Graphics& g, Gdiplus::PointF at) const;
  // The label style the series' kind starts with (1 without series).
  void SetDefaultLabelStyle();

  bool GetEmpty() const { return m_empty; }
  void SetEmpty(bool empty) { m_empty = empty; }
  const std::wstring& GetName() const { return m_name; }
  void SetName(const std::wstring& name) { m_name = name; }
  double GetDPXValue() const { return m_xValue; }
  double GetDPYValue() const { return m_yValue; }
  void SetDPXValue(double x) { m_xValue = x; }
  void SetDPYValue(double y) { m_yValue = y; }
  void SetDPYValue(double y, int /*index*/) { m_yValue = y; }
  // A point holds a single y value: these change nothing.
  void SetDPYValue(const double* /*values*/, int /*count*/) {}
  void SetDPYValue(const std::wstring& /*text*/) {}
  int GetYValueNum() const { return 1; }
  const double* GetDPYValues() const { return nullptr; }
  float GetOffset() const { return m_offset; }
  void SetOffset(float offset) { m_offset = offset; }
  DGSeries* GetSeries() const { return m_series; }

  // The point as a "Point" element of the series record, and back; a
  // value that is not finite reads as an empty point.
  void SaveTo(rapidxml::xml_node<>* parent) const;
  void Parse(const rapidxml::xml_node<>& element, unsigned flags);

  bool m_empty = false;
  std::wstring m_name;
  double m_xValue = 0;
  double m_yValue = 0;
  DGSeries* m_series = nullptr;  // set by the list that holds the point

  // Results of the geometry pass. For funnels and pyramids the two angles
  // and the offset hold the lower edge's ellipse half-height, the lower
  // edge's width and the upper edge's ellipse half-height.
  Gdiplus::RectF m_rect;
  float m_startAngle = 0;
  float m_offset = 0;  // explosion as a fraction of the radius
  float m_sweepAngle = 0;
  int32_t m_pieGroup = 1;  // 1 main pie, 2 second pie
};
