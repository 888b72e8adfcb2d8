// An axis drawn after its layout: interval bands and grid lines across the
// plot, then the axis line, tick marks and labels beside it. Offsets are
// distances above the minimum; steps of zero or less, or ranges that are
// not positive, draw nothing (DGAxis::StepCount bounds every walk).
#include <cmath>
#include <memory>
#include <string>

#include "model/chart/ChartText.h"
#include "model/chart/DGChart.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/drawing/Pen.h"
#include "platform/gdiplus/drawing/SolidBrush.h"
#include "platform/gdiplus/text/Font.h"
#include "platform/gdiplus/text/StringFormat.h"

using Gdiplus::Graphics;
using Gdiplus::PointF;
using Gdiplus::Rect;
using Gdiplus::RectF;

namespace {

// Only the exact unset marker selects the automatic step. A zero or negative interval passes
// through and is turned away later by the callers' step checks.
double Step(double interval, double automatic) { return interval == ChartValue::kUnset ? automatic : interval; }

// Where an offset lies along the axis, in whole pixels of the plot.
class AxisRun {
 public:
  // Keeps a reference to the axis, which must outlive the run, but a copy of the plot rectangle.
  AxisRun(const DGAxis& axis, const Rect& plot) : m_axis(axis), m_plot(plot) {
    m_range = axis.m_maxValue - axis.m_minValue;
  }
  bool Usable() const { return m_range > 0 && std::isfinite(m_range); }
  double Range() const { return m_range; }
  // Divides by the range, so call it only when Usable() holds. With the plot at 50, 400 wide, and
  // a range of 100, offset 25 lands at 50 + 4 * 25 = 150, or at 50 + 4 * 75 = 350 when the axis is
  // reversed.
  float At(double offset) const {
    if (m_axis.IsHorizontal()) {
      const double s = m_plot.Width / m_range;
      return m_plot.X + float(std::round(s * (m_axis.m_reversed ? m_range - offset : offset)));
    }
    // Pixels grow downwards while values grow upwards, so here the axis that is not reversed is
    // the one that needs the flip: with the plot at 20, 200 high, and a range of 100, offset 25
    // lands at 20 + 2 * 75 = 170.
    const double s = m_plot.Height / m_range;
    return m_plot.Y + float(std::round(s * (m_axis.m_reversed ? offset : m_range - offset)));
  }
  // Calls draw(offset) for first, first + step, ... up to the range; a
  // step that is not positive draws nothing.
  template <class Draw>
  void Walk(double step, double first, Draw draw) const {
    // The tests are written as negations so that a not-a-number step or start fails them too.
    if (!Usable() || !(step > 0 && std::isfinite(step)) || !(first <= m_range)) return;
    const int steps = DGAxis::StepCount(first, m_range, step);
    // One call more than there are steps: range 100 and step 20 give six marks, 0 to 100, while a
    // start at 10 gives 10, 30, 50, 70 and 90. A count of 0 still draws the first mark. Each
    // offset is multiplied out instead of added up, so rounding errors do not pile up along the
    // axis.
    for (int k = 0; k <= steps; ++k) draw(first + k * step);
  }

 private:
  const DGAxis& m_axis;
  Rect m_plot;
  double m_range = 0;
};

void DrawLines(Graphics& g, const DGAxis& axis, const Rect& plot, const DGAxisGrid& grid, double step) {
  const AxisRun run(axis, plot);
  const bool horizontal = axis.IsHorizontal();
  // The pen is made for the box of a single line. A horizontal axis has vertical grid lines, hence
  // 1 wide and as high as the plot.
  const std::unique_ptr<Gdiplus::Pen> pen = grid.GetLine().GetPen(
      horizontal ? 1.0f : float(plot.Width), horizontal ? float(plot.Height) : 1.0f, nullptr, 1.0f);
  if (!pen) return;
  run.Walk(step, 0, [&](double offset) {
    const float p = run.At(offset);
    if (horizontal)
      g.DrawLine(pen.get(), p, float(plot.Y), p, float(plot.Y + plot.Height));
    else
      g.DrawLine(pen.get(), float(plot.X), p, float(plot.X + plot.Width), p);
  });
}

}  // namespace

// AxisPainter::LineLevel works out the same level for the drawing; a change to one belongs in the
// other, and likewise for GetAxisXPos.
float DGAxis::GetAxisYPos() const { return float(m_rect.Y + (GetAxisDirection() ? m_rect.Height : 0)); }

float DGAxis::GetAxisXPos() const { return float(m_rect.X + (GetAxisDirection() ? m_rect.Width : 0)); }

void DGAxis::DrawInterlaced(Graphics& g, const Rect& plot) const {
  if (!m_enable || m_hide || !m_interlaced) return;
  const AxisRun run(*this, plot);
  const double step = Step(m_majorGrid.GetInterval(), m_interval);
  // A range shorter than one step has no whole interval to fill.
  if (!run.Usable() || !(step > 0) || run.Range() < step) return;
  Gdiplus::SolidBrush brush{Gdiplus::Color(m_interColor)};
  const int steps = StepCount(0, run.Range(), step);
  // Fills every second whole interval, beginning at the minimum: range 100 and step 20 fill 0 to
  // 20, 40 to 60 and 80 to 100. A rest shorter than a step at the maximum end stays unfilled.
  for (int k = 0; k + 1 <= steps; k += 2) {
    // Both edges go through At, as the grid lines do, so bands and lines round to the same pixels.
    // Depending on the axis direction b can lie before a, hence the minimum and the absolute
    // length below.
    const float a = run.At(k * step), b = run.At((k + 1) * step);
    if (IsHorizontal())
      g.FillRectangle(&brush, RectF(std::min(a, b), float(plot.Y), std::fabs(b - a), float(plot.Height)));
    else
      g.FillRectangle(&brush, RectF(float(plot.X), std::min(a, b), float(plot.Width), std::fabs(b - a)));
  }
}

void DGAxis::DrawGrid(Graphics& g, const Rect& plot) const {
  if (!m_enable || m_hide) return;
  // Minor lines go first, so that a major line covers the minor one at the same offset.
  if (m_minorGrid.GetEnable())
    DrawLines(g, *this, plot, m_minorGrid, Step(m_minorGrid.GetInterval(), m_interval * 0.5));
  if (m_majorGrid.GetEnable()) DrawLines(g, *this, plot, m_majorGrid, Step(m_majorGrid.GetInterval(), m_interval));
}

namespace {

// The axis line, the ticks and the labels of one axis, in its band.
class AxisPainter {
 public:
  // Holds references to the graphics, the axis and the item, so a painter must not outlive the
  // call that makes it. The item is the chart, whose size scales the tick marks.
  AxisPainter(Graphics& g, const DGAxis& axis, const Rect& plot, const DGItem& item)
      : m_g(g), m_axis(axis), m_plot(plot), m_run(axis, plot), m_item(item) {}

  void Line() const {
    const Rect& r = m_axis.m_rect;
    const bool horizontal = m_axis.IsHorizontal();
    const std::unique_ptr<Gdiplus::Pen> pen =
        m_axis.m_line.GetPen(horizontal ? float(r.Width) : 1.0f, horizontal ? 1.0f : float(r.Height), nullptr, 1.0f);
    if (!pen) return;
    PointF from, to;
    if (horizontal) {
      const float y = LineLevel();
      from = PointF(float(r.X), y);
      to = PointF(float(r.X + r.Width), y);
    } else {
      const float x = LineLevel();
      // A vertical axis has its minimum at the bottom, so the line starts there.
      from = PointF(x, float(m_plot.Y + m_plot.Height));
      to = PointF(x, float(m_plot.Y));
    }
    // The line runs from the minimum end to the maximum end, where an end arrow belongs.
    if (m_axis.m_reversed) std::swap(from, to);
    m_g.DrawLine(pen.get(), from, to);
  }

  void Ticks(const DGAxisTickMark& ticks, double step) const {
    if (!ticks.GetEnable() || ticks.GetTickType() == eTickNone) return;
    const std::unique_ptr<Gdiplus::Pen> pen = ticks.GetLine().GetPenNoMarker(0, 0, nullptr);
    if (!pen) return;
    const float t = float(ticks.GetTickSize(TickScale()));
    // Half the length, rounded to the nearest whole number with halves going up. For a crossing
    // tick of length 5 this is 3, so on an axis below the plot it runs from 3 outside the line to
    // 2 inside, 5 in all.
    const float half = std::trunc(t * 0.5f + 0.5f);
    // Outward, away from the plot: up or left for an axis above or left of it.
    const float out = m_axis.GetAxisDirection() ? -1.0f : 1.0f;
    float from = 0, to = 0;
    switch (ticks.GetTickType()) {
      case eTickInside:
        to = -t * out;
        break;
      case eTickOutside:
        to = t * out;
        break;
      default:  // cross: t - half of it towards the plot
        from = half * out;
        to = (half - t) * out;
        break;
    }
    const float level = LineLevel();
    // Ticks start at the minimum even when the labels are moved by half an interval, so they mark
    // the borders between categories.
    m_run.Walk(step, 0, [&](double offset) {
      const float p = m_run.At(offset);
      if (m_axis.IsHorizontal())
        m_g.DrawLine(pen.get(), p, level + from, p, level + to);
      else
        m_g.DrawLine(pen.get(), level + from, p, level + to, p);
    });
  }

  void Labels() const {
    if (m_axis.m_hideLabel) return;
    const Gdiplus::Font font = MakeGdiFont(m_axis.m_labelFont);
    Gdiplus::SolidBrush brush{Gdiplus::Color(m_axis.m_labelFont.color)};
    if (m_axis.IsHorizontal())
      HorizontalLabels(font, brush);
    else
      VerticalLabels(font, brush);
  }

 private:
  // The axis line's coordinate across the axis: the band's far edge when
  // the axis stands left of or above the plot, else its near edge.
  float LineLevel() const {
    const Rect& r = m_axis.m_rect;
    if (m_axis.IsHorizontal()) return float(r.Y + (m_axis.GetAxisDirection() ? r.Height : 0));
    return float(r.X + (m_axis.GetAxisDirection() ? r.Width : 0));
  }
  // The chart's extent in the direction the ticks point: its height for a horizontal axis, its
  // width for a vertical one.
  float TickScale() const { return m_axis.IsHorizontal() ? m_item.GetHeight() : m_item.GetWidth(); }

  // Offsets of the value labels: half an interval in when categories sit
  // between the ticks.
  double FirstLabelOffset() const {
    // With an interval of 20 the first label stands at 10, midway between the ticks at 0 and 20.
    return m_axis.IsSeriesAxis() && m_axis.m_dataPosition == 1 ? m_axis.m_interval * 0.5 : 0;
  }

  void DrawText(const std::wstring& text, const Gdiplus::Font& font, const RectF& box,
                const Gdiplus::StringFormat& format, const Gdiplus::Brush& brush) const {
    m_g.DrawString(text.c_str(), static_cast<int>(text.size()), &font, box, &format, &brush);
  }

  // Relies on the band, the label width and the label height, so CalcAxisSize must have run
  // before. Without stored labels the texts are made from the values step by step; otherwise the
  // stored ones are used.
  void VerticalLabels(const Gdiplus::Font& font, const Gdiplus::Brush& brush) const {
    const Rect& r = m_axis.m_rect;
    const bool left = m_axis.GetAxisDirection();
    Gdiplus::StringFormat format;
    if (m_axis.m_labelFont.angle == 90)
      format.SetAlignment(Gdiplus::StringAlignmentCenter);
    else
      format.SetAlignment(left ? Gdiplus::StringAlignmentFar : Gdiplus::StringAlignmentNear);
    // The label column lies at the band's outer edge, away from the plot. For a right-hand band at
    // 500, 60 wide, with labels 35 wide, it starts at 525.
    const float x0 = float(left ? r.X : r.X + r.Width - m_axis.m_labelWidth);
    const float w = float(m_axis.m_labelWidth), h = float(m_axis.m_labelHeight);
    const auto at = [&](double offset) { return RectF(x0, m_run.At(offset) - h * 0.5f, w, h); };
    if (m_axis.m_labels.IsEmpty()) {
      m_run.Walk(m_axis.m_interval, FirstLabelOffset(),
                 [&](double o) { DrawText(m_axis.ValueLabelText(m_axis.m_minValue + o), font, at(o), format, brush); });
      return;
    }
    if (m_axis.m_labelFont.angle != 0) return;
    // A stored label's ends are offsets above the minimum, and its text is centred between them:
    // 20 to 40 gives 30. Walk is not involved here, so Usable() has to be asked before At divides
    // by the range.
    for (const auto& label : m_axis.m_labels.Items())
      if (label && m_run.Usable()) DrawText(label->m_text, font, at((label->m_from + label->m_to) / 2), format, brush);
  }

  void HorizontalLabels(const Gdiplus::Font& font, const Gdiplus::Brush& brush) const {
    const Rect& r = m_axis.m_rect;
    const bool above = m_axis.GetAxisDirection();
    const float tick = float(m_axis.m_majorTick.GetTickSize(m_item.GetHeight()));
    const float w = float(m_axis.m_labelWidth), h = float(m_axis.m_labelHeight);
    // Leaves one and a half major tick lengths between the axis line and the labels. With ticks of
    // 4, a band at 300 below the plot puts the labels at 306; above the plot, a band ending at 330
    // with labels 14 high puts them at 310, ending at 324.
    const float y0 = above ? r.Y + r.Height - tick * 1.5f - h : r.Y + tick * 1.5f;
    Gdiplus::StringFormat format;
    format.SetAlignment(Gdiplus::StringAlignmentCenter);
    format.SetLineAlignment(above ? Gdiplus::StringAlignmentFar : Gdiplus::StringAlignmentNear);
    if (m_axis.m_labels.IsEmpty()) {
      m_run.Walk(m_axis.m_interval, FirstLabelOffset(), [&](double o) {
        DrawText(m_axis.ValueLabelText(m_axis.m_minValue + o), font, RectF(m_run.At(o) - w * 0.5f, y0, w, h), format,
                 brush);
      });
      return;
    }
    if (!m_run.Usable()) return;
    const int angle = m_axis.m_labelFont.angle;
    if (angle == 0) {
      // The second row of staggered labels uses the same box, aligned to its opposite edge.
      Gdiplus::StringFormat other;
      other.SetAlignment(Gdiplus::StringAlignmentCenter);
      other.SetLineAlignment(above ? Gdiplus::StringAlignmentNear : Gdiplus::StringAlignmentFar);
      int index = 0;
      for (const auto& label : m_axis.m_labels.Items()) {
        if (!label) continue;
        const float p = m_run.At((label->m_from + label->m_to) / 2);
        // The index moves on only while staggering is on, and null labels are skipped before it,
        // so the rows alternate over the labels really drawn.
        const bool odd = m_axis.m_staggered && index++ % 2 == 1;
        DrawText(label->m_text, font, RectF(p - w * 0.5f, y0, w, h), odd ? other : format, brush);
      }
      return;
    }
    Gdiplus::StringFormat turned;
    turned.SetAlignment(Gdiplus::StringAlignmentNear);
    turned.SetLineAlignment(Gdiplus::StringAlignmentCenter);
    // Positive angles turn clockwise in GDI+, so the text below the plot leads downwards; above
    // the plot the sign is changed to lead it upwards, away from the plot as well.
    const float rotation = float(above ? -angle : angle);
    for (const auto& label : m_axis.m_labels.Items()) {
      if (!label) continue;
      const float p = m_run.At((label->m_from + label->m_to) / 2);
      // The turning point is on the label row's edge nearest the plot. The box starts at that
      // point and is centred on it in height, so the beginning of the text stays at its mark
      // whatever the angle.
      const PointF anchor(p, above ? y0 + h : y0);
      const RectF box(p, above ? y0 + h * 0.5f : y0 - h * 0.5f, w, h);
      // The state is saved and restored for each label, since otherwise the rotations would add up
      // from one label to the next.
      const Gdiplus::GraphicsState state = m_g.Save();
      Gdiplus::Matrix turn;
      turn.RotateAt(rotation, anchor);
      m_g.MultiplyTransform(&turn);
      DrawText(label->m_text, font, box, turned, brush);
      m_g.Restore(state);
    }
  }

  Graphics& m_g;
  const DGAxis& m_axis;
  Rect m_plot;
  AxisRun m_run;
  const DGItem& m_item;
};

}  // namespace

void DGAxis::DrawAxis(Graphics& g, const Rect& plot) const {
  // The chart is needed for its size, which the tick lengths and the labels' distance depend on;
  // an axis without a plot area or chart draws nothing.
  if (!m_enable || m_hide || !m_chartArea || !m_chartArea->GetChart()) return;
  const AxisPainter painter(g, *this, plot, *m_chartArea->GetChart());
  painter.Line();
  // Minor ticks come before major ones, so a major tick ends up on top where both share an offset.
  painter.Ticks(m_minorTick, Step(m_minorTick.GetInterval(), m_interval * 0.5));
  painter.Ticks(m_majorTick, Step(m_majorTick.GetInterval(), m_interval));
  painter.Labels();
}
