// The transforms of a graphics object and the saving of its state.
#include <algorithm>
#include <cmath>

#include "platform/gdiplus/drawing/CairoBridge.h"
#include "platform/gdiplus/drawing/Graphics.h"

namespace Gdiplus {
namespace {

// A plain function with one signature, because the overloaded std::isfinite cannot be passed to
// all_of by name.
bool IsFinite(REAL value) { return std::isfinite(value); }

bool IsUsable(const Matrix* matrix) {
  // The null test must come first; a matrix without an inverse is refused even if all its elements
  // are finite.
  if (matrix == nullptr || !matrix->IsInvertible()) return false;
  REAL m[6];
  matrix->GetElements(m);
  return std::all_of(m, m + 6, IsFinite);
}

}  // namespace

// Device units per page unit. Display is the device's own unit here: the
// pixel of bitmaps and screens.
double Graphics::UnitScale(Unit unit, bool vertical) const { return PixelsPerUnit(unit, vertical ? m_dpiY : m_dpiX); }

// Points pass through the world transform, then the page scale, then the enclosing container. With
// inches at 96 dpi and page scale 1, a world shift of 1 moves by 96 pixels before the container
// applies. The base matrix is not included; drawing code appends it.
cairo_matrix_t Graphics::WorldToDevice() const {
  cairo_matrix_t page;
  cairo_matrix_init_scale(&page, UnitScale(m_state.unit, false) * m_state.scale,
                          UnitScale(m_state.unit, true) * m_state.scale);
  return Then(Then(ToCairo(m_state.world), page), m_state.container);
}

Status Graphics::SetTransform(const Matrix* matrix) {
  if (!IsUsable(matrix)) return SetStatus(InvalidParameter);
  m_state.world = *matrix;
  return Ok;
}

Status Graphics::GetTransform(Matrix* matrix) const {
  if (matrix == nullptr) return SetStatus(InvalidParameter);
  *matrix = m_state.world;
  return Ok;
}

Status Graphics::ResetTransform() { return m_state.world.Reset(); }

Status Graphics::MultiplyTransform(const Matrix* matrix, MatrixOrder order) {
  if (!IsUsable(matrix)) return SetStatus(InvalidParameter);
  return m_state.world.Multiply(matrix, order);
}

Status Graphics::TranslateTransform(REAL dx, REAL dy, MatrixOrder order) {
  const Matrix shift(1, 0, 0, 1, dx, dy);
  return MultiplyTransform(&shift, order);
}

Status Graphics::ScaleTransform(REAL sx, REAL sy, MatrixOrder order) {
  // A zero factor makes this matrix singular, so MultiplyTransform rejects it and the world
  // transform stays as it was.
  const Matrix scale(sx, 0, 0, sy, 0, 0);
  return MultiplyTransform(&scale, order);
}

Status Graphics::RotateTransform(REAL angle, MatrixOrder order) {
  if (!std::isfinite(angle)) return SetStatus(InvalidParameter);
  Matrix turn;
  turn.Rotate(angle);
  return MultiplyTransform(&turn, order);
}

Status Graphics::SetPageUnit(Unit unit) {
  // UnitWorld is refused along with values outside the enumeration's range.
  if (unit <= UnitWorld || unit > UnitMillimeter) return SetStatus(InvalidParameter);
  m_state.unit = unit;
  return Ok;
}

Status Graphics::SetPageScale(REAL scale) {
  // Written as a negated comparison so that NaN fails as well as zero and negative scales.
  if (!(scale > 0) || !std::isfinite(scale)) return SetStatus(InvalidParameter);
  m_state.scale = scale;
  return Ok;
}

GraphicsState Graphics::Save() {
  // The number is set before the copy is pushed, so the saved state carries the id that Restore
  // looks for.
  m_state.id = m_nextId++;
  m_saved.push_back(m_state);
  return m_state.id;
}

Status Graphics::Restore(GraphicsState state) {
  const auto saved = std::find_if(m_saved.begin(), m_saved.end(), [state](const State& s) { return s.id == state; });
  // An unknown or already restored id changes nothing and still reports Ok.
  if (saved == m_saved.end()) return Ok;
  // Copied before the erase, which invalidates the iterator. The erase also drops every later
  // save, so their ids no longer restore anything.
  m_state = *saved;
  m_saved.erase(saved, m_saved.end());
  // The cairo context does not follow m_state by itself, so the clip is applied again.
  ApplyClip();
  return Ok;
}

GraphicsContainer Graphics::BeginContainer() {
  const GraphicsContainer handle = Save();
  // Must be read before the world, unit and scale are reset below, since it is computed from them.
  const cairo_matrix_t outer = WorldToDevice();
  Region effective = m_state.outerClip.region;
  effective.Intersect(&m_state.clip.region);
  // The container inherits the intersection of both clips as its outer limit and starts with a
  // fresh clip of its own. The result counts as exact only if both parts were.
  ClipState outerClip{effective, m_state.outerClip.shapes, m_state.outerClip.exact && m_state.clip.exact};
  outerClip.shapes.insert(outerClip.shapes.end(), m_state.clip.shapes.begin(), m_state.clip.shapes.end());
  m_state.outerClip = std::move(outerClip);
  m_state.clip = ClipState();
  m_state.container = outer;
  m_state.world.Reset();
  m_state.unit = UnitDisplay;
  m_state.scale = 1;
  return handle;
}

GraphicsContainer Graphics::BeginContainer(const RectF& dstRect, const RectF& srcRect, Unit unit) {
  const double sx = UnitScale(unit, false), sy = UnitScale(unit, true);
  const double srcWidth = srcRect.Width * sx, srcHeight = srcRect.Height * sy;
  // Taken before the inner call, which resets the state this matrix is built from.
  const cairo_matrix_t outer = WorldToDevice();
  const GraphicsContainer handle = BeginContainer();
  // The container is already open here, so the caller gets a valid handle to close it despite the
  // error status.
  if (srcWidth == 0 || srcHeight == 0 || !std::isfinite(srcWidth) || !std::isfinite(srcHeight)) {
    SetStatus(InvalidParameter);
    return handle;
  }
  // Container pixels of the source rectangle onto the destination in the
  // enclosing world units.
  cairo_matrix_t map;
  // With pixel units, a source from x 10 of width 100 onto a destination from x 20 of width 200
  // gives scale 2 and offset 20 - 10 * 2 = 0, so source x 10 lands on 20.
  cairo_matrix_init(&map, dstRect.Width / srcWidth, 0, 0, dstRect.Height / srcHeight,
                    dstRect.X - srcRect.X * sx * dstRect.Width / srcWidth,
                    dstRect.Y - srcRect.Y * sy * dstRect.Height / srcHeight);
  m_state.container = Then(map, outer);
  return handle;
}

}  // namespace Gdiplus
