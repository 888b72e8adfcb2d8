// The chart item: construction and copies, the set-up of a new chart, its
// placement, hit test and change messages, chart-wide settings and the
// sub-selection.
#include "model/chart/DGChart.h"

#include <cmath>
#include <utility>

#include "model/core/DGMessageType.h"

namespace {

// An upper limit: InitChart cuts the radius down for a frame with a side shorter than 40.
constexpr float kCornerRadius = 20;
// Message flag bit that the chart's layout ignores.
constexpr int kNoLayoutPass = 0x2;

// TestDefault walks these tables with the literal bounds 3 and 4, so a new row or value needs
// those loops changed too.
struct SampleSeries {
  const wchar_t* name;
  double values[4];
};

constexpr SampleSeries kSampleSeries[] = {
    {L"Series1", {123.1234, 30, 20, 35}},
    {L"Series2", {65, 70, 50, 75}},
    {L"Series3", {50, 55, 40, 70}},
};
constexpr uint32_t kSeries1PointColors[] = {0xFF408BEF, 0xFFFBB340, 0xFF046391, 0xFFDF3F09};
constexpr uint32_t kOtherPointColors[] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFF00FF};
constexpr const wchar_t* kSampleCategories[] = {L"North", L"South", L"East", L"West"};
// The secondary horizontal axis's labels, each over one unit from its start.
constexpr std::pair<const wchar_t*, double> kSampleTopLabels[] = {
    {L"No", 0.5}, {L"South", 1.5}, {L"East XX", 2.5}, {L"Wes", 3.5}};

Paint SolidPaint(uint32_t argb) {
  Paint paint;
  paint.SetSolidColorForce(DGColor(Gdiplus::Color(argb)));
  return paint;
}

}  // namespace

DGChart::DGChart() : DGChart(eObjChart) {}

DGChart::DGChart(DGObject_Type type) : DGShape(type), m_series(this) { LinkParts(); }

// The body runs before the members are destroyed, so the series go while the plot area still
// exists; left to member order, the plot area would go first.
DGChart::~DGChart() {
  m_doneMarks.clear();
  m_series.Clear();
}

// Assign needs this again after copying, because the plot area's Assign sets its chart to null and
// CalcChartArea does nothing without one.
void DGChart::LinkParts() {
  m_legend.SetChart(this);
  m_chartArea.SetChart(this);
}

void DGChart::Assign(const DGObject& other, int flags) {
  const DGChart* source = other.ObjToChart();
  // Tested before the base call, so a source that is no chart leaves even the shape part
  // untouched.
  if (!source || source == this) return;
  DGShape::Assign(other, flags);
  m_legend.Assign(source->m_legend);
  m_series.Assign(source->m_series);
  m_chartArea.Assign(source->m_chartArea);
  // The selection is a kind with indices, not pointers, so it can be copied as plain numbers and
  // refers to the copied series.
  m_soloSeries = source->m_soloSeries;
  m_subItemType = source->m_subItemType;
  m_selSeries = source->m_selSeries;
  m_selPoint = source->m_selPoint;
  LinkParts();
}

// The caller owns the new chart. Assign does all the copying, so a new member that copies must
// carry has to be added there.
DGObject* DGChart::Clone(int flags) {
  auto* copy = new DGChart;
  copy->Assign(*this, flags);
  return copy;
}

void DGChart::InitChart(float x, float y, float w, float h) {
  // The flag stays on while the segments are added; an early return before FinishBuilding would
  // leave the chart frozen.
  AddSelFlag(kSelFrozen, false);
  // A chart stands on whole units (its translation is rounded). The frame
  // is built where the chart will stand: built half a unit away, its points
  // would be taken relative to the moved box, one edge snapping onto it and
  // the other points keeping the offset in values the file's six digits do
  // not hold, so the frame read back would differ from the one shown.
  x = std::round(x);
  // Only the position is rounded, w and h keep their fractions. Halves go away from zero: 10.5
  // becomes 11 and -10.5 becomes -11.
  y = std::round(y);
  // At most half the shorter side, so opposite corners never overlap: a frame 30 wide and 100 high
  // gets 15, and its top edge shrinks to a point.
  const float r = std::fmin(kCornerRadius, std::fmin(w * 0.5f, h * 0.5f));
  // The distance from a curve's end to its control point that makes a cubic Bezier follow a
  // quarter circle, about 0.5523 of the radius: 11.05 for a radius of 20.
  const float k = r * 4 * (std::sqrt(2.0f) - 1) / 3;
  using Gdiplus::PointF;
  DGPathSegList* section = GetFirstSegList();
  section->MoveTo(PointF(x + r, y), true);
  section->LineTo(PointF(x + w - r, y), true);
  section->CurveTo(PointF(x + w - r + k, y), PointF(x + w, y + r - k), PointF(x + w, y + r), true);
  section->LineTo(PointF(x + w, y + h - r), true);
  section->CurveTo(PointF(x + w, y + h - r + k), PointF(x + w - r + k, y + h), PointF(x + w - r, y + h), true);
  section->LineTo(PointF(x + r, y + h), true);
  section->CurveTo(PointF(x + r - k, y + h), PointF(x, y + h - r + k), PointF(x, y + h - r), true);
  section->LineTo(PointF(x, y + r), true);
  section->CurveTo(PointF(x, y + r - k), PointF(x + r - k, y), PointF(x + r, y), true);
  // The last curve has already come back to the starting point, so closing adds no further edge.
  section->SetGeometryClosed(true);
  section->SetGeometryNoFill(false);
  PlaceInRect(Gdiplus::RectF(x, y, w, h));

  const DGColor stops[2] = {DGColor(Gdiplus::Color(0xFFC4D4EA)), DGColor(Gdiplus::Color(0xFFFDFDFD))};
  const float offsets[2] = {0, 1};
  m_format.m_fill.SetGradient(Paint::eGradientLinear, stops, offsets, 2, 90, 0, false);
  m_format.m_line.m_paint.SetSolidColorForce(DGColor(Gdiplus::Color(0xFF808080)));
  m_format.m_line.m_weight = 1;
  m_format.m_effect.SetMode(Shadow::kOuter);
  m_format.m_effect.SetOffset(3, 3);
  m_format.m_effect.SetColor(DGColor(Gdiplus::Color(0x66000000)));
  m_format.m_effect.SetBlur(5);

  // The segments were given in page coordinates; the builder's end makes
  // them relative to the box and lifts the set-up freeze.
  FinishBuilding(true, false);
}

void DGChart::TestDefault() {
  for (const SampleSeries& sample : kSampleSeries) {
    auto series = std::make_unique<DGSeries>(sample.name, eChartColumn);
    // Points sit at x = 1 to 4, so the second point of the first series is (2, 30).
    for (int i = 0; i < 4; ++i) series->GetPoints().AddXY(i + 1, sample.values[i]);
    m_series.Add(std::move(series));
  }
  // From here on series are addressed by fixed index, which holds only if the collection was empty
  // on entry.
  m_series[1]->SetFillStyle(SolidPaint(0xFFFF0000));
  m_series[2]->SetFillStyle(SolidPaint(0xFF008000));
  for (int s = 0; s < 3; ++s) {
    DGSeries& series = *m_series[s];
    for (int i = 0; i < 4; ++i)
      series.GetPoints()[i]->m_fill = SolidPaint(s == 0 ? kSeries1PointColors[i] : kOtherPointColors[i]);
  }
  m_series[0]->SetDrawingStyle(static_cast<Drawing_Style>(5));
  m_series[0]->SetLabelStyle(eLabelInsideRim);
  m_series[1]->SetDrawingStyle(static_cast<Drawing_Style>(4));
  m_series[1]->SetLabelStyle(eLabelOutside);
  m_series[2]->SetDrawingStyle(static_cast<Drawing_Style>(2));

  DGAxis& values = m_chartArea.m_axisY;
  values.m_title = L"Sample Numbers";
  values.m_titleFont.size = 18;
  m_legend.m_style = 0;
  m_legend.m_docking = 2;
  m_legend.m_alignment = 0;
  m_legend.m_fill = SolidPaint(0x80EBEBEB);
  DGAxis& categories = m_chartArea.m_axisX;
  SetSampleCategories(categories);
  categories.m_dataPosition = 1;
  values.m_minorGrid.SetEnable(true);
  values.m_minorGrid.SetInterval(10);
  values.m_minorTick.SetEnable(true);
  // Half the minor grid's interval, so two tick steps fit into one grid step.
  values.m_minorTick.SetInterval(5);
  values.m_dataPosition = 1;
  DGAxis& top = m_chartArea.m_axisX2;
  top.m_enable = true;
  // Each range is centred on a sample point's x: the second label runs from 1.5 to 2.5, around 2.
  for (const auto& [name, from] : kSampleTopLabels) top.m_labels.Add(name, from, from + 1);
  top.m_maxValue = 6;
  top.m_minValue = 0;
  top.m_interval = 1;
  top.m_majorGrid.SetEnable(false);
  DGAxis& right = m_chartArea.m_axisY2;
  right.m_enable = true;
  right.m_maxValue = 120;
  right.m_minValue = 0;
  right.m_interval = 20;
  right.m_majorGrid.SetEnable(false);
  // Has to come last: the lines above write fields directly, and the layout is worked out from
  // them.
  CalcChartsParams();
}

void DGChart::SetSampleCategories(DGAxis& axis) {
  for (const wchar_t* name : kSampleCategories) axis.m_labels.Add(name, 0, 0);
}

void DGChart::OnPostBuild(const rapidxml::xml_node<>* element, unsigned flags) {
  DGShape::OnPostBuild(element, flags);
  CalcChartsParams();
}

// The rounding adjusts the transform the base call has just set, so it must follow it. InitChart
// rounds its position to match.
void DGChart::UpdateTransform() {
  DGShape::UpdateTransform();
  RoundPinTranslation();
}

// The point is a by-value copy, so ToLocal does not disturb the caller's. The comparisons are
// strict: with a width of 200, 0 and 200 miss, and a chart of zero width or height is never hit.
bool DGChart::IsPtOnObj(Gdiplus::PointF point, bool ignoreSelectLock) {
  if (!MayBeHitAt(point, ignoreSelectLock)) return false;
  ToLocal(point);
  return point.X > 0 && point.X < GetWidth() && point.Y > 0 && point.Y < GetHeight();
}

// With the bit set the shape's own handling is skipped too, not just the layout. Otherwise the
// shape reacts first, so the layout sees its new size.
void DGChart::ProcessEvents(DGMessage_Type msg, int flags) {
  if (flags & kNoLayoutPass) return;
  DGShape::ProcessEvents(msg, flags);
  if (msg == eMsgSize || msg == eMsgSameSize) CalcChartsParams();
}

// Changes the field alone; a caller that needs new geometry must run CalcChartsParams afterwards.
void DGChart::SetDrawingStyle(Drawing_Style style) {
  for (const auto& series : m_series.Items())
    if (series) series->m_drawingStyle = style;
}

void DGChart::SetLabelStyle(Label_Style style) {
  for (const auto& series : m_series.Items())
    if (series) series->SetLabelStyle(style);
}

// Each axis flips its own flag, so two axes that differ before the call still differ after it, and
// a second call restores both.
void DGChart::SetXReverse() {
  m_chartArea.m_axisX.m_reversed = !m_chartArea.m_axisX.m_reversed;
  m_chartArea.m_axisX2.m_reversed = !m_chartArea.m_axisX2.m_reversed;
}

void DGChart::SetYReverse() {
  m_chartArea.m_axisY.m_reversed = !m_chartArea.m_axisY.m_reversed;
  m_chartArea.m_axisY2.m_reversed = !m_chartArea.m_axisY2.m_reversed;
}

// Hidden series count here, unlike in NoAxesChartType; empty slots are passed over in both.
bool DGChart::AllSeriesTypeIs(Chart_Type type) const {
  for (const auto& series : m_series.Items())
    if (series && series->m_seriesType != type) return false;
  return true;
}

// One visible series that needs axes decides the answer; with none visible the result is true.
bool DGChart::NoAxesChartType() const {
  for (const auto& series : m_series.Items())
    if (series && series->m_visible && ChartKinds::NeedsAxes(series->m_seriesType)) return false;
  return true;
}

std::wstring DGChart::GetCategoryName(int /*index*/) const { return L"Temp Category"; }

// Stores the numbers unchecked and lays nothing out; the getters below test the kind when they are
// asked.
void DGChart::SelectSubItem(int kind, int series, int point) {
  m_subItemType = kind;
  m_selSeries = series;
  m_selPoint = point;
}

// Relies on kinds 1 to 4 being the ones that belong to a series; the legend, plot area and axes, 5
// to 10, give null.
DGSeries* DGChart::GetSeledSeries() const {
  if (m_subItemType < kSubSeries || m_subItemType > kSubPointLabel) return nullptr;
  return m_series[m_selSeries];
}

// Kind 3 picks all labels of a series, so it names no single point and gives null, whatever
// m_selPoint holds.
DGDataPoint* DGChart::GetSeledDataPoint() const {
  if (m_subItemType != kSubPoint && m_subItemType != kSubPointLabel) return nullptr;
  if (m_selPoint == -1) return nullptr;
  const DGSeries* series = GetSeledSeries();
  return series ? series->GetDataPointAt(m_selPoint) : nullptr;
}

// Kinds 7 to 10 map to axis types 0 to 3, so kind 8 asks for type 1. The cast is needed because a
// const method would otherwise get the overload that returns a const axis.
DGAxis* DGChart::GetSeledAxis() const {
  if (m_subItemType < kSubAxisFirst || m_subItemType > kSubAxisLast) return nullptr;
  return const_cast<DGChartArea&>(m_chartArea).GetAxis(m_subItemType - kSubAxisFirst);
}
