// The rows of a Gantt chart: bars with their progress, milestones and
// summary bars, the bar comments, the table's cells with their symbols,
// the frame and grid, the dependency lines and the selection marks.
#include <cmath>
#include <memory>
#include <unordered_map>

#include "model/document/page/DGPage.h"
#include "model/gantt/DGGantt.h"
#include "model/gantt/GanttLayout.h"
#include "model/gantt/GanttPainter.h"
#include "model/render/DGView.h"
#include "model/render/DGViewHost.h"
#include "model/render/DrawFlags.h"
#include "model/render/LineFormat.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/drawing/Pen.h"
#include "platform/gdiplus/drawing/SolidBrush.h"
#include "platform/gdiplus/imaging/Bitmap.h"

using Gdiplus::Color;
using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

using GanttLayout::kLinkLine;
using GanttLayout::kLinkWeight;
using GanttLayout::kOutlineBox;
using GanttLayout::kOutlineBoxSize;
using GanttLayout::kOutlineInset;
using GanttLayout::kPriorityFill;
using GanttLayout::kPriorityInset;
using GanttLayout::kPriorityMarks;
using GanttLayout::kPriorityOutline;
using GanttLayout::kPriorityRoom;
using GanttLayout::kPriorityStep;

// Alpha 0x32 is 50 of 255, about a fifth, so the text and bars under the tint stay readable. The
// column's frame has the same orange at full alpha.
constexpr Gdiplus::ARGB kSelectedRow = 0x32FF8000;
constexpr Gdiplus::ARGB kSelectedColumn = 0xFFFF8000;
// Half the side of the 12-unit box of a diamond. DrawPriorityMarks writes that 12 out as a
// literal, so the two must change together.
constexpr float kHalfMark = 6;
// The draw flags under which the hyperlink icons show.
constexpr unsigned kHyperlinkIconFlags = 0x2000 | 0x20000;

// Clockwise from the top left, with y growing downwards. FillArea and StrokeClosed take corner
// lists, so rectangles go the same way as diamonds and summary outlines.
std::vector<PointF> GanttBoxCorners(const RectF& r) {
  return {{r.X, r.Y}, {r.X + r.Width, r.Y}, {r.X + r.Width, r.Y + r.Height}, {r.X, r.Y + r.Height}};
}

// The diamond of a milestone in its 12 × 12 box.
std::vector<PointF> MilestoneDiamond(const RectF& box) {
  // Takes just the corner of the box: its width and height have no effect. A box at (100, 40)
  // gives (100, 46), (106, 40), (112, 46) and (106, 52).
  const float x = box.X, y = box.Y;
  return {
      {x, y + kHalfMark}, {x + kHalfMark, y}, {x + 2 * kHalfMark, y + kHalfMark}, {x + kHalfMark, y + 2 * kHalfMark}};
}

// A summary bar: half the box high, with a triangle pointing down at each
// end, as one outline.
std::vector<PointF> SummaryOutline(const RectF& box) {
  // The tips reach h + t = 1.1 box heights down, so they hang a little below the box: with a
  // height of 20, h is 10, t is 12 and the tips lie at y + 22. DrawBar fills its end triangles
  // with the same two factors, which must stay equal to these for fill and outline to meet.
  const float h = box.Height * 0.5f, t = box.Height * 0.6f;
  const float x = box.X, y = box.Y, w = box.Width;
  return {{x, y}, {x + w, y}, {x + w, y + h + t}, {x + w - t, y + h}, {x + t, y + h}, {x, y + h + t}};
}

// A null pen means that the shape has no line. DrawPolygon joins the last corner to the first, so
// the lists don't repeat it.
void StrokeClosed(Gdiplus::Graphics& g, const Gdiplus::Pen* pen, const std::vector<PointF>& corners) {
  if (pen) g.DrawPolygon(pen, corners.data(), static_cast<int>(corners.size()));
}

}  // namespace

// Paints from the bottom up: the bar's fill, the progress over it, the outline last so that
// neither fill covers it. A task for which PlaceBar gives no bar draws nothing, and a milestone
// ends early, without progress.
void GanttPainter::DrawBar(const DGGanttTask& task, float rowTop) {
  const std::optional<GanttLayout::PlacedBar> bar = GanttLayout::PlaceBar(task, rowTop, m_frame);
  if (!bar) return;
  const RectF box(bar->x, bar->y, bar->width, bar->height);
  const ShapeFormat& format = m_chart.BarFormat;
  const auto pen = format.m_line.GetPen(box.Width, box.Height, nullptr, 1);
  if (bar->milestone) {
    const std::vector<PointF> diamond = MilestoneDiamond(box);
    FillArea(m_g, format.m_fill, diamond, box);
    StrokeClosed(m_g, pen.get(), diamond);
    return;
  }
  // For a plain task body, box and outline agree. A summary task parts them: the body becomes the
  // upper half, while the outline also takes in the end triangles.
  RectF body = box;
  std::vector<PointF> outline = GanttBoxCorners(box);
  if (task.SuperTask) {
    body.Height = box.Height * 0.5f;
    const float h = body.Height, t = box.Height * 0.6f, x = box.X, y = box.Y, w = box.Width;
    FillArea(m_g, format.m_fill, {{x, y + h}, {x + t, y + h}, {x, y + h + t}}, box);
    FillArea(m_g, format.m_fill, {{x + w, y + h}, {x + w - t, y + h}, {x + w, y + h + t}}, box);
    outline = SummaryOutline(box);
  }
  // Follows the halving of the body above, so on a summary bar both this fill and the progress
  // stay in the upper half and the triangles keep the bar's own paint.
  FillArea(m_g, format.m_fill, GanttBoxCorners(body), body);
  if (const float done = GanttLayout::ProgressWidth(task, *bar, m_frame); done > 0) {
    // The paint is laid over the finished part alone, so a gradient runs its whole course within
    // that width, not along the entire bar.
    const RectF progress(body.X, body.Y, done, body.Height);
    FillArea(m_g, m_chart.ProgressFormat.m_fill, GanttBoxCorners(progress), progress);
  }
  StrokeClosed(m_g, pen.get(), outline);
}

void GanttPainter::DrawComments() {
  // The band holds rows that may be visible, so each comment is still tested by its own place.
  // Either side of a task may have none.
  for (size_t i = m_firstRow; i < m_endRow; ++i)
    for (DGGanttText* comment : {m_chart.Tasks[i]->BackComment.get(), m_chart.Tasks[i]->FrontComment.get()})
      if (comment && Shows(*comment)) comment->Draw(m_g, m_flags | DrawFlags::kItemsOnly, false, nullptr);
}

void GanttPainter::DrawTableRows() {
  // The backgrounds come first, since the cells' texts and symbols are drawn on top of them.
  FillRowBackgrounds(0, m_frame.tableWidth);
  for (size_t i = m_firstRow; i < m_endRow; ++i) {
    if (!ShowsRow(i)) continue;
    const DGGanttTask& task = *m_chart.Tasks[i];
    for (const DGGanttCell& cell : task.Cells) {
      // A cell's text wins over its column type: priority marks and hyperlink icons appear just in
      // cells without a text.
      if (cell.Text)
        cell.Text->Draw(m_g, m_flags | DrawFlags::kItemsOnly, PreviewRow(task), nullptr);
      else if (cell.Type == DGGantt::kPriorityColumn)
        DrawPriorityMarks(task, m_rowTops[i]);
      else if (cell.Type == DGGantt::kHyperlinkColumn && (m_flags & kHyperlinkIconFlags))
        DrawHyperlinkIcons(task);
      // Stands outside the else chain above, because a Task Name cell that has a text must still
      // get its box.
      if (cell.Type == DGGantt::kTaskNameColumn && task.SuperTask) DrawOutlineBox(task, m_rowTops[i]);
    }
  }
}

void GanttPainter::DrawPriorityMarks(const DGGanttTask& task, float rowTop) {
  const RectF column = m_chart.GetColPos(DGGantt::kPriorityColumn);
  // The marks are centred on the row: with a top of 100 and a height of 30 the middle is 115, and
  // the diamonds reach from 109 to 121.
  const float middle = rowTop + task.Height * 0.5f;
  const Gdiplus::SolidBrush fill{Color(kPriorityFill)};
  const Gdiplus::Pen outline(Color(kPriorityOutline), 1);
  const std::vector<float> lefts = GanttLayout::PriorityMarkLefts(column);
  for (size_t j = 0; j < lefts.size(); ++j) {
    const std::vector<PointF> mark = MilestoneDiamond(RectF(lefts[j], middle - kHalfMark, 12, 12));
    // A priority of 3 fills marks 0, 1 and 2 and leaves the rest as outlines. Zero or less fills
    // none, and a value above the number of marks fills them all.
    if (static_cast<int>(j) < task.Priority) m_g.FillPolygon(&fill, mark.data(), static_cast<int>(mark.size()));
    StrokeClosed(m_g, &outline, mark);
  }
}

void GanttPainter::DrawHyperlinkIcons(const DGGanttTask& task) {
  // The icons come from the view's host, so a page without a view or host shows none.
  const DGView* view = m_page.GetView();
  DGViewHost* host = view ? view->GetHost() : nullptr;
  if (!host) return;
  for (int k = 0; k < task.HyperLinks.GetCount(); ++k) {
    const DGHyperLink* link = task.HyperLinks.GetAt(k);
    // A null link or a missing icon leaves its square empty; k still advances, so the later icons
    // keep their places.
    if (!link) continue;
    if (const auto icon = host->GetFileTypeIcon(link->IconFileName()))
      m_g.DrawImage(icon.get(), GanttLayout::HyperlinkSquare(m_chart, task, k));
  }
}

void GanttPainter::DrawOutlineBox(const DGGanttTask& task, float rowTop) {
  const PointF corner = GanttLayout::CollapseBoxCorner(m_chart, task, rowTop);
  const float left = corner.X, top = corner.Y;
  const Gdiplus::Pen pen(Color(kOutlineBox), 1);
  m_g.DrawRectangle(&pen, left, top, kOutlineBoxSize, kOutlineBoxSize);
  // This stroke alone reads as a minus, for an open branch. A collapsed one adds the upright
  // stroke, which crosses it at (left + 4, top + 4) to make a plus.
  m_g.DrawLine(&pen, left + 2, top + 4, left + 6, top + 4);
  if (task.Collapsed) m_g.DrawLine(&pen, left + 4, top + 2, left + 4, top + 6);
}

void GanttPainter::StrokeFrameAndGrid(const Gdiplus::Pen* pen) {
  if (!pen) return;
  const GanttLayout::Frame& f = m_frame;
  m_g.DrawRectangle(pen, 0.0f, 0.0f, f.width, f.height);
  float x = 0;
  for (const auto& column : m_chart.Columns) {
    // The sum stays unrounded and is rounded just for drawing, so errors don't pile up: three
    // columns of 33.4 give lines at 33, 67 and 100, where rounding each width first would end at
    // 99.
    x += column->Width;
    m_g.DrawLine(pen, std::round(x), 0.0f, std::round(x), f.height);
  }
  // Uses the grid's tops, not the rows' tops, so hidden rows keep their room here. A line has no
  // height, hence the 0.
  for (float y : m_gridTops)
    if (Shows(y, 0)) m_g.DrawLine(pen, 0.0f, std::round(y), f.width, std::round(y));
}

void GanttPainter::DrawLinks() {
  if (m_chart.Links.empty()) return;
  Gdiplus::Pen pen(Color(kLinkLine), kLinkWeight);
  pen.SetEndCap(Gdiplus::LineCapArrowAnchor);
  // The row of the first task of each ID, as GetTaskByID finds it.
  std::unordered_map<int, size_t> rows;
  // Covers all tasks, not just the visible band, because a link may cross the screen with both
  // ends outside it. emplace leaves an ID already present alone, which is what makes the first
  // task win.
  for (size_t i = 0; i < m_chart.Tasks.size(); ++i) rows.emplace(m_chart.Tasks[i]->ID, i);
  for (const DGGantt::sLink& link : m_chart.Links) {
    const auto from = rows.find(link.BeginID), to = rows.find(link.EndID);
    // A link with an end whose ID no task has is skipped.
    if (from == rows.end() || to == rows.end()) continue;
    const size_t f = from->second, t = to->second;
    const std::vector<PointF> route =
        GanttLayout::LinkRoute(*m_chart.Tasks[f], m_rowTops[f], *m_chart.Tasks[t], m_rowTops[t], m_frame);
    if (!route.empty()) m_g.DrawLines(&pen, route.data(), static_cast<int>(route.size()));
  }
}

void GanttPainter::PaintSelection() {
  // Must come before the loop, which runs over the band found here; this pass is an entry point of
  // its own and doesn't count on an earlier one.
  FindVisibleBand();
  const Gdiplus::SolidBrush highlight{Color(kSelectedRow)};
  for (size_t i = m_firstRow; i < m_endRow; ++i) {
    const DGGanttTask& task = *m_chart.Tasks[i];
    if (ShowsRow(i) && IsSelected(task))
      m_g.FillRectangle(&highlight, RectF(0, m_rowTops[i], m_frame.width, task.Height));
  }
  const Gdiplus::Pen frame(Color(kSelectedColumn), 1);
  float x = 0;
  for (const auto& column : m_chart.Columns) {
    // The tint covers the title band alone, while the frame runs down the full height of the
    // chart.
    if (column->selected) {
      m_g.FillRectangle(&highlight, RectF(x, 0, column->Width, m_frame.title));
      m_g.DrawRectangle(&frame, RectF(x, 0, column->Width, m_frame.height));
    }
    // Advances past unselected columns too, as x is the left edge of the next one.
    x += column->Width;
  }
}
