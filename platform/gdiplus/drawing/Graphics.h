#pragma once
// Drawing onto a cairo surface with the drawing layer's pens, brushes,
// paths, regions and pictures: on a picture's pixels, on any cairo surface
// (image, PDF, SVG, recording) or on a caller's context (the program's
// window), whose matrix and clip at construction become this object's
// device space and outer clip.
//
// The resolution given with a surface sizes the page units: a bitmap's is
// its own, a screen's 96 dots per inch, and a PDF or SVG surface, which
// counts in points, takes 72.
//
// Coordinates go through the world transform, then the page unit and
// scale, then the transform of the enclosing containers into device units
// (pixels). The clip is kept in device units, as a region; drawing never
// reaches outside it. Calls with non-finite coordinates or sizes draw
// nothing and report InvalidParameter.
#include <cairo.h>

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/gdiplus/CHandles.h"
#include "platform/gdiplus/LastStatus.h"
#include "platform/gdiplus/drawing/Brush.h"
#include "platform/gdiplus/drawing/DrawingEnums.h"
#include "platform/gdiplus/drawing/Pen.h"
#include "platform/gdiplus/geometry/GraphicsPath.h"
#include "platform/gdiplus/geometry/Matrix.h"
#include "platform/gdiplus/geometry/Region.h"
#include "platform/gdiplus/text/TextEnums.h"

namespace Gdiplus {

class CachedBitmap;
class Font;
class Image;
class StringFormat;
class ImageAttributes;
class Metafile;
struct MetafileCommand;
struct RecordedClip;
struct RecordedState;

class Graphics : public LastStatus {
 public:
  // On the picture's pixels at its resolution; a picture without pixels
  // gives a graphics object that reports WrongState and draws nothing.
  explicit Graphics(Image* image);
  static Graphics* FromImage(Image* image) { return new Graphics(image); }
  explicit Graphics(cairo_surface_t* surface, REAL dpiX = 96, REAL dpiY = 96);
  explicit Graphics(cairo_t* context, REAL dpiX = 96, REAL dpiY = 96);
  ~Graphics();
  Graphics(const Graphics&) = delete;
  Graphics& operator=(const Graphics&) = delete;

  // The context drawn on, for layers that draw beside this one (text).
  cairo_t* GetCairoContext() const { return m_cr.get(); }
  // For layers that lay text out themselves (rich text): runs `draw` on the
  // context set up as for this object's own drawing (world transform, clip,
  // modes), in world units. WrongState without a surface.
  Status DrawWithContext(const std::function<void(cairo_t*)>& draw);
  Status Flush(FlushIntention intention = FlushIntentionFlush);

  // --- transforms (GraphicsState.cpp)
  Status SetTransform(const Matrix* matrix);
  Status GetTransform(Matrix* matrix) const;
  Status ResetTransform();
  Status MultiplyTransform(const Matrix* matrix, MatrixOrder order = MatrixOrderPrepend);
  Status TranslateTransform(REAL dx, REAL dy, MatrixOrder order = MatrixOrderPrepend);
  Status ScaleTransform(REAL sx, REAL sy, MatrixOrder order = MatrixOrderPrepend);
  Status RotateTransform(REAL angle, MatrixOrder order = MatrixOrderPrepend);
  Unit GetPageUnit() const { return m_state.unit; }
  // UnitWorld is refused.
  Status SetPageUnit(Unit unit);
  REAL GetPageScale() const { return m_state.scale; }
  Status SetPageScale(REAL scale);
  REAL GetDpiX() const { return m_dpiX; }
  REAL GetDpiY() const { return m_dpiY; }

  // Saves everything that can be set on the object (transforms, clip,
  // modes); restoring a state also drops the states and containers saved
  // after it. An unknown handle changes nothing.
  GraphicsState Save();
  Status Restore(GraphicsState state);
  // A container starts with the identity transform and page unit, and an
  // infinite clip inside the clip in effect.
  GraphicsContainer BeginContainer();
  // The container maps `srcRect` (in `unit`) onto `dstRect` (world units).
  GraphicsContainer BeginContainer(const RectF& dstRect, const RectF& srcRect, Unit unit);
  Status EndContainer(GraphicsContainer state) { return Restore(state); }

  // --- modes
  Status SetSmoothingMode(SmoothingMode mode);
  SmoothingMode GetSmoothingMode() const { return m_state.smoothing; }
  Status SetPixelOffsetMode(PixelOffsetMode mode);
  PixelOffsetMode GetPixelOffsetMode() const { return m_state.pixelOffset; }
  Status SetCompositingMode(CompositingMode mode);
  CompositingMode GetCompositingMode() const { return m_state.compositing; }
  Status SetCompositingQuality(CompositingQuality quality);
  CompositingQuality GetCompositingQuality() const { return m_state.compositingQuality; }
  Status SetInterpolationMode(InterpolationMode mode);
  InterpolationMode GetInterpolationMode() const { return m_state.interpolation; }
  Status SetTextRenderingHint(TextRenderingHint hint);
  TextRenderingHint GetTextRenderingHint() const { return m_state.textHint; }
  // The device pixel where hatch patterns begin.
  Status SetRenderingOrigin(INT x, INT y);
  Status GetRenderingOrigin(INT* x, INT* y) const;

  // --- clipping (GraphicsClip.cpp)
  Status SetClip(const Graphics* g, CombineMode mode = CombineModeReplace);
  Status SetClip(const RectF& rect, CombineMode mode = CombineModeReplace);
  Status SetClip(const Rect& rect, CombineMode mode = CombineModeReplace);
  Status SetClip(const GraphicsPath* path, CombineMode mode = CombineModeReplace);
  Status SetClip(const Region* region, CombineMode mode = CombineModeReplace);
  Status IntersectClip(const RectF& rect) { return SetClip(rect, CombineModeIntersect); }
  Status IntersectClip(const Rect& rect) { return SetClip(rect, CombineModeIntersect); }
  Status IntersectClip(const Region* region) { return SetClip(region, CombineModeIntersect); }
  Status ExcludeClip(const RectF& rect) { return SetClip(rect, CombineModeExclude); }
  Status ExcludeClip(const Rect& rect) { return SetClip(rect, CombineModeExclude); }
  Status ExcludeClip(const Region* region) { return SetClip(region, CombineModeExclude); }
  Status ResetClip();
  Status TranslateClip(REAL dx, REAL dy);
  // The clip in world units.
  Status GetClip(Region* region) const;
  Status GetClipBounds(RectF* rect) const;
  Status GetClipBounds(Rect* rect) const;
  bool IsClipEmpty() const;
  // The clip within the device's own bounds, in world units.
  Status GetVisibleClipBounds(RectF* rect) const;
  bool IsVisibleClipEmpty() const;
  bool IsVisible(const PointF& point) const;
  bool IsVisible(REAL x, REAL y) const { return IsVisible(PointF(x, y)); }
  bool IsVisible(const RectF& rect) const;

  // --- drawing (GraphicsDraw.cpp)
  // Replaces every pixel inside the clip by the colour.
  Status Clear(const Color& color);
  Status DrawPath(const Pen* pen, const GraphicsPath* path);
  Status FillPath(const Brush* brush, const GraphicsPath* path);
  Status FillRegion(const Brush* brush, const Region* region);
  // Not of GDI+: a device context's flood fill, for the metafile player. On
  // a bitmap, fills with the brush, within the clip, the pixels a flood
  // fill from the seed (world units) reaches (FloodFill.h). Targets that
  // keep drawing calls rather than pixels (recordings, PDF, SVG) have
  // nothing to fill from: WrongState. A seed outside the clip fills nothing.
  Status FloodFill(const Brush* brush, const PointF& seed, const Color& color, FloodFillKind kind);
  Status DrawLine(const Pen* pen, REAL x1, REAL y1, REAL x2, REAL y2);
  Status DrawLine(const Pen* pen, INT x1, INT y1, INT x2, INT y2);
  Status DrawLine(const Pen* pen, const PointF& pt1, const PointF& pt2);
  Status DrawLine(const Pen* pen, const Point& pt1, const Point& pt2);
  Status DrawLines(const Pen* pen, const PointF* points, INT count);
  Status DrawLines(const Pen* pen, const Point* points, INT count);
  Status DrawBezier(const Pen* pen, const PointF& pt1, const PointF& pt2, const PointF& pt3, const PointF& pt4);
  Status DrawBezier(const Pen* pen, REAL x1, REAL y1, REAL x2, REAL y2, REAL x3, REAL y3, REAL x4, REAL y4);
  Status DrawBeziers(const Pen* pen, const PointF* points, INT count);
  // Cardinal splines through the points (tension 0 straight, 0.5 default).
  Status DrawCurve(const Pen* pen, const PointF* points, INT count, REAL tension = 0.5F);
  Status DrawCurve(const Pen* pen, const PointF* points, INT count, INT offset, INT numberOfSegments,
                   REAL tension = 0.5F);
  Status DrawClosedCurve(const Pen* pen, const PointF* points, INT count, REAL tension = 0.5F);
  Status FillClosedCurve(const Brush* brush, const PointF* points, INT count, FillMode fillMode = FillModeAlternate,
                         REAL tension = 0.5F);
  Status DrawRectangle(const Pen* pen, const RectF& rect);
  Status DrawRectangle(const Pen* pen, const Rect& rect);
  Status DrawRectangle(const Pen* pen, REAL x, REAL y, REAL width, REAL height);
  Status DrawRectangle(const Pen* pen, INT x, INT y, INT width, INT height);
  Status DrawRectangles(const Pen* pen, const RectF* rects, INT count);
  Status FillRectangle(const Brush* brush, const RectF& rect);
  Status FillRectangle(const Brush* brush, const Rect& rect);
  Status FillRectangle(const Brush* brush, REAL x, REAL y, REAL width, REAL height);
  Status FillRectangle(const Brush* brush, INT x, INT y, INT width, INT height);
  Status FillRectangles(const Brush* brush, const RectF* rects, INT count);
  Status DrawEllipse(const Pen* pen, const RectF& rect);
  Status DrawEllipse(const Pen* pen, REAL x, REAL y, REAL width, REAL height);
  Status FillEllipse(const Brush* brush, const RectF& rect);
  Status FillEllipse(const Brush* brush, REAL x, REAL y, REAL width, REAL height);
  Status DrawArc(const Pen* pen, const RectF& rect, REAL startAngle, REAL sweepAngle);
  Status DrawArc(const Pen* pen, REAL x, REAL y, REAL width, REAL height, REAL startAngle, REAL sweepAngle);
  Status DrawPie(const Pen* pen, const RectF& rect, REAL startAngle, REAL sweepAngle);
  Status DrawPie(const Pen* pen, REAL x, REAL y, REAL width, REAL height, REAL startAngle, REAL sweepAngle);
  Status FillPie(const Brush* brush, const RectF& rect, REAL startAngle, REAL sweepAngle);
  Status FillPie(const Brush* brush, REAL x, REAL y, REAL width, REAL height, REAL startAngle, REAL sweepAngle);
  Status DrawPolygon(const Pen* pen, const PointF* points, INT count);
  Status DrawPolygon(const Pen* pen, const Point* points, INT count);
  Status FillPolygon(const Brush* brush, const PointF* points, INT count, FillMode fillMode = FillModeAlternate);
  Status FillPolygon(const Brush* brush, const Point* points, INT count, FillMode fillMode = FillModeAlternate);

  // --- pictures (GraphicsImage.cpp)
  // At the picture's physical size (its pixels scaled by this object's
  // resolution over the picture's).
  Status DrawImage(Image* image, const PointF& point);
  Status DrawImage(Image* image, REAL x, REAL y);
  Status DrawImage(Image* image, INT x, INT y);
  Status DrawImage(Image* image, const RectF& rect);
  Status DrawImage(Image* image, const Rect& rect);
  Status DrawImage(Image* image, REAL x, REAL y, REAL width, REAL height);
  Status DrawImage(Image* image, INT x, INT y, INT width, INT height);
  // Onto the parallelogram of three points: where the picture's top left,
  // top right and bottom left corners go.
  Status DrawImage(Image* image, const PointF* destPoints, INT count);
  // The part `src*` of the picture (in `srcUnit`) unscaled at (x, y).
  Status DrawImage(Image* image, REAL x, REAL y, REAL srcx, REAL srcy, REAL srcwidth, REAL srcheight, Unit srcUnit);
  Status DrawImage(Image* image, const RectF& destRect, REAL srcx, REAL srcy, REAL srcwidth, REAL srcheight,
                   Unit srcUnit, const ImageAttributes* imageAttributes = nullptr);
  Status DrawImage(Image* image, const Rect& destRect, INT srcx, INT srcy, INT srcwidth, INT srcheight, Unit srcUnit,
                   const ImageAttributes* imageAttributes = nullptr);
  Status DrawImage(Image* image, const PointF* destPoints, INT count, REAL srcx, REAL srcy, REAL srcwidth,
                   REAL srcheight, Unit srcUnit, const ImageAttributes* imageAttributes = nullptr);
  // At whole device pixels (x, y) moved by the world transform, which may
  // only translate (WrongState otherwise).
  Status DrawCachedBitmap(CachedBitmap* cachedBitmap, INT x, INT y);

  // --- text (GraphicsText.cpp)
  // A length of -1 reads the string up to its terminating zero. A layout
  // rectangle of zero width or height leaves that side unbounded; text is
  // clipped to the rectangle unless the format says NoClip. Without a
  // format the generic default one applies.
  Status DrawString(const WCHAR* string, INT length, const Font* font, const RectF& layoutRect,
                    const StringFormat* stringFormat, const Brush* brush);
  Status DrawString(const WCHAR* string, INT length, const Font* font, const PointF& origin, const Brush* brush);
  Status DrawString(const WCHAR* string, INT length, const Font* font, const PointF& origin,
                    const StringFormat* stringFormat, const Brush* brush);
  // The box of the visible text; `codepointsFitted` counts the characters
  // of the visible lines and `linesFilled` those lines.
  Status MeasureString(const WCHAR* string, INT length, const Font* font, const RectF& layoutRect,
                       const StringFormat* stringFormat, RectF* boundingBox, INT* codepointsFitted = nullptr,
                       INT* linesFilled = nullptr) const;
  Status MeasureString(const WCHAR* string, INT length, const Font* font, const SizeF& layoutRectSize,
                       const StringFormat* stringFormat, SizeF* size, INT* codepointsFitted = nullptr,
                       INT* linesFilled = nullptr) const;
  Status MeasureString(const WCHAR* string, INT length, const Font* font, const PointF& origin,
                       const StringFormat* stringFormat, RectF* boundingBox) const;
  Status MeasureString(const WCHAR* string, INT length, const Font* font, const RectF& layoutRect,
                       RectF* boundingBox) const;
  Status MeasureString(const WCHAR* string, INT length, const Font* font, const PointF& origin,
                       RectF* boundingBox) const;
  // One region per measurable range of the format (InvalidParameter when
  // `regionCount` differs from their number): the area of the range's
  // visible characters.
  Status MeasureCharacterRanges(const WCHAR* string, INT length, const Font* font, const RectF& layoutRect,
                                const StringFormat* stringFormat, INT regionCount, Region* regions) const;
  // Each character (or glyph index, without DriverStringOptionsCmapLookup)
  // with its baseline origin at its own position; with
  // DriverStringOptionsRealizedAdvance only the first position counts and
  // the rest follow the advances. `matrix` transforms the positions.
  Status DrawDriverString(const WCHAR* text, INT length, const Font* font, const Brush* brush, const PointF* positions,
                          INT flags, const Matrix* matrix);
  Status MeasureDriverString(const WCHAR* text, INT length, const Font* font, const PointF* positions, INT flags,
                             const Matrix* matrix, RectF* boundingBox) const;

  // --- recorded calls (GraphicsRecord.cpp)
  // Makes recorded calls again with their own transforms, modes and clips,
  // the recording's device units mapped into this object's world units by
  // `deviceToWorld`; a recorded clear fills `frame` (in the recording's
  // device units). Drawn this way a recording looks exactly as drawing
  // its calls directly would.
  Status PlayCommands(const MetafileCommand* commands, size_t count, const cairo_matrix_t& deviceToWorld,
                      const RectF& frame);

 private:
  friend class Metafile;

  // Everything Save keeps.
  struct ClipState {
    Region region;  // device units
    // While the region is the intersection of these device-unit paths,
    // cairo clips by them exactly; otherwise by the region's pixels.
    std::vector<GraphicsPath> shapes;
    bool exact = true;
  };
  struct State {
    Matrix world;
    Unit unit = UnitDisplay;
    REAL scale = 1;
    cairo_matrix_t container;  // container units to device units
    ClipState clip;
    ClipState outerClip;  // the clip of the enclosing containers
    SmoothingMode smoothing = SmoothingModeDefault;
    PixelOffsetMode pixelOffset = PixelOffsetModeDefault;
    CompositingMode compositing = CompositingModeSourceOver;
    CompositingQuality compositingQuality = CompositingQualityDefault;
    InterpolationMode interpolation = InterpolationModeDefault;
    TextRenderingHint textHint = TextRenderingHintSystemDefault;
    INT originX = 0;
    INT originY = 0;
    UINT id = 0;
  };

  void Init(cairo_t* context);
  // World units to device units (the clip's space), and on to cairo's.
  cairo_matrix_t WorldToDevice() const;
  cairo_matrix_t DeviceToCairo() const;
  double UnitScale(Unit unit, bool vertical) const;
  // Sets cairo up for one drawing call; false when nothing can be drawn.
  bool Prepare();
  bool UseBrush(const Brush& brush);
  // The pen's paint as the source (false for a pen that paints nothing).
  bool UsePen(const Pen& pen);
  void ApplyClip();
  RectF DeviceBounds() const;
  // The clip in effect within the device's bounds, in device units.
  Region VisibleClip() const;
  Status CombineClip(const GraphicsPath* devicePath, const Region& deviceRegion, CombineMode mode);
  RectF DeviceRectToWorld(const RectF& rect) const;
  Status StrokeShape(const Pen* pen, const GraphicsPath& path, Status built);
  Status FillShape(const Brush* brush, const GraphicsPath& path, Status built);
  Status DrawLaidOutText(std::wstring_view text, const Font& font, REAL emSize, const RectF& layoutRect,
                         const StringFormat& format, const Brush& brush);
  Status DrawGlyphs(std::wstring_view text, const Font& font, REAL emSize, const PointF* positions, INT flags,
                    const Matrix* matrix, const Brush& brush);
  Status DrawSurface(cairo_surface_t* surface, const RectF& source, const PointF* destPoints,
                     const ImageAttributes* attributes);
  Status DrawMetafile(const Metafile& metafile, const RectF& source, const PointF* destPoints,
                      const ImageAttributes* attributes);
  Status DrawMetafileBytes(const Metafile& metafile, const RectF& frame, const RectF& source, const PointF* destPoints);
  // Fills the destination parallelogram with the pattern's `area` placed
  // on it, the pattern being read in the cairo space `patternSpace`.
  void FillParallelogram(cairo_pattern_t* pattern, const RectF& area, const PointF* destPoints,
                         const cairo_matrix_t& patternSpace);

  // While recording into a metafile: the state and clip each call keeps.
  bool IsRecording() const { return m_recorder != nullptr; }
  RecordedState RecordedNow();
  void Record(MetafileCommand&& command);
  // A region's device pixels, recorded as a fill of their rectangles.
  void RecordRegionFill(const Brush& brush, const Rect* scans, INT count);
  // Intersects the clip with a recorded one mapped by `toDevice`.
  void IntersectRecordedClip(const RecordedClip& clip, const cairo_matrix_t& toDevice);
  void SetRecordedModes(const RecordedState& recorded, const cairo_matrix_t& toWorld, const cairo_matrix_t& toDevice);
  void PlayCommand(const MetafileCommand& command, const cairo_matrix_t& toWorld, const RectF& frame);

  CairoPtr m_cr;
  Metafile* m_recorder = nullptr;
  std::shared_ptr<const RecordedClip> m_recordedClip;
  cairo_matrix_t m_base;  // the context's own matrix at construction
  REAL m_dpiX;
  REAL m_dpiY;
  State m_state;
  std::vector<State> m_saved;
  UINT m_nextId = 1;
};

}  // namespace Gdiplus
