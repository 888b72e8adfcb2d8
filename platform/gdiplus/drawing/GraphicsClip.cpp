// The clip of a graphics object. It is kept as a region in device units
// (so later transforms do not move it) and applied to cairo in one of two
// ways: while it is an intersection of shapes (the common case of
// rectangles and paths intersected in turn) cairo clips by those shapes
// exactly, which keeps vector output vector; any other combination is
// applied as the region's whole device pixels.
#include <algorithm>
#include <cmath>

#include "platform/gdiplus/drawing/CairoBridge.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/geometry/RegionProgram.h"

namespace Gdiplus {
namespace {

// Keeps the clip as a device-unit region together with the list of shapes whose intersection it
// is, and brings cairo's clip into line with it. The path, rectangle and region forms of SetClip
// convert their operand with the current transform and end in CombineClip, which updates
// m_state.clip and calls ApplyClip. ApplyClip rebuilds cairo's clip from m_state.outerClip and
// m_state.clip, so a change to m_state.clip must be followed by it. The queries work on the
// regions and, where they return geometry, map it back through the inverse transform.
void CombineRegion(Region& region, const Region& operand, CombineMode mode) {
  switch (mode) {
    case CombineModeIntersect:
      region.Intersect(&operand);
      break;
    case CombineModeUnion:
      region.Union(&operand);
      break;
    case CombineModeXor:
      region.Xor(&operand);
      break;
    case CombineModeExclude:
      region.Exclude(&operand);
      break;
    case CombineModeComplement:
      region.Complement(&operand);
      break;
    case CombineModeReplace:
      region = operand;
      break;
  }
}

}  // namespace

// Reads the extents of the clip now in force on the context, under m_base, so a clip already
// applied narrows the result. With no context it is an empty rectangle at the origin.
RectF Graphics::DeviceBounds() const {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  cairo_t* cr = m_cr.get();
  if (cr != nullptr) {
    cairo_save(cr);
    cairo_set_matrix(cr, &m_base);
    cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
    cairo_restore(cr);
  }
  x1 = std::max(x1, -kInfiniteExtent);
  y1 = std::max(y1, -kInfiniteExtent);
  x2 = std::min(x2, kInfiniteExtent);
  y2 = std::min(y2, kInfiniteExtent);
  return RectF(static_cast<REAL>(x1), static_cast<REAL>(y1), static_cast<REAL>(std::max(0.0, x2 - x1)),
               static_cast<REAL>(std::max(0.0, y2 - y1)));
}

Region Graphics::VisibleClip() const {
  Region visible(DeviceBounds());
  visible.Intersect(&m_state.outerClip.region);
  visible.Intersect(&m_state.clip.region);
  return visible;
}

// Takes the box around all four mapped corners, since a rotation or flip can make another corner
// the leftmost or topmost. With a world scale of 2, a device rectangle at 10 of width 20 comes
// back at 5 with width 10.
RectF Graphics::DeviceRectToWorld(const RectF& rect) const {
  cairo_matrix_t toWorld = WorldToDevice();
  if (cairo_matrix_invert(&toWorld) != CAIRO_STATUS_SUCCESS) return RectF();
  double xs[4] = {rect.X, rect.GetRight(), rect.X, rect.GetRight()};
  double ys[4] = {rect.Y, rect.Y, rect.GetBottom(), rect.GetBottom()};
  for (int i = 0; i < 4; ++i) cairo_matrix_transform_point(&toWorld, &xs[i], &ys[i]);
  const double left = *std::min_element(xs, xs + 4), right = *std::max_element(xs, xs + 4);
  const double top = *std::min_element(ys, ys + 4), bottom = *std::max_element(ys, ys + 4);
  return RectF(static_cast<REAL>(left), static_cast<REAL>(top), static_cast<REAL>(right - left),
               static_cast<REAL>(bottom - top));
}

void Graphics::ApplyClip() {
  m_recordedClip.reset();
  cairo_t* cr = m_cr.get();
  if (cr == nullptr) return;
  // A cairo clip can only shrink, so the saved unclipped state is popped and saved again at once.
  // This relies on a cairo_save being outstanding on entry and leaves one on return.
  cairo_restore(cr);
  cairo_save(cr);
  const ClipState& outer = m_state.outerClip;
  const ClipState& inner = m_state.clip;
  // The current path is not part of what cairo_restore brings back, so leftovers would join the
  // first clip shape.
  cairo_new_path(cr);
  if (outer.exact && inner.exact) {
    const cairo_matrix_t toCairo = DeviceToCairo();
    cairo_set_matrix(cr, &toCairo);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    for (const ClipState* state : {&outer, &inner})
      for (const GraphicsPath& shape : state->shapes) {
        // Each cairo_clip intersects with the clip so far and consumes the path: 0 to 10 followed
        // by 5 to 15 leaves 5 to 10.
        AppendPath(cr, shape);
        cairo_set_fill_rule(cr, FillRule(shape.GetFillMode()));
        cairo_clip(cr);
      }
    return;
  }
  // Must come after the restore above, as DeviceBounds would otherwise be cut by the old clip.
  Region visible = VisibleClip();
  INT count = static_cast<INT>(visible.GetRegionScansCount(nullptr));
  std::vector<Rect> scans(std::max(count, 1));
  if (visible.GetRegionScans(nullptr, scans.data(), &count) != Ok) count = 0;
  cairo_set_matrix(cr, &m_base);
  cairo_rectangle(cr, 0, 0, 0, 0);  // so that no scans clip everything away
  for (INT i = 0; i < count; ++i) cairo_rectangle(cr, scans[i].X, scans[i].Y, scans[i].Width, scans[i].Height);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  cairo_clip(cr);
}

Status Graphics::CombineClip(const GraphicsPath* devicePath, const Region& deviceRegion, CombineMode mode) {
  if (mode < CombineModeReplace || mode > CombineModeComplement) return SetStatus(InvalidParameter);
  ClipState& clip = m_state.clip;
  CombineRegion(clip.region, deviceRegion, mode);
  if (mode == CombineModeReplace || mode == CombineModeIntersect) {
    if (mode == CombineModeReplace) clip = ClipState{clip.region, {}, true};
    // An infinite region leaves an intersection unchanged, so it keeps the clip exact; any other
    // operand without a path ends exactness until the clip is started afresh.
    if (devicePath != nullptr) {
      clip.shapes.push_back(*devicePath);
    } else if (!deviceRegion.IsInfinite()) {
      clip.exact = false;
    }
  } else {
    // Successive cairo clips can only intersect, so the other modes cannot be kept as shapes.
    clip.shapes.clear();
    clip.exact = false;
  }
  ApplyClip();
  return Ok;
}

Status Graphics::SetClip(const GraphicsPath* path, CombineMode mode) {
  if (path == nullptr || !IsFinitePath(*path)) return SetStatus(InvalidParameter);
  GraphicsPath device(*path);
  const Matrix toDevice = FromCairo(WorldToDevice());
  device.Transform(&toDevice);
  return CombineClip(&device, Region(&device), mode);
}

Status Graphics::SetClip(const RectF& rect, CombineMode mode) {
  if (!IsFiniteRect(rect)) return SetStatus(InvalidParameter);
  GraphicsPath box;
  // With Replace or Intersect an empty box still counts as a shape, and its empty path clips
  // everything away.
  if (!rect.IsEmptyArea()) box.AddRectangle(rect);
  return SetClip(&box, mode);
}

Status Graphics::SetClip(const Rect& rect, CombineMode mode) { return SetClip(ToRectF(rect), mode); }

Status Graphics::SetClip(const Region* region, CombineMode mode) {
  if (region == nullptr) return SetStatus(InvalidParameter);
  Region device(*region);
  const Matrix toDevice = FromCairo(WorldToDevice());
  device.Transform(&toDevice);
  return CombineClip(nullptr, device, mode);
}

Status Graphics::SetClip(const Graphics* g, CombineMode mode) {
  if (g == nullptr) return SetStatus(InvalidParameter);
  // Already in device units, so no transform is applied; the outer clip of g is not taken.
  return CombineClip(nullptr, g->m_state.clip.region, mode);
}

Status Graphics::ResetClip() {
  m_state.clip = ClipState();
  ApplyClip();
  return Ok;
}

Status Graphics::TranslateClip(REAL dx, REAL dy) {
  if (!std::isfinite(dx) || !std::isfinite(dy)) return SetStatus(InvalidParameter);
  // The world offset as a device offset.
  const cairo_matrix_t toDevice = WorldToDevice();
  double x = dx, y = dy;
  // Only the linear part applies: with scale 2 and offset 100, a dx of 3 gives 6, not 106.
  cairo_matrix_transform_distance(&toDevice, &x, &y);
  const Matrix shift(1, 0, 0, 1, static_cast<REAL>(x), static_cast<REAL>(y));
  m_state.clip.region.Transform(&shift);
  // Shapes move with the region, as ApplyClip may use either.
  for (GraphicsPath& shape : m_state.clip.shapes) shape.Transform(&shift);
  ApplyClip();
  return Ok;
}

Status Graphics::GetClip(Region* region) const {
  if (region == nullptr) return SetStatus(InvalidParameter);
  cairo_matrix_t toWorld = WorldToDevice();
  if (cairo_matrix_invert(&toWorld) != CAIRO_STATUS_SUCCESS) return SetStatus(WrongState);
  *region = m_state.clip.region;
  const Matrix matrix = FromCairo(toWorld);
  return region->Transform(&matrix);
}

// When the transform has no inverse this gives an empty rectangle and Ok, where GetClip reports
// WrongState.
Status Graphics::GetClipBounds(RectF* rect) const {
  if (rect == nullptr) return SetStatus(InvalidParameter);
  RectF device;
  m_state.clip.region.GetBounds(&device);
  *rect = DeviceRectToWorld(device);
  return Ok;
}

Status Graphics::GetClipBounds(Rect* rect) const {
  RectF bounds;
  if (rect == nullptr || GetClipBounds(&bounds) != Ok) return SetStatus(InvalidParameter);
  // Rounds outwards: a span from 1.5 to 4.2 becomes left 1 and width 4.
  const INT left = static_cast<INT>(std::floor(bounds.X)), top = static_cast<INT>(std::floor(bounds.Y));
  *rect = Rect(left, top, static_cast<INT>(std::ceil(bounds.GetRight())) - left,
               static_cast<INT>(std::ceil(bounds.GetBottom())) - top);
  return Ok;
}

// Looks at this clip alone; IsVisibleClipEmpty also counts the outer clip and the device bounds.
bool Graphics::IsClipEmpty() const { return m_state.clip.region.IsEmpty(); }

Status Graphics::GetVisibleClipBounds(RectF* rect) const {
  if (rect == nullptr) return SetStatus(InvalidParameter);
  Region visible = VisibleClip();
  RectF device;
  visible.GetBounds(&device);
  *rect = DeviceRectToWorld(device);
  return Ok;
}

bool Graphics::IsVisibleClipEmpty() const { return VisibleClip().IsEmpty(); }

bool Graphics::IsVisible(const PointF& point) const {
  if (!std::isfinite(point.X) || !std::isfinite(point.Y)) return false;
  const cairo_matrix_t toDevice = WorldToDevice();
  double x = point.X, y = point.Y;
  cairo_matrix_transform_point(&toDevice, &x, &y);
  const PointF device(static_cast<REAL>(x), static_cast<REAL>(y));
  return VisibleClip().IsVisible(device);
}

bool Graphics::IsVisible(const RectF& rect) const {
  if (!IsFiniteRect(rect)) return false;
  GraphicsPath box;
  box.AddRectangle(rect);
  const Matrix toDevice = FromCairo(WorldToDevice());
  // A rotated or sheared rectangle may no longer be upright, so it is tested as a path.
  box.Transform(&toDevice);
  Region visible = VisibleClip();
  visible.Intersect(&box);
  return !visible.IsEmpty();
}

}  // namespace Gdiplus
