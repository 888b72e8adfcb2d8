#pragma once
// The vocabulary of data charts: series kinds, drawing and label styles,
// the four axes and their tick kinds, and the marker values that axis
// fields compare exactly. The enumerations are plain, with a fixed
// underlying type, because every one of them is also read as a number from
// files and settings, where any value may turn up.
#include <cstdint>

// The kind of a series; the chart itself has no type of its own.
enum Chart_Type : int32_t {
  eChartColumn = 1,
  eChartStackColumn = 2,
  eChartStackColumnPer = 3,
  eChartBar = 4,
  eChartStackBar = 5,
  eChartStackBarPer = 6,
  eChartArea = 7,
  eChartStackArea = 8,
  eChartStackAreaPer = 9,
  eChartLine = 10,
  eChartStackLine = 11,
  eChartStackLinePer = 12,
  eChartPoint = 13,
  eChartNone = 14,  // no chart of its own: never laid out nor drawn
  eChartDoughnut = 15,
  eChartMultiDoughnut = 16,
  eChartPie = 17,
  eChartMultiPie = 18,
  eChartFunnel = 19,
  eChartPyramid = 20,
};

// Drawing style of a series or point; 0 on a point means the series' style.
enum Drawing_Style : int32_t {
  eDrawInherit = 0,
  eDrawPlain = 1,
  eDrawCircular = 6,  // default of the pie and doughnut kinds
  eDrawPolyline = 9,  // default of the area, line and point kinds
  eDrawFunnel = 12,   // default of the funnel; neck settings apply
  eDrawFunnelProfile = 13,
};

// 0 is flat; 7 the solid pie, 8 the ring, 9 cone and 10 square funnels and
// pyramids. Any other non-zero value still makes pies and doughnuts 3-D.
enum Drawing_Style_3D : int32_t {
  eDraw3DFlat = 0,
  eDraw3DPie = 7,
  eDraw3DRing = 8,
  eDraw3DCone = 9,
  eDraw3DSquare = 10,
};

// Data-label position; 0 draws no label. The places each value gives per
// kind belong to the geometry pass; the names say where a line or area
// kind's label goes.
enum Label_Style : int32_t {
  eLabelNone = 0,
  eLabelDefault = 1,  // the kind's usual place, as any value the geometry does not list
  eLabelAbove = 2,
  eLabelBelow = 3,
  eLabelRight = 4,
  eLabelLeft = 5,
  eLabelAboveLeft = 6,
  eLabelAboveRight = 7,
  eLabelBelowLeft = 8,
  eLabelBelowRight = 9,
  eLabelCentre = 10,
  eLabelInsideEnd = 11,
  eLabelInsideBase = 12,
  eLabelInsideRim = 13,
  eLabelOutside = 14,
  eLabelBeside = 15,
  eLabelRadial = 16,
};

// Which of the plot area's four axes.
enum Axis_Type : int32_t {
  eAxisPrimaryY = 0,    // values, left of the plot
  eAxisSecondaryY = 1,  // right of the plot
  eAxisSecondaryX = 2,  // above the plot
  eAxisPrimaryX = 3,    // categories, below the plot
};

enum Axis_Tick_Type : int32_t {
  eTickNone = 0,
  eTickInside = 1,
  eTickOutside = 2,
  eTickCross = 3,
};

namespace ChartValue {
// An axis value left to the data. Not the largest double: the files and
// the comparisons use exactly this one.
inline constexpr double kUnset = 1.797e308;
// Crossings at the axis' minimum and maximum.
inline constexpr double kMinimum = -1.79e308;
inline constexpr double kMaximum = 1.79e308;
}  // namespace ChartValue

namespace ChartKinds {
inline bool IsColumnOrBar(int type) { return type >= eChartColumn && type <= eChartStackBarPer; }
inline bool IsBar(int type) { return type >= eChartBar && type <= eChartStackBarPer; }
inline bool IsCircular(int type) { return type >= eChartDoughnut && type <= eChartMultiPie; }
// Kinds 15 and above need no axes.
inline bool NeedsAxes(int type) { return type < eChartDoughnut; }
inline bool IsHorizontalAxis(int type) { return type == eAxisSecondaryX || type == eAxisPrimaryX; }
}  // namespace ChartKinds
