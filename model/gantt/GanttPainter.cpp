/*
 * Paints a chart in passes over its rows, using the coordinates GanttLayout computes. The
 * constructor gathers the frame, the row tops and whether any task is selected in one walk; these
 * are snapshots, so a painter should not outlive a change of its chart. PaintChart and PaintTexts
 * then narrow the rows to the visible band and draw what lies in it. The order of the passes
 * matters, because later ones paint over earlier ones: fills come before scale labels and shading,
 * then bars, comments and table rows, with grid and links last.
 */
#include "model/gantt/GanttPainter.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/StringConversions.h"
#include "model/document/format/DataFormat.h"
#include "model/document/format/OleDateTime.h"
#include "model/document/page/DGPage.h"
#include "model/document/support/CDPI.h"
#include "model/gantt/DGGantt.h"
#include "model/gantt/GanttLayout.h"
#include "model/render/DrawFlags.h"
#include "model/render/LineFormat.h"
#include "model/render/TextFormat.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/drawing/Pen.h"
#include "platform/gdiplus/drawing/SolidBrush.h"
#include "platform/gdiplus/geometry/GraphicsPath.h"
#include "platform/gdiplus/text/Font.h"
#include "platform/gdiplus/text/StringFormat.h"

using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

// Non-working days under the time scale: light sky blue, partly clear.

std::vector<PointF> GanttRectCorners(const RectF& r) {
  return {{r.X, r.Y}, {r.X + r.Width, r.Y}, {r.X + r.Width, r.Y + r.Height}, {r.X, r.Y + r.Height}};
}

int FontStyleOf(const TextFormat& format) {
  int style = Gdiplus::FontStyleRegular;
  // 400 is the normal weight, so medium weights such as 500 come out bold too.
  if (format.m_font.lfWeight > 400) style |= Gdiplus::FontStyleBold;
  if (format.m_font.lfItalic) style |= Gdiplus::FontStyleItalic;
  if (format.m_font.lfUnderline) style |= Gdiplus::FontStyleUnderline;
  if (format.m_font.lfStrikeOut) style |= Gdiplus::FontStyleStrikeout;
  return style;
}

}  // namespace

GanttPainter::GanttPainter(DGGantt& chart, DGPage& page, Gdiplus::Graphics& g, unsigned flags)
    : m_chart(chart),
      m_page(page),
      m_g(g),
      m_flags(flags),
      m_frame(GanttLayout::Frame::Of(chart)),
      m_visibleTop(-std::numeric_limits<float>::infinity()),
      m_visibleBottom(std::numeric_limits<float>::infinity()) {
  // The tasks lie apart in memory, so that a chart of thousands costs a
  // paint more for every walk over them: one walk gathers all that the
  // passes need.
  m_rowTops.reserve(chart.Tasks.size());
  m_gridTops.reserve(chart.Tasks.size());
  // Two running tops are kept: y skips hidden rows and gridY does not. With a title of 40 and
  // three rows of 20, the second hidden, the row tops are 40, 60, 60 and the grid tops 40, 60, 80.
  float y = chart.TitleHeight, gridY = chart.TitleHeight;
  bool anySelected = false;
  for (const auto& task : chart.Tasks) {
    m_rowTops.push_back(y);
    m_gridTops.push_back(gridY);
    if (!task->Hidden) y += task->Height;
    gridY += task->Height;
    anySelected = anySelected || IsSelected(*task);
  }
  m_noneSelected = !anySelected;
  m_endRow = m_rowTops.size();
}

bool GanttPainter::IsSelected(const DGGanttTask& task) { return task.IsSelected(); }

void GanttPainter::FindVisibleBand() {
  RectF visible;
  // On failure the infinite band set by the constructor stays, so nothing is left out.
  if (m_g.GetVisibleClipBounds(&visible) != Gdiplus::Ok) return;
  m_visibleTop = visible.Y;
  m_visibleBottom = visible.Y + visible.Height;
  // Tops that are no numbers (a damaged height above) leave every row.
  if (!std::all_of(m_rowTops.begin(), m_rowTops.end(), [](float top) { return std::isfinite(top); })) return;
  // The last row starting at or above the band's top, to the first row
  // starting below its bottom.
  const auto first = std::upper_bound(m_rowTops.begin(), m_rowTops.end(), m_visibleTop);
  // Stepping back one reaches the row that the band's top cuts through: tops 40, 60, 80 and a band
  // from 65 give row 1. A hidden row shares its top with the row after it, and the step back lands
  // on the last of such equals.
  m_firstRow = first == m_rowTops.begin() ? 0 : static_cast<size_t>(first - m_rowTops.begin()) - 1;
  // The end is exclusive, and a row starting exactly at the bottom still counts: tops 80, 100, 120
  // and a bottom of 100 end before the row at 120.
  m_endRow =
      static_cast<size_t>(std::upper_bound(m_rowTops.begin(), m_rowTops.end(), m_visibleBottom) - m_rowTops.begin());
}

bool GanttPainter::Shows(const DGGanttText& text) const {
  const RectF rect = text.GetRect();
  return Shows(rect.Y, rect.Height);
}

bool GanttPainter::ShowsRow(size_t row) const {
  const DGGanttTask& task = *m_chart.Tasks[row];
  return !task.Hidden && Shows(m_rowTops[row], task.Height);
}

void GanttPainter::FillArea(Gdiplus::Graphics& g, const Paint& paint, const std::vector<PointF>& corners,
                            const RectF& box) {
  if (paint.GetType() == Paint::ePaintNone || corners.empty()) return;
  Gdiplus::GraphicsPath outline;
  outline.AddPolygon(corners.data(), static_cast<int>(corners.size()));
  // Brushes are made for a box at the origin's size, so this shift moves the pattern to where the
  // box lies; a path gradient takes its place from the outline instead.
  const Gdiplus::Matrix placed(1, 0, 0, 1, box.X, box.Y);
  const auto brush = paint.GetGradientType() == Paint::eGradientPath ? paint.GetPathBrush(&outline, nullptr)
                                                                     : paint.GetBrush(box.Width, box.Height, &placed);
  if (brush) g.FillPath(brush.get(), &outline);
}

void GanttPainter::PaintTexts(const Gdiplus::Matrix* textMatrix) {
  // A turned chart's texts carry their own matrix: the graphics' visible
  // part is not in the chart's units then.
  if (!textMatrix) FindVisibleBand();
  // Headers are drawn whatever the band is; only cells and comments are tested against it.
  for (const auto& column : m_chart.Columns)
    if (column->Header) column->Header->Draw(m_g, m_flags, m_noneSelected, textMatrix);
  for (size_t i = m_firstRow; i < m_endRow; ++i)
    for (const DGGanttCell& cell : m_chart.Tasks[i]->Cells)
      if (cell.Text && Shows(*cell.Text)) cell.Text->Draw(m_g, m_flags, m_noneSelected, textMatrix);
  for (size_t i = m_firstRow; i < m_endRow; ++i)
    for (DGGanttText* comment : {m_chart.Tasks[i]->BackComment.get(), m_chart.Tasks[i]->FrontComment.get()})
      if (comment && Shows(*comment)) comment->Draw(m_g, m_flags, false, textMatrix);
}

void GanttPainter::PaintChart(const ShapeFormat& format) {
  FindVisibleBand();
  FillHeaderBand(format);
  for (const auto& column : m_chart.Columns)
    if (column->Header) column->Header->Draw(m_g, m_flags | DrawFlags::kItemsOnly, m_noneSelected, nullptr);
  // The caller's smoothing mode is put back at the end, so whatever is drawn next on the same
  // graphics is not affected.
  const Gdiplus::SmoothingMode smoothing = m_g.GetSmoothingMode();
  m_g.SetSmoothingMode(Gdiplus::SmoothingModeHighSpeed);
  const auto pen = format.m_line.GetPen(m_frame.width, m_frame.height, nullptr, 1);
  std::vector<float> majorEdges, minorEdges;
  // The edges found while stroking the scale are handed on to the labels, so boxes and lines
  // agree.
  StrokeScale(pen.get(), majorEdges, minorEdges);
  FillRowBackgrounds(m_frame.tableWidth, m_frame.timeWidth);
  DrawScaleLabels(majorEdges, minorEdges);
  // The mode is set once more before the bars, so they do not depend on what the label pass left.
  m_g.SetSmoothingMode(Gdiplus::SmoothingModeHighSpeed);
  for (size_t i = m_firstRow; i < m_endRow; ++i)
    if (ShowsRow(i)) DrawBar(*m_chart.Tasks[i], m_rowTops[i]);
  DrawComments();
  DrawTableRows();
  StrokeFrameAndGrid(pen.get());
  DrawLinks();
  m_g.SetSmoothingMode(smoothing);
}

void GanttPainter::FillHeaderBand(const ShapeFormat& format) {
  const GanttLayout::Frame& f = m_frame;
  // The band is filled as three separate boxes, the table header and the two tiers, so a gradient
  // runs its full course in each one.
  for (const RectF& part : {RectF(0, 0, f.tableWidth, f.title), RectF(f.tableWidth, 0, f.timeWidth, f.tier),
                            RectF(f.tableWidth, f.tier, f.timeWidth, f.tier)})
    FillArea(m_g, format.m_fill, GanttRectCorners(part), part);
}

void GanttPainter::StrokeScale(const Gdiplus::Pen* pen, std::vector<float>& majorEdges,
                               std::vector<float>& minorEdges) {
  const GanttLayout::Frame& f = m_frame;
  // The edges are computed even without a pen, because DrawScaleLabels needs them when no line is
  // drawn.
  majorEdges = GanttLayout::DateTicks(m_chart.MajorDates, f);
  minorEdges = m_chart.MinorUnit == DGGantt::kHour ? GanttLayout::HourTicks(m_chart, f)
                                                   : GanttLayout::DateTicks(m_chart.MinorDates, f);
  if (pen) {
    m_g.DrawLine(pen, f.tableWidth, f.tier, f.width, f.tier);
    // Major ticks rise from the line between the tiers to the top; minor ticks fall from it to the
    // bottom of the header.
    for (float x : majorEdges) m_g.DrawLine(pen, x, f.tier, x, 0.0f);
    for (float x : minorEdges) m_g.DrawLine(pen, x, f.tier, x, f.title);
  }
}

// The result may point into the caller's preview, which therefore has to live as long as the fill
// is used. A row being previewed gets its format copied first, so the stored one stays as it is;
// null means the row has no format for the task name column and is left unfilled.
const Paint* GanttPainter::RowFill(const DGGanttTask& task, ShapeFormat& preview) const {
  ShapeFormat* own = task.GetCellFormat(DGGantt::kTaskNameColumn);
  if (!own) return nullptr;
  if (!PreviewRow(task)) return &own->m_fill;
  preview = *own;
  m_page.SetPreShapeFmt(preview, &m_chart);
  return &preview.m_fill;
}

void GanttPainter::FillRowBackgrounds(float left, float width) {
  for (size_t i = m_firstRow; i < m_endRow; ++i) {
    if (!ShowsRow(i)) continue;
    const DGGanttTask& task = *m_chart.Tasks[i];
    // Declared inside the loop so that it outlives the fill pointer and starts afresh for each
    // row.
    ShapeFormat preview;
    if (const Paint* fill = RowFill(task, preview)) {
      // The row is placed by its shown top, which closes the gap a hidden row would leave, and not
      // by its grid top.
      const RectF row(left, m_rowTops[i], width, task.Height);
      FillArea(m_g, *fill, GanttRectCorners(row), row);
    }
  }
}

void GanttPainter::DrawScaleLabels(const std::vector<float>& majorEdges, const std::vector<float>& minorEdges) {
  DGGanttText* header = GanttLayout::TaskNameHeader(m_chart);
  // Without a task name column there is no text format to borrow, so both the labels and the
  // shading of days off are skipped.
  if (!header) return;
  TextFormat format = header->GetCellTextFormat();
  // The preview changes this local copy, not the header's own format.
  if (m_noneSelected) m_page.SetPreTextFmt(format, &m_chart, nullptr);
  const float dpiFactor = GetDPI().GetDevScale();
  // The stored height includes the device scale, which is divided out: 18 at a factor of 1.5 gives
  // a size of 12, and 11 for the lower tier. A factor of zero or less counts as 1.
  const float size = static_cast<float>(format.m_font.lfHeight) / (dpiFactor > 0 ? dpiFactor : 1);
  const std::wstring face = format.GetFaceName();
  const int style = FontStyleOf(format);
  const Gdiplus::Font majorFont(face.c_str(), size, style, Gdiplus::UnitPoint);
  const Gdiplus::Font minorFont(face.c_str(), size - 1, style, Gdiplus::UnitPoint);
  const Gdiplus::SolidBrush ink(format.m_color.GetColor());
  Gdiplus::StringFormat centred;
  centred.SetAlignment(Gdiplus::StringAlignmentCenter);
  centred.SetLineAlignment(Gdiplus::StringAlignmentCenter);
  centred.SetTrimming(Gdiplus::StringTrimmingEllipsisWord);
  const auto label = [&](const Gdiplus::Font& font, const std::wstring& text, const RectF& box) {
    // The length -1 makes DrawString read up to the terminating null.
    m_g.DrawString(text.c_str(), -1, &font, box, &centred, &ink);
  };
  const GanttLayout::ScaleLabels scale = GanttLayout::ScaleLabelsOf(m_chart, m_frame, majorEdges, minorEdges);
  for (const GanttLayout::ScaleLabel& text : scale.labels)
    label(text.lowerTier ? minorFont : majorFont, text.text, text.box);
  // PaintChart has filled the row backgrounds by now and draws the bars later, so the shading lies
  // between them.
  for (const RectF& days : scale.shades) ShadeDays(days);
}

void GanttPainter::ShadeDays(const RectF& area) {
  // The colour's alpha is 0x64, or 100 of 255, so the row fills below still show through.
  const Gdiplus::SolidBrush shade{Gdiplus::Color(GanttLayout::kNonWorkingShade)};
  m_g.FillRectangle(&shade, area);
}
