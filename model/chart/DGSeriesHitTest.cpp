// Which data point or label of a series lies under a point, the outline of
// a series or one point, and the handles the select tool shows on them;
// all from the geometry of the last layout, in the chart's coordinates.
#include <cmath>
#include <numbers>
#include <vector>

#include "model/chart/DGChart.h"
#include "model/chart/FunnelSegment.h"
#include "platform/gdiplus/drawing/Pen.h"

using Gdiplus::GraphicsPath;
using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

// Picking and selection both rebuild outlines from the points' stored boxes and angles. The
// chart's list asks its shown series in turn, each series tests its points by kind, and the index
// found can then be passed to the outline and handle methods, where a negative index stands for
// every point. An index equal to the point count names the aggregate slice of a pie with a second
// pie. Column and bar picking can use a flat copy of the rectangles, which KeepHitRects fills
// after a layout and which is ignored once it has been dropped.
constexpr double kHitRadiansPerDegree = std::numbers::pi / 180;

PointF CentreOf(const RectF& r) { return PointF(r.X + r.Width / 2, r.Y + r.Height / 2); }

// The angle as a direction on the ellipse of radii (a, b), 0 to 360.
float OnFlattened(float angle, float a, float b) {
  // Scaling cosine and sine by the two radii gives the point on the ellipse, and atan2 its true
  // direction: 45 degrees with radii 100 and 50 becomes about 26.6. GDI+ arcs expect that
  // direction.
  const double radians = angle * kHitRadiansPerDegree;
  double degrees = std::atan2(b * std::sin(radians), a * std::cos(radians)) / kHitRadiansPerDegree;
  if (degrees < 0) degrees += 360;
  return float(degrees);
}

// One turn is enough, as the callers pass the difference of two angles from 0 to 360. A slice from
// 350 to 20 gives -330, which becomes a sweep of 30.
float Wrapped(float angle) { return angle < 0 ? angle + 360 : (angle > 360 ? angle - 360 : angle); }

// Whether the point at `index` is one the index names (-1: every one).
bool Named(int index, size_t i) { return index < 0 || static_cast<size_t>(index) == i; }

FunnelSegment SegmentAt(const DGDataPoint& p) {
  return FunnelSegment{p.m_rect.X,     p.m_rect.Y, p.m_rect.Width, p.m_rect.Height,
                       p.m_sweepAngle, p.m_offset, p.m_startAngle};
}

// The marker-sized square a point of the line kinds is picked in.
RectF PickBox(const DGDataPoint& p) {
  const float reach = p.m_markerType == 0 ? float(p.m_markerSize) + 4 : 4;
  return RectF(p.m_rect.X - reach, p.m_rect.Y - reach, 2 * reach, 2 * reach);
}

float HandleRadius(const DGDataPoint& p) { return p.m_markerType == 0 ? float(p.m_markerSize) + 4 : 4; }

// The index of the first rectangle holding the point, -1 for none.
int FirstHolding(const std::vector<RectF>& rects, PointF at) {
  // Where rectangles overlap, the lowest index wins.
  for (size_t i = 0; i < rects.size(); ++i)
    if (rects[i].Contains(at)) return static_cast<int>(i);
  return -1;
}

}  // namespace

void DGSeries::AddPointOutline(GraphicsPath& path, const DGDataPoint& p) const {
  const RectF& r = p.m_rect;
  const bool flat = m_drawingStyle3D == eDraw3DFlat;
  switch (m_seriesType) {
    case eChartDoughnut:
    case eChartMultiDoughnut: {
      const PointF c = CentreOf(r);
      float start = p.m_startAngle, sweep = p.m_sweepAngle;
      float innerHalfHeight = m_innerRadius;
      // A tilted ring has a box lower than it is wide, so both ends of the slice are converted to
      // directions on that ellipse and the sweep is taken between the converted ends.
      if (!flat) {
        start = OnFlattened(p.m_startAngle, m_radius, r.Height / 2);
        sweep = Wrapped(OnFlattened(p.m_startAngle + p.m_sweepAngle, m_radius, r.Height / 2) - start);
        // The hole is flattened in the box's proportion: an inner radius of 40 in a box of 200 by
        // 100 gives a half height of 20. A box with almost no width gives 0 instead of a division
        // by zero.
        innerHalfHeight = r.Width > 0.001f ? m_innerRadius * r.Height / r.Width : 0;
      }
      path.StartFigure();
      path.AddArc(r, start, sweep);
      // The inner arc runs backwards from the slice's end, so that closing the figure joins it to
      // the start of the outer arc.
      path.AddArc(RectF(c.X - m_innerRadius, c.Y - innerHalfHeight, 2 * m_innerRadius, 2 * innerHalfHeight),
                  start + sweep, -sweep);
      path.CloseFigure();
      return;
    }
    case eChartPie:
    case eChartMultiPie:
      // The pie with a second pie is drawn flat in every 3-D style, so its angles need no
      // conversion.
      if (flat || m_seriesType == eChartMultiPie) {
        path.AddPie(r, p.m_startAngle, p.m_sweepAngle);
      } else {
        const float start = OnFlattened(p.m_startAngle, m_radius, r.Height / 2);
        path.AddPie(r, start, Wrapped(OnFlattened(p.m_startAngle + p.m_sweepAngle, m_radius, r.Height / 2) - start));
      }
      return;
    case eChartFunnel:
    case eChartPyramid:
      AddFlatOutline(path, SegmentAt(p));
      return;
    default:
      path.AddRectangle(r);
      return;
  }
}

int DGSeries::IsOnDataPoint(PointF at) const {
  // The range test relies on the order of the kinds in the enumeration, as do those in
  // GetProfilePath and GetControlPoints.
  if (!m_chart || m_seriesType < eChartColumn || m_seriesType > eChartPyramid) return -1;
  const auto& points = m_points.Items();
  switch (m_seriesType) {
    case eChartArea:
    case eChartStackArea:
    case eChartStackAreaPer: {
      GraphicsPath area;
      GetAreaChartPath(area);
      return area.IsVisible(at) ? 0 : -1;
    }
    case eChartLine:
    case eChartStackLine:
    case eChartStackLinePer: {
      if (m_drawingStyle3D != eDraw3DFlat) return -1;
      // The pick pen is 5 wider than the border, so a line of weight 1 can be hit up to 3 from its
      // middle.
      const Gdiplus::Pen pick(Gdiplus::Color(0xFF000000), m_border.m_weight + 5);
      for (size_t i = 1; i < points.size(); ++i) {
        if (!points[i - 1] || !points[i]) continue;
        GraphicsPath segment;
        segment.AddLine(points[i - 1]->m_rect.X, points[i - 1]->m_rect.Y, points[i]->m_rect.X, points[i]->m_rect.Y);
        // A segment stands for the point at its end, so a hit between points 0 and 1 answers 1 and
        // the first point is not picked on its own.
        if (segment.IsOutlineVisible(at, &pick)) return static_cast<int>(i);
      }
      return -1;
    }
    case eChartPoint:
      for (size_t i = 1; i < points.size(); ++i)
        if (points[i - 1] && points[i] && PickBox(*points[i]).Contains(at)) return static_cast<int>(i);
      return -1;
    case eChartFunnel:
    case eChartPyramid:
      for (size_t i = 0; i < points.size(); ++i) {
        if (!points[i]) continue;
        GraphicsPath outline;
        const FunnelSegment s = SegmentAt(*points[i]);
        // Picking follows the solid's own outline, unlike AddPointOutline, which uses the flat one
        // for every style. A 3-D style other than the cone is tested as a square solid.
        if (m_drawingStyle3D == eDraw3DFlat)
          AddFlatOutline(outline, s);
        else if (m_drawingStyle3D == eDraw3DCone)
          AddConeOutline(outline, s);
        else
          AddSquareOutline(outline, s);
        if (outline.IsVisible(at)) return static_cast<int>(i);
      }
      return -1;
    default:
      break;
  }
  // The copy is used only while it has one rectangle per point. Once ForgetHitRects has emptied
  // it, the sizes differ and the loop below reads each point's m_rect instead.
  const bool circular = ChartKinds::IsCircular(m_seriesType);
  // The kept copy spares a visit to every point's own object per move.
  if (!circular && m_hitRects.size() == points.size()) return FirstHolding(m_hitRects, at);
  for (size_t i = 0; i < points.size(); ++i) {
    if (!points[i]) continue;
    if (!circular) {
      if (points[i]->m_rect.Contains(at)) return static_cast<int>(i);
      continue;
    }
    GraphicsPath outline;
    // Pies are picked by their slices' own angles, flat or tilted.
    if (m_seriesType == eChartPie || m_seriesType == eChartMultiPie)
      outline.AddPie(points[i]->m_rect, points[i]->m_startAngle, points[i]->m_sweepAngle);
    else
      AddPointOutline(outline, *points[i]);
    if (outline.IsVisible(at)) return static_cast<int>(i);
  }
  // The aggregate is tried after the points and answers their count: with 5 points, a hit on it
  // returns 5.
  if (m_seriesType == eChartMultiPie && m_otherPoint) {
    GraphicsPath outline;
    outline.AddPie(m_otherPoint->m_rect, m_otherPoint->m_startAngle, m_otherPoint->m_sweepAngle);
    if (outline.IsVisible(at)) return m_points.Count();
  }
  return -1;
}

int DGSeries::IsOnDataPointLabel(PointF at) const {
  const auto& points = m_points.Items();
  // DrawLabels paints in list order, so of two overlapping labels the later lies on top and has to
  // be tried first.
  for (size_t i = points.size(); i-- > 0;)
    if (points[i] && points[i]->m_labelStyle != eLabelNone && points[i]->m_labelRect.Contains(at))
      return static_cast<int>(i);
  return -1;
}

void DGSeries::GetProfilePath(GraphicsPath& path, int index) const {
  if (!m_chart) return;
  const int type = m_seriesType;
  if (type >= eChartArea && type <= eChartStackAreaPer) {
    GetAreaChartPath(path);
    return;
  }
  // Lines, points and multi-doughnuts add nothing to the path.
  if ((type >= eChartLine && type <= eChartPoint) || type == eChartMultiDoughnut) return;
  const auto& points = m_points.Items();
  for (size_t i = 0; i < points.size(); ++i) {
    if (!points[i] || !Named(index, i)) continue;
    // The value profile's last point marks only where the profile ends.
    if (type == eChartFunnel && m_drawingStyle == eDrawFunnelProfile && i + 1 == points.size()) continue;
    AddPointOutline(path, *points[i]);
  }
  if (type == eChartMultiPie && index == m_points.Count() && m_otherPoint) AddPointOutline(path, *m_otherPoint);
}

void DGSeries::GetLabelProfilePath(GraphicsPath& path, int index) const {
  const auto& points = m_points.Items();
  for (size_t i = 0; i < points.size(); ++i)
    if (points[i] && Named(index, i)) path.AddRectangle(points[i]->m_labelRect);
}

int DGSeries::GetControlPoints(std::vector<PointF>& handles, std::vector<int>& indices, std::vector<float>& radii,
                               int index) const {
  const int type = m_seriesType;
  if (type < eChartColumn || type > eChartPyramid) return 2;
  const auto& points = m_points.Items();
  const auto add = [&](PointF at, size_t i) {
    handles.push_back(at);
    indices.push_back(static_cast<int>(i));
  };
  if (type >= eChartArea && type <= eChartPoint) {
    if (type >= eChartLine && m_drawingStyle3D != eDraw3DFlat) return 1;
    // An area is picked as a whole, so it shows the handles of all its points whatever the index.
    // Lines and points start at the second point and obey the index.
    const bool everyPoint = type <= eChartStackAreaPer;
    for (size_t i = everyPoint ? 0 : 1; i < points.size(); ++i) {
      if (!points[i] || !(everyPoint || Named(index, i))) continue;
      add(PointF(points[i]->m_rect.X, points[i]->m_rect.Y), i);
      // Only these kinds fill radii, one entry for each handle added.
      radii.push_back(HandleRadius(*points[i]));
    }
    return 1;
  }
  if (type == eChartFunnel || type == eChartPyramid) {
    bool slanted = false;
    for (size_t i = 0; i < points.size(); ++i) {
      if (!points[i] || !Named(index, i)) continue;
      if (type == eChartFunnel && m_drawingStyle == eDrawFunnelProfile && i + 1 == points.size()) continue;
      const RectF& r = points[i]->m_rect;
      const float w2 = points[i]->m_sweepAngle;
      // This style puts the handles in the middle of the top and bottom edges, the others in the
      // middle of the slanted sides.
      if (m_drawingStyle == eDrawFunnel) {
        add(PointF(r.X + r.Width / 2, r.Y), i);
        add(PointF(r.X + r.Width / 2, r.Y + r.Height), i);
      } else {
        slanted = true;
        // At mid-height each side has moved by a quarter of the width difference: X 0, width 100
        // and second width 60 put the handles at 10 and 90.
        add(PointF(r.X + (r.Width - w2) / 4, r.Y + r.Height / 2), i);
        add(PointF(r.X + r.Width - (r.Width - w2) / 4, r.Y + r.Height / 2), i);
      }
    }
    return slanted ? 5 : 6;
  }
  if (ChartKinds::IsCircular(type)) {
    const auto slice = [&](const DGDataPoint& p, size_t i, float radius) {
      const PointF c = CentreOf(p.m_rect);
      const bool ring = type == eChartDoughnut || type == eChartMultiDoughnut;
      // Handles of a pie slice sit at half the radius, those of a ring midway between its two
      // radii: 40 and 100 give 70.
      float a = radius / 2, b = radius / 2;
      if (ring) a = b = (m_innerRadius + m_radius) / 2;
      if (m_drawingStyle3D != eDraw3DFlat && type != eChartMultiPie) {
        const float h = p.m_rect.Height, w = p.m_rect.Width;
        // Tilting shortens only the vertical reach. In a box of 200 by 100 a pie gets 25, half of
        // the half height; a ring with an inner radius of 40 gets (50 + 20) / 2 = 35.
        b = ring ? (h / 2 + (w > 0 ? m_innerRadius * h / w : 0)) / 2 : h / 4;
      }
      // One handle for each end of the slice. The two radii scale cosine and sine directly, so the
      // stored angles need no OnFlattened here.
      for (float angle : {p.m_startAngle, p.m_startAngle + p.m_sweepAngle}) {
        const double radians = angle * kHitRadiansPerDegree;
        add(PointF(c.X + float(a * std::cos(radians)), c.Y + float(b * std::sin(radians))), i);
      }
    };
    for (size_t i = 0; i < points.size(); ++i) {
      if (!points[i] || !Named(index, i)) continue;
      // Slices of group 2 lie on the second pie, whose radius is scaled by m_rate.
      const bool second = type == eChartMultiPie && points[i]->m_pieGroup == 2;
      slice(*points[i], i, second ? m_rate * m_radius : m_radius);
    }
    if (type == eChartMultiPie && m_otherPoint && (index < 0 || index == m_points.Count()))
      slice(*m_otherPoint, points.size(), m_radius);
    return 7;
  }
  for (size_t i = 0; i < points.size(); ++i) {
    if (!points[i] || !Named(index, i)) continue;
    const RectF& r = points[i]->m_rect;
    // Four handles in a row belong to one point and carry the same index: left, top, right,
    // bottom.
    add(PointF(r.X, r.Y + r.Height / 2), i);
    add(PointF(r.X + r.Width / 2, r.Y), i);
    add(PointF(r.X + r.Width, r.Y + r.Height / 2), i);
    add(PointF(r.X + r.Width / 2, r.Y + r.Height), i);
  }
  return 3;
}

void DGSeries::GetLabelControlPoints(std::vector<PointF>& handles, int index) const {
  const auto& points = m_points.Items();
  for (size_t i = 0; i < points.size(); ++i) {
    // Null points add no handles, so positions in the list count four for each label present, not
    // for each point.
    if (!points[i] || !Named(index, i)) continue;
    const RectF& r = points[i]->m_labelRect;
    handles.emplace_back(r.X, r.Y + r.Height / 2);
    handles.emplace_back(r.X + r.Width / 2, r.Y);
    handles.emplace_back(r.X + r.Width, r.Y + r.Height / 2);
    handles.emplace_back(r.X + r.Width / 2, r.Y + r.Height);
  }
}

void DGSeries::KeepHitRects() {
  const auto& points = m_points.Items();
  m_hitRects.resize(points.size());
  // A null point keeps an empty rectangle, which contains no position, so that the copy's indices
  // stay those of the points.
  for (size_t i = 0; i < points.size(); ++i) m_hitRects[i] = points[i] ? points[i]->m_rect : RectF();
}

int DGSeriesCollection::IsOnDataPoint(PointF at, int& index) const {
  const auto shown = [](const DGSeries* series) { return series && series->m_visible; };
  bool areasTried = false;
  for (size_t s = 0; s < m_items.size(); ++s) {
    const DGSeries* series = m_items[s].get();
    if (!shown(series)) continue;
    // Only the plain area kind is searched in reverse; stacked areas are asked in list order like
    // the rest. For a column followed by two areas the order is 0, 2, 1.
    if (series->m_seriesType != eChartArea) {
      const int hit = series->IsOnDataPoint(at);
      if (hit >= 0) {
        index = hit;
        return static_cast<int>(s);
      }
      continue;
    }
    // The first area has already led to a test of them all, so later ones are passed over.
    if (areasTried) continue;
    // Areas lie under each other: at the first one, all are tried from the
    // last in the list, which is on top.
    areasTried = true;
    for (size_t k = m_items.size(); k-- > 0;) {
      const DGSeries* area = m_items[k].get();
      if (!shown(area) || area->m_seriesType != eChartArea) continue;
      const int hit = area->IsOnDataPoint(at);
      if (hit >= 0) {
        index = hit;
        return static_cast<int>(k);
      }
    }
  }
  return -1;
}

int DGSeriesCollection::IsOnDataPointLabel(PointF at, int& index) const {
  // The first series in the list wins, as its labels are painted last. The index is written only
  // on a hit.
  for (size_t s = 0; s < m_items.size(); ++s) {
    const DGSeries* series = m_items[s].get();
    if (!series || !series->m_visible) continue;
    const int hit = series->IsOnDataPointLabel(at);
    if (hit >= 0) {
      index = hit;
      return static_cast<int>(s);
    }
  }
  return -1;
}
