// The geometry of the axis kinds: columns and bars side by side, stacked
// or as shares of their category's total, stacked lines and areas, and the
// data labels of all of them. Stacks sum per category x value, compared
// exactly; a 100 % stack whose total is not positive stacks nothing.
#include <cmath>
#include <map>
#include <vector>

#include "model/chart/ColumnSlots.h"
#include "model/chart/DGChart.h"
#include "model/chart/DataLabels.h"
#include "platform/core/Assert.h"

using Gdiplus::RectF;
using Gdiplus::SizeF;

namespace {

// Turns the values of column, bar, line and area series into pixel boxes or positions and places
// their labels. Series of one type are laid out together: FamilyOf collects those not yet done, a
// map keeps the running sum per category while the series are walked in order, and MarkDone closes
// the family. Labels are placed after the point's geometry, which they read from m_rect. The axes
// must be measured and the done marks reset before any of this runs. The numbers 0, 1 and 2 passed
// to CalcColumnFamily are cast to this enum, so its order must not change.
enum class Stacking { kNone, kSum, kShare };

// value / total where the total can carry a share, else 0 (negative
// values take no share).
double ShareOf(double value, double total) {
  // The negated test also turns away a total that is NaN. With a total of 120, a value of 30 gives
  // 0.25 and a value of -30 gives 0.
  if (!(total > 0) || !std::isfinite(total)) return 0;
  const double share = value / total;
  return share > 0 ? share : 0;
}

// Empty points and values that are not numbers count nothing; a point
// whose x is not a number has no category and is left without geometry.
bool HasCategory(const DGDataPoint& point) { return std::isfinite(point.m_xValue); }
double CountedValue(const DGDataPoint& point) {
  return point.m_empty || !std::isfinite(point.m_yValue) ? 0 : point.m_yValue;
}

// Adds up the family's values per category: 3 and 5 at the same x give 8. The HasCategory test
// matters for the map itself, since a NaN key would break the ordering it relies on.
std::map<double, double> TotalsPerX(const std::vector<DGSeries*>& family) {
  std::map<double, double> totals;
  for (const DGSeries* series : family)
    for (const auto& point : series->GetPoints().Items())
      if (point && HasCategory(*point)) totals[point->m_xValue] += CountedValue(*point);
  return totals;
}

// An x without an entry reads as 0, which ShareOf turns into a share of 0.
double TotalAt(const std::map<double, double>& totals, double x) {
  const auto found = totals.find(x);
  return found != totals.end() ? found->second : 0;
}

// The label box of a column (or bar) by style, with `reversed` the value
// axis' reversal; stacks centre every style but 11 and 12.
RectF ColumnLabel(const RectF& r, int style, SizeF label, bool reversed, bool stacked, bool bar) {
  // The default style puts the label beyond the column's end, where a stack may have its next
  // segment, so it is centred instead.
  if (stacked && style != 11 && style != 12) style = 10;
  RectF box(0, 0, label.Width, label.Height);
  if (!bar) {
    box.X = r.X + r.Width / 2 - label.Width / 2;
    // For a column at Y 100 with height 50 and a label 12 high, top is 100 and bottom is 138; the
    // default style gives 88, or 150 when reversed.
    const float top = r.Y, bottom = r.Y + r.Height - label.Height;
    switch (style) {
      case 10:
        box.Y = r.Y + r.Height / 2 - label.Height / 2;
        break;
      case 11:
        box.Y = reversed ? bottom : top;
        break;
      case 12:
        box.Y = reversed ? top : bottom;
        break;
      default:
        box.Y = reversed ? r.Y + r.Height : r.Y - label.Height;
        break;
    }
    return box;
  }
  box.Y = r.Y + r.Height / 2 - label.Height / 2;
  // On an axis that is not reversed, style 12 is the right end of a bar and 11 the left, whereas
  // for columns 11 is the top and 12 the bottom.
  const float left = r.X, right = r.X + r.Width - label.Width;
  switch (style) {
    case 10:
      box.X = r.X + r.Width / 2 - label.Width / 2;
      break;
    case 12:
      box.X = reversed ? left : right;
      break;
    case 11:
      box.X = reversed ? right : left;
      break;
    default:
      box.X = reversed ? r.X - label.Width : r.X + r.Width;
      break;
  }
  return box;
}

// The label box of a point of the line and area kinds, `d` the marker's
// reach when it shows one.
RectF PointLabel(Gdiplus::PointF p, int style, SizeF label, float d) {
  // With the point at (100, 50), a label of 40 by 12 and d of 5, style 2 gives the corner (80, 33)
  // above the point, and the default gives (105, 33) to its upper right. Style 10 sits on the
  // point and ignores d.
  const float lw = label.Width, lh = label.Height;
  switch (style) {
    case 2:
      return RectF(p.X - lw / 2, p.Y - lh - d, lw, lh);
    case 3:
      return RectF(p.X - lw / 2, p.Y + d, lw, lh);
    case 4:
      return RectF(p.X + d, p.Y - lh / 2, lw, lh);
    case 5:
      return RectF(p.X - lw - d, p.Y - lh / 2, lw, lh);
    case 6:
      return RectF(p.X - lw - d, p.Y - lh - d, lw, lh);
    case 8:
      return RectF(p.X - lw - d, p.Y + d, lw, lh);
    case 9:
      return RectF(p.X + d, p.Y + d, lw, lh);
    case 10:
      return RectF(p.X - lw / 2, p.Y - lh / 2, lw, lh);
    default:
      return RectF(p.X + d, p.Y - lh - d, lw, lh);
  }
}

}  // namespace

// Hidden series never join, because ResetDoneMarks marks them done in advance. The result keeps
// the chart's series order, which decides the order of slots, stacks and rings.
std::vector<DGSeries*> DGChart::FamilyOf(const DGSeries& series) const {
  // The marks were reset for this layout pass: one per series.
  QUILLO_ASSERT(m_doneMarks.size() == static_cast<size_t>(m_series.Count()));
  std::vector<DGSeries*> family;
  for (int i = 0; i < m_series.Count(); ++i) {
    DGSeries* other = m_series[i];
    if (other && !m_doneMarks[static_cast<size_t>(i)] && other->m_seriesType == series.m_seriesType)
      family.push_back(other);
  }
  // The layout asks for a family only at its first series not laid out,
  // so the series leads it and no family is empty.
  QUILLO_ASSERT(!family.empty() && family.front() == &series);
  return family;
}

// Keeps CalcSeriesGeometry from laying out the family again when its loop reaches the later
// members.
void DGChart::MarkDone(const std::vector<DGSeries*>& family) {
  for (const DGSeries* series : family) {
    const int index = m_series.GetIndex(series);
    if (index >= 0) m_doneMarks[static_cast<size_t>(index)] = true;
  }
}

void DGChart::CalcColumnFamily(Gdiplus::Graphics& g, DGSeries& first, int stacking, bool bars) {
  const std::vector<DGSeries*> family = FamilyOf(first);
  // Bars swap the roles of the axes: c carries the categories and v the values, so the rest of the
  // method serves both directions.
  const DGAxis& c = bars ? m_chartArea.m_axisY : m_chartArea.m_axisX;
  const DGAxis& v = bars ? m_chartArea.m_axisX : m_chartArea.m_axisY;
  const Gdiplus::Rect& plot = m_chartArea.m_plotRect;

  const double span = c.m_maxValue - c.m_minValue;
  const float length = float(c.IsHorizontal() ? c.m_rect.Width : c.m_rect.Height);
  // Pixels per category interval: a length of 600 over a span of 12 with an interval of 1 gives
  // 50. A span of 0 would divide by zero and gives 0 instead.
  const float interval = span != 0 ? float(length / span * c.m_interval) : 0;
  const ColumnSlots slots(interval, static_cast<int>(family.size()), first.GetGapSize(), first.GetOverlap());
  const bool descending = bars ? !c.m_reversed : c.m_reversed;
  const bool onTicks = c.m_dataPosition == 0;
  // The edge of the category axis' rectangle from which a lone column, or the first segment of a
  // stack, starts.
  const float base = bars ? float(c.m_rect.X + (c.GetAxisDirection() ? c.m_rect.Width : 0))
                          : float(c.m_rect.Y + (c.GetAxisDirection() ? c.m_rect.Height : 0));
  const SizeF layout = bars ? SizeF(plot.Width * 0.34f, interval - 4) : SizeF(interval - 4, float(plot.Height));

  const Stacking stack = static_cast<Stacking>(stacking);
  const std::map<double, double> totals = stack == Stacking::kShare ? TotalsPerX(family) : std::map<double, double>();
  // Lives across the whole series loop, so each later series continues the stack where the earlier
  // ones left it.
  std::map<double, double> sums;
  for (size_t k = 0; k < family.size(); ++k) {
    for (const auto& point : family[k]->GetPoints().Items()) {
      if (!point) continue;
      if (!HasCategory(*point)) {
        // Clears the box an earlier pass may have left.
        point->m_rect = RectF();
        continue;
      }
      double y = CountedValue(*point);
      if (stack == Stacking::kShare) y = ShareOf(y, TotalAt(totals, point->m_xValue));
      float from = base;
      float to = std::round(v.ValueToPixel(y));
      if (stack != Stacking::kNone) {
        // The first value at an x starts at base; later ones start at the sum so far. With 3 and
        // then 5, the second box runs from the pixel of 3 to the pixel of 8. The old sum has to be
        // read before y is added, and since both ends are rounded the same way, neighbouring
        // segments meet without a gap.
        const auto [entry, fresh] = sums.try_emplace(point->m_xValue, y);
        if (!fresh) {
          from = std::round(v.ValueToPixel(entry->second));
          entry->second += y;
          to = std::round(v.ValueToPixel(entry->second));
        }
      }
      const float lead = slots.LeadingEdge(c.ValueToPixel(point->m_xValue), static_cast<int>(k), descending, onTicks);
      // A negative value or a reversed axis can put the end before the start. Ends of 200 and 120
      // give low 120 and extent 80, so the box never gets a negative size.
      const float low = std::min(from, to), extent = std::fabs(to - from);
      point->m_rect = bars ? RectF(low, lead, extent, slots.width) : RectF(lead, low, slots.width, extent);
      if (point->m_labelStyle == eLabelNone) continue;
      // ColumnLabel places upright boxes, so a rotation left over from another layout is dropped
      // before measuring.
      point->m_labelFont.angle = 0;
      point->m_labelRect = ColumnLabel(point->m_rect, point->m_labelStyle, MeasureDataLabel(g, *point, layout),
                                       v.m_reversed, stack != Stacking::kNone, bars);
    }
  }
  // The copies are taken once all boxes of the family are final; CalcChartsParams dropped the old
  // ones beforehand.
  for (DGSeries* series : family) series->KeepHitRects();
  MarkDone(family);
}

void DGChart::CalcColumn(Gdiplus::Graphics& g, DGSeries& series) { CalcColumnFamily(g, series, 0, false); }
void DGChart::CalcStackColumn(Gdiplus::Graphics& g, DGSeries& series) { CalcColumnFamily(g, series, 1, false); }
void DGChart::CalcStackColumnPercent(Gdiplus::Graphics& g, DGSeries& series) { CalcColumnFamily(g, series, 2, false); }
void DGChart::CalcBar(Gdiplus::Graphics& g, DGSeries& series) { CalcColumnFamily(g, series, 0, true); }
void DGChart::CalcStackBar(Gdiplus::Graphics& g, DGSeries& series) { CalcColumnFamily(g, series, 1, true); }
void DGChart::CalcStackBarPercent(Gdiplus::Graphics& g, DGSeries& series) { CalcColumnFamily(g, series, 2, true); }

float DGChart::CategoryPixel(double x) const {
  const DGAxis& c = m_chartArea.m_axisX;
  // Where m_dataPosition is 1, the point moves by half an interval: with an interval of 50 that is
  // 25 pixels back, or 25 forward on a reversed axis.
  const float shift = c.m_dataPosition == 1 ? c.GetIntervalLen() / 2 * (c.m_reversed ? 1 : -1) : 0;
  return std::round(c.ValueToPixel(x) + shift);
}

void DGChart::CalcStackedPoints(Gdiplus::Graphics& g, DGSeries& first, bool shares) {
  const std::vector<DGSeries*> family = FamilyOf(first);
  const DGAxis& v = m_chartArea.m_axisY;
  const std::map<double, double> totals = shares ? TotalsPerX(family) : std::map<double, double>();
  std::map<double, double> sums;
  for (DGSeries* series : family) {
    for (const auto& point : series->GetPoints().Items()) {
      if (!point) continue;
      if (!HasCategory(*point)) {
        point->m_rect = RectF();
        continue;
      }
      // Shares are fractions of 1, so values of 30, 50 and 20 are stacked at 0.3, 0.8 and 1.
      const double y = shares ? ShareOf(CountedValue(*point), TotalAt(totals, point->m_xValue)) : CountedValue(*point);
      const auto [entry, fresh] = sums.try_emplace(point->m_xValue, y);
      if (!fresh) entry->second += y;
      // Just the position is written; the width and height of m_rect are not touched for these
      // kinds.
      point->m_rect.X = CategoryPixel(point->m_xValue);
      point->m_rect.Y = std::round(v.ValueToPixel(entry->second));
    }
    // Has to follow the point loop, as the labels are placed from the positions it has just
    // stored.
    PlacePointLabels(g, *series);
  }
  MarkDone(family);
}

void DGChart::CalcStackLineArea(Gdiplus::Graphics& g, DGSeries& series) { CalcStackedPoints(g, series, false); }
void DGChart::CalcStackLineAreaPercent(Gdiplus::Graphics& g, DGSeries& series) { CalcStackedPoints(g, series, true); }

void DGChart::PlacePointLabels(Gdiplus::Graphics& g, DGSeries& series) {
  const SizeF layout(m_chartArea.m_axisX.GetIntervalLen() - 4, float(m_chartArea.m_plotRect.Height));
  for (const auto& point : series.GetPoints().Items()) {
    if (!point || point->m_labelStyle == eLabelNone) continue;
    point->m_labelFont.angle = 0;
    // A point without a marker has no reach, so its label starts right at the point.
    const float reach = point->m_markerType != 0 ? float(point->m_markerSize) : 0;
    point->m_labelRect =
        PointLabel({point->m_rect.X, point->m_rect.Y}, point->m_labelStyle, MeasureDataLabel(g, *point, layout), reach);
  }
}
