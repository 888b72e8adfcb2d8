#pragma once
// A chart layout: a snapshot of a chart's presentation settings (the
// legend's placement and items, the four axes, the plot area's switches
// and view values, and the settings of one series) that can be taken from
// one chart and put on another of the same kind. The chart-layout gallery
// shows a list of them per series kind; the user adds layouts taken from
// a chart.
#include <array>

#include <rapidxml/rapidxml.hpp>

#include "model/chart/AxisLayout.h"
#include "model/chart/ChartTypes.h"
#include "platform/gdiplus/Gdiplus.h"

class DGChart;

class ChartLayout {
 public:
  // The axes in the order the record keeps them.
  static constexpr std::array<Axis_Type, 4> kAxisOrder = {eAxisPrimaryX, eAxisPrimaryY, eAxisSecondaryX,
                                                          eAxisSecondaryY};

  bool operator==(const ChartLayout&) const = default;

  // The legend, the four axes, the plot area, then the solo series (or
  // the first one); the series fields stay as they were when there is no
  // such series. Nothing happens for a null chart.
  void FromChart(const DGChart* chart);
  // The same fields back; series are changed only where their kind is the
  // layout's (the solo series alone when there is one). The caller lays
  // the chart out again.
  void ToChart(DGChart* chart) const;

  // The gallery's picture of the layout inside rect, inset by 2.
  void DrawLayout(Gdiplus::Graphics& g, const Gdiplus::RectF& rect) const;

  // A "ChartLayout" element holding "Legend" (only "Enable" when the
  // legend is off), then an "Axis" element per axis, "PlotArea" and
  // "Series". Nothing for a null parent.
  void SaveTo(rapidxml::xml_node<>* parent) const;
  // Reads what SaveTo writes; a field missing, unreadable or out of its
  // range keeps its value.
  void Parse(const rapidxml::xml_node<>& element);

  // The legend: shown, laid over the plot area, reversed, and the flag a
  // layout always sets back to true on a chart.
  bool legendEnable = true;
  bool legendInside = false;
  bool legendReversed = false;
  bool legendAutoLayout = true;
  int legendStyle = 1;      // 0 row, 1 column, 2 table
  int legendDocking = 3;    // 0 top, 1 left, 2 bottom, 3 right
  int legendAlignment = 1;  // 0 near, 1 centre, 2 far
  int legendItems = 3;
  // In the order of kAxisOrder.
  std::array<AxisLayout, 4> axes;
  std::array<bool, 4> plotFlags = {true, false, false, true};
  // Rotation x and y, depth and height ratios, perspective.
  std::array<float, 5> plotValues = {20, 20, 1, 0.2f, 0};
  Chart_Type seriesKind = eChartColumn;
  Drawing_Style drawingStyle = eDrawPlain;
  Drawing_Style_3D style3D = eDraw3DFlat;
  int markerKind = 0;
  Label_Style labelStyle = eLabelNone;
  // The kind's first value (gap size, start angle, rotation or basis), its
  // second (overlap, pie depth, gap depth or plot distance), the inner
  // rate (neck height), the rate (neck width) and the edge; a series' own
  // defaults.
  std::array<float, 5> seriesValues = {1, 0, 0.4f, 0.6f, 0.12f};
};
