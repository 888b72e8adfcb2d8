// The legend drawn and hit-tested after its layout: background, border,
// an optional header row, one row per series (or per point of the one
// series shown alone) with its symbol and texts, cells cut at the right
// edge with an ellipsis, and ". . ." where rows no longer fit.
#include <cmath>
#include <memory>
#include <string>

#include "model/chart/ChartText.h"
#include "model/chart/DGChart.h"
#include "model/chart/SeriesFormats.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/drawing/Pen.h"
#include "platform/gdiplus/drawing/SolidBrush.h"
#include "platform/gdiplus/text/Font.h"
#include "platform/gdiplus/text/StringFormat.h"

using Gdiplus::Graphics;
using Gdiplus::Rect;
using Gdiplus::RectF;

namespace {

// Paints a laid-out legend and finds the row under a point. DrawLegend moves the origin to the
// legend's corner and hands over to a LegendPainter, which draws the background and then the rows
// by style, walking x through the cells. IsOnLegendItem works in chart coordinates and repeats the
// same offsets, gaps and cuts, so a change to the spacing in one must be made in the other. Both
// rely on the widths and heights that the layout stored in the columns.
constexpr Gdiplus::ARGB kLegendRuleGrey = 0xFFC4C4C4;

int SymbolHeight(int cellHeight) { return static_cast<int>(std::round(0.7 * cellHeight)); }

// The symbol's rectangle centred in a cell of width L and height M.
Rect SymbolRect(int x, int y, int width, int height) {
  // The symbol is 2h by h. A cell 30 wide and 16 high at (8, 5) gives h = 11 and the rectangle
  // (12, 7, 22, 11). Hit-testing uses this function too, so the clickable place is the drawn one.
  const int h = SymbolHeight(height);
  return Rect(x + (width - 2 * h) / 2, y + (height - h) / 2, 2 * h, h);
}

// A row without a stored width yields 0, which makes TextCell and SymbolCell skip the cell.
int WidthAt(const DGLegendColumn& column, int row) {
  return row >= 0 && row < static_cast<int>(column.m_widths.size()) ? column.m_widths[static_cast<size_t>(row)] : 0;
}

void FillAndFrame(Graphics& g, const Rect& r, const Paint* fill, const LineFormat* border) {
  const RectF box(float(r.X), float(r.Y), float(r.Width), float(r.Height));
  if (fill) {
    // A pure translation to the box's corner. Background needs none, as its box starts at the
    // origin.
    Gdiplus::Matrix placed(1, 0, 0, 1, box.X, box.Y);
    if (const auto brush = fill->GetBrush(box.Width, box.Height, &placed)) g.FillRectangle(brush.get(), box);
  }
  if (border)
    if (const auto pen = border->GetPen(box.Width, box.Height, nullptr, 1.0f)) g.DrawRectangle(pen.get(), box);
}

// Draws the legend's cells; one instance per drawing.
class LegendPainter {
 public:
  LegendPainter(Graphics& g, const DGLegend& legend, const DGChart& chart)
      : m_g(g),
        m_legend(legend),
        m_chart(chart),
        m_columns(legend.GetColumns()),
        m_font(MakeGdiFont(legend.m_font)),
        m_brush(Gdiplus::Color(legend.m_font.color)),
        m_w(legend.m_area.Width),
        m_h(legend.m_area.Height),
        m_h0(m_columns[0] ? m_columns[0]->m_height : 0),
        m_rows(std::max(0, m_columns.m_rows)) {
    m_trimmed.SetTrimming(Gdiplus::StringTrimmingEllipsisWord);
    const int solo = chart.GetSoloSeries();
    m_solo = solo >= 0 ? chart.GetSeriesCollection()[solo] : nullptr;
  }

  // Works in the legend's own coordinates, after DrawLegend has moved the origin.
  void Background() const {
    const Paint& fill = m_legend.m_fill;
    const RectF box(0, 0, float(m_w), float(m_h));
    if (fill.GetType() != Paint::ePaintNone) {
      Gdiplus::GraphicsPath outline;
      outline.AddRectangle(box);
      // A path gradient is built from the outline itself, the other fills from the width and
      // height alone.
      const bool alongPath = fill.IsGradient() && fill.GetGradientType() == Paint::eGradientPath;
      const auto brush =
          alongPath ? fill.GetPathBrush(&outline, nullptr) : fill.GetBrush(box.Width, box.Height, nullptr);
      if (brush) m_g.FillPath(brush.get(), &outline);
    }
    if (m_legend.m_border.m_paint.GetType() != Paint::ePaintNone)
      if (const auto pen = m_legend.m_border.GetPen(box.Width, box.Height, nullptr, 1.0f))
        m_g.DrawRectangle(pen.get(), box);
  }

  void ColumnStyle() {
    const int items = m_legend.GetLegendItems();
    // Centring starts above 4 but the header at 4, so an average column alone has a header and
    // texts that are not centred.
    if (items > 4) {
      m_plain.SetAlignment(Gdiplus::StringAlignmentCenter);
      m_trimmed.SetAlignment(Gdiplus::StringAlignmentCenter);
    }
    bool header = items >= 4;
    int y = 5;
    for (int r = 0; r < m_rows;) {
      // A row must end at least 5 above the bottom. With m_h0 = 16 and a height of 82, a row at y
      // = 61 ends at 77 and still fits. The first one that does not is replaced by the dots and
      // ends the drawing.
      if (y + m_h0 > m_h - 5) {
        Overflow(Rect(8, y - 2, m_w - 12, m_h - (y - 2)), true);
        return;
      }
      if (header) {
        int x = 8;
        for (const auto& column : m_columns.Items())
          if (column) TextCell(x, y, WidthAt(*column, r), column->m_height, column->m_name);
        Gdiplus::Pen rule(Gdiplus::Color(kLegendRuleGrey), 1);
        m_g.DrawLine(&rule, 8, y + m_h0 + 1, m_w - 8, y + m_h0 + 1);
        y += m_h0 + 4;
        header = false;
        // Goes round again without advancing r, so that row 0 is tested for room below the header
        // before it is drawn. With no rows the loop never runs and no header appears.
        continue;
      }
      int x = 8;
      RowCells(x, y, r);
      y += m_h0 + 2;
      ++r;
    }
  }

  void RowStyle() {
    // The layout makes the legend 10 higher than a cell, so this happens only when the height was
    // limited or set otherwise.
    if (m_h < m_h0 + 9) {
      Overflow(Rect(0, 0, m_w - 12, m_h), true);
      return;
    }
    int x = 8;
    for (int r = 0; r < m_rows; ++r) {
      if (!RowFits(x, r)) {
        // The dots go into the strip below the cells, since the cells already drawn occupy the
        // line itself.
        Overflow(Rect(6, m_h0 + 5, m_w - 12, m_h - (m_h0 + 5)), false);
        return;
      }
      RowCells(x, 5, r);
      x += 6;
    }
  }

 private:
  // A row fits whole, or its first column past the edge is a text that
  // still shows at least seven characters.
  bool RowFits(int x, int r) const {
    int right = x;
    for (const auto& column : m_columns.Items())
      if (column) right += WidthAt(*column, r) + 4;
    // Takes off 2 of the gap of 4 counted after the last cell. A legend at its full measured width
    // meets this limit exactly in its last row.
    if (right - 2 <= m_w - 6) return true;
    int left = x;
    for (const auto& column : m_columns.Items()) {
      if (!column) continue;
      const int edge = left + WidthAt(*column, r) + 4;
      if (edge > m_w - 6) {
        // A symbol is not worth cutting, so a row whose symbol crosses the edge is refused.
        if (column->m_type != eLegendTextColumn) return false;
        const std::wstring& text = Content(*column, r);
        int fitted = 0;
        // Asks how many characters fit between the cell's left and the edge. A text of six
        // characters or fewer can't pass here, so it has to fit whole.
        m_g.MeasureString(text.c_str(), static_cast<int>(text.size()), &m_font,
                          RectF(0, 0, float(m_w - 6 - left), float(m_h)), nullptr, nullptr, &fitted);
        return fitted >= 7;
      }
      left = edge;
    }
    return true;
  }

  static const std::wstring& Content(const DGLegendColumn& column, int r) {
    // The function returns a reference, so the empty text for a missing row must outlive the call.
    static const std::wstring none;
    return r < static_cast<int>(column.m_contents.size()) ? column.m_contents[static_cast<size_t>(r)] : none;
  }

  // x is passed by reference and each drawn cell moves it on, so RowStyle finds the start of its
  // next row in it.
  void RowCells(int& x, int y, int r) const {
    for (const auto& column : m_columns.Items()) {
      if (!column) continue;
      if (column->m_type == eLegendColorColumn)
        SymbolCell(x, y, WidthAt(*column, r), column->m_height, r);
      else
        TextCell(x, y, WidthAt(*column, r), column->m_height, Content(*column, r));
    }
  }

  // The cell's width after cutting at the right edge; 0 when less than 6 is left.
  int ClippedWidth(int x, int width) const {
    if (x + width <= m_w - 6) return width;
    // With m_w = 100 the edge is 94: a cell of 30 at x = 80 is cut to 14, and one at x = 90 has
    // only 4 left and is dropped.
    const int left = m_w - 6 - x;
    return left < 6 ? 0 : left;
  }

  void TextCell(int& x, int y, int width, int height, const std::wstring& text) const {
    const int shown = ClippedWidth(x, width);
    if (shown == 0) return;
    const RectF box{float(x), float(y), float(shown), float(height)};
    m_g.DrawString(text.c_str(), static_cast<int>(text.size()), &m_font, box, shown < width ? &m_trimmed : &m_plain,
                   &m_brush);
    // Moves by the full width, not the shown one. After a cut, x therefore lies past the edge and
    // the rest of the row is dropped.
    x += width + 4;
  }

  void SymbolCell(int& x, int y, int width, int height, int r) const {
    const int shown = ClippedWidth(x, width);
    if (shown == 0) return;
    Symbol(x, y, shown, height, r);
    x += width + 4;
  }

  void Symbol(int x, int y, int width, int height, int r) const {
    const Rect symbol = SymbolRect(x, y, width, height);
    if (m_solo) {
      const DGDataPoint* point = m_solo->GetPoints()[r];
      if (point)
        FillAndFrame(m_g, symbol, series_formats::Fill(*point, *m_solo), series_formats::Border(*point, *m_solo));
      return;
    }
    const DGSeries* series = m_chart.GetSeriesCollection()[r];
    // Point charts get no symbol, though their cell still takes its room.
    if (!series || series->m_seriesType == eChartPoint) return;
    const int type = series->m_seriesType;
    // Relies on the line kinds standing together in Chart_Type; a kind placed between these two
    // would be drawn as a line. The line runs through the middle of the cell with the series'
    // border pen.
    if (type >= eChartLine && type <= eChartStackLinePer) {
      if (const auto pen = series->m_border.GetPen(float(width), 1, nullptr, 1.0f))
        m_g.DrawLine(pen.get(), symbol.X, y + height / 2, symbol.X + symbol.Width, y + height / 2);
      return;
    }
    // Null stands for no paint, so FillAndFrame skips that part.
    FillAndFrame(m_g, symbol, series->m_fill.GetType() != Paint::ePaintNone ? &series->m_fill : nullptr,
                 series->m_border.m_paint.GetType() != Paint::ePaintNone ? &series->m_border : nullptr);
  }

  // ". . ." in bold, placed low in the rectangle; `tight` ones only when
  // the legend is at least two dots high.
  void Overflow(const Rect& r, bool tight) const {
    SimpleFont boldFont = m_legend.m_font;
    boldFont.style |= Gdiplus::FontStyleBold;
    const Gdiplus::Font bold = MakeGdiFont(boldFont);
    const float dot = chart_text::Measure(m_g, L".", bold).Width;
    if (tight && 2 * dot > m_h) return;
    const float height = chart_text::Measure(m_g, L". . .", bold).Height;
    Gdiplus::StringFormat format;
    format.SetAlignment(Gdiplus::StringAlignmentCenter);
    // The box ends (r.Height - dot) / 2 above the rectangle's bottom, because the dots sit low in
    // their line of text. For a rectangle from 100 to 120, a dot of 4 and a text height of 16, the
    // box runs from 96 to 112.
    const RectF box(float(r.X), r.Y + r.Height - (r.Height - dot) / 2 - height, float(r.Width), height);
    m_g.DrawString(L". . .", 5, &bold, box, &format, &m_brush);
  }

  Graphics& m_g;
  const DGLegend& m_legend;
  const DGChart& m_chart;
  // Members are initialised in the order of declaration, and m_h0 and m_rows read m_columns, so it
  // must stay above them.
  const DGLegendColumnCollection& m_columns;
  Gdiplus::Font m_font;
  Gdiplus::SolidBrush m_brush;
  Gdiplus::StringFormat m_plain;
  Gdiplus::StringFormat m_trimmed;
  const DGSeries* m_solo = nullptr;
  int m_w, m_h, m_h0, m_rows;
};

}  // namespace

void DGLegend::DrawLegend(Graphics& g) {
  // An empty column list has to be turned away here, as the painter reads the first column at
  // once. Style 2 draws nothing.
  if (!m_chart || m_columns.IsEmpty() || !m_enable || m_style == 2) return;
  const Gdiplus::GraphicsState state = g.Save();
  g.TranslateTransform(float(m_area.X), float(m_area.Y));
  LegendPainter painter(g, *this, *m_chart);
  painter.Background();
  if (m_style == 0)
    painter.RowStyle();
  else
    painter.ColumnStyle();
  g.Restore(state);
}

int DGLegend::IsOnLegendItem(Gdiplus::PointF point) const {
  if (!m_chart || !m_enable) return -2;
  const int px = static_cast<int>(point.X), py = static_cast<int>(point.Y);
  const Rect& a = m_area;
  if (!(std::isfinite(point.X) && std::isfinite(point.Y)) || px < a.X || px >= a.X + a.Width || py < a.Y ||
      py >= a.Y + a.Height)
    return -2;
  const DGLegendColumn* first = m_columns[0];
  // Only a colour column in first place is tested, because the symbol positions below start at the
  // legend's left margin.
  if (!first || first->m_type != eLegendColorColumn) return -1;
  const int h0 = first->m_height;
  const bool header = m_style == 1 && GetLegendItems() >= 4;
  int left = a.X + 8;
  for (int r = 0; r < static_cast<int>(first->m_widths.size()); ++r) {
    int top = a.Y + 5;
    if (m_style == 1) {
      // The same steps as in ColumnStyle: row 2 with h0 = 16 and a header starts at 5 + 36 + 20 =
      // 61. Rows that would be hidden behind the dots end the search.
      top += r * (h0 + 2) + (header ? h0 + 4 : 0);
      if (top + h0 > a.Y + a.Height - 5) break;
    }
    const int width = WidthAt(*first, r);
    // The same cut as ClippedWidth, in chart coordinates.
    const int shown = left + width <= a.X + a.Width - 6 ? width : a.X + a.Width - 6 - left;
    if (shown >= 6 && SymbolRect(left, top, shown, h0).Contains(px, py)) return r;
    if (m_style == 0) {
      // In row style the next symbol lies beyond all cells of this row, so each column's width and
      // gap are added, then the 6 between rows.
      for (const auto& column : m_columns.Items())
        if (column) left += WidthAt(*column, r) + 4;
      left += 6;
    }
  }
  return -1;
}
