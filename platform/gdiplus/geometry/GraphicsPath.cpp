/*
 * Keeps a path as two parallel arrays, a point and a type byte per entry, where the byte holds the
 * kind of segment arriving at the point plus flags such as close and marker. Lines and curves go
 * through AddFigure, which continues the open figure or starts a new one, while AddPath splices in
 * the arrays of another path. m_figureOpen carries that choice from call to call and is true only
 * while there is a last point to continue from. The extent is extended after an append and
 * measured anew once points are replaced or moved.
 */
#include "platform/gdiplus/geometry/GraphicsPath.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Assert.h"
#include "platform/gdiplus/geometry/Matrix.h"

namespace Gdiplus {
namespace {

constexpr BYTE kTypeMask = PathPointTypePathTypeMask;
constexpr BYTE kFlagMask = PathPointTypePathMarker | PathPointTypeCloseSubpath | PathPointTypeDashMode;

}  // namespace

GraphicsPath::GraphicsPath(FillMode fillMode) : m_fillMode(fillMode) {}

GraphicsPath::GraphicsPath(const PointF* points, const BYTE* types, INT count, FillMode fillMode)
    : m_fillMode(fillMode) {
  if (count < 0 || (count > 0 && (points == nullptr || types == nullptr))) {
    SetStatus(InvalidParameter);
    return;
  }
  m_points.assign(points, points + count);
  m_types.assign(types, types + count);
  // Mending comes first because the caller's types may break the rules Validate asserts, and
  // because it keeps the close flag that the next line reads.
  MendTypes();
  m_figureOpen = count > 0 && !(m_types.back() & PathPointTypeCloseSubpath);
  Remeasure();
  Validate();
}

#ifdef QUILLO_ASSERTIONS
void GraphicsPath::Validate() const {
  QUILLO_ASSERT(m_points.size() == m_types.size());
  const auto kindAt = [this](size_t k) { return m_types[k] & kTypeMask; };
  for (size_t i = 0; i < m_types.size(); ++i) {
    const bool figureStart = i == 0 || (m_types[i - 1] & PathPointTypeCloseSubpath);
    QUILLO_ASSERT(!figureStart || kindAt(i) == PathPointTypeStart);
  }
  // A curve is three Bezier entries after the point it starts from, so a match steps over its two
  // followers and the loop's own increment over the third.
  for (size_t i = 0; i < m_types.size(); ++i) {
    if (kindAt(i) != PathPointTypeBezier) continue;
    QUILLO_ASSERT(i + 2 < m_types.size() && kindAt(i + 1) == PathPointTypeBezier &&
                  kindAt(i + 2) == PathPointTypeBezier);
    i += 2;
  }
}
#endif

// Forces types from outside into valid figures without dropping a point or a flag. The first pass
// makes a Start of the first point and of each point after a close, so the second cannot find a
// triple that spans two figures. Start, Bezier, Bezier, Line has no whole triple and ends as
// Start, Line, Line, Line.
void GraphicsPath::MendTypes() {
  const size_t count = m_types.size();
  for (size_t i = 0; i < count; ++i) {
    BYTE& type = m_types[i];
    const BYTE kind = type & kTypeMask;
    const bool figureStart = i == 0 || (m_types[i - 1] & PathPointTypeCloseSubpath);
    if (figureStart) {
      type = (type & kFlagMask) | PathPointTypeStart;
    } else if (kind != PathPointTypeStart && kind != PathPointTypeBezier) {
      type = (type & kFlagMask) | PathPointTypeLine;
    }
  }
  // Bezier points must come in whole triples within one figure.
  for (size_t i = 1; i < count;) {
    auto isBezier = [&](size_t k) { return k < count && (m_types[k] & kTypeMask) == PathPointTypeBezier; };
    if (!isBezier(i)) {
      ++i;
    } else if (isBezier(i + 1) && isBezier(i + 2)) {
      i += 3;
    } else {
      m_types[i] = (m_types[i] & kFlagMask) | PathPointTypeLine;
      ++i;
    }
  }
}

Status GraphicsPath::Reset() {
  m_points.clear();
  m_types.clear();
  m_fillMode = FillModeAlternate;
  m_figureOpen = false;
  m_extent = Extent();
  return Ok;
}

void GraphicsPath::Reserve(INT count) {
  // A negative count would turn into a huge size_t in the casts below.
  if (count <= 0) return;
  m_points.reserve(static_cast<size_t>(count));
  m_types.reserve(static_cast<size_t>(count));
}

Status GraphicsPath::SetFillMode(FillMode fillMode) {
  if (fillMode != FillModeAlternate && fillMode != FillModeWinding) return SetStatus(InvalidParameter);
  m_fillMode = fillMode;
  return Ok;
}

Status GraphicsPath::GetPathPoints(PointF* points, INT count) const {
  if (points == nullptr || count < 0) return SetStatus(InvalidParameter);
  // A larger buffer is accepted; entries past the point count stay untouched.
  if (count < GetPointCount()) return SetStatus(InsufficientBuffer);
  std::copy(m_points.begin(), m_points.end(), points);
  return Ok;
}

Status GraphicsPath::GetPathTypes(BYTE* types, INT count) const {
  if (types == nullptr || count < 0) return SetStatus(InvalidParameter);
  if (count < GetPointCount()) return SetStatus(InsufficientBuffer);
  std::copy(m_types.begin(), m_types.end(), types);
  return Ok;
}

Status GraphicsPath::GetLastPoint(PointF* lastPoint) const {
  if (lastPoint == nullptr || m_points.empty()) return SetStatus(InvalidParameter);
  *lastPoint = m_points.back();
  return Ok;
}

Status GraphicsPath::StartFigure() {
  // Adds no point and no close flag; the next AddFigure sees the cleared flag and writes a Start.
  m_figureOpen = false;
  return Ok;
}

Status GraphicsPath::CloseFigure() {
  // An open figure implies at least one entry, so back() is valid here; a second call in a row
  // changes nothing.
  if (m_figureOpen) m_types.back() |= PathPointTypeCloseSubpath;
  m_figureOpen = false;
  return Ok;
}

Status GraphicsPath::CloseAllFigures() {
  // Runs one past the end so that the last figure is closed too: for Start, Line, Line, Start,
  // Line the flag lands on entries 2 and 4. An empty path skips the loop.
  for (size_t i = 1; i <= m_types.size(); ++i) {
    if (i == m_types.size() || (m_types[i] & kTypeMask) == PathPointTypeStart)
      m_types[i - 1] |= PathPointTypeCloseSubpath;
  }
  m_figureOpen = false;
  return Ok;
}

Status GraphicsPath::SetMarker() {
  if (!m_types.empty()) m_types.back() |= PathPointTypePathMarker;
  return Ok;
}

Status GraphicsPath::ClearMarkers() {
  for (BYTE& type : m_types) type &= static_cast<BYTE>(~PathPointTypePathMarker);
  return Ok;
}

void GraphicsPath::Append(const PointF& point, BYTE type) {
  m_points.push_back(point);
  m_types.push_back(type);
}

// A figure continued at the point where it stands gains no zero-length join.
Status GraphicsPath::AddFigure(const PointF* points, INT count, BYTE type, bool newFigure, bool close) {
  QUILLO_ASSERT(type != PathPointTypeBezier || (count - 1) % 3 == 0);
  // All points are checked before the first append, so a refused call leaves the path as it was.
  for (INT i = 0; i < count; ++i)
    if (!points[i].IsFinite()) return SetStatus(InvalidParameter);
  if (newFigure) m_figureOpen = false;
  const size_t first = m_points.size();
  // With the figure standing at (10, 0), adding (10, 0), (20, 0) appends only the second point,
  // while adding (15, 0), (20, 0) appends both, the first as a joining line.
  if (!m_figureOpen) {
    Append(points[0], PathPointTypeStart);
  } else if (!(points[0] == m_points.back())) {
    Append(points[0], PathPointTypeLine);
  }
  for (INT i = 1; i < count; ++i) Append(points[i], type);
  ExtendExtent(first);
  // Must precede CloseFigure, which does nothing unless a figure is open.
  m_figureOpen = true;
  if (close) CloseFigure();
  return Ok;
}

Status GraphicsPath::AddLine(const PointF& pt1, const PointF& pt2) {
  const PointF points[2] = {pt1, pt2};
  return AddLines(points, 2);
}

Status GraphicsPath::AddLine(REAL x1, REAL y1, REAL x2, REAL y2) { return AddLine(PointF(x1, y1), PointF(x2, y2)); }

Status GraphicsPath::AddLines(const PointF* points, INT count) {
  // One point is enough: it starts a figure, or draws a line to itself from the open one.
  if (points == nullptr || count < 1) return SetStatus(InvalidParameter);
  return AddFigure(points, count, PathPointTypeLine, false, false);
}

Status GraphicsPath::AddBezier(const PointF& pt1, const PointF& pt2, const PointF& pt3, const PointF& pt4) {
  const PointF points[4] = {pt1, pt2, pt3, pt4};
  return AddBeziers(points, 4);
}

Status GraphicsPath::AddBezier(REAL x1, REAL y1, REAL x2, REAL y2, REAL x3, REAL y3, REAL x4, REAL y4) {
  return AddBezier(PointF(x1, y1), PointF(x2, y2), PointF(x3, y3), PointF(x4, y4));
}

Status GraphicsPath::AddBeziers(const PointF* points, INT count) {
  // One starting point and three per curve: 4, 7, 10 and so on.
  if (points == nullptr || count < 4 || (count - 1) % 3 != 0) return SetStatus(InvalidParameter);
  return AddFigure(points, count, PathPointTypeBezier, false, false);
}

Status GraphicsPath::AddPath(const GraphicsPath* addingPath, bool connect) {
  if (addingPath == nullptr) return SetStatus(InvalidParameter);
  if (addingPath->m_points.empty()) return Ok;
  const GraphicsPath other = *addingPath;  // the path may be added to itself
  const size_t firstAdded = m_points.size();
  size_t first = 0;
  // Without an open figure there is nothing to connect to, and the added path keeps its own Start.
  if (connect && m_figureOpen) {
    // The first added point loses its Start or is merged away, so its marker and close flags are
    // saved to be carried over.
    const BYTE flags = other.m_types[0] & kFlagMask;
    if (other.m_points[0] == m_points.back()) {
      m_types.back() |= flags;
    } else {
      Append(other.m_points[0], PathPointTypeLine | flags);
    }
    first = 1;
  }
  m_points.insert(m_points.end(), other.m_points.begin() + first, other.m_points.end());
  m_types.insert(m_types.end(), other.m_types.begin() + first, other.m_types.end());
  ExtendExtent(firstAdded);
  m_figureOpen = !(m_types.back() & PathPointTypeCloseSubpath);
  return Ok;
}

// Reversing the array turns the segment that arrived at point k + 1 into the
// one arriving at k, so each point takes the kind of its old successor; the
// old figure starts become figure ends and carry the figure's close flag,
// and a marker after point k moves to after its old successor.
Status GraphicsPath::Reverse() {
  const size_t count = m_points.size();
  if (count == 0) return Ok;
  // The new types go into a separate array because each step still reads the old neighbours k - 1
  // and k + 1.
  std::vector<BYTE> types(count);
  bool figureClosed = false;
  for (size_t k = count; k-- > 0;) {
    const bool figureEnd = k + 1 == count || (m_types[k + 1] & kTypeMask) == PathPointTypeStart;
    const bool figureStart = (m_types[k] & kTypeMask) == PathPointTypeStart;
    // Walking backwards meets a figure's end before its start, so the close flag is remembered
    // until the start is reached. A closed A, B, C becomes C as Start, B as Line and A as Line
    // with the close flag.
    if (figureEnd) figureClosed = (m_types[k] & PathPointTypeCloseSubpath) != 0;
    BYTE type = figureEnd ? BYTE(PathPointTypeStart) : BYTE(m_types[k + 1] & kTypeMask);
    if (figureStart && figureClosed) type |= PathPointTypeCloseSubpath;
    if (k > 0 && (m_types[k - 1] & PathPointTypePathMarker)) type |= PathPointTypePathMarker;
    types[count - 1 - k] = type;
  }
  std::reverse(m_points.begin(), m_points.end());
  m_types = std::move(types);
  m_figureOpen = !(m_types.back() & PathPointTypeCloseSubpath);
  // Each curve now runs the other way, which may round its extremes differently.
  Remeasure();
  Validate();
  return Ok;
}

Status GraphicsPath::Transform(const Matrix* matrix) {
  // A null matrix or an empty path counts as success and changes nothing.
  if (matrix == nullptr || m_points.empty()) return Ok;
  matrix->TransformPoints(m_points.data(), GetPointCount());
  Remeasure();
  return Ok;
}

}  // namespace Gdiplus
