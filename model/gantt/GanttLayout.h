#pragma once
// The drawing layout of a Gantt chart, from the values the chart stores:
// where the time area starts, the x of a date, the ticks of the time scale,
// each bar clipped to the time area, the route of a dependency line and the
// squares of a task's hyperlinks. All in the chart's local units.
//
// Values no chart can hold (non-finite dates or sizes, an empty date span)
// give no ticks, bars or routes rather than coordinates cairo cannot use.
#include <optional>
#include <string>
#include <vector>

#include "platform/gdiplus/drawing/Color.h"
#include "platform/gdiplus/geometry/GdiplusTypes.h"

class DGGantt;
class DGGanttTask;
class DGGanttText;

namespace GanttLayout {

// The fixed look of the parts no format of the chart holds, alike in every
// drawing of the chart: priority marks (diamonds 12 wide, 14 apart from 5
// into the column, drawn while they start 10 left of its right edge), the
// collapse box of a summary task, the dependency lines and the shading of
// days off.
inline constexpr Gdiplus::ARGB kPriorityFill = 0xB4FFAF00;
inline constexpr Gdiplus::ARGB kPriorityOutline = 0xFFFF4500;
inline constexpr int kPriorityMarks = 5;
inline constexpr float kPriorityStep = 14;
inline constexpr float kPriorityInset = 5;
inline constexpr float kPriorityRoom = 10;
inline constexpr Gdiplus::ARGB kOutlineBox = 0xFF626262;
inline constexpr float kOutlineBoxSize = 8;
inline constexpr float kOutlineInset = 4;
inline constexpr Gdiplus::ARGB kLinkLine = 0xFF4E4E4E;
inline constexpr float kLinkWeight = 0.5f;
// Days off are shaded across the bar area in this colour.
inline constexpr Gdiplus::ARGB kNonWorkingShade = 0x6487CEEB;

// The sizes of the chart's parts.
struct Frame {
  float width = 0;
  float height = 0;
  float title = 0;
  // Each of the two header tiers.
  float tier = 0;
  float timeWidth = 0;
  // Where the time area starts.
  float tableWidth = 0;
  double start = 0;
  double finish = 0;

  static Frame Of(const DGGantt& chart);
  // Rounded; not finite for a chart without a usable date span.
  float XOfDate(double date) const;
};

// The x of every date from the second on.
std::vector<float> DateTicks(const std::vector<double>& dates, const Frame& frame);
// The ticks of the hour scale, each working hour of each day of the span;
// they stop at the chart's right edge.
std::vector<float> HourTicks(const DGGantt& chart, const Frame& frame);
// The hours of the hour scale: first inclusive, last exclusive.
int FirstHour(const DGGantt& chart);
int LastHour(const DGGantt& chart);

// The hour scale's lower tier: each hour's label box, x running from the
// left edges of the cells (rights: the cells' right edges, the last one the
// chart's right edge), and the shading under the header of every
// non-working day after the first that the scale begins.
struct HourScale {
  struct Label {
    int hour = 0;
    Gdiplus::RectF box;
  };
  std::vector<Label> labels;
  std::vector<Gdiplus::RectF> shades;
};
HourScale HourLabels(const DGGantt& chart, const Frame& frame, const std::vector<float>& rights);

// The labels of the time scale's two tiers with their boxes, and the
// rectangles of the body under every non-working day, each a whole cell
// wide. The ticks are those of the scale's lines (the x of every date from
// the second on); an empty minor list is taken from the minor dates.
struct ScaleLabel {
  std::wstring text;
  Gdiplus::RectF box;
  bool lowerTier = false;
};
struct ScaleLabels {
  std::vector<ScaleLabel> labels;
  std::vector<Gdiplus::RectF> shades;
};
ScaleLabels ScaleLabelsOf(const DGGantt& chart, const Frame& frame, std::vector<float> majorTicks,
                          std::vector<float> minorTicks);

// Whether the weekday of the OLE date's calendar day is a working day of
// the chart; a date outside the calendar counts as one, so that it is not
// shaded.
bool IsWorkingDay(const DGGantt& chart, double date);

// A bar placed in the chart: a milestone as its 12 × 12 box.
struct PlacedBar {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;
  // How much of the bar lies left of the time area.
  float clip = 0;
  bool milestone = false;
};

// Null for a bar that lies wholly outside the time area. The row's top is
// where the task's row is shown: its PosY, or below the shown rows before
// it when rows above are hidden.
std::optional<PlacedBar> PlaceBar(const DGGanttTask& task, float rowTop, const Frame& frame);
// The width of the completed part, cut at the chart's right edge; 0 for
// none.
float ProgressWidth(const DGGanttTask& task, const PlacedBar& bar, const Frame& frame);

// The corners of the line from the end of the predecessor's bar to the
// start of the successor's; empty when the route leaves the time area.
// With roundedEnd the predecessor's right end is taken to a whole number
// before the route is chosen, as the writers of whole-number paths need.
std::vector<Gdiplus::PointF> LinkRoute(const DGGanttTask& from, float fromTop, const DGGanttTask& to, float toTop,
                                       const Frame& frame, bool roundedEnd = false);

// The header cell of the first Task Name column, whose text format the
// time scale's labels take; null without one.
DGGanttText* TaskNameHeader(const DGGantt& chart);

// The left edges of the priority marks that fit in the priority column:
// up to five 12-pixel diamonds 14 pixels apart, each starting more than 10
// pixels left of the column's right edge.
std::vector<float> PriorityMarkLefts(const Gdiplus::RectF& column);

// The top left corner of the 8-pixel expand/collapse box of a summary
// task whose row starts at rowTop, indented by the task's outline level.
Gdiplus::PointF CollapseBoxCorner(const DGGantt& chart, const DGGanttTask& task, float rowTop);

// The square of the task's hyperlink k in the hyperlink column.
Gdiplus::RectF HyperlinkSquare(const DGGantt& chart, const DGGanttTask& task, int k);

}  // namespace GanttLayout
