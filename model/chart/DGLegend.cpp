// The legend's settings, copies, columns by item flags, the texts of its
// rows and its place beside or over the plot.
#include "model/chart/DGLegend.h"

#include <algorithm>
#include <cmath>

#include "model/chart/DGChart.h"
#include "platform/core/Numbers.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/text/Font.h"

namespace {

// Turns item flags into legend columns, fills their texts from the chart, and sizes and docks the
// legend's area. The table of kinds links a flag to a column's name, type and text key, and the
// key stored in a column later decides what it shows. UpdateColumnsContent must run before
// CalcLegendArea, because the layout measures the texts and the row count that it leaves in the
// columns. Drawing and hit-testing then read the widths, heights and area, so the paddings added
// here must agree with the offsets used there.
struct ColumnKind {
  int item;
  const wchar_t* name;
  Legend_Column_Type type;
  const wchar_t* text;
};

// The order here is the order of the columns. The texts are keys that UpdateColumnsContent and
// SeriesValueText compare by value, so a new kind needs a branch there as well.
constexpr ColumnKind kColumnKinds[] = {
    {DGLegend::kItemColor, L"Color", eLegendColorColumn, L""},
    {DGLegend::kItemName, L"Name", eLegendTextColumn, L"LEGENDTEXT"},
    {DGLegend::kItemAverage, L"Avg", eLegendTextColumn, L"AVG"},
    {DGLegend::kItemSum, L"Sum", eLegendTextColumn, L"SUM"},
    {DGLegend::kItemMaximum, L"Max", eLegendTextColumn, L"MAX"},
    {DGLegend::kItemMinimum, L"Min", eLegendTextColumn, L"MIN"},
};

constexpr int kStyleRow = 0;
constexpr int kStyleColumn = 1;

std::wstring TwoDecimals(double value) {
  const std::string text = Platform::FormatFixed(value, 2);
  return std::wstring(text.begin(), text.end());
}

// The text a value column shows for one series.
std::wstring SeriesValueText(const DGSeries& series, const std::wstring& kind) {
  // Any key other than AVG, SUM and MAX ends as the minimum, so the caller checks IsValueColumn
  // first.
  if (kind == L"AVG") return TwoDecimals(series.GetAvrageValue());
  if (kind == L"SUM") return TwoDecimals(series.GetSumValue());
  double low = 0, high = 0;
  series.GetYValueRangle(low, high);
  return TwoDecimals(kind == L"MAX" ? high : low);
}

bool IsValueColumn(const std::wstring& text) {
  return text == L"AVG" || text == L"SUM" || text == L"MAX" || text == L"MIN";
}

int Rounded(double value) { return static_cast<int>(std::round(value)); }

}  // namespace

// The collection takes this legend before any column is added, so that Add can hand the owner on
// to the columns.
DGLegend::DGLegend() : m_columns(this) { SetLegendItems(kItemColor | kItemName); }

DGLegend::DGLegend(const DGLegend& other) : m_columns(this) { Assign(other); }

void DGLegend::Assign(const DGLegend& other) {
  // Without this check a legend assigned to itself would lose its chart in the last step.
  if (&other == this) return;
  m_enable = other.m_enable;
  m_insideChartArea = other.m_insideChartArea;
  m_reversed = other.m_reversed;
  m_autoLayout = other.m_autoLayout;
  m_reserved = other.m_reserved;
  m_style = other.m_style;
  m_docking = other.m_docking;
  m_alignment = other.m_alignment;
  m_area = other.m_area;
  m_maxShare = other.m_maxShare;
  m_fill = other.m_fill;
  m_border = other.m_border;
  m_font = other.m_font;
  m_columns.Assign(other.m_columns);
  m_chart = nullptr;
}

// Compares what a user sets. The area, m_reserved, the chart and the columns' texts and measures
// are left out, so a layout pass does not make two legends differ.
bool DGLegend::SameSettings(const DGLegend& o) const {
  if (m_columns.Count() != o.m_columns.Count()) return false;
  for (int i = 0; i < m_columns.Count(); ++i)
    if (!m_columns[i]->SameContent(*o.m_columns[i])) return false;
  return m_enable == o.m_enable && m_insideChartArea == o.m_insideChartArea && m_reversed == o.m_reversed &&
         m_autoLayout == o.m_autoLayout && m_style == o.m_style && m_docking == o.m_docking &&
         m_alignment == o.m_alignment && m_maxShare == o.m_maxShare && m_fill == o.m_fill && m_border == o.m_border &&
         m_font == o.m_font;
}

void DGLegend::SetLegendItems(int items) {
  m_columns.Clear();
  // Flags above 3 include a value column, which needs the column style: 7 gives colour, name and
  // average and switches the style, while 3 leaves it alone. Going back to fewer items does not
  // restore the row style.
  if (items > 3) m_style = kStyleColumn;
  for (const ColumnKind& kind : kColumnKinds)
    if (items & kind.item) m_columns.Add(std::make_unique<DGLegendColumn>(kind.name, kind.type, kind.text));
}

int DGLegend::GetLegendItems() const {
  int items = 0;
  for (const auto& column : m_columns.Items()) {
    // Colour is the fallback, so a text column with a key outside the table also counts as the
    // colour flag.
    int item = kItemColor;
    for (const ColumnKind& kind : kColumnKinds)
      if (kind.type == eLegendTextColumn && column->m_text == kind.text) item = kind.item;
    items |= item;
  }
  return items;
}

void DGLegend::UpdateColumnsContent() {
  // Leaves the earlier texts and row count in place when there is nothing to fill them from.
  if (!m_chart || m_chart->GetSeriesCollection().IsEmpty() || m_columns.IsEmpty()) return;
  const DGSeriesCollection& all = m_chart->GetSeriesCollection();
  const DGSeries* solo = m_chart->GetSoloSeries() >= 0 ? all[m_chart->GetSoloSeries()] : nullptr;
  // Null points and series count as rows too. They get a placeholder text below, so that row r
  // stays the same index in the chart, in m_contents and in m_widths.
  m_columns.m_rows = solo ? solo->GetPoints().Count() : all.Count();
  for (const auto& column : m_columns.Items()) {
    if (column->m_type != eLegendTextColumn) continue;
    const std::wstring& kind = column->m_text;
    // A text column with any other key keeps the contents it already has.
    if (kind != L"LEGENDTEXT" && !IsValueColumn(kind)) continue;
    column->m_contents.clear();
    // In point mode a value column repeats the series' one figure.
    const std::wstring soloValue = solo && IsValueColumn(kind) ? SeriesValueText(*solo, kind) : std::wstring();
    for (int row = 0; row < m_columns.m_rows; ++row) {
      if (solo) {
        const DGDataPoint* point = solo->GetPoints()[row];
        column->m_contents.push_back(!point ? L"Unknow" : kind == L"LEGENDTEXT" ? point->m_name : soloValue);
      } else {
        const DGSeries* series = all[row];
        column->m_contents.push_back(!series                 ? L"Unknow"
                                     : kind == L"LEGENDTEXT" ? series->m_name
                                                             : SeriesValueText(*series, kind));
      }
    }
  }
}

void DGLegend::CalcLegendArea(Gdiplus::Graphics& g, const Gdiplus::Rect& rect) {
  if (!m_enable) return;
  if (m_columns.IsEmpty()) {
    m_area = Gdiplus::Rect();
    return;
  }
  // With automatic layout off, the area and also the columns' widths and heights stay as they
  // were.
  if (!m_autoLayout) return;
  const Gdiplus::Font font = MakeGdiFont(m_font);
  const auto measure = [&g, &font](const std::wstring& text) {
    Gdiplus::RectF box;
    g.MeasureString(text.c_str(), static_cast<int>(text.size()), &font, Gdiplus::PointF(0, 0), &box);
    return box;
  };
  const int rows = std::max(0, m_columns.m_rows);
  const auto firstWidth = [](const DGLegendColumn& c) { return c.m_widths.empty() ? 0 : c.m_widths.front(); };
  int w = 0, h = 0;
  if (m_style == kStyleColumn) {
    const bool header = GetLegendItems() >= 4;
    float th = 0;
    for (const auto& column : m_columns.Items()) {
      float tw = 0;
      th = 0;
      if (column->m_type != eLegendTextColumn) continue;
      column->m_widths.clear();
      if (header) {
        const Gdiplus::RectF box = measure(column->m_name);
        tw = box.Width;
        th = box.Height;
      }
      for (const std::wstring& text : column->m_contents) {
        const Gdiplus::RectF box = measure(text);
        tw = std::max(tw, box.Width);
        th = std::max(th, box.Height);
      }
      // All rows share the width of the widest text, header included. Adding 1 before the cast
      // keeps a fraction from being cut off: 40.2 becomes 41.
      column->m_widths.assign(static_cast<size_t>(rows), static_cast<int>(tw + 1));
      column->m_height = static_cast<int>(th + 1);
    }
    if (th == 0) th = 10;
    const int rh = static_cast<int>(th + 1);
    // The symbol is twice as wide as high and 0.7 of the cell high, as SymbolRect draws it. For rh
    // = 16, 0.7 * 16 = 11.2 rounds to 11 and the cell is 22 wide.
    int sw = 2 * Rounded(0.7 * rh);
    for (const auto& column : m_columns.Items()) {
      // Symbol columns wait for this second pass because their size follows from the text height
      // found in the first.
      if (column->m_type != eLegendTextColumn) {
        if (header) {
          const float nameWidth = measure(column->m_name).Width;
          if (sw < nameWidth) sw = static_cast<int>(nameWidth + 1);
        }
        column->m_widths.assign(static_cast<size_t>(rows), sw);
        column->m_height = rh;
      }
      w += firstWidth(*column) + 4;
    }
    w += 12;
    const int h0 = m_columns[0]->m_height;
    // The paddings match the steps of ColumnStyle. With h0 = 16 and three rows, a header gives 16
    // + 54 + 12 = 82: the last row starts at 61 and ends at 77, just the 5 units above the bottom
    // that the drawing demands. Without a header the height is 54 + 8 = 62.
    h = header ? h0 + (h0 + 2) * rows + 12 : (h0 + 2) * rows + 8;
  } else if (m_style == kStyleRow) {
    float th = 0;
    for (const auto& column : m_columns.Items()) {
      if (column->m_type != eLegendTextColumn) continue;
      column->m_widths.clear();
      for (const std::wstring& text : column->m_contents) {
        const Gdiplus::RectF box = measure(text);
        th = std::max(th, box.Height);
        // In row style each text keeps its own width, since the rows stand side by side and need
        // not line up.
        column->m_widths.push_back(static_cast<int>(box.Width + 1));
        w += static_cast<int>(box.Width + 1) + 4;
      }
    }
    if (th == 0) th = 10;
    const int rh = static_cast<int>(th + 1);
    h = rh;
    const int sw = 2 * Rounded(0.7 * rh);
    for (const auto& column : m_columns.Items()) {
      if (column->m_type != eLegendTextColumn) {
        column->m_widths.assign(static_cast<size_t>(rows), sw);
        w += (firstWidth(*column) + 4) * rows;
      }
      column->m_height = rh;
    }
    h += 10;
    // Six units follow each row, and 6 more make up the margins, so that the last row just passes
    // the test in RowFits.
    w += 6 * rows + 6;
  }
  const bool sideways = m_docking == 1 || m_docking == 3;
  if (sideways) {
    // Only the extent that takes room from the plot is held to m_maxShare: with 0.4 and a chart
    // 600 wide, a legend at the side gets at most 240. The other extent is limited by the
    // rectangle alone.
    w = std::min(w, static_cast<int>(m_maxShare * rect.Width));
    h = std::min(h, rect.Height);
  } else {
    h = std::min(h, static_cast<int>(m_maxShare * rect.Height));
    w = std::min(w, rect.Width);
  }
  // Offset along the docked side. Centring a legend of 101 in a room of 300 gives 99.5, rounded to
  // 100.
  const auto along = [this](int room, int extent) {
    if (m_alignment == 0) return 0;
    if (m_alignment == 1) return Rounded((room - extent) / 2.0);
    return room - extent;
  };
  int x = 0, y = 0;
  switch (m_docking) {
    case 0:
      x = along(rect.Width, w);
      break;
    case 1:
      y = along(rect.Height, h);
      break;
    case 2:
      x = along(rect.Width, w);
      y = rect.Height - h;
      break;
    // Docking 3 and any value without a case of its own go to the right.
    default:
      x = rect.Width - w;
      y = along(rect.Height, h);
      break;
  }
  m_area = Gdiplus::Rect(x + rect.X, y + rect.Y, w, h);
}
