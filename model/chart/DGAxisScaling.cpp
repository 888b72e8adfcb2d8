// Axis scaling: which series an axis serves, their data range (stacks
// summed per x value), the automatic minimum, maximum and interval, the
// spans of automatic labels, value-to-pixel mapping, the crossing and
// side of the plot, and the room the labels and ticks need.
//
// Steps come from the normalised span d (1 <= d <= 10 times a power of
// ten p): the candidate counts 5d, 2d, d and d/2 give steps 0.2p, 0.5p, p
// and 2p, and the count nearest to the target without passing it wins.
// Spans of zero, which the search cannot normalise, get a unit range
// around their value first; a step of zero leaves the range as the data
// give it and draws no labels.
#include <cmath>
#include <map>

#include "model/chart/DGAxis.h"
#include "model/chart/DGChart.h"
#include "model/document/format/DataFormat.h"
#include "platform/core/Numbers.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/text/Font.h"

namespace {

// Turns the data of an axis' series into a range and a step, and these into labels, pixels and the
// room the axis takes. CalcAxisInterval leads: it gathers the series, folds their values and lets
// the category or value scaling write m_minValue, m_maxValue and m_interval. The mapping and label
// methods read those three fields together with m_rect, so both must be up to date before they are
// called. CalcAxisSize comes after scaling and writes the thickness of the axis back into m_rect.
constexpr int kDefaultCount = 7;
constexpr int kPixelsPerInterval = 30;
constexpr int kMinCount = 3;

bool IsStacked(int type) {
  return type == eChartStackColumn || type == eChartStackBar || type == eChartStackArea || type == eChartStackLine;
}

// Bars lie on their side, so their percent values run along the horizontal axis, while the other
// percent kinds use the vertical one.
bool IsPercentAxisKind(int type, bool horizontal) {
  const bool valuePercent = type == eChartStackColumnPer || type == eChartStackAreaPer || type == eChartStackLinePer;
  return (valuePercent && !horizontal) || (type == eChartStackBarPer && horizontal);
}

bool IsPercentCandidate(int type) {
  return type == eChartStackColumnPer || ChartKinds::IsBar(type) || type == eChartStackAreaPer ||
         type == eChartStackLinePer;
}

// Widens (low, high) to hold (lo, hi); the first fold sets them.
struct RangeFold {
  double& low;
  double& high;
  bool first = true;
  void operator()(double lo, double hi) {
    if (first || lo < low) low = lo;
    if (first || hi > high) high = hi;
    first = false;
  }
};

// A usable step: positive and finite.
bool IsStep(double step) { return step > 0 && std::isfinite(step); }

// Gives the upright box around the turned text: a box of 40 by 10 at 90 degrees measures 10 by 40.
// Whole turns are dropped first, so 360 counts as unturned.
Gdiplus::SizeF MeasuredSize(Gdiplus::Graphics& g, const Gdiplus::Font& font, const std::wstring& text, int angle) {
  Gdiplus::RectF box;
  g.MeasureString(text.c_str(), static_cast<int>(text.size()), &font, Gdiplus::PointF(0, 0), &box);
  if (angle % 360 == 0) return {box.Width, box.Height};
  Gdiplus::Matrix turn;
  turn.Rotate(static_cast<float>(angle % 360));
  Gdiplus::PointF corners[4] = {
      {box.X, box.Y}, {box.GetRight(), box.Y}, {box.GetRight(), box.GetBottom()}, {box.X, box.GetBottom()}};
  turn.TransformPoints(corners, 4);
  float left = corners[0].X, right = left, top = corners[0].Y, bottom = top;
  for (const Gdiplus::PointF& p : corners) {
    left = std::fmin(left, p.X);
    right = std::fmax(right, p.X);
    top = std::fmin(top, p.Y);
    bottom = std::fmax(bottom, p.Y);
  }
  return {right - left, bottom - top};
}

// The largest width and height of the texts at the angle.
Gdiplus::SizeF LargestSize(Gdiplus::Graphics& g, const Gdiplus::Font& font, const std::vector<std::wstring>& texts,
                           int angle) {
  // No texts give 0 by 0, which extentOf in CalcAxisSize turns into 1 by 1.
  Gdiplus::SizeF largest(0, 0);
  for (const std::wstring& text : texts) {
    const Gdiplus::SizeF size = MeasuredSize(g, font, text, angle);
    largest.Width = std::fmax(largest.Width, size.Width);
    largest.Height = std::fmax(largest.Height, size.Height);
  }
  return largest;
}

}  // namespace

// Returns true when the axis serves as a category axis, or when there is no chart, and false once
// it falls back to series that use it for values, even if none do. The vector must come in empty:
// anything already in it would pass for a category match and skip the second search.
bool DGAxis::GetRelativeSeries(std::vector<DGSeries*>& series) const {
  const DGChart* chart = m_chartArea ? m_chartArea->GetChart() : nullptr;
  if (!chart) return true;
  const auto& all = chart->GetSeriesCollection().Items();
  for (const auto& s : all)
    if (s && s->m_visible && s->m_categoryAxis == m_type) series.push_back(s.get());
  if (!series.empty()) return true;
  for (const auto& s : all)
    if (s && s->m_visible && s->m_valueAxis == m_type) series.push_back(s.get());
  return false;
}

bool DGAxis::IsSeriesAxis() const {
  std::vector<DGSeries*> scratch;
  return GetRelativeSeries(scratch);
}

void DGAxis::CalcAxisRange(double& low, double& high) const {
  if (!m_chartArea || !m_chartArea->GetChart()) return;
  // Zeros are the answer for an axis without series. They do not count as data otherwise, since
  // the first fold replaces them: values from 5 to 8 give 5 to 8, not 0 to 8.
  low = 0;
  high = 0;
  std::vector<DGSeries*> related;
  const bool byX = GetRelativeSeries(related);
  std::vector<bool> done(related.size(), false);
  RangeFold fold{low, high};
  for (size_t i = 0; i < related.size(); ++i) {
    // A series already summed into an earlier stack must not be folded again by itself.
    if (done[i]) continue;
    const DGSeries& s = *related[i];
    // On a value axis, all stacked series of one type are summed per x value. Two series with 3
    // and 4 at the same x fold in as 7. On a category axis the x values matter, so stacking plays
    // no part.
    if (IsStacked(s.m_seriesType) && !byX) {
      std::map<double, double> sums;
      for (size_t j = i; j < related.size(); ++j) {
        if (done[j] || related[j]->m_seriesType != s.m_seriesType) continue;
        for (const auto& point : related[j]->GetPoints().Items()) {
          if (!point || point->m_empty) continue;
          const auto [entry, added] = sums.try_emplace(point->m_xValue, point->m_yValue);
          if (!added) entry->second += point->m_yValue;
        }
        done[j] = true;
      }
      // Only the totals are folded, not the base line: stacks of 7 and 9 give 7 to 9, and
      // ScaleValueAxis decides whether the axis starts at 0.
      for (const auto& [x, sum] : sums) fold(sum, sum);
    } else {
      double lo = 0, hi = 0;
      if (byX)
        s.GetXValueRangle(lo, hi);
      else
        s.GetYValueRangle(lo, hi);
      fold(lo, hi);
    }
    done[i] = true;
  }
}

double DGAxis::CalcInterval(double span, int count) {
  // Keeps the loops below finite: an infinite span would never leave the first one, and a zero
  // span never the second.
  if (!IsStep(span)) return 0;
  double p = 1, d = span;
  while (d > 10) {
    d /= 10;
    p *= 10;
  }
  while (d < 1) {
    d *= 10;
    p /= 10;
  }
  const double counts[4] = {5 * d, 2 * d, d, 0.5 * d};
  const double steps[4] = {0.2 * p, 0.5 * p, p, 2 * p};
  int best = 0;
  double bestDiff = 0;
  for (int k = 0; k < 4; ++k) {
    // A candidate over the target counts as 0 and so loses to one that fits. For a span of 37 and
    // a target of 7, d is 3.7 and p is 10; the candidates 18.5 and 7.4 are too many, 3.7 beats
    // 1.85, and the step is 10.
    const double candidate = counts[k] > count ? 0 : counts[k];
    const double diff = count - candidate;
    if (k == 0 || diff < bestDiff) {
      best = k;
      bestDiff = diff;
    }
  }
  return steps[best];
}

// Works like CalcInterval but prefers whole steps, as suits category positions, and can return 0
// when no step fits the count.
double DGAxis::CalcIntervalX(double span, int count) {
  if (!IsStep(span)) return 0;
  if (span >= 1) {
    double v = 1, d = span;
    // Division stops as soon as the count covers d, so a span no greater than the count keeps v at
    // 1.
    while (d > 10 && count < d) {
      d /= 10;
      v *= 10;
    }
    // Only a d with a fraction may use steps finer than v. A span of 12 with a count of 7 becomes
    // 1.2 with v at 10, and since 5 x 1.2 fits, the step is 2. A span of 6 stays whole and gets a
    // step of 1.
    if (d != std::trunc(d)) {
      if (count >= 5 * d) return 0.2 * v;
      if (count >= 2 * d) return 0.5 * v;
      if (count >= d) return v;
    } else if (count >= d) {
      return v;
    }
    // A span of 8 with a count of 3 ends here with 0, as 3 is not more than 4; ScaleCategoryAxis
    // then keeps the bare data range.
    return count > 0.5 * d ? 2 * v : 0;
  }
  double p = 1, d = span;
  while (d < 1) {
    d *= 10;
    p /= 10;
  }
  // Spans below 1 are always scaled up: 0.4 becomes d = 4 with p = 0.1, where 20 and 8 steps are
  // too many for a count of 7, so the step is 0.1.
  if (count >= 5 * d) return 0.2 * p;
  // The constant 7 here is the default count, whatever count was asked.
  if (2 * d <= kDefaultCount) return 0.5 * p;
  if (d <= kDefaultCount) return p;
  return 2 * p;
}

void DGAxis::CalcAxisInterval() {
  // On these early returns the range and step keep their previous values.
  if (!m_enable || !m_chartArea || !m_chartArea->GetChart()) return;
  std::vector<DGSeries*> related;
  const bool byX = GetRelativeSeries(related);
  if (related.empty()) return;
  for (const DGSeries* s : related) {
    if (!IsPercentCandidate(s->m_seriesType)) continue;
    if (IsPercentAxisKind(s->m_seriesType, IsHorizontal())) {
      // A percent axis runs from 0 to 1 in five steps, whatever the data, the fixed bounds or the
      // interval mode say.
      m_interval = 0.2;
      m_minValue = 0;
      m_maxValue = 1;
      return;
    }
    // The first candidate decides alone. If it has no percent scale on this axis, later series are
    // not asked and the data are scaled as usual.
    break;
  }
  double lo = 0, hi = 0;
  CalcAxisRange(lo, hi);
  // Fixed bounds replace those of the data before scaling, so the step is fitted to the range the
  // axis will show.
  if (!m_autoMin) lo = m_minValue;
  if (!m_autoMax) hi = m_maxValue;
  int n = kDefaultCount;
  // Here the target follows the length of the axis: 300 pixels give 10 steps, and 60 pixels are
  // raised from 2 to 3.
  if (m_intervalMode == 2)
    n = std::max(kMinCount, (IsHorizontal() ? m_rect.Width : m_rect.Height) / kPixelsPerInterval);
  if (byX)
    ScaleCategoryAxis(related, lo, hi, n);
  else
    ScaleValueAxis(lo, hi, n);
}

void DGAxis::ScaleValueAxis(double lo, double hi, int n) {
  // Negated so that a NaN bound enters here too, as every comparison with NaN is false.
  if (!(hi > lo)) {
    // All data equal, or fixed bounds that leave no range: a unit range
    // around the value, on the sides that follow the data.
    if (m_autoMin && m_autoMax) {
      lo -= 0.5;
      hi += 0.5;
    } else if (m_autoMin) {
      lo = hi - 1;
    } else {
      // Serves a fixed minimum, and also two fixed bounds, where the minimum wins: 5 and 5 become
      // 5 to 6.
      hi = lo + 1;
    }
  }
  const int half = (n + 1) / 2;
  double i = 0;
  if (m_autoMin && lo > 0) {
    // A spread of over a fifth of the minimum starts the axis at 0, as with 50 to 80. A narrower
    // one stays near the data so that its differences remain visible.
    if ((hi - lo) / lo > 0.2) {
      lo = 0;
    } else {
      i = CalcInterval(hi - lo, half);
      // Moves the start below the data to fill up the step count. For 100 to 106 with n = 7, half
      // is 4 and the step 2, so lo becomes (50 - 7 + 4) x 2 = 94.
      if (IsStep(i)) lo = (std::trunc(lo / i) - n + half) * i;
    }
  } else if (m_autoMin && hi < 0 && m_autoMax) {
    // The mirror case for negative data. Dividing by a negative hi makes the ratio negative, hence
    // the test against -0.2; here hi is what moves, which is why m_autoMax is needed as well.
    if ((hi - lo) / hi < -0.2) {
      hi = 0;
    } else {
      i = CalcInterval(hi - lo, half);
      if (IsStep(i)) hi = -(std::trunc(-hi / i) - n + half) * i;
    }
  }
  // A step chosen above is kept, as lo or hi was already placed on its multiples. Otherwise it is
  // fitted to the range as it now stands, which may have been extended to 0.
  if (!IsStep(i)) i = CalcInterval(hi - lo, n);
  // A range too narrow or too wide for a finite step keeps a unit step.
  if (!IsStep(i)) i = 1;
  // A fixed major unit holds whatever the data; a range of more steps than
  // an axis draws shows its first label only.
  if (m_intervalMode == kFixedInterval && IsStep(m_interval)) i = m_interval;
  // trunc goes toward zero, so only a positive maximum between steps needs one more: with a step
  // of 20, 83 becomes 100 while -83 becomes -80. The minimum below mirrors this, and a bound
  // already on a step stays put.
  if (m_autoMax) {
    const double t = std::trunc(hi / i) * i;
    hi = t < hi ? t + i : t;
  }
  if (m_autoMin) {
    const double t = std::trunc(lo / i) * i;
    lo = t > lo ? t - i : t;
  }
  m_interval = i;
  m_minValue = lo;
  m_maxValue = hi;
}

void DGAxis::ScaleCategoryAxis(const std::vector<DGSeries*>& related, double lo, double hi, int n) {
  int kind = 0;
  for (const DGSeries* s : related) {
    if (ChartKinds::IsColumnOrBar(s->m_seriesType)) {
      kind = s->m_seriesType;
      break;
    }
  }
  // Columns and bars have width and need free space at both ends, so they force the margins that
  // other kinds get only on request.
  const bool between = kind != 0 || m_margins;
  // Where the first automatic label starts, counted from the axis minimum. With a step of 1, 0.5
  // centres it one step in, -0.5 centres it on the minimum, and 0 lets it fill the first step.
  double offset = 0;
  const double span = hi - lo;
  // All x values are equal, so the range comes from the longest series instead. Four points give 0
  // to 4 for data position 1, 0 to 5 with margins and 1 to 4 without.
  if (span == 0) {
    int count = 0;
    for (const DGSeries* s : related) count = std::max(count, s->GetPoints().Count());
    m_interval = 1;
    if (m_dataPosition == 1) {
      m_minValue = 0;
      m_maxValue = count;
    } else if (between) {
      m_minValue = 0;
      m_maxValue = count + 1;
      offset = 0.5;
    } else {
      // A single point makes both bounds 1; ValueToPixel and GetIntervalLen handle such a zero
      // range themselves.
      m_minValue = 1;
      m_maxValue = count;
      offset = -0.5;
    }
  } else {
    const double i = CalcIntervalX(span, n);
    m_interval = i;
    if (!IsStep(i)) {
      // No step fits the count: the data range itself, and no value labels.
      m_minValue = lo;
      m_maxValue = hi;
    } else {
      // Both bounds are first cut to multiples of the step, then widened by case. For x from 1 to
      // 6 the step is 1, giving 0 to 6 for data position 1, 0 to 7 with margins and 1 to 6
      // without.
      const double tl = std::trunc(lo / i) * i;
      const double th = std::trunc(hi / i) * i;
      if (m_dataPosition == 1) {
        m_minValue = tl - i;
        m_maxValue = th < hi ? th + i : th;
      } else if (between) {
        m_minValue = tl - i;
        m_maxValue = th + i;
        offset = 0.5;
      } else {
        m_minValue = tl < lo ? tl - i : tl;
        m_maxValue = th < hi ? th + i : th;
        offset = -0.5;
      }
    }
  }
  // Has to come last, since the label spans are laid out with the new m_interval.
  AxisAutoLabels(offset);
}

void DGAxis::AxisAutoLabels(double offset) {
  double v = offset;
  for (const auto& label : m_labels.Items()) {
    // Labels with a span of their own are passed over and use up no step, so the automatic ones
    // stay adjacent.
    if (!label || !label->m_autoMode) continue;
    label->m_from = v;
    v += m_interval;
    label->m_to = v;
  }
}

// Pixel rows grow downward, so a vertical axis counts up from its bottom edge. With Y 10, height
// 200 and a range of 0 to 100, the value 25 lands on 160, or on 60 when reversed. Values outside
// the range are not clamped and land outside the rectangle.
float DGAxis::ValueToPixel(double value) const {
  const double range = m_maxValue - m_minValue;
  if (IsHorizontal()) {
    // Avoids dividing by zero: each value falls on the end where the minimum lies.
    if (range == 0) return static_cast<float>(m_reversed ? m_rect.X + m_rect.Width : m_rect.X);
    const double p = (value - m_minValue) * (m_rect.Width / range);
    return static_cast<float>(m_reversed ? m_rect.X + m_rect.Width - p : m_rect.X + p);
  }
  if (range == 0) return static_cast<float>(m_reversed ? m_rect.Y : m_rect.Y + m_rect.Height);
  const double p = (value - m_minValue) * (m_rect.Height / range);
  return static_cast<float>(m_reversed ? m_rect.Y + p : m_rect.Y + m_rect.Height - p);
}

float DGAxis::GetIntervalLen() const {
  const double range = m_maxValue - m_minValue;
  if (range == 0) return 0;
  return static_cast<float>(m_interval * (IsHorizontal() ? m_rect.Width : m_rect.Height) / range);
}

int DGAxis::GetCrossPosition() const {
  // A plain number is used as it is, and the three marker values are replaced. An unset crossing
  // goes to 0 only when 0 lies strictly inside the range: -20 to 40 crosses at 0, but 94 to 106 at
  // 94.
  double v = m_crossing;
  if (m_crossing == ChartValue::kMaximum)
    v = m_maxValue;
  else if (m_crossing == ChartValue::kMinimum)
    v = m_minValue;
  else if (m_crossing == ChartValue::kUnset)
    v = m_minValue < 0 && 0 < m_maxValue ? 0 : m_minValue;
  const double pixel = ValueToPixel(v);
  // A crossing far off the axis (or a damaged range) stays on the page's
  // integers rather than overflowing them.
  constexpr double kLimit = 1e9;
  if (!std::isfinite(pixel)) return IsHorizontal() ? m_rect.X : m_rect.Y + m_rect.Height;
  return static_cast<int>(std::round(std::fmax(-kLimit, std::fmin(kLimit, pixel))));
}

bool DGAxis::GetAxisDirection() const {
  if (!m_chartArea) return m_type == eAxisPrimaryY || m_type == eAxisSecondaryX;
  const auto crossesAtMax = [](const DGAxis* a) { return a && a->m_crossing == ChartValue::kMaximum; };
  const auto reversed = [](const DGAxis* a) { return a && a->m_reversed; };
  switch (m_type) {
    case eAxisPrimaryY: {
      const DGAxis* partner = m_chartArea->GetAxis(eAxisPrimaryX);
      // Reversing the partner axis and crossing at its maximum each flip the answer, so both
      // together cancel out. A missing partner counts as neither.
      return !reversed(partner) != crossesAtMax(partner);
    }
    case eAxisSecondaryY: {
      const DGAxis* partner = m_chartArea->GetAxis(eAxisSecondaryX);
      return !reversed(partner) != crossesAtMax(partner);
    }
    case eAxisSecondaryX: {
      const DGAxis* partner = m_chartArea->GetAxis(eAxisSecondaryY);
      return reversed(partner) != crossesAtMax(partner);
    }
    default: {
      const DGAxis* partner = m_chartArea->GetAxis(eAxisPrimaryY);
      return reversed(partner) != crossesAtMax(partner);
    }
  }
}

int DGAxis::StepCount(double min, double max, double step) {
  if (!IsStep(step) || !(max >= min)) return 0;
  // A hair of tolerance keeps max itself when rounding lands just below it.
  const double steps = std::floor((max - min) / step + 1e-9);
  // Compared as a double before the cast, as a huge quotient would not fit an int. Too many steps
  // give 0, the same as a range shorter than one step, and ValueLabelTexts has to tell the two
  // apart.
  return steps <= kMaxSteps ? static_cast<int>(steps) : 0;
}

std::vector<std::wstring> DGAxis::ValueLabelTexts() const {
  std::vector<std::wstring> texts;
  if (!IsStep(m_interval)) return texts;
  const int steps = StepCount(m_minValue, m_maxValue, m_interval);
  // A range shorter than one step still gets the label of its minimum. With 0 steps over a longer
  // range, StepCount has refused it and there are no labels.
  if (steps == 0 && !(m_maxValue >= m_minValue && m_maxValue - m_minValue < m_interval)) return texts;
  texts.reserve(static_cast<size_t>(steps) + 1);
  // Multiplying from the minimum keeps rounding errors from piling up as repeated addition would.
  // Five steps make six labels, as both ends get one.
  for (int k = 0; k <= steps; ++k) texts.push_back(ValueLabelText(m_minValue + k * m_interval));
  return texts;
}

std::wstring DGAxis::ValueLabelText(double value) const {
  if (!m_labelFormat.empty()) return DataFormat::NumberToString(value, m_labelFormat, m_labelDataType);
  const std::string text = Platform::FormatGeneral(value, 6);
  return std::wstring(text.begin(), text.end());
}

// Measures the labels and sets the thickness of the axis: the height of a horizontal one, the
// width of a vertical one. The other side of m_rect must be set beforehand, because GetIntervalLen
// reads it for the room per label.
int DGAxis::CalcAxisSize(Gdiplus::Graphics& g, const Gdiplus::Rect& /*plot*/) {
  const DGChart* chart = m_chartArea ? m_chartArea->GetChart() : nullptr;
  if (!m_enable || !chart) return 0;
  const Gdiplus::Font font = MakeGdiFont(m_labelFont);
  std::vector<std::wstring> custom;
  for (const auto& label : m_labels.Items())
    if (label) custom.push_back(label->m_text);
  const auto extentOf = [](Gdiplus::SizeF size) {
    // The cast drops the fraction, so 1 is added first to keep text from being cut: 30.2 needs 31.
    return std::pair<int, int>(static_cast<int>(size.Width + 1), static_cast<int>(size.Height + 1));
  };
  if (IsHorizontal()) {
    const float t = GetIntervalLen();
    int band = 0;
    if (custom.empty()) {
      std::tie(m_labelWidth, m_labelHeight) = extentOf(LargestSize(g, font, ValueLabelTexts(), 0));
      band = m_labelHeight;
    } else {
      const Gdiplus::SizeF upright = LargestSize(g, font, custom, 0);
      std::tie(m_labelWidth, m_labelHeight) = extentOf(upright);
      const int w = m_labelWidth, h = m_labelHeight;
      m_staggered = false;
      int angle = 0;
      // Picks the mildest layout that fits the step length t. For labels 40 wide and 12 high:
      // upright from 43, in two staggered rows from 23, at 60 degrees from 15, and at 90 degrees
      // below that.
      if (t < h + 3) {
        angle = 90;
      } else if (t - 3 < w) {
        if (w > 2 * t - 6) {
          angle = 60;
        } else {
          m_staggered = true;
          m_labelHeight = 2 * h;
        }
      }
      // Overwrites any angle the label font had, so on a horizontal axis with custom labels the
      // layout decides it.
      m_labelFont.angle = angle;
      if (angle != 0) {
        const Gdiplus::SizeF turned = LargestSize(g, font, custom, angle);
        band = static_cast<int>(std::fmax(upright.Height, turned.Height) + 1);
      } else {
        band = m_labelHeight;
      }
    }
    // Ticks stand across the axis, so their length is a share of the chart's height here and of
    // its width for a vertical axis.
    const float scale = chart->GetHeight();
    const int ticks = std::max(m_majorTick.GetTickRoom(scale), m_minorTick.GetTickRoom(scale));
    m_rect.Height = ticks + band + 2;
    return m_rect.Height;
  }
  std::tie(m_labelWidth, m_labelHeight) =
      extentOf(LargestSize(g, font, custom.empty() ? ValueLabelTexts() : custom, m_labelFont.angle));
  const float scale = chart->GetWidth();
  // The 0 keeps a negative tick size from narrowing the axis.
  const int ticks = std::max({0, m_majorTick.GetTickRoom(scale), m_minorTick.GetTickRoom(scale)});
  m_rect.Width = m_labelWidth + ticks + 2;
  return m_rect.Width;
}
