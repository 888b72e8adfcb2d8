// Whether a page point touches a shape's geometry (its filled areas, its
// stroked outline within the pick distance, or its texts), and the snapping
// of points to the vertices and straight edges of its sections.
#include <cmath>

#include "model/core/DGConnectTo.h"
#include "model/core/ForEachChildItem.h"
#include "model/document/page/DGPage.h"
#include "model/geometry/DGPathSeg.h"
#include "model/geometry/DGShape.h"
#include "model/text/DGText.h"
#include "platform/gdiplus/drawing/Pen.h"
#include "platform/gdiplus/geometry/GraphicsPath.h"

using Gdiplus::GraphicsPath;
using Gdiplus::PointF;

namespace {

// Text-path shapes hit-test their sections as one path.
constexpr unsigned kMiscTextPath = 0x8;
// The snap target's part: a vertex or a point on a straight edge.
constexpr int kPartGeometry = 5;
// Snapping for this kind asks only shapes of the same special kind.
constexpr int kKindWall = 35;
// Coordinates closer than this count as equal for edge directions.
constexpr float kSameCoordinate = 0.1f;

bool Near(PointF a, PointF b, float d) { return std::fabs(a.X - b.X) < d && std::fabs(a.Y - b.Y) < d; }

bool Between(float v, float a, float b) { return (v >= a && v <= b) || (v >= b && v <= a); }

// Snaps along one axis of an edge parallel to the other: `along` reads the
// coordinate that varies on the edge, `make` builds a point on it.
template <class Along, class Make>
bool SnapAxisEdge(PointF p, PointF c, PointF l, float d, Along along, Make make, PointF& out) {
  const float v = along(l);
  const float from = along(p);
  const float to = along(c);
  if (Between(v, from, to)) {
    out = make(v);
    return true;
  }
  // Beyond an end, but by less than d: the end itself.
  const bool upwards = to >= from;
  if ((upwards ? from - v : v - from) > 0 && std::fabs(v - from) < d) {
    out = p;
    return true;
  }
  if ((upwards ? v - to : to - v) > 0 && std::fabs(v - to) < d) {
    out = c;
    return true;
  }
  return false;
}

// The point of the straight edge from p to c that the local point l snaps
// to within d.
bool SnapToEdge(PointF p, PointF c, PointF l, float d, PointF& out) {
  if (std::fabs(c.X - p.X) < kSameCoordinate) {
    if (std::fabs(l.X - p.X) >= d) return false;
    return SnapAxisEdge(
        p, c, l, d, [](PointF q) { return q.Y; }, [p](float y) { return PointF(p.X, y); }, out);
  }
  if (std::fabs(c.Y - p.Y) < kSameCoordinate) {
    if (std::fabs(l.Y - p.Y) >= d) return false;
    return SnapAxisEdge(
        p, c, l, d, [](PointF q) { return q.X; }, [p](float x) { return PointF(x, p.Y); }, out);
  }
  const double dx = c.X - p.X;
  const double dy = c.Y - p.Y;
  const double t = (dx * (l.X - p.X) + dy * (l.Y - p.Y)) / (dx * dx + dy * dy);
  const PointF foot(static_cast<float>(p.X + t * dx), static_cast<float>(p.Y + t * dy));
  const bool inside = (foot.X > p.X && foot.X < c.X) || (foot.X < p.X && foot.X > c.X);
  if (!inside || !Near(l, foot, d)) return false;
  out = foot;
  return true;
}

// The first vertex or straight-edge point of the section within d of l.
bool SnapToSection(const DGPathSegList& section, PointF l, float d, PointF& out) {
  const PointF first = section.GetAt(0)->GetEndPt(false);
  if (Near(l, first, d)) {
    out = first;
    return true;
  }
  PointF previous = first;
  for (int k = 1; k < section.GetCount(); ++k) {
    const DGPathSeg* segment = section.GetAt(k);
    const PointF current = segment->GetEndPt(false);
    if (Near(l, current, d)) {
      out = current;
      return true;
    }
    if (segment->GetType() == ePathSegLineTo && SnapToEdge(previous, current, l, d, out)) return true;
    previous = current;
  }
  // The closing edge, unless it runs along an axis.
  const bool slanted =
      std::fabs(previous.X - first.X) > kSameCoordinate && std::fabs(previous.Y - first.Y) > kSameCoordinate;
  return section.IsGeometryClosed() && slanted && SnapToEdge(previous, first, l, d, out);
}

}  // namespace

bool DGShape::IsPtOnObj(PointF point, bool ignoreSelectLock) {
  if (!MayBeHitAt(point, ignoreSelectLock)) return false;
  PointF local = point;
  ToLocal(local);
  const DGPage* page = GetPage();
  Gdiplus::Pen pen(Gdiplus::Color(), GetLineFormat().m_weight + page->GetPickDist(ePickLineHit));
  const bool fills = GetFillFormat().GetType() != Paint::ePaintNone;
  const bool strokes = GetLineFormat().m_paint.GetType() != Paint::ePaintNone;
  if (m_miscSheet.IsMiscFlag(kMiscTextPath)) {
    GraphicsPath path;
    GetFillPath(path);
    if (fills && path.IsVisible(local)) return true;
    GetLinePath(path);
    if (strokes && path.IsOutlineVisible(local, &pen)) return true;
  } else {
    for (const DGPathSegList* section : m_geoms) {
      if (!section || section->IsGeometryNoShow()) continue;
      GraphicsPath path;
      section->AddToPath(path, nullptr);
      if (fills && !section->IsGeometryNoFill() && path.IsVisible(local)) return true;
      if (strokes && !section->IsGeometryNoLine() && path.IsOutlineVisible(local, &pen)) return true;
    }
  }
  if (m_miscSheet.HideText.ResultBool()) return false;
  for (const DGText* text : m_textSheet)
    if (text->IsPtOnObj(point)) return true;
  return false;
}

void DGShape::VertexAt(PointF point, DGConnectTo& out, float distance, int kind) {
  if (out.m_nShapeID != 0) return;
  const bool ownGeometry = kind != kKindWall || m_miscSheet.GetShapeType() == kKindWall;
  if (!ownGeometry && !GetFirstChild()) return;
  Gdiplus::RectF rough = GetOutline();
  rough.Inflate(distance, distance);
  if (!rough.Contains(point)) return;
  if (ownGeometry && !m_geoms.empty()) {
    PointF local = point;
    ToLocal(local);
    for (const DGPathSegList* section : m_geoms) {
      if (!section || section->IsEmpty() || section->IsGeometryNoLine() || section->IsGeometryNoShow()) continue;
      PointF found;
      if (!SnapToSection(*section, local, distance, found)) continue;
      ToWorld(found);
      out.m_pt = found;
      out.m_nPart = kPartGeometry;
      out.m_nShapeID = GetID();
      out.m_nShapeType = m_miscSheet.GetShapeType();
      return;
    }
  }
  ForEachChildItem(*this, [&](DGItem& child) { child.VertexAt(point, out, distance, kind); });
}

bool DGShape::GetVertexAt(PointF& point, float distance) const {
  PointF local = point;
  ToLocal(local);
  for (const DGPathSegList* section : m_geoms)
    for (int k = 0; section && k < section->GetCount(); ++k) {
      PointF end = section->GetAt(k)->GetEndPt(false);
      if (!Near(local, end, distance)) continue;
      ToWorld(end);
      point = end;
      return true;
    }
  return false;
}
