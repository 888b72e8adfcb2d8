#pragma once
// One data series of a chart: its kind and 3-D style, its owned points, the
// axes of its categories and values, the type parameters (each stored
// field serves several accessors whose meaning follows the kind), and the
// geometry the chart's layout computes for the circular kinds. Setters do
// not lay the chart out again; their callers run DGChart::CalcChartsParams.
#include <memory>
#include <string>
#include <vector>

#include "model/chart/DGDataPointCollection.h"

class DGChart;

class DGSeries : public DGDatePointAttribute {
 public:
  DGSeries();
  // A shown series of that kind; the bar kinds take their categories on
  // the vertical axis. No other default of the kind is loaded.
  DGSeries(const std::wstring& name, Chart_Type type);
  DGSeries(const DGSeries& other);
  DGSeries& operator=(const DGSeries&) = delete;
  ~DGSeries() override;

  // Everything but the split mode and the chart (which the receiving list
  // sets), with a deep copy of the points and of the aggregate point.
  void Assign(const DGSeries& other);

  // Series-wide formats and label settings: the series' own field, and the
  // same change made or undone in every point (DGSeriesSettings.cpp).
  void SetFillStyle(const Paint& fill) override;
  void SetBorderStyle(const LineFormat& border) override;
  void SetLabelFillStyle(const Paint& fill) override;
  void SetLabelLineStyle(const LineFormat& line) override;
  void SetDrawingStyle(Drawing_Style style) override;
  void SetLabelStyle(Label_Style style) override;
  void SetLabelItems(unsigned items) override;
  void SetLabelDataType(Data_Value_Type type) override;
  void SetLabelFormat(const std::wstring& format) override;

  // The kind with its defaults (drawing style, axes, type parameters).
  void SetSeriesType(Chart_Type type, Drawing_Style_3D style3D);
  // Coerces the label styles of the series and its points to those the
  // current kind knows.
  void SwithLabelStyle();
  // Every point's label style (not the series' own) to the kind's default.
  void SetDefaultLabelStyle();
  // The default label style of a kind: 14, 10, 7, or 1 for other kinds.
  static Label_Style DefaultLabelStyle(int type);
  // The drawing style a kind gives the series and its points: 9 for the
  // area, line and point kinds, 6 for the circular ones, 12 for the
  // funnel, else 1.
  static Drawing_Style KindDrawingStyle(int type);

  // Type parameters, guarded and propagated by kind.
  void SetOverlap(float value);
  void SetGapSize(float value);
  void SetStartAngle(float value);
  void SetEdge(float value);
  void SetOffset(float value);
  void SetInnerRate(float value);
  void SetRate(float value);
  void SetRotationAngle(float value);
  void SetGapDepth(float value);
  void SetPieDepth(float value);
  void SetPlotDist(float value);
  void SetBasis(float value) { m_basis = value; }
  void SetNeckWidth(float value);
  void SetNeckHeight(float value);

  float GetBasis() const { return m_basis; }
  float GetGapSize() const { return m_basis; }
  float GetStartAngle() const { return m_basis; }
  float GetRotationAngle() const { return m_basis; }
  float GetPlotDist() const { return m_plotDist; }
  float GetOverlap() const { return m_plotDist; }
  float GetPieDepth() const { return m_plotDist; }
  float GetGapDepth() const { return m_plotDist; }
  float GetInnerRate() const { return m_innerRate; }
  float GetNeckHeight() const { return m_innerRate; }
  float GetRate() const { return m_rate; }
  float GetNeckWidth() const { return m_rate; }
  float GetEdge() const { return m_edge; }
  // The first point's explosion; 0 without points.
  float GetOffset() const;

  DGChart* GetChart() const { return m_chart; }
  Chart_Type GetSeriesType() const { return m_seriesType; }
  Drawing_Style_3D GetDrawingStyle3D() const { return m_drawingStyle3D; }
  void SetDrawingStyle3D(Drawing_Style_3D style) { m_drawingStyle3D = style; }
  bool IsVisible() const { return m_visible; }
  void SetVisible(bool visible) { m_visible = visible; }
  const std::wstring& GetName() const { return m_name; }
  void SetName(const std::wstring& name) { m_name = name; }
  // Mutable access may change the points or their geometry, so it drops
  // the copy of the column rectangles the last layout kept.
  DGDataPointCollection& GetPoints() {
    ForgetHitRects();
    return m_points;
  }
  const DGDataPointCollection& GetPoints() const { return m_points; }
  // For the multi-pie kinds the index just past the points is the
  // aggregate point; null out of range.
  DGDataPoint* GetDataPointAt(int index) const;

  // Over the points that are neither null nor empty: the sum (0 for none),
  // the average (not a number for none) and the value ranges (0 and 0 for
  // none).
  double GetSumValue() const;
  double GetAvrageValue() const;
  void GetYValueRangle(double& low, double& high) const;
  void GetXValueRangle(double& low, double& high) const;

  // Drawing from the last layout's geometry (DGSeriesDraw*.cpp): the
  // figure by kind, and the data labels above all figures.
  void DrawSeries(Gdiplus::Graphics& g) const;
  void DrawColumn(Gdiplus::Graphics& g) const;
  void DrawBar(Gdiplus::Graphics& g) const;
  // The closed outline of an area series: down to the category axis, or
  // onto the series of the same stacked kind beneath it.
  void GetAreaChartPath(Gdiplus::GraphicsPath& path) const;
  void DrawLabels(Gdiplus::Graphics& g) const;
  void DrawPie(Gdiplus::Graphics& g) const;
  void DrawMultiPie(Gdiplus::Graphics& g) const;
  // One flat slice of a pie of that radius; nothing for null.
  void Draw2DPie(Gdiplus::Graphics& g, const DGDataPoint* point, float radius) const;
  void DrawDoughnut(Gdiplus::Graphics& g, bool first) const;
  void DrawFunnel(Gdiplus::Graphics& g) const;
  void DrawPyramid(Gdiplus::Graphics& g) const;

  // Hit tests, outlines and handles (DGSeriesHitTest.cpp), in the chart's
  // coordinates. The point (or label) under a position, -1 for none; an
  // area answers 0 for itself and a pie with a second pie the point count
  // for its aggregate slice.
  int IsOnDataPoint(Gdiplus::PointF at) const;
  int IsOnDataPointLabel(Gdiplus::PointF at) const;
  // The outline of one point, or of every point for index -1.
  void GetProfilePath(Gdiplus::GraphicsPath& path, int index) const;
  void GetLabelProfilePath(Gdiplus::GraphicsPath& path, int index) const;
  // The handles of one point (every point for -1) with the point index of
  // each and, for the area, line and point kinds, a pick radius; returns
  // how the select tool treats them (1 points, 3 box sides, 5 and 6
  // funnel sides or edges, 7 slice ends, 2 none).
  int GetControlPoints(std::vector<Gdiplus::PointF>& handles, std::vector<int>& indices, std::vector<float>& radii,
                       int index) const;
  // The middles of the left, top, right and bottom edges of each label box.
  void GetLabelControlPoints(std::vector<Gdiplus::PointF>& handles, int index) const;
  // The rectangles of the points, side by side in one array, for the
  // column and bar kinds' hit test: kept by the layout pass once it has
  // placed them, dropped by anything that may change them after.
  void KeepHitRects();
  void ForgetHitRects() { m_hitRects.clear(); }

  // The series as a "Series" element of the chart's record, and back.
  // Counts and kinds read from a file are bounded, values not finite make
  // empty points.
  void SaveTo(rapidxml::xml_node<>* parent) const;
  void Parse(const rapidxml::xml_node<>& element, unsigned flags);

  bool m_visible = true;
  std::wstring m_name;
  Chart_Type m_seriesType = eChartColumn;
  Drawing_Style_3D m_drawingStyle3D = eDraw3DFlat;
  DGDataPointCollection m_points;
  Axis_Type m_categoryAxis = eAxisPrimaryX;
  Axis_Type m_valueAxis = eAxisPrimaryY;
  float m_basis = 1.0f;
  float m_plotDist = 0;
  // Results of the geometry pass for the circular kinds.
  Gdiplus::PointF m_center;
  Gdiplus::PointF m_center2;
  float m_radius = 0;
  float m_innerRadius = 0;
  float m_innerRate = 0.4f;
  float m_rate = 0.6f;
  float m_edge = 0.12f;
  int32_t m_splitMode = 0;                    // multi-pie: 0 split by value share
  std::unique_ptr<DGDataPoint> m_otherPoint;  // multi-pie aggregate, made by the layout
  DGChart* m_chart = nullptr;                 // set by the list that holds the series

 private:
  // One per point, empty for a null point; empty when not kept.
  std::vector<Gdiplus::RectF> m_hitRects;
  // The slice, ring segment, trapezoid or rectangle of one point.
  void AddPointOutline(Gdiplus::GraphicsPath& path, const DGDataPoint& point) const;
  // Applies change to this series and to every other series of the chart
  // that reach accepts.
  template <class Reach, class Change>
  void ForChartSeries(Reach reach, Change change);
};
