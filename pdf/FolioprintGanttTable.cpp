// The task table of a Gantt chart: each shown row's background and cells,
// the priority marks and the collapse box of a summary task, and the icons
// of a task's hyperlinks with the link areas over their squares.
#include "model/gantt/DGGantt.h"
#include "model/gantt/GanttLayout.h"
#include "model/render/DGView.h"
#include "model/render/DGViewHost.h"
#include "pdf/Folioprint.h"
#include "pdf/PictureSurfaces.h"
#include "platform/gdiplus/imaging/Bitmap.h"

namespace {

using Gdiplus::PointF;
using Gdiplus::RectF;

constexpr int kPriorityMarks = 5;
// The diamonds are 12 wide, so a step of 14 leaves 2 units between neighbours.
constexpr float kPriorityStep = 14;
constexpr float kPriorityInset = 5;
// A mark starting this close to the column's right edge is left out.
constexpr float kPriorityRoom = 10;
constexpr float kCollapseBox = 8;
constexpr float kCollapseInset = 4;
constexpr float kIndentStep = 10;

// x0 is the left corner and cy the middle height. The path is only built here, since the caller
// may fill it before stroking.
void AddPriorityDiamond(cairo_t* cr, float x0, float cy) {
  cairo_new_path(cr);
  cairo_move_to(cr, x0, cy);
  cairo_line_to(cr, x0 + 6, cy - 6);
  cairo_line_to(cr, x0 + 12, cy);
  cairo_line_to(cr, x0 + 6, cy + 6);
  cairo_close_path(cr);
}

void StrokeCollapseLine(cairo_t* cr, float x0, float y0, float x1, float y1) {
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  cairo_stroke(cr);
}

}  // namespace

// Draws row by row from the end of the header. Hidden tasks take no height, so the rows below them
// move up.
void Folioprint::ExportGanttRows(DGGantt& gantt, const GanttLayout::Frame& frame) {
  const float taskNameLeft = gantt.GetColPosX(DGGantt::kTaskNameColumn);
  const RectF priorityColumn = gantt.GetColPos(DGGantt::kPriorityColumn);
  float y = frame.title;
  for (const auto& task : gantt.Tasks) {
    if (task->Hidden) continue;
    // The background has to come before the cells, or it would cover them.
    FillGanttTaskRow(*task, RectF(0, y, frame.tableWidth, task->Height));
    for (const DGGanttCell& cell : task->Cells) {
      // A cell with text draws that text whatever its column. Only a cell without text goes on to
      // the marks or the icons.
      if (cell.Text)
        ExportCellText(cell.Text.get(), &gantt);
      else if (cell.Type == DGGantt::kPriorityColumn)
        DrawPriorityMarks(*task, priorityColumn, y);
      else if (cell.Type == DGGantt::kHyperlinkColumn) {
        DrawGanttLinkIcons(gantt, *task);
        AddGanttTaskLinks(gantt, *task);
      }
      // Stands outside the chain above, so a summary task gets its box as well as its name, and on
      // top of it.
      if (cell.Type == DGGantt::kTaskNameColumn && task->SuperTask) DrawCollapseBox(*task, taskNameLeft, y);
    }
    y += task->Height;
  }
}

void Folioprint::DrawPriorityMarks(const DGGanttTask& task, const RectF& column, float y) {
  cairo_t* cr = m_context.get();
  const float cy = y + task.Height * 0.5f;
  for (int i = 0; i < kPriorityMarks; ++i) {
    const float x0 = column.X + kPriorityInset + kPriorityStep * static_cast<float>(i);
    // A narrow column shows fewer marks. At X 100 and width 60 the limit is 150, so marks start at
    // 105, 119, 133 and 147, and the fifth, at 161, is left out.
    if (!(x0 < column.X + column.Width - kPriorityRoom)) break;
    AddPriorityDiamond(cr, x0, cy);
    // The first Priority marks are filled and the rest only outlined. The fill keeps the path
    // because the stroke below needs it.
    if (i < task.Priority) {
      cairo_set_source_rgba(cr, 1, 175 / 255.0, 0, 180 / 255.0);
      cairo_fill_preserve(cr);
    }
    cairo_set_source_rgb(cr, 1, 69 / 255.0, 0);
    cairo_stroke(cr);
  }
}

void Folioprint::DrawCollapseBox(const DGGanttTask& task, float taskNameLeft, float y) {
  cairo_t* cr = m_context.get();
  // Each level moves the box 10 units to the right: a column at 0 and level 2 give 24. Vertically
  // it is centred in the row, so a row at 40 with height 20 gives a top of 46.
  const float x0 = taskNameLeft + kCollapseInset + static_cast<float>(task.Level) * kIndentStep;
  const float y0 = y + task.Height * 0.5f - kCollapseBox * 0.5f;
  cairo_new_path(cr);
  cairo_rectangle(cr, x0, y0, kCollapseBox, kCollapseBox);
  cairo_set_source_rgb(cr, 98 / 255.0, 98 / 255.0, 98 / 255.0);
  cairo_stroke(cr);
  // A collapsed task shows a plus and an open one a minus. The offsets 2, 4 and 6 fit a box of 8
  // and must change together with kCollapseBox.
  StrokeCollapseLine(cr, x0 + 2, y0 + 4, x0 + 6, y0 + 4);
  if (task.Collapsed) StrokeCollapseLine(cr, x0 + 4, y0 + 2, x0 + 4, y0 + 6);
}

// The desktop's icon of each link's kind of target, as the page drawing
// shows it; none without a window to ask.
void Folioprint::DrawGanttLinkIcons(DGGantt& gantt, const DGGanttTask& task) {
  const DGView* view = gantt.GetDGView();
  DGViewHost* host = view ? view->GetHost() : nullptr;
  if (!host) return;
  cairo_t* cr = m_context.get();
  for (int k = 0; k < task.HyperLinks.GetCount(); ++k) {
    const DGHyperLink* link = task.HyperLinks.GetAt(k);
    const std::shared_ptr<Gdiplus::Bitmap> icon = link ? host->GetFileTypeIcon(link->IconFileName()) : nullptr;
    // An icon with no width or height would lead to a division by zero in the scaling below.
    if (!icon || icon->GetWidth() == 0 || icon->GetHeight() == 0) continue;
    cairo_surface_t* picture = icon->GetCairoSurface();
    if (!PictureSurfaces::IsUsable(picture)) continue;
    const RectF square = GanttLayout::HyperlinkSquare(gantt, task, k);
    // The shift and the scale serve this icon alone. One of 32 pixels in a square of 16 is drawn
    // at 0.5, and the restore brings back the chart's coordinates for the next.
    cairo_save(cr);
    cairo_translate(cr, square.X, square.Y);
    cairo_scale(cr, square.Width / icon->GetWidth(), square.Height / icon->GetHeight());
    cairo_set_source_surface(cr, picture, 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
  }
}

void Folioprint::AddGanttTaskLinks(DGGantt& gantt, const DGGanttTask& task) {
  const PointF topLeft = gantt.GetTopLeftPt();
  const double s = m_scale;
  for (int k = 0; k < task.HyperLinks.GetCount(); ++k) {
    const RectF square = GanttLayout::HyperlinkSquare(gantt, task, k);
    // The squares are relative to the chart, but AddLink takes scaled page positions, so the
    // chart's corner is added first. With a corner at 100, a square at 20 that is 16 wide and a
    // scale of 0.75, the area runs from 90 to 102.
    const double left = topLeft.X + square.X, top = topLeft.Y + square.Y;
    AddLink(*task.HyperLinks.GetAt(k), left * s, top * s, (left + square.Width) * s, (top + square.Height) * s);
  }
}
