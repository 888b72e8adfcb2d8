#pragma once
// The plot area of a chart: the rectangle it was given, the plot rectangle
// left after the four axes took their bands, the axes themselves, its fill
// and border and the 3-D view settings that are kept and copied only.
#include "model/chart/DGAxis.h"
#include "model/render/format/Paint.h"
#include "model/text/SimpleLine.h"
#include "platform/gdiplus/Gdiplus.h"

class DGChart;

class DGChartArea {
 public:
  DGChartArea();
  // A copy that belongs to no chart; its axes belong to the copy.
  DGChartArea(const DGChartArea& other);
  DGChartArea& operator=(const DGChartArea&) = delete;
  ~DGChartArea();

  // Every member but the chart, which becomes null; the axes point here.
  void Assign(const DGChartArea& other);

  DGChart* GetChart() const { return m_chart; }
  void SetChart(DGChart* chart) { m_chart = chart; }
  // Null for a value that names no axis.
  DGAxis* GetAxis(int type);
  const DGAxis* GetAxis(int type) const;

  // Places the axes and the plot rectangle inside rect; nothing without a
  // chart.
  void CalcChartArea(Gdiplus::Graphics& g, const Gdiplus::Rect& rect);
  // The interlaced bands, then the grids of the enabled axes within the
  // plot rectangle; later the axes themselves, in the axis order primary
  // vertical, primary horizontal, secondary vertical, secondary horizontal
  // (DGChartDraw.cpp).
  void DrawChartArea(Gdiplus::Graphics& g) const;
  void DrawAxis(Gdiplus::Graphics& g) const;
  // 10, 7, 9 or 8 on an enabled, shown axis' band, 6 in the outer
  // rectangle, else 0.
  int IsOnChartItem(Gdiplus::PointF point) const;

  bool m_view3D[4] = {true, false, false, true};
  Gdiplus::Rect m_outerRect;
  Gdiplus::Rect m_plotRect;
  // In the order primary horizontal, secondary horizontal, primary
  // vertical, secondary vertical.
  DGAxis m_axisX;
  DGAxis m_axisX2;
  DGAxis m_axisY;
  DGAxis m_axisY2;
  float m_rotationX = 20;
  float m_rotationY = 20;
  float m_depthRatio = 1;
  float m_heightRatio = 0.2f;
  float m_perspective = 0;
  Paint m_fill;
  SimpleLine m_border;

 private:
  void LinkAxes();
  DGChart* m_chart = nullptr;
};
