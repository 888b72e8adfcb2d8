// Intelligent points: a drawn point snaps to the vertices of the shapes on
// the active layer, and lines up with the anchors of the gesture (points it
// visited or made) on their horizontal, vertical and diagonal lines, or on
// the crossing of two such lines.
#include <cmath>

#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/document/settings/Config.h"
#include "model/geometry/DGPathSeg.h"
#include "model/geometry/DGShape.h"
#include "model/tools/DGDMBaseTool.h"
#include "platform/gdiplus/geometry/Matrix.h"

using Gdiplus::PointF;

namespace {

// The snap setting's bit that switches intelligent points on.
constexpr unsigned kSnapIntelliPoints = 0x2;
// An anchor this close to a new one in both axes stands for it.
constexpr float kSameAnchor = 1.0f;

bool WithinBoth(PointF a, PointF b, float tolerance) {
  return std::fabs(a.X - b.X) < tolerance && std::fabs(a.Y - b.Y) < tolerance;
}

}  // namespace

void DGDMBaseTool::AddIntelliAnchor(PointF point) {
  for (const IntelliAnchor& anchor : m_anchors)
    if (WithinBoth(anchor.point, point, kSameAnchor)) return;
  m_anchors.push_back({point, kMatchNone});
}

PointF DGDMBaseTool::IntelliPointJudge(PointF point) {
  DGPage* page = GetActivePage();
  if (!page || (GetGlobalConfig().SnapFlags & kSnapIntelliPoints) == 0) return point;
  const float tolerance = page->GetPickDist(ePickSmartPoint);
  // A vertex takes precedence over any alignment; on success the call has already moved the point
  // onto it.
  if (SnapToVertex(point, tolerance)) {
    // Added before the marking loop, so that at least one anchor, new or already there, carries
    // the point match.
    AddIntelliAnchor(point);
    for (IntelliAnchor& anchor : m_anchors)
      if (WithinBoth(anchor.point, point, kSameAnchor)) anchor.match = kMatchPoint;
    m_snapState = kMatchPoint;
    return point;
  }
  return AlignWithAnchors(point, tolerance);
}

bool DGDMBaseTool::SnapToVertex(PointF& point, float tolerance) {
  DGLayer* layer = GetActiveLayer();
  if (!layer) return false;
  // The vertex being dragged lies near the pointer itself, so the ordinary lookup could hold it in
  // place; its shape gets a search that leaves it out.
  const bool draggingOwnVertex = GetOperateState() == kOperateDraggingPoint && HitJoint();
  for (DGObject* child = layer->GetFirstChild(); child; child = child->GetNext()) {
    DGItem* item = child->ObjToItem();
    DGShape* shape = item ? item->ObjToShape() : nullptr;
    if (!shape) continue;
    const bool found = shape == GetActiveObj() && draggingOwnVertex ? SnapToOwnVertex(*shape, point, tolerance)
                                                                    : shape->GetVertexAt(point, tolerance);
    // The first shape in layer order with a vertex in reach wins, even if a later one has a nearer
    // vertex.
    if (found) return true;
  }
  return false;
}

bool DGDMBaseTool::SnapToOwnVertex(DGShape& shape, PointF& point, float tolerance) {
  const DGJointPt* dragged = HitJoint();
  Gdiplus::Matrix toPage;
  shape.GetGlobalTransformWithoutScale(toPage);
  Gdiplus::Matrix toShape(toPage);
  // A transform without an inverse offers no way to compare in shape coordinates, so this shape
  // gives no snap.
  if (toShape.Invert() != Gdiplus::Ok) return false;
  PointF local = point;
  toShape.TransformPoints(&local, 1);
  bool found = false;
  PointF candidate;
  for (DGPathSegList* section : shape.GetGeomsList()) {
    if (!section) continue;
    for (int i = 0; i < section->GetCount(); ++i) {
      const DGPathSeg* segment = section->GetAt(i);
      // The dragged vertex is known by the two segments that meet there, and both are passed over.
      if (dragged && (segment == dragged->segment || segment == dragged->secondSeg)) continue;
      const PointF end = segment->GetEndPt(false);
      // There is no early exit, so of several ends in reach the last one is taken.
      if (WithinBoth(end, local, tolerance)) {
        candidate = end;
        found = true;
      }
    }
  }
  if (!found) return false;
  // The candidate is in shape coordinates and must go back to the page; the caller's point is
  // written only after a hit.
  toPage.TransformPoints(&candidate, 1);
  point = candidate;
  return true;
}

// Each anchor's lines are tried in turn; a point held on one line moves
// along it onto the next line it meets, and two lines at once end the walk.
PointF DGDMBaseTool::AlignWithAnchors(PointF point, float tolerance) {
  m_snapState = kMatchNone;
  for (IntelliAnchor& anchor : m_anchors) anchor.match = kMatchNone;
  float x = point.X;
  float y = point.Y;
  for (IntelliAnchor& anchor : m_anchors) {
    const float ax = anchor.point.X;
    const float ay = anchor.point.Y;
    // A point already held on a vertical line skips further ones, since parallel lines have no
    // crossing.
    if (m_snapState != kMatchVertical && std::fabs(x - ax) < tolerance) {
      anchor.match = kMatchVertical;
      switch (m_snapState) {
        case kMatchNone:
          // Close on both axes with no line held yet means the anchor itself is the target.
          if (std::fabs(y - ay) < tolerance) {
            anchor.match = kMatchPoint;
            m_snapState = kMatchPoint;
            return anchor.point;
          }
          break;
        case kMatchHorizontal:
          m_snapState = kMatchCrossing;
          return PointF(ax, y);
        case kMatchFalling:
          m_snapState = kMatchCrossing;
          // On a falling line x and y grow together, so (50, 50) drawn to an anchor at x = 52
          // becomes (52, 52); on a rising line it becomes (52, 48).
          return PointF(ax, y + ax - x);
        case kMatchRising:
          m_snapState = kMatchCrossing;
          return PointF(ax, y + x - ax);
        default:
          break;
      }
      // Later anchors are tested against the moved coordinate, so the order of the anchors can
      // affect the result.
      x = ax;
      m_snapState = kMatchVertical;
      continue;
    }
    if (anchor.match == kMatchNone && m_snapState != kMatchHorizontal && std::fabs(y - ay) < tolerance) {
      anchor.match = kMatchHorizontal;
      switch (m_snapState) {
        case kMatchVertical:
          m_snapState = kMatchCrossing;
          return PointF(x, ay);
        case kMatchFalling:
          m_snapState = kMatchCrossing;
          // The same slide solved for x: the step from y to ay is added on a falling line and
          // taken off on a rising one.
          return PointF(ay + x - y, ay);
        case kMatchRising:
          m_snapState = kMatchCrossing;
          return PointF(y + x - ay, ay);
        default:
          y = ay;
          m_snapState = kMatchHorizontal;
      }
    }
    if (anchor.match != kMatchNone) continue;
    // Only the diagonal running through the point's own quadrant is tried. Below right or above
    // left of the anchor it is the falling one, as y grows downwards.
    const bool falling = (ax <= x && ay <= y) || (x < ax && y < ay);
    const int match = falling ? kMatchFalling : kMatchRising;
    const int other = falling ? kMatchRising : kMatchFalling;
    const float lineY = falling ? ay + (x - ax) : ay - (x - ax);
    // The distance is measured straight up or down, not across the line, and here a distance equal
    // to the tolerance still counts.
    if (m_snapState == match || std::fabs(y - lineY) > tolerance) continue;
    anchor.match = match;
    if (m_snapState == kMatchVertical) {
      m_snapState = kMatchCrossing;
      return PointF(x, lineY);
    }
    if (m_snapState == kMatchHorizontal) {
      m_snapState = kMatchCrossing;
      // y stays on the held horizontal line and the diagonal is solved for x.
      return PointF(falling ? ax + y - ay : ax + ay - y, y);
    }
    // Drops the point squarely onto the diagonal: with an anchor at (0, 0), (10, 12) goes to (11,
    // 11). The line below needs the new x, so the two must stay in this order.
    x = falling ? (x + ax + y - ay) / 2 : (ay + ax + x - y) / 2;
    y = falling ? ay - ax + x : ay + ax - x;
    // The diagonals are at right angles, so the square drop has moved the point along the line it
    // was held on, and it now lies on both.
    if (m_snapState == other) {
      m_snapState = kMatchCrossing;
      return PointF(x, y);
    }
    m_snapState = match;
  }
  // Reached with the point free or held on a single line; crossings and point matches have
  // returned above.
  return PointF(x, y);
}
