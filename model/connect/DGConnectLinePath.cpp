// The connector's path with its line jumps: each line-to row is drawn up to
// its jumps, each jump as the bump of the connector's style, and on to the
// row's end; and the page area the jumps cover.
#include <cmath>
#include <numbers>

#include "model/connect/DGConnectLine.h"
#include "model/document/page/DGPage.h"
#include "model/document/settings/DocConfig.h"
#include "model/document/support/RectHelpers.h"
#include "model/geometry/DGPathSeg.h"
#include "platform/gdiplus/geometry/GraphicsPath.h"
#include "platform/gdiplus/geometry/Matrix.h"

using Gdiplus::GraphicsPath;
using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

// Jump styles.
enum JumpStyle { kArc = 1, kGap, kSquare, kTriangle, kTrapezoid, kStepped };
// The bump side that sends it to larger coordinates: down on a horizontal
// segment, right on a vertical one. Every other value bumps the other way.
constexpr int kTowardsLarger = 2;
constexpr float kHalfTurn = 180;
// Jump areas are grown by this margin for repainting.
constexpr float kRepaintMargin = 5;

// Along-and-across coordinates of a segment as a point of the page plane:
// t runs along x on a horizontal segment and along y on a vertical one.
PointF Plane(float t, float n, bool horizontal) { return horizontal ? PointF(t, n) : PointF(n, t); }

}  // namespace

// Gives the turn from the level frame, in which jump records are stored, to the route's own
// coordinates relative to the begin point. JumpRoute inverts it to record jumps, while JumpsRect
// and BuildPath apply it to place them, so all three must keep using the same frame. Only a
// straight route is turned, by the direction of its first leg: a leg ending at (30, 40) gives
// about 53 degrees, and the inverse lays that end at (50, 0). Other routes get the identity.
Gdiplus::Matrix DGConnectLine::JumpFrame() const {
  Gdiplus::Matrix frame;
  const DGPathSegList* section = GetGeomCount() > 0 ? GetPathSegListAt(0) : nullptr;
  // Row 0 is the move-to, so the first leg exists only from two rows on.
  if (m_lineType != kStraight || !section || section->GetCount() < 2) return frame;
  const PointF first = section->GetAt(1)->GetEndPt(false);
  frame.Rotate(static_cast<float>(std::atan2(first.Y, first.X) * 180 / std::numbers::pi));
  return frame;
}

RectF DGConnectLine::GetAllJumpsRect(DGPage* page) {
  return page ? JumpsRect(*page, JumpingConnectors(page)) : RectF(0, 0, 0, 0);
}

// The page area of these connectors' jumps, read from the records as they stand. A caller that
// respawns jumps has to ask before and after, since the old records are gone by then.
RectF DGConnectLine::JumpsRect(const DGPage& page, const std::vector<DGConnectLine*>& connectors) {
  RectF area(0, 0, 0, 0);
  const float bump = page.GetDZFactor() * JumpSettings(page).ConLineJumpSize;
  std::vector<PointF> points;
  for (DGConnectLine* connector : connectors) {
    if (connector->m_jumps.empty()) continue;
    connector->GetConLinePoints(points, false);
    Gdiplus::Matrix toPage = connector->JumpFrame();
    Gdiplus::Matrix toLevel(toPage);
    toLevel.Invert();
    const PointF begin = connector->GetBeginPt(true);
    // Appended, so that the turn about the begin point comes first and the shift to the page
    // second. toLevel was copied earlier and stays free of the shift, matching the local points it
    // is applied to.
    toPage.Translate(begin.X, begin.Y, Gdiplus::MatrixOrderAppend);
    for (const ConLineJump& jump : connector->m_jumps) {
      const size_t k = static_cast<size_t>(jump.SegmentIndex);
      // Skips records absorbed by MergeOverlaps, marked -1, and indexes for which the route has no
      // segment.
      if (jump.SegmentIndex < 0 || k + 1 >= points.size()) continue;
      PointF start = points[k];
      toLevel.TransformPoints(&start, 1);
      const bool h = jump.Horizontal;
      // The coordinate that stays constant along a level segment, taken from its start. The box
      // extends equally to both sides of it because the bump's side is not looked up here.
      const float across = h ? start.Y : start.X;
      PointF corners[] = {Plane(jump.Begin, across - bump, h), Plane(jump.End, across - bump, h),
                          Plane(jump.End, across + bump, h), Plane(jump.Begin, across + bump, h)};
      toPage.TransformPoints(corners, 4);
      // The turned box may stand at a slant, so the bounds need all four corners.
      RectF rect = GetPointsBounds(corners, 4);
      rect.Inflate(kRepaintMargin, kRepaintMargin);
      MergeRect(area, rect);
    }
  }
  return area;
}

// Collects one segment's jumps in drawing order. The list is emptied before the checks because
// BuildPath reuses it and ignores the result: a refused index must not leave the previous
// segment's jumps in it.
bool DGConnectLine::GetOrderJumpsByIndex(int segment, std::list<ConLineJump>& jumps, bool ascending) {
  jumps.clear();
  const DGPathSegList* section = GetGeomCount() > 0 ? GetPathSegListAt(0) : nullptr;
  if (!section || segment < 0 || segment >= section->GetCount() - 1) return false;
  for (const ConLineJump& jump : m_jumps)
    if (jump.SegmentIndex == segment) jumps.push_back(jump);
  // After merging, jumps of one segment do not overlap, so ordering by Begin also orders their
  // ends.
  jumps.sort([ascending](const ConLineJump& a, const ConLineJump& b) {
    return ascending ? a.Begin < b.Begin : a.Begin > b.Begin;
  });
  return !jumps.empty();
}

void DGConnectLine::BuildPath(GraphicsPath& path) {
  if (IsCurved() || m_jumps.empty() || GetGeomCount() == 0) {
    for (const DGPathSegList* section : GetGeomsList())
      if (section) section->AddToPath(path, nullptr);
    return;
  }
  const DGPathSegList* section = GetPathSegListAt(0);
  Gdiplus::Matrix toRoute = JumpFrame();
  Gdiplus::Matrix toLevel(toRoute);
  toLevel.Invert();
  std::list<ConLineJump> jumps;
  // Counts drawn segments to match SegmentIndex; move-to rows do not advance it.
  int k = 0;
  for (int row = 0; row < section->GetCount(); ++row) {
    const DGPathSeg* segment = section->GetAt(row);
    if (!segment) continue;
    if (segment->GetType() == ePathSegMoveTo) {
      path.StartFigure();
      continue;
    }
    const PointF from = segment->GetStartPt(false);
    const PointF to = segment->GetEndPt(false);
    PointF level[2] = {from, to};
    toLevel.TransformPoints(level, 2);
    const float dx = std::fabs(level[1].X - level[0].X);
    const float dy = std::fabs(level[1].Y - level[0].Y);
    // Begin is the smaller coordinate whichever way the segment runs. On a level segment from x =
    // 100 to 0 with a jump from 45 to 55, the pen must enter at 55 and leave at 45, so both the
    // order of jumps and their ends are swapped.
    const bool reverse = (dy < dx && level[1].X < level[0].X) || (dy > dx && level[1].Y < level[0].Y);
    PointF pen = from;
    GetOrderJumpsByIndex(k, jumps, !reverse);
    for (const ConLineJump& jump : jumps) {
      const float across = jump.Horizontal ? level[0].Y : level[0].X;
      PointF ends[2] = {Plane(reverse ? jump.End : jump.Begin, across, jump.Horizontal),
                        Plane(reverse ? jump.Begin : jump.End, across, jump.Horizontal)};
      toRoute.TransformPoints(ends, 2);
      path.AddLine(pen, ends[0]);
      AddJumpGap(path, jump, across, reverse, toRoute);
      pen = ends[1];
    }
    path.AddLine(pen, to);
    ++k;
  }
}

// Adds one bump, built in level coordinates, between the line BuildPath has just drawn to the
// entry and the one it draws next from the exit. If nothing is added, that next line joins the
// open figure and runs straight across.
void DGConnectLine::AddJumpGap(GraphicsPath& path, const ConLineJump& jump, float across, bool reverse,
                               Gdiplus::Matrix& matrix) {
  const DGPage* page = GetPage();
  if (!page) return;
  const DocConfig& settings = JumpSettings(*page);
  // Zero in the connector's own style or side means the document's setting applies.
  const int style = m_jumpStyle != 0 ? m_jumpStyle : settings.ConLineJumpStyle;
  const int side = jump.Horizontal ? (m_jumpDirX != 0 ? m_jumpDirX : settings.ConLineJumpDirX)
                                   : (m_jumpDirY != 0 ? m_jumpDirY : settings.ConLineJumpDirY);
  const bool larger = side == kTowardsLarger;
  // Half the jump's length is also the bump's height, so merged jumps bulge further: 40 to 60
  // gives 10, 40 to 70 gives 15.
  const float s = (jump.End - jump.Begin) / 2;
  const float from = reverse ? jump.End : jump.Begin;
  const float to = reverse ? jump.Begin : jump.End;
  const float d = larger ? s : -s;
  const bool h = jump.Horizontal;
  GraphicsPath bump;
  switch (style) {
    case kArc: {
      // From the entry round to the exit through the bump's side; angles
      // run clockwise on the page, 0 along +x.
      const Gdiplus::RectF box = h ? Gdiplus::RectF(jump.Begin, across - s, 2 * s, 2 * s)
                                   : Gdiplus::RectF(across - s, jump.Begin, 2 * s, 2 * s);
      const float start = h ? (reverse ? 0 : kHalfTurn) : (reverse ? 90 : 270);
      // On a horizontal segment drawn left to right, clockwise from 180 passes through the top,
      // towards smaller y. Drawing in reverse starts at the opposite end, so the sweep flips to
      // keep the same side.
      const bool clockwise = h ? (!larger != reverse) : (larger != reverse);
      bump.AddArc(box, start, clockwise ? kHalfTurn : -kHalfTurn);
      break;
    }
    case kGap:
      // A new figure keeps the next line from being joined to the last one, which leaves the gap
      // open.
      path.StartFigure();
      return;
    case kSquare: {
      const PointF points[] = {Plane(from, across, h), Plane(from, across + d, h), Plane(to, across + d, h),
                               Plane(to, across, h)};
      bump.AddLines(points, 4);
      break;
    }
    case kTriangle: {
      const PointF points[] = {Plane(from, across, h), Plane((from + to) / 2, across + d, h), Plane(to, across, h)};
      bump.AddLines(points, 3);
      break;
    }
    case kTrapezoid: {
      const PointF points[] = {Plane(from, across, h), Plane(0.75f * from + 0.25f * to, across + d, h),
                               Plane(0.25f * from + 0.75f * to, across + d, h), Plane(to, across, h)};
      bump.AddLines(points, 4);
      break;
    }
    case kStepped: {
      // Signed: negative in reverse, so the eighths below step from entry to exit either way. From
      // 40 to 60 the inner points fall at 42.5, 50 and 57.5.
      const float length = to - from;
      const PointF points[] = {Plane(from, across, h), Plane(from + length / 8, across + 2 * d / 3, h),
                               Plane((from + to) / 2, across + d, h),
                               Plane(from + 7 * length / 8, across + 2 * d / 3, h), Plane(to, across, h)};
      bump.AddLines(points, 5);
      break;
    }
    default:
      return;
  }
  bump.Transform(&matrix);
  // Connecting keeps line and bump in one figure; the bump starts where the pen's line ended.
  path.AddPath(&bump, true);
}
