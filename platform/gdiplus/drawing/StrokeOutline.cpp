/*
 * Builds outlines by walking each figure's vertices forward at plus half the width and then back
 * at minus half. AddFigure first computes one unit normal per edge, which Join combines at the
 * vertices, and CloseLoop marks the points just added as a closed subpath. Points and types grow
 * in step across figures, while the normals are refilled for each one.
 */
#include "platform/gdiplus/drawing/StrokeOutline.h"

#include <algorithm>
#include <cmath>

#include "platform/gdiplus/GdiplusEnums.h"

namespace Gdiplus {

StrokeOutline::StrokeOutline(double halfWidth, double miterLimit)
    : m_halfWidth(halfWidth), m_minJoinCos(1.0 / miterLimit) {}

void StrokeOutline::Emit(const PointF& p, const Normal& n, double offset) {
  m_points.emplace_back(static_cast<REAL>(p.X + offset * n.x), static_cast<REAL>(p.Y + offset * n.y));
  m_types.push_back(PathPointTypeLine);
}

// The mitre point lies along the bisector of the two normals at
// offset / cos(turn / 2); its distance ratio to the half width is what the
// limit bounds.
void StrokeOutline::Join(const PointF& p, const Normal& in, const Normal& out, double offset) {
  const double dot = in.x * out.x + in.y * out.y;
  const double halfTurnCos = std::sqrt(std::max(0.0, (1 + dot) / 2));
  // With a limit of 10 the threshold is 0.1: a right-angle turn has dot 0 and cosine 0.707, so it
  // is mitred. A full reversal has dot -1 and cosine 0, so it is bevelled and never reaches the
  // division by 1 + dot.
  if (halfTurnCos >= m_minJoinCos) {
    Emit(p, Normal{(in.x + out.x) / (1 + dot), (in.y + out.y) / (1 + dot)}, offset);
  } else {
    Emit(p, in, offset);
    Emit(p, out, offset);
  }
}

void StrokeOutline::CloseLoop(size_t start) {
  m_types[start] = PathPointTypeStart;
  m_types.back() |= PathPointTypeCloseSubpath;
}

void StrokeOutline::AddFigure(const std::vector<PointF>& points, bool closed) {
  const size_t count = points.size();
  if (count < 2) return;
  const size_t edges = closed ? count : count - 1;
  m_normals.clear();
  for (size_t j = 0; j < edges; ++j) {
    const PointF& a = points[j];
    const PointF& b = points[(j + 1) % count];
    const double dx = double(b.X) - a.X, dy = double(b.Y) - a.Y;
    const double length = std::sqrt(dx * dx + dy * dy);
    // The edge (0,0) to (10,0) gives (0,1). A zero-length edge would divide by zero, so a closed
    // figure must not repeat its first point at the end either.
    m_normals.push_back(Normal{-dy / length, dx / length});
  }
  const double h = m_halfWidth;
  size_t start = m_points.size();
  if (!closed) {
    Emit(points[0], m_normals[0], h);
    for (size_t k = 1; k + 1 < count; ++k) Join(points[k], m_normals[k - 1], m_normals[k], h);
    Emit(points[count - 1], m_normals[edges - 1], h);
    Emit(points[count - 1], m_normals[edges - 1], -h);
    // Normals swap places because the edge after the vertex is met first on the way back.
    for (size_t k = count - 2; k >= 1; --k) Join(points[k], m_normals[k], m_normals[k - 1], -h);
    Emit(points[0], m_normals[0], -h);
    CloseLoop(start);
    return;
  }
  for (size_t k = 0; k < count; ++k) Join(points[k], m_normals[(k + edges - 1) % edges], m_normals[k], h);
  CloseLoop(start);
  start = m_points.size();
  for (size_t k = count; k-- > 0;) Join(points[k], m_normals[k], m_normals[(k + edges - 1) % edges], -h);
  CloseLoop(start);
}

}  // namespace Gdiplus
