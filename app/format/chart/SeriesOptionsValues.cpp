/*
 * Turns the picked series of a chart into slider rows and style lists, and turns slider releases
 * and list choices back into changes of that series or point. Read picks a layout by chart type;
 * each fills the rows in its own order, so a row number means nothing without the type. Release
 * repeats the same type and row pairs in its switch, and the style choosers add back the offsets
 * the layouts subtract, so the two sides have to change together. Changes pass through Write,
 * which files the undo step first and lays the chart out last.
 */
#include "app/format/chart/SeriesOptionsValues.h"

#include <algorithm>
#include <cmath>
#include <cwctype>

#include "app/format/chart/ChartPageChange.h"
#include "model/chart/DGChart.h"
#include "model/core/TextIds.h"
#include "model/render/format/ColorChannel.h"

namespace SeriesOptions {

namespace {

// A model value as a slider value: scaled by 100 and rounded, or unscaled
// and truncated; a value that is not finite shows as 0.
int Scaled(float value) {
  // Rounding matters because fractions are stored as floats: 0.29f times 100 is 28.999999, which
  // truncation would show as 28.
  const double scaled = ColorChannel::RoundHalfAway(static_cast<double>(value) * 100);
  // The clamp comes before the cast, since converting a double beyond the int range is undefined;
  // NaN would pass through the clamp, so it is caught first.
  return std::isfinite(scaled) ? static_cast<int>(std::clamp(scaled, -1e6, 1e6)) : 0;
}
// For values kept in their own unit, such as degrees; 7.9 shows as 7.
int Unscaled(float value) {
  return std::isfinite(value) ? static_cast<int>(std::clamp(static_cast<double>(value), -1e6, 1e6)) : 0;
}

// The value is clamped into the range, so a stored gap size of 6 shows as 500, not 600. Release
// compares with this clamped value, so letting go at 500 then leaves the stored 6 alone.
Row MakeRow(unsigned caption, unsigned left, unsigned right, int minimum, int maximum, int value, bool percent) {
  Row row;
  row.shown = true;
  row.caption = caption;
  row.left = left;
  row.right = right;
  row.minimum = minimum;
  row.maximum = maximum;
  row.value = std::clamp(value, minimum, maximum);
  row.percent = percent;
  return row;
}

// The selection is clamped to a real entry, 0 for an empty list. The size has to be read before
// the entries are moved away.
StyleList MakeList(std::vector<unsigned> entries, int selection) {
  StyleList list;
  list.enabled = true;
  list.selection = std::clamp(selection, 0, std::max(0, static_cast<int>(entries.size()) - 1));
  list.entries = std::move(entries);
  return list;
}

// The drawing style the page compares with: the picked point's own, else
// the series'.
int ShownStyle(const DGChart& chart, const DGSeries& series) {
  const DGDataPoint* point = chart.GetSeledDataPoint();
  if (point && point->GetDrawingStyle() != eDrawInherit) return point->GetDrawingStyle();
  return series.GetDrawingStyle();
}

// Reads from the same place WriteOffset writes to: the picked point if there is one, else the
// series.
float OffsetOf(const DGChart& chart, const DGSeries& series) {
  const DGDataPoint* point = chart.GetSeledDataPoint();
  return point ? point->GetOffset() : series.GetOffset();
}

// List entries start at style 1, so entry 0 is style 1 and ChooseStyle adds the 1 back. The style
// list is filled for flat columns alone.
void ColumnLayout(Layout& layout, const DGSeries& series, int style) {
  layout.rows[0] = MakeRow(8668, 8672, 8675, -100, 100, Scaled(series.GetOverlap()), true);
  layout.rows[1] = MakeRow(8678, 8705, 8707, 0, 500, Scaled(series.GetGapSize()), true);
  if (series.GetDrawingStyle3D() == eDraw3DFlat)
    layout.styles = MakeList({4299, 4302, 4303, 4304, 4305}, style - 1);
  else
    layout.styles3D.enabled = true;
}

// Style 6 is entry 0, matching the eDrawCircular that ChooseStyle adds, so style 7 selects entry
// 1. A lower style falls back to entry 0.
void CircleStyles(Layout& layout, int style) { layout.styles = MakeList({4299, 4300, 4301}, std::max(0, style - 6)); }

// These two styles keep the edge row visible but disabled.
bool EdgeRowOff(int style) { return style == eDrawCircular || style == eDrawPlain; }

// The last row has two meanings: the edge as a percentage when flat, the pie depth unscaled
// otherwise. Release makes the same choice from the same 3-D style, so both have to agree.
void DoughnutLayout(Layout& layout, const DGChart& chart, const DGSeries& series, int style) {
  const bool flat = series.GetDrawingStyle3D() == eDraw3DFlat;
  // Angles are held in degrees, so they go through Unscaled here and are written back without the
  // division by 100.
  layout.rows[0] = MakeRow(8649, 8652, 8654, 0, 360, Unscaled(series.GetStartAngle()), false);
  layout.rows[1] = MakeRow(8656, TextIds::Chart::kOffsetLeft, TextIds::Chart::kOffsetRight, 0, 200,
                           Scaled(OffsetOf(chart, series)), true);
  layout.rows[2] =
      MakeRow(8662, TextIds::Chart::kLeft, TextIds::Chart::kRight, 10, 90, Scaled(series.GetInnerRate()), true);
  layout.rows[3] =
      flat
          ? MakeRow(8711, TextIds::Chart::kLeft, TextIds::Chart::kRight, 0, 100, Scaled(series.GetEdge()), true)
          : MakeRow(8713, TextIds::Chart::kLeft, TextIds::Chart::kRight, 5, 100, Unscaled(series.GetPieDepth()), false);
  // A 3-D doughnut stops here: its style list stays disabled, and its depth row stays enabled
  // whatever the drawing style.
  if (!flat) return;
  CircleStyles(layout, style);
  layout.rows[3].enabled = !EdgeRowOff(style);
}

// Has no inner-rate row, so the edge or depth row is row 2 here where a doughnut has it in row 3.
void PieLayout(Layout& layout, const DGChart& chart, const DGSeries& series, int style) {
  const bool flat = series.GetDrawingStyle3D() == eDraw3DFlat;
  layout.rows[0] = MakeRow(8649, 8652, 8654, 0, 360, Unscaled(series.GetStartAngle()), false);
  layout.rows[1] = MakeRow(8702, TextIds::Chart::kOffsetLeft, TextIds::Chart::kOffsetRight, 0, 200,
                           Scaled(OffsetOf(chart, series)), true);
  layout.rows[2] =
      flat
          ? MakeRow(8711, TextIds::Chart::kLeft, TextIds::Chart::kRight, 0, 100, Scaled(series.GetEdge()), true)
          : MakeRow(8709, TextIds::Chart::kLeft, TextIds::Chart::kRight, 5, 100, Unscaled(series.GetPieDepth()), false);
  if (!flat) return;
  CircleStyles(layout, style);
  layout.rows[2].enabled = !EdgeRowOff(style);
}

// The offset is row 0 here, not row 1 as for a pie or doughnut. It is still scaled by 100 but
// shown without a percent sign, so 0.5 reads as 50.
void MultiPieLayout(Layout& layout, const DGChart& chart, const DGSeries& series, int style) {
  layout.rows[0] = MakeRow(8702, TextIds::Chart::kOffsetLeft, TextIds::Chart::kOffsetRight, 0, 200,
                           Scaled(OffsetOf(chart, series)), false);
  layout.rows[1] =
      MakeRow(8715, TextIds::Chart::kLeft, TextIds::Chart::kRight, 0, 300, Scaled(series.GetPlotDist()), true);
  layout.rows[2] =
      MakeRow(8717, TextIds::Chart::kLeft, TextIds::Chart::kRight, 10, 200, Scaled(series.GetRate()), true);
  layout.rows[3] = MakeRow(8711, TextIds::Chart::kLeft, TextIds::Chart::kRight, 0, 100, Scaled(series.GetEdge()), true);
  CircleStyles(layout, style);
  layout.rows[3].enabled = !EdgeRowOff(style);
  layout.groupShown = true;
  // Any split mode other than 0 shows as entry 1.
  layout.splitKind = series.m_splitMode == 0 ? 0 : 1;
  const DGDataPoint* point = chart.GetSeledDataPoint();
  // Group 1 is entry 0 and any other group is entry 1; with no picked point the entry is 0.
  layout.plot = point && point->m_pieGroup != 1 ? 1 : 0;
  layout.splitPercent = std::clamp(Scaled(series.GetBasis()), 0, 100);
}

void FunnelLayout(Layout& layout, const DGSeries& series, int style) {
  const bool flat = series.GetDrawingStyle3D() == eDraw3DFlat;
  layout.rows[0] =
      MakeRow(8686, TextIds::Chart::kLeft, TextIds::Chart::kRight, 0, 50, Scaled(series.GetNeckWidth()), true);
  layout.rows[1] =
      MakeRow(8688, TextIds::Chart::kLeft, TextIds::Chart::kRight, 0, 50, Scaled(series.GetNeckHeight()), true);
  // The neck rows stay visible but disabled in this style; Release likewise takes neck sizes for
  // eDrawFunnel alone.
  if (style == eDrawFunnelProfile) layout.rows[0].enabled = layout.rows[1].enabled = false;
  layout.styles = MakeList({4309, 4310}, std::max(0, style - eDrawFunnel));
  // A flat funnel has just the two neck rows and its style list; gap depth, rotation and the 3-D
  // list follow for solid ones.
  if (flat) return;
  layout.rows[2] =
      MakeRow(8703, TextIds::Chart::kLeft, TextIds::Chart::kRight, 0, 50, Scaled(series.GetGapDepth()), true);
  layout.rows[3] = MakeRow(8719, 8682, 8684, -10, 10, Unscaled(series.GetRotationAngle()), false);
  layout.styles3D = MakeList({4448, 4449}, series.GetDrawingStyle3D() - eDraw3DCone);
}

// A flat pyramid leaves the layout empty, yet Read still returns it, so the caller gets a layout
// with no rows shown rather than none.
void PyramidLayout(Layout& layout, const DGSeries& series) {
  if (series.GetDrawingStyle3D() == eDraw3DFlat) return;
  layout.rows[0] =
      MakeRow(8703, TextIds::Chart::kLeft, TextIds::Chart::kRight, 0, 50, Scaled(series.GetGapDepth()), true);
  layout.rows[1] = MakeRow(8719, 8682, 8684, -10, 10, Unscaled(series.GetRotationAngle()), false);
  layout.styles3D = MakeList({4448, 4449}, series.GetDrawingStyle3D() - eDraw3DCone);
}

bool Flat(const DGSeries& series) { return series.GetDrawingStyle3D() == eDraw3DFlat; }

// Files the step and makes the change; the chart laid out again.
template <class Change>
bool Write(DGChart& chart, Change change) {
  // The step is filed while the chart still holds its old values, and the layout runs once the new
  // ones are in. Nothing here checks for a change, so callers have to return before this point
  // when there is none.
  ChartPageChange::FileSeriesStep(chart, ChartPageChange::kSeriesStepName);
  change();
  ChartPageChange::Relayout(chart);
  return true;
}

// The offset of the picked point, or of every point of the series.
bool WriteOffset(DGChart& chart, DGSeries& series, float value) {
  // The value is a fraction, 0.5 for a slider at 50.
  DGDataPoint* point = chart.GetSeledDataPoint();
  return Write(chart, [&] {
    if (point)
      point->SetOffset(value);
    else
      series.SetOffset(value);
  });
}

}  // namespace

// The range test for area to stacked line types relies on the order of the chart type enum: a type
// inserted between those two would get the line style list.
std::optional<Layout> Read(const DGChart& chart) {
  const DGSeries* series = chart.GetSeledSeries();
  if (!series) return std::nullopt;
  const int type = series->GetSeriesType();
  const int style = ShownStyle(chart, *series);
  Layout layout;
  if (ChartKinds::IsColumnOrBar(type))
    ColumnLayout(layout, *series, style);
  else if (type >= eChartArea && type <= eChartStackLinePer)
    layout.styles = MakeList({4306, 4307, 4308}, std::max(0, style - eDrawPolyline));
  else if (type == eChartDoughnut)
    DoughnutLayout(layout, chart, *series, style);
  else if (type == eChartPie)
    PieLayout(layout, chart, *series, style);
  else if (type == eChartMultiPie)
    MultiPieLayout(layout, chart, *series, style);
  else if (type == eChartFunnel)
    FunnelLayout(layout, *series, style);
  else if (type == eChartPyramid)
    PyramidLayout(layout, *series);
  else
    return std::nullopt;
  return layout;
}

// A value of -30 gives "-30%" in a percentage row and "-30" in any other.
std::wstring ValueText(const Row& row) { return std::to_wstring(row.value) + (row.percent ? L"%" : L""); }

int Position(const Row& row, int position) { return std::clamp(position, row.minimum, row.maximum); }

// Works out the layout afresh to clamp the position, then lets type and row choose the setter. A
// row that the layout does not show skips the clamp and is turned down by the switch, which
// returns false without filing a step.
bool Release(DGChart& chart, int row, int position) {
  DGSeries* series = chart.GetSeledSeries();
  if (!series) return false;
  const std::optional<Layout> layout = Read(chart);
  // The position is held within the row's range whatever the slider says.
  if (layout && row >= 0 && row < kRows && layout->rows[row].shown) {
    // For a column's gap row, 9999 becomes 500 and is later written as 5.
    position = Position(layout->rows[row], position);
    // A release where the slider already stood files no empty step.
    if (position == layout->rows[row].value) return false;
  }
  const int type = series->GetSeriesType();
  // The two forms of the position undo Scaled and Unscaled: v for fractions, p for degrees and
  // depths. Using the wrong one would write a value 100 times off.
  const float v = static_cast<float>(position) / 100;
  const float p = static_cast<float>(position);
  const bool flat = Flat(*series);
  const bool funnelStyle = series->GetDrawingStyle() == eDrawFunnel;
  // Each case follows the row order of the layout functions above; moving a row there without
  // moving it here would write a different setting than the caption says.
  switch (row) {
    case 0:
      if (ChartKinds::IsColumnOrBar(type)) return Write(chart, [&] { series->SetOverlap(v); });
      if (type == eChartDoughnut || type == eChartPie) return Write(chart, [&] { series->SetStartAngle(p); });
      if (type == eChartMultiDoughnut || type == eChartMultiPie) return WriteOffset(chart, *series, v);
      if (type == eChartFunnel && funnelStyle) return Write(chart, [&] { series->SetNeckWidth(v); });
      if (type == eChartPyramid && !flat) return Write(chart, [&] { series->SetGapDepth(v); });
      return false;
    case 1:
      if (ChartKinds::IsColumnOrBar(type)) return Write(chart, [&] { series->SetGapSize(v); });
      if (type == eChartDoughnut || type == eChartPie) return WriteOffset(chart, *series, v);
      if (type == eChartMultiDoughnut || type == eChartMultiPie) return Write(chart, [&] { series->SetPlotDist(v); });
      if (type == eChartFunnel && funnelStyle) return Write(chart, [&] { series->SetNeckHeight(v); });
      if (type == eChartPyramid && !flat) return Write(chart, [&] { series->SetRotationAngle(p); });
      return false;
    case 2:
      if (type == eChartPie) return Write(chart, [&] { flat ? series->SetEdge(v) : series->SetPieDepth(p); });
      if (type == eChartDoughnut) return Write(chart, [&] { series->SetInnerRate(v); });
      if (type == eChartMultiPie) return Write(chart, [&] { series->SetRate(v); });
      if (type == eChartFunnel && !flat) return Write(chart, [&] { series->SetGapDepth(v); });
      return false;
    case 3:
      if (type == eChartDoughnut) return Write(chart, [&] { flat ? series->SetEdge(v) : series->SetPieDepth(p); });
      if (type == eChartMultiPie) return Write(chart, [&] { series->SetEdge(v); });
      if (type == eChartFunnel && !flat) return Write(chart, [&] { series->SetRotationAngle(p); });
      return false;
    default:
      return false;
  }
}

// Turns a list entry back into a style by adding the first style of the type's list. Each upper
// bound is the last index of that list, so 4 for the five column styles; anything unmatched leaves
// -1 and is refused.
bool ChooseStyle(DGChart& chart, int entry) {
  DGSeries* series = chart.GetSeledSeries();
  if (!series || entry < 0) return false;
  const int type = series->GetSeriesType();
  const int shown = ShownStyle(chart, *series);
  int style = -1;
  if (ChartKinds::IsColumnOrBar(type) && Flat(*series) && entry <= 4)
    style = entry + 1;
  else if (type >= eChartArea && type <= eChartStackLinePer && entry <= 2)
    style = entry + eDrawPolyline;
  else if (ChartKinds::IsCircular(type) && Flat(*series) && entry <= 2)
    style = entry + eDrawCircular;
  else if (type == eChartFunnel && entry <= 1)
    style = entry + eDrawFunnel;
  // The comparison is with the style the page shows, so a picked point with its own style is
  // judged by that one.
  if (style < 0 || style == shown) return false;
  // Bars and columns style the picked point alone; the other kinds style
  // the whole series.
  DGDataPoint* point = ChartKinds::IsColumnOrBar(type) ? chart.GetSeledDataPoint() : nullptr;
  return Write(chart, [&] {
    if (point)
      point->SetDrawingStyle(static_cast<Drawing_Style>(style));
    else
      series->SetDrawingStyle(static_cast<Drawing_Style>(style));
  });
}

// Column entries 0 to 3 become styles 1 to 4; funnel and pyramid entries count from eDraw3DCone.
// The result goes to the series even when a point is picked.
bool Choose3DStyle(DGChart& chart, int entry) {
  DGSeries* series = chart.GetSeledSeries();
  if (!series || entry < 0) return false;
  const int type = series->GetSeriesType();
  int style = -1;
  if (ChartKinds::IsColumnOrBar(type) && entry <= 3)
    style = entry + 1;
  else if ((type == eChartFunnel || type == eChartPyramid) && entry <= 1)
    style = entry + eDraw3DCone;
  if (style < 0 || style == series->GetDrawingStyle3D()) return false;
  return Write(chart, [&] { series->SetDrawingStyle3D(static_cast<Drawing_Style_3D>(style)); });
}

bool ChooseSplitKind(DGChart& chart, int entry) {
  DGSeries* series = chart.GetSeledSeries();
  if (!series || series->GetSeriesType() != eChartMultiPie || entry < 0 || entry > 1) return false;
  // Entry and stored mode share the numbers 0 and 1, so no conversion is needed.
  if (series->m_splitMode == entry) return false;
  return Write(chart, [&] { series->m_splitMode = entry; });
}

bool ChoosePlot(DGChart& chart, int entry) {
  DGDataPoint* point = chart.GetSeledDataPoint();
  if (!point || entry < 0 || entry > 1) return false;
  // Groups count from 1: entry 0 stores 1 and entry 1 stores 2, the reverse of what MultiPieLayout
  // reads.
  const int plot = entry + 1;
  if (point->m_pieGroup == plot) return false;
  return Write(chart, [&] { point->m_pieGroup = plot; });
}

bool StepSplit(DGChart& chart, const std::wstring& text, int step) {
  DGSeries* series = chart.GetSeledSeries();
  if (!series || series->GetSeriesType() != eChartMultiPie) return false;
  // Reading stops once the number passes 1000, so a long run of digits cannot overflow; such a
  // number is out of range anyway unless the step is a large negative one.
  long long digits = 0;
  for (size_t i = 0; i < text.size() && std::iswdigit(text[i]) && digits <= 1000; ++i)
    digits = digits * 10 + (text[i] - L'0');
  const long long percent = digits + step;
  // A result outside the range is refused, not clamped: "35%" with step 1 writes 0.36, while "100"
  // with step 1 or "%" with step -1 writes nothing.
  if (percent < 0 || percent > 100) return false;
  return Write(chart, [&] { series->SetBasis(static_cast<float>(percent) / 100); });
}

}  // namespace SeriesOptions
