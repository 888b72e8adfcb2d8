// The plot area: its axes, copies, and the placing of the axes' bands and
// the plot rectangle inside the rectangle the chart gives it.
#include "model/chart/DGChartArea.h"

#include <cmath>

#include "model/chart/DGChart.h"

namespace {

// Left and top edges inclusive, right and bottom exclusive.
bool BandHolds(const Gdiplus::Rect& r, int x, int y) {
  // With X = 10 and Width = 5 the band holds 10 to 14; 15 belongs to the band beside it, so
  // touching bands never both claim a point. An empty band holds nothing.
  return x >= r.X && x < r.X + r.Width && y >= r.Y && y < r.Y + r.Height;
}

}  // namespace

// The secondary axes start disabled and with their crossing at the opposite end from the primary
// ones.
DGChartArea::DGChartArea() {
  m_axisX.m_type = eAxisPrimaryX;
  m_axisX.m_crossing = ChartValue::kMinimum;
  m_axisX2.m_type = eAxisSecondaryX;
  m_axisX2.m_crossing = ChartValue::kMaximum;
  m_axisX2.m_enable = false;
  m_axisY.m_type = eAxisPrimaryY;
  m_axisY.m_crossing = ChartValue::kMinimum;
  m_axisY2.m_type = eAxisSecondaryY;
  m_axisY2.m_crossing = ChartValue::kMaximum;
  m_axisY2.m_enable = false;
  LinkAxes();
}

DGChartArea::DGChartArea(const DGChartArea& other) : DGChartArea() { Assign(other); }

DGChartArea::~DGChartArea() { m_fill.Clear(); }

// Each axis points back to the area that holds it, so a copy has to link its own axes to itself;
// Assign therefore ends with this call.
void DGChartArea::LinkAxes() {
  for (DGAxis* axis : {&m_axisX, &m_axisX2, &m_axisY, &m_axisY2}) axis->SetChartArea(this);
}

void DGChartArea::Assign(const DGChartArea& other) {
  if (&other == this) return;
  for (int i = 0; i < 4; ++i) m_view3D[i] = other.m_view3D[i];
  m_outerRect = other.m_outerRect;
  m_plotRect = other.m_plotRect;
  m_axisX.Assign(other.m_axisX);
  m_axisX2.Assign(other.m_axisX2);
  m_axisY.Assign(other.m_axisY);
  m_axisY2.Assign(other.m_axisY2);
  m_rotationX = other.m_rotationX;
  m_rotationY = other.m_rotationY;
  m_depthRatio = other.m_depthRatio;
  m_heightRatio = other.m_heightRatio;
  m_perspective = other.m_perspective;
  m_fill.Assign(other.m_fill);
  m_border = other.m_border;
  LinkAxes();
  // Ownership is not copied: the caller must call SetChart again, as DGChart::Assign does through
  // LinkParts.
  m_chart = nullptr;
}

DGAxis* DGChartArea::GetAxis(int type) {
  return const_cast<DGAxis*>(static_cast<const DGChartArea&>(*this).GetAxis(type));
}

const DGAxis* DGChartArea::GetAxis(int type) const {
  switch (type) {
    case eAxisPrimaryY:
      return &m_axisY;
    case eAxisSecondaryY:
      return &m_axisY2;
    case eAxisSecondaryX:
      return &m_axisX2;
    case eAxisPrimaryX:
      return &m_axisX;
    default:
      return nullptr;
  }
}

// Vertical axes take their widths first, then horizontal ones their heights, and what remains is
// the plot rectangle. Only then can the bands be stretched to the plot's sides and moved to their
// crossings.
void DGChartArea::CalcChartArea(Gdiplus::Graphics& g, const Gdiplus::Rect& rect) {
  if (!m_chart) return;
  m_outerRect = rect;
  m_plotRect = rect;
  for (DGAxis* axis : {&m_axisY, &m_axisY2}) {
    // Runs for a disabled axis too, which gets its interval but takes no band.
    axis->CalcAxisInterval();
    if (!axis->m_enable) continue;
    const int width = axis->CalcAxisSize(g, m_plotRect);
    m_plotRect.Width -= width;
    // In a rectangle 400 wide at 0, a first axis of width 40 with a true direction stands at 0 and
    // moves the plot to 40, width 360. A second of width 30 with a false direction cuts the plot
    // to 330 and stands at 370.
    if (axis->GetAxisDirection()) {
      axis->m_rect.X = m_plotRect.X;
      m_plotRect.X += width;
    } else {
      axis->m_rect.X = m_plotRect.X + m_plotRect.Width;
    }
  }
  for (DGAxis* axis : {&m_axisX, &m_axisX2}) {
    axis->CalcAxisInterval();
    if (!axis->m_enable) continue;
    // Both vertical axes have taken their share by now, so this width is final before the height
    // is measured.
    axis->m_rect.X = m_plotRect.X;
    axis->m_rect.Width = m_plotRect.Width;
    const int height = axis->CalcAxisSize(g, m_plotRect);
    m_plotRect.Height -= height;
    if (axis->GetAxisDirection()) {
      axis->m_rect.Y = m_plotRect.Y;
      m_plotRect.Y += height;
    } else {
      axis->m_rect.Y = m_plotRect.Y + m_plotRect.Height;
    }
  }
  // The plot's top and height are known only after the horizontal axes took their bands.
  for (DGAxis* axis : {&m_axisY, &m_axisY2}) {
    axis->m_rect.Y = m_plotRect.Y;
    axis->m_rect.Height = m_plotRect.Height;
  }
  // Repeated for the disabled axes, which the loop above skipped before setting these.
  for (DGAxis* axis : {&m_axisX, &m_axisX2}) {
    axis->m_rect.X = m_plotRect.X;
    axis->m_rect.Width = m_plotRect.Width;
  }
  // Each axis stands where its partner crosses it.
  const auto cross = [](DGAxis& moved, const DGAxis& partner) {
    // With the partner disabled, the band stays at the edge where it was placed above.
    if (!partner.m_enable) return;
    if (moved.IsHorizontal()) {
      moved.m_rect.Y = partner.GetCrossPosition();
      // The band then ends at the crossing instead of starting there: crossing at 275 with height
      // 25 gives a top of 250.
      if (moved.GetAxisDirection()) moved.m_rect.Y -= moved.m_rect.Height;
    } else {
      moved.m_rect.X = partner.GetCrossPosition();
      if (moved.GetAxisDirection()) moved.m_rect.X -= moved.m_rect.Width;
    }
  };
  cross(m_axisX, m_axisY);
  cross(m_axisY, m_axisX);
  // Secondary axes cross only each other, so enabling one alone leaves it at its edge.
  cross(m_axisX2, m_axisY2);
  cross(m_axisY2, m_axisX2);
}

int DGChartArea::IsOnChartItem(Gdiplus::PointF point) const {
  constexpr float kFar = 1e9f;  // beyond every band; also keeps the casts defined
  // Written as a negated "less than" so that NaN, which fails every comparison, is turned away as
  // well.
  if (!(std::fabs(point.X) < kFar && std::fabs(point.Y) < kFar)) return DGChart::kSubNone;
  const int x = static_cast<int>(point.X);
  const int y = static_cast<int>(point.Y);
  const auto on = [x, y](const DGAxis& axis) { return axis.m_enable && !axis.m_hide && BandHolds(axis.m_rect, x, y); };
  // Axes come before the outer rectangle, which would otherwise claim points on their bands. Where
  // crossing bands overlap, the first one tested wins.
  if (on(m_axisX)) return DGChart::kSubAxisFirst + eAxisPrimaryX;
  if (on(m_axisY)) return DGChart::kSubAxisFirst + eAxisPrimaryY;
  if (on(m_axisX2)) return DGChart::kSubAxisFirst + eAxisSecondaryX;
  if (on(m_axisY2)) return DGChart::kSubAxisFirst + eAxisSecondaryY;
  if (BandHolds(m_outerRect, x, y)) return DGChart::kSubPlotArea;
  return DGChart::kSubNone;
}
