// A Gantt chart: header backgrounds and column headers, the time scale's
// lines, row backgrounds, the time-scale labels, the bars and their
// comments, the table rows, the grid and the dependency lines, in that
// order so that later parts cover earlier ones.
#include <vector>

#include "model/formula/sheet/DGMiscSheet.h"
#include "model/gantt/DGGantt.h"
#include "model/gantt/GanttLayout.h"
#include "model/render/LineFormat.h"
#include "model/render/ShapeFormat.h"
#include "pdf/Folioprint.h"
#include "platform/gdiplus/geometry/GraphicsPath.h"

namespace {

using Gdiplus::PointF;
using Gdiplus::RectF;

// The dependency lines: dark grey, thin, with a small arrow at the
// successor.
constexpr unsigned char kLinkGrey = 78;
constexpr float kLinkWeight = 0.5f;
constexpr int kLinkArrowShape = 4;
constexpr int kLinkArrowSize = 2;

// Starts a fresh path, so lines gathered before the call are dropped. With no current point, cairo
// takes the first cairo_line_to as a move, so the first corner needs no case of its own. The
// closed path is left for the caller to fill or stroke.
void AddGanttPolygon(cairo_t* cr, const std::vector<PointF>& corners) {
  cairo_new_path(cr);
  for (const PointF& corner : corners) cairo_line_to(cr, corner.X, corner.Y);
  cairo_close_path(cr);
}

std::vector<PointF> CornersOf(const RectF& r) {
  return {{r.X, r.Y}, {r.X + r.Width, r.Y}, {r.X + r.Width, r.Y + r.Height}, {r.X, r.Y + r.Height}};
}

// The corners are the middles of the four sides, from the left one by way of the top. A 10 by 10
// box at (0, 0) gives (0, 5), (5, 0), (10, 5) and (5, 10).
std::vector<PointF> MilestoneCorners(const RectF& r) {
  const float cx = r.X + r.Width * 0.5f, cy = r.Y + r.Height * 0.5f;
  return {{r.X, cy}, {cx, r.Y}, {r.X + r.Width, cy}, {cx, r.Y + r.Height}};
}

// A bar of half the height whose two ends point down.
std::vector<PointF> SummaryCorners(const RectF& r) {
  // The tips reach below the box: with a height of 20, body is 10 and point is 12, so they end 22
  // under the top edge. As point also sets how far the slanted edges run inwards, they slope at 45
  // degrees.
  const float body = r.Height * 0.5f, point = r.Height * 0.6f;
  const float right = r.X + r.Width;
  return {{r.X, r.Y},
          {right, r.Y},
          {right, r.Y + body + point},
          {right - point, r.Y + body},
          {r.X + point, r.Y + body},
          {r.X, r.Y + body + point}};
}

// Adds a separate piece to the current path without clearing or stroking it, so a caller can
// gather many lines and stroke them with one ExportLine.
void AddGanttLine(cairo_t* cr, float x0, float y0, float x1, float y1) {
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
}

// One line across the chart at the top of every row, hidden rows counted.
void AddRowLines(cairo_t* cr, const DGGantt& chart, const GanttLayout::Frame& frame) {
  float y = frame.title;
  for (const auto& task : chart.Tasks) {
    // Only the drawn position is rounded, and y keeps its fraction, so rounding errors do not add
    // up. With a title of 20 and rows of 18.4, the lines fall at 20, 38 and 57, the last one from
    // 56.8.
    AddGanttLine(cr, 0, std::round(y), frame.width, std::round(y));
    y += task->Height;
  }
}

LineFormat DependencyLine() {
  LineFormat line;
  line.m_paint.SetSolidColor(DGColor(255, kLinkGrey, kLinkGrey, kLinkGrey));
  line.m_weight = kLinkWeight;
  line.m_endMarker.SetID(kLinkArrowShape);
  line.m_endMarker.SetSize(kLinkArrowSize);
  return line;
}

}  // namespace

void Folioprint::ExportGantt(DGGantt* gantt, bool noShadow) {
  // The drawing below counts from the chart's own corner at (0, 0), so nothing may be drawn unless
  // PlaceItem has succeeded.
  if (gantt->GetMiscSheet().IsHidden() || !PlaceItem(gantt)) return;
  const GanttLayout::Frame frame = GanttLayout::Frame::Of(*gantt);
  ShapeFormat& format = gantt->GetFormat();
  // The shadow comes first, so that the chart covers it. A group that casts one shadow for all its
  // children passes noShadow as true.
  if (format.m_effect.GetMode() != Shadow::kNone && !noShadow) ExportShadow(gantt, 2);
  // The table's header takes the full title height, while the time scale's header is two areas,
  // each one tier high. Each area is also its own paint box.
  for (const RectF& header :
       {RectF(0, 0, frame.tableWidth, frame.title), RectF(frame.tableWidth, 0, frame.timeWidth, frame.tier),
        RectF(frame.tableWidth, frame.tier, frame.timeWidth, frame.tier)})
    FillGanttArea(&format.m_fill, CornersOf(header), header, false);
  for (const auto& column : gantt->Columns) ExportCellText(column->Header.get(), gantt);
  std::vector<float> majorTicks = GanttLayout::DateTicks(gantt->MajorDates, frame);
  std::vector<float> minorTicks = gantt->MinorUnit == DGGantt::kHour ? GanttLayout::HourTicks(*gantt, frame)
                                                                     : GanttLayout::DateTicks(gantt->MinorDates, frame);
  // The ticks are computed once for two users. The lines must be stroked before ExportGanttLabels
  // is called, because that call moves both vectors away.
  StrokeGanttScale(*gantt, frame, majorTicks, minorTicks);
  FillGanttRowBackgrounds(*gantt, frame);
  ExportGanttLabels(*gantt, frame, std::move(majorTicks), std::move(minorTicks));
  for (const auto& task : gantt->Tasks)
    if (!task->Hidden) ExportGanttBar(*gantt, *task, frame);
  // A pass of its own, after the last bar, so that no task's bar covers the comment of another.
  for (const auto& task : gantt->Tasks) {
    ExportCellText(task->BackComment.get(), gantt);
    ExportCellText(task->FrontComment.get(), gantt);
  }
  ExportGanttRows(*gantt, frame);
  // The row fills since StrokeGanttScale may have covered its row lines, so the grid draws them
  // again on top.
  StrokeGanttGrid(*gantt, frame);
  ExportGanttLinks(*gantt, frame);
}

// The box given to ExportPaint may be smaller than the shape, as it is for summary bars. With
// preserve the path survives the fill for a following outline, and it also stays when ExportPaint
// gives no pattern, so a milestone without a fill can still get its outline.
void Folioprint::FillGanttArea(const Paint* paint, const std::vector<PointF>& corners, const RectF& box,
                               bool preserve) {
  cairo_t* cr = m_context.get();
  AddGanttPolygon(cr, corners);
  const Gdiplus::CairoPatternPtr pattern = ExportPaint(paint, box, nullptr);
  if (!pattern) return;
  cairo_set_source(cr, pattern.get());
  if (preserve)
    cairo_fill_preserve(cr);
  else
    cairo_fill(cr);
}

void Folioprint::StrokeGanttScale(DGGantt& gantt, const GanttLayout::Frame& frame, const std::vector<float>& majorTicks,
                                  const std::vector<float>& minorTicks) {
  cairo_t* cr = m_context.get();
  cairo_new_path(cr);
  AddGanttLine(cr, frame.tableWidth, frame.tier, frame.width, frame.tier);
  AddRowLines(cr, gantt, frame);
  // Major ticks run from the line between the tiers up to the top edge, minor ticks from the same
  // line down to the end of the header.
  for (float x : majorTicks) AddGanttLine(cr, x, frame.tier, x, 0);
  for (float x : minorTicks) AddGanttLine(cr, x, frame.tier, x, frame.title);
  ExportLine(&gantt.GetFormat().m_line, nullptr, RectF(0, 0, frame.width, frame.height));
  // Drops whatever is left of the path, so that it cannot join the next shape drawn.
  cairo_new_path(cr);
}

void Folioprint::StrokeGanttGrid(DGGantt& gantt, const GanttLayout::Frame& frame) {
  cairo_t* cr = m_context.get();
  AddGanttPolygon(cr, CornersOf(RectF(0, 0, frame.width, frame.height)));
  float x = 0;
  for (const auto& column : gantt.Columns) {
    // The sum stays unrounded here too: two columns of 50.4 give lines at 50 and 101. The last
    // line parts the table from the time scale.
    x += column->Width;
    AddGanttLine(cr, std::round(x), 0, std::round(x), frame.height);
  }
  AddRowLines(cr, gantt, frame);
  ExportLine(&gantt.GetFormat().m_line, nullptr, RectF(0, 0, frame.width, frame.height));
  cairo_new_path(cr);
}

// Paints only the time-scale part of each row. ExportGanttRows paints the table part through the
// same FillGanttTaskRow, so both must step y alike, passing over hidden tasks.
void Folioprint::FillGanttRowBackgrounds(DGGantt& gantt, const GanttLayout::Frame& frame) {
  float y = frame.title;
  for (const auto& task : gantt.Tasks) {
    if (task->Hidden) continue;
    FillGanttTaskRow(*task, RectF(frame.tableWidth, y, frame.width - frame.tableWidth, task->Height));
    y += task->Height;
  }
}

// The format of the Task Name cell stands for the whole row. Without one the row stays unpainted
// and shows what lies below.
void Folioprint::FillGanttTaskRow(const DGGanttTask& task, const RectF& row) {
  if (ShapeFormat* cell = task.GetCellFormat(DGGantt::kTaskNameColumn))
    FillGanttArea(&cell->m_fill, CornersOf(row), row, false);
}

void Folioprint::ExportGanttBar(DGGantt& gantt, const DGGanttTask& task, const GanttLayout::Frame& frame) {
  const std::optional<GanttLayout::PlacedBar> bar = GanttLayout::PlaceBar(task, task.PosY, frame);
  if (!bar) return;
  const Paint* fill = &gantt.BarFormat.m_fill;
  const LineFormat* outline = &gantt.BarFormat.m_line;
  const RectF placed(bar->x, bar->y, bar->width, bar->height);
  if (bar->milestone) {
    // The path is kept so that the outline follows the same diamond. A milestone returns before
    // the progress part.
    FillGanttArea(fill, MilestoneCorners(placed), placed, true);
    ExportLine(outline, nullptr, placed);
    cairo_new_path(m_context.get());
    return;
  }
  const std::vector<PointF> shape = task.SuperTask ? SummaryCorners(placed) : CornersOf(placed);
  // For a summary bar, the paint box and the progress strip cover only the upper half and leave
  // out the points. A height of 20 gives a body of 10.
  const RectF body(placed.X, placed.Y, placed.Width, task.SuperTask ? placed.Height * 0.5f : placed.Height);
  FillGanttArea(fill, shape, body, false);
  if (const float done = GanttLayout::ProgressWidth(task, *bar, frame); done > 0) {
    const RectF progress(body.X, body.Y, done, body.Height);
    FillGanttArea(&gantt.ProgressFormat.m_fill, CornersOf(progress), progress, false);
  }
  // The progress strip has replaced the path, so the shape is added again, and its outline then
  // lies over both fills.
  AddGanttPolygon(m_context.get(), shape);
  ExportLine(outline, nullptr, body);
  cairo_new_path(m_context.get());
}

void Folioprint::ExportGanttLinks(DGGantt& gantt, const GanttLayout::Frame& frame) {
  const LineFormat line = DependencyLine();
  cairo_t* cr = m_context.get();
  for (const DGGantt::sLink& link : gantt.Links) {
    const DGGanttTask* from = gantt.GetTaskByID(link.BeginID);
    const DGGanttTask* to = gantt.GetTaskByID(link.EndID);
    // A link whose task is not found at either end is left out, and the others are still drawn.
    if (!from || !to) continue;
    const std::vector<PointF> route = GanttLayout::LinkRoute(*from, from->PosY, *to, to->PosY, frame);
    if (route.empty()) continue;
    Gdiplus::GraphicsPath path;
    path.AddLines(route.data(), static_cast<int>(route.size()));
    // The route is built twice, as the cairo path and as the points handed to ExportLine with it.
    // Both must hold the same corners in the same order.
    const PathPoints points = PointsOf(path);
    cairo_new_path(cr);
    for (const PointF& corner : route) cairo_line_to(cr, corner.X, corner.Y);
    const PointF first = route.front(), last = route.back();
    // The box spans just the first and last corners, whichever way the link runs. From (100, 40)
    // to (60, 90) it starts at (60, 40) and is 40 wide and 50 high.
    ExportLine(&line, &points,
               RectF(std::min(first.X, last.X), std::min(first.Y, last.Y), std::abs(last.X - first.X),
                     std::abs(last.Y - first.Y)));
    cairo_new_path(cr);
  }
}
