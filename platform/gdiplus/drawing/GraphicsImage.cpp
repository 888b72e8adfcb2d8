// Pictures on a graphics object. A picture is a pattern of its pixels
// placed so that its source rectangle lands on the destination
// parallelogram, which is then filled. Image attributes change a copy of
// the source area. Pictures take whole pixels as they are: the pixel
// offset mode, which places the centres of drawn shapes, does not shift a
// picture drawn unscaled at whole coordinates off the device's pixels.
#include <algorithm>
#include <cmath>

#include "platform/gdiplus/drawing/CairoBridge.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/emf/Metafile.h"
#include "platform/gdiplus/emf/MetafileCommand.h"
#include "platform/gdiplus/imaging/CachedBitmap.h"
#include "platform/gdiplus/imaging/Image.h"
#include "platform/gdiplus/imaging/ImageAttributes.h"
#include "platform/gdiplus/imaging/ImageSurface.h"

namespace Gdiplus {
namespace {

// A single NaN or infinity fails the whole list, so DrawImage can test its coordinates and source
// values in one call.
bool AllFinite(std::initializer_list<REAL> values) {
  return std::all_of(values.begin(), values.end(), [](REAL v) { return std::isfinite(v); });
}

// A recording keeps its own copy of the pixels, which their picture may
// change afterwards.
std::shared_ptr<cairo_surface_t> CopyOf(cairo_surface_t* surface) {
  // Flushing completes any drawing still pending on the surface before its pixels are read.
  cairo_surface_flush(surface);
  CairoSurfacePtr copy =
      NewImageSurface(cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface));
  // Callers turn the null into OutOfMemory and then draw nothing, so a recording and its screen
  // output do not drift apart.
  if (!copy) return nullptr;
  {
    // The inner block ends the context before the copy is handed out, so no context still draws on
    // it.
    const CairoPtr cr(cairo_create(copy.get()));
    cairo_set_source_surface(cr.get(), surface, 0, 0);
    // The source operator replaces pixels together with their alpha. Translucent pixels therefore
    // arrive unchanged instead of being blended.
    cairo_set_operator(cr.get(), CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr.get());
  }
  return copy;
}

// Chooses what the filter finds beyond the picture's edge. With no attributes or with clamping, a
// source area inside the picture pads with the edge pixels, so scaling does not fade the border,
// while an area that reaches outside finds transparency there. Tiling repeats the picture, and the
// remaining wrap modes all become cairo's reflection, which mirrors on both axes.
cairo_extend_t Extend(const ImageAttributes* attributes, bool sourceInside) {
  if (attributes == nullptr || attributes->GetWrapMode() == WrapModeClamp)
    return sourceInside ? CAIRO_EXTEND_PAD : CAIRO_EXTEND_NONE;
  return attributes->GetWrapMode() == WrapModeTile ? CAIRO_EXTEND_REPEAT : CAIRO_EXTEND_REFLECT;
}

}  // namespace

// Draws a pixel surface in three steps: adjust a copy if the attributes ask for it, record the
// result if a recording runs, then fill the destination. A recording does not replace the drawing;
// both happen in the same call.
Status Graphics::DrawSurface(cairo_surface_t* surface, const RectF& source, const PointF* destPoints,
                             const ImageAttributes* attributes) {
  if (!Prepare()) return WrongState;
  if (surface == nullptr) return SetStatus(NotImplemented);  // pictures without pixels
  const int width = cairo_image_surface_get_width(surface), height = cairo_image_surface_get_height(surface);
  RectF area = source;
  CairoSurfacePtr adjusted;
  // Attributes that change no colours skip the copy, but their wrap mode still reaches Extend
  // below.
  if (attributes != nullptr && !attributes->IsIdentity()) {
    // A copy of the whole pixels under the source area, adjusted.
    const int left = std::clamp(static_cast<int>(std::floor(area.X)), 0, width);
    const int top = std::clamp(static_cast<int>(std::floor(area.Y)), 0, height);
    const int right = std::clamp(static_cast<int>(std::ceil(area.GetRight())), left, width);
    const int bottom = std::clamp(static_cast<int>(std::ceil(area.GetBottom())), top, height);
    // A source area wholly beside the picture is no error: the call ends with nothing drawn or
    // recorded.
    if (right == left || bottom == top) return Ok;
    adjusted = NewImageSurface(right - left, bottom - top);
    if (!adjusted) return SetStatus(OutOfMemory);
    {
      const CairoPtr copy(cairo_create(adjusted.get()));
      // The negative offset puts pixel (left, top) at the origin of the copy.
      cairo_set_source_surface(copy.get(), surface, -left, -top);
      cairo_set_operator(copy.get(), CAIRO_OPERATOR_SOURCE);
      cairo_paint(copy.get());
    }
    attributes->Apply(adjusted.get());
    // The adjusted surface is owned by the variable declared outside this block, so the plain
    // pointer stays valid until the function returns.
    surface = adjusted.get();
    // The area must move with the crop, or it would select pixels shifted by left and top.
    area.Offset(static_cast<REAL>(-left), static_cast<REAL>(-top));
  }
  // Measured only now, because the surface may have become the smaller adjusted copy.
  const RectF whole(0, 0, static_cast<REAL>(cairo_image_surface_get_width(surface)),
                    static_cast<REAL>(cairo_image_surface_get_height(surface)));

  const cairo_extend_t extend = Extend(attributes, whole.Contains(area));
  if (IsRecording()) {
    // The copy is made after the attributes were applied, so the recorded command carries finished
    // pixels and needs only the area, the corners and the extend mode for playback.
    auto pixels = CopyOf(surface);
    if (!pixels) return SetStatus(OutOfMemory);
    Record({RecordedNow(),
            PictureCommand{std::move(pixels), area, {destPoints[0], destPoints[1], destPoints[2]}, extend}});
  }
  // The pattern takes its own reference to the surface.
  const CairoPatternPtr pattern(cairo_pattern_create_for_surface(surface));
  cairo_pattern_set_extend(pattern.get(), extend);
  cairo_pattern_set_filter(pattern.get(), ImageFilter(m_state.interpolation));
  // Pattern and outline get the same transform here, so the picture follows the world transform
  // together with its parallelogram.
  FillParallelogram(pattern.get(), area, destPoints, Then(WorldToDevice(), m_base));
  return Ok;
}

// The recorded calls are made again with the frame's `source` area
// placed on the destination parallelogram, and clipped to it. A metafile
// read from bytes waits for the EMF player.
Status Graphics::DrawMetafile(const Metafile& metafile, const RectF& source, const PointF* destPoints,
                              const ImageAttributes* attributes) {
  if (!Prepare()) return WrongState;
  // A metafile cannot be played into the graphics object that is recording it, since the playback
  // would be recorded into the very list being read.
  if (&metafile == m_recorder) return SetStatus(ObjectBusy);
  if (attributes != nullptr && !attributes->IsIdentity()) return SetStatus(NotImplemented);
  RectF frame;
  Unit unit;
  metafile.GetBounds(&frame, &unit);
  // Without a recording surface there are no recorded calls to repeat, so the bytes path takes
  // over. It returns plain status values, and this line stores them in the object.
  if (metafile.GetRecordingSurface() == nullptr)
    return SetStatus(DrawMetafileBytes(metafile, frame, source, destPoints));
  RectF area = source;
  // The source is measured from the frame's corner, the commands are not. With a frame at (10,
  // 20), a source at (0, 0) becomes an area at (10, 20).
  area.Offset(frame.X, frame.Y);
  const cairo_matrix_t deviceToWorld = RectOntoPoints(area, destPoints);
  const std::vector<MetafileCommand>& commands = metafile.Commands();
  // The clip below and whatever playback changes are undone by the matching Restore, so every path
  // after this line must reach it.
  const GraphicsState outside = Save();
  // A drawing that stays inside the area needs no clip (cairo would paint
  // through a mask, rounding translucent edges differently).
  const RectF ink = metafile.InkExtents();
  if (ink.Width > 0 && !area.Contains(ink)) {
    const GraphicsPath parallelogram = Parallelogram(destPoints);
    SetClip(&parallelogram, CombineModeIntersect);
  }
  // The status is kept in a variable because Restore has to run on failure too.
  const Status status = PlayCommands(commands.data(), commands.size(), deviceToWorld, frame);
  Restore(outside);
  return status;
}

// The player draws the frame in place; the world transform carries the
// source area onto the parallelogram and the clip keeps to that area.
Status Graphics::DrawMetafileBytes(const Metafile& metafile, const RectF& frame, const RectF& source,
                                   const PointF* destPoints) {
  // The player is looked up at each call; while none is set, metafiles read from bytes report
  // NotImplemented.
  const Metafile::BytesPlayer player = Metafile::GetBytesPlayer();
  if (player == nullptr) return NotImplemented;
  // An area without extent has no mapping onto a parallelogram.
  if (source.Width == 0 || source.Height == 0) return Ok;
  RectF area = source;
  area.Offset(frame.X, frame.Y);
  const Matrix areaToDest = FromCairo(RectOntoPoints(area, destPoints));
  if (!areaToDest.IsInvertible()) return Ok;  // a flat parallelogram shows nothing
  const GraphicsState saved = Save();
  // Once multiplied in, the frame's own coordinates are the world coordinates. The clip must come
  // second: set earlier, the area would be read in the caller's coordinates and cut the wrong
  // place.
  MultiplyTransform(&areaToDest);
  IntersectClip(area);
  const Status status = player(*this, metafile, frame);
  Restore(saved);
  return status;
}

// Fills the destination parallelogram with a pattern whose `area` is stretched onto it. The
// pattern is fixed under `patternSpace` and the outline is drawn under the current world
// transform, so a caller can give the two different transforms.
void Graphics::FillParallelogram(cairo_pattern_t* pattern, const RectF& area, const PointF* destPoints,
                                 const cairo_matrix_t& patternSpace) {
  const cairo_matrix_t sourceToUser = RectOntoPoints(area, destPoints);
  if (!PlacePattern(pattern, sourceToUser)) return;  // a flat parallelogram shows nothing
  cairo_t* cr = m_cr.get();
  // Cairo ties a source to the matrix in force when it is set. This matrix must be in place before
  // cairo_set_source, and the change further down no longer moves the pattern.
  cairo_set_matrix(cr, &patternSpace);
  cairo_set_source(cr, pattern);
  const cairo_matrix_t toCairo = Then(WorldToDevice(), m_base);
  cairo_set_matrix(cr, &toCairo);
  // Drops any path left on the context, which would otherwise be filled as well.
  cairo_new_path(cr);
  AppendPath(cr, Parallelogram(destPoints));
  cairo_fill(cr);
}

// The overloads that take other arguments end up here, so the checks on points, numbers and source
// size are made in one place. The source is turned into image pixels and then goes to the metafile
// or the surface path.
Status Graphics::DrawImage(Image* image, const PointF* destPoints, INT count, REAL srcx, REAL srcy, REAL srcwidth,
                           REAL srcheight, Unit srcUnit, const ImageAttributes* imageAttributes) {
  if (image == nullptr || destPoints == nullptr) return SetStatus(InvalidParameter);
  // Three points give the upper left, upper right and lower left corners; the fourth corner
  // follows from them.
  if (count != 3) return SetStatus(count == 4 ? NotImplemented : InvalidParameter);
  if (!AllFinite({destPoints[0].X, destPoints[0].Y, destPoints[1].X, destPoints[1].Y, destPoints[2].X, destPoints[2].Y,
                  srcx, srcy, srcwidth, srcheight}))
    return SetStatus(InvalidParameter);
  // Source units are converted with the image's own resolution, not the target's: one inch of a
  // 300 dpi image is 300 pixels on any device.
  const double kx = PixelsPerUnit(srcUnit, image->GetHorizontalResolution());
  const double ky = PixelsPerUnit(srcUnit, image->GetVerticalResolution());
  const RectF source(static_cast<REAL>(srcx * kx), static_cast<REAL>(srcy * ky), static_cast<REAL>(srcwidth * kx),
                     static_cast<REAL>(srcheight * ky));
  // Tested after the conversion, so a size that becomes zero as a REAL is refused too; it could
  // not be mapped onto the destination.
  if (source.Width == 0 || source.Height == 0) return SetStatus(InvalidParameter);
  // The cast relies on GetType alone, so only Metafile objects may report this type.
  if (image->GetType() == ImageTypeMetafile)
    return DrawMetafile(static_cast<const Metafile&>(*image), source, destPoints, imageAttributes);
  return DrawSurface(image->GetCairoSurface(), source, destPoints, imageAttributes);
}

Status Graphics::DrawImage(Image* image, const PointF* destPoints, INT count) {
  // Checked here because the width and height are read before the main overload can test the
  // pointer.
  if (image == nullptr) return SetStatus(InvalidParameter);
  return DrawImage(image, destPoints, count, 0, 0, static_cast<REAL>(image->GetWidth()),
                   static_cast<REAL>(image->GetHeight()), UnitPixel);
}

Status Graphics::DrawImage(Image* image, const RectF& destRect, REAL srcx, REAL srcy, REAL srcwidth, REAL srcheight,
                           Unit srcUnit, const ImageAttributes* imageAttributes) {
  // The corner order is upper left, upper right, lower left. A rectangle at (10, 20) of size 30 by
  // 40 gives (10, 20), (40, 20) and (10, 60).
  const PointF corners[3] = {PointF(destRect.X, destRect.Y), PointF(destRect.GetRight(), destRect.Y),
                             PointF(destRect.X, destRect.GetBottom())};
  return DrawImage(image, corners, 3, srcx, srcy, srcwidth, srcheight, srcUnit, imageAttributes);
}

Status Graphics::DrawImage(Image* image, const Rect& destRect, INT srcx, INT srcy, INT srcwidth, INT srcheight,
                           Unit srcUnit, const ImageAttributes* imageAttributes) {
  const RectF dest(static_cast<REAL>(destRect.X), static_cast<REAL>(destRect.Y), static_cast<REAL>(destRect.Width),
                   static_cast<REAL>(destRect.Height));
  return DrawImage(image, dest, static_cast<REAL>(srcx), static_cast<REAL>(srcy), static_cast<REAL>(srcwidth),
                   static_cast<REAL>(srcheight), srcUnit, imageAttributes);
}

Status Graphics::DrawImage(Image* image, const RectF& rect) {
  if (image == nullptr) return SetStatus(InvalidParameter);
  return DrawImage(image, rect, 0, 0, static_cast<REAL>(image->GetWidth()), static_cast<REAL>(image->GetHeight()),
                   UnitPixel);
}

Status Graphics::DrawImage(Image* image, const Rect& rect) {
  return DrawImage(image, RectF(static_cast<REAL>(rect.X), static_cast<REAL>(rect.Y), static_cast<REAL>(rect.Width),
                                static_cast<REAL>(rect.Height)));
}

Status Graphics::DrawImage(Image* image, REAL x, REAL y, REAL width, REAL height) {
  return DrawImage(image, RectF(x, y, width, height));
}

Status Graphics::DrawImage(Image* image, INT x, INT y, INT width, INT height) {
  return DrawImage(image, Rect(x, y, width, height));
}

// Unscaled: the source's physical size in this object's page units.
Status Graphics::DrawImage(Image* image, REAL x, REAL y, REAL srcx, REAL srcy, REAL srcwidth, REAL srcheight,
                           Unit srcUnit) {
  if (image == nullptr) return SetStatus(InvalidParameter);
  // World units per image pixel, before the world transform. A 96 dpi image on a 192 dpi target
  // with pixel units and page scale 1 gives 2, so 100 pixels become 200 units. Page scale 2 gives
  // 1, and the page transform then doubles the 100 units to the same 200 device pixels. The world
  // transform is not divided out and still scales the picture.
  const double toWorldX = m_dpiX / (image->GetHorizontalResolution() * UnitScale(m_state.unit, false) * m_state.scale);
  const double toWorldY = m_dpiY / (image->GetVerticalResolution() * UnitScale(m_state.unit, true) * m_state.scale);
  const double kx = PixelsPerUnit(srcUnit, image->GetHorizontalResolution());
  const double ky = PixelsPerUnit(srcUnit, image->GetVerticalResolution());
  const RectF dest(x, y, static_cast<REAL>(srcwidth * kx * toWorldX), static_cast<REAL>(srcheight * ky * toWorldY));
  return DrawImage(image, dest, srcx, srcy, srcwidth, srcheight, srcUnit);
}

Status Graphics::DrawImage(Image* image, REAL x, REAL y) {
  if (image == nullptr) return SetStatus(InvalidParameter);
  return DrawImage(image, x, y, 0, 0, static_cast<REAL>(image->GetWidth()), static_cast<REAL>(image->GetHeight()),
                   UnitPixel);
}

Status Graphics::DrawImage(Image* image, const PointF& point) { return DrawImage(image, point.X, point.Y); }

Status Graphics::DrawImage(Image* image, INT x, INT y) {
  return DrawImage(image, static_cast<REAL>(x), static_cast<REAL>(y));
}

// Copies the bitmap to whole device pixels, without scaling or filtering by the world transform.
Status Graphics::DrawCachedBitmap(CachedBitmap* cachedBitmap, INT x, INT y) {
  if (cachedBitmap == nullptr || cachedBitmap->Surface() == nullptr) return SetStatus(InvalidParameter);
  if (!Prepare()) return WrongState;
  const cairo_matrix_t toDevice = WorldToDevice();
  // Only a pure translation is accepted. The comparison is exact, so even a scale very close to 1
  // is refused.
  if (toDevice.xx != 1 || toDevice.yy != 1 || toDevice.xy != 0 || toDevice.yx != 0) return SetStatus(WrongState);
  double dx = x, dy = y;
  cairo_matrix_transform_point(&toDevice, &dx, &dy);
  // Rounding keeps bitmap pixels on device pixels: x 10 under a shift of 0.4 lands at 10.4 and is
  // drawn at 10.
  dx = std::round(dx);
  dy = std::round(dy);
  if (IsRecording()) {
    auto pixels = CopyOf(cachedBitmap->Surface());
    if (!pixels) return SetStatus(OutOfMemory);
    RecordedState state = RecordedNow();
    // The corners recorded below are already in device coordinates, so the transform must be the
    // identity or the translation would count twice.
    cairo_matrix_init_identity(&state.worldToDevice);
    const auto left = static_cast<REAL>(dx), top = static_cast<REAL>(dy);
    const auto width = static_cast<REAL>(cachedBitmap->Width()), height = static_cast<REAL>(cachedBitmap->Height());
    Record({std::move(state), PictureCommand{std::move(pixels),
                                             RectF(0, 0, width, height),
                                             {PointF(left, top), PointF(left + width, top), PointF(left, top + height)},
                                             CAIRO_EXTEND_NONE}});
  }
  cairo_t* cr = m_cr.get();
  // Only the base matrix is set, for the same reason: dx and dy already contain the world
  // translation.
  cairo_set_matrix(cr, &m_base);
  cairo_set_source_surface(cr, cachedBitmap->Surface(), dx, dy);
  cairo_new_path(cr);
  cairo_rectangle(cr, dx, dy, cachedBitmap->Width(), cachedBitmap->Height());
  cairo_fill(cr);
  return Ok;
}

}  // namespace Gdiplus
