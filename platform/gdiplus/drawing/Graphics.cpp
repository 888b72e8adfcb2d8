#include "platform/gdiplus/drawing/Graphics.h"

#include <cmath>

#include "platform/gdiplus/CHandles.h"
#include "platform/gdiplus/drawing/CairoBridge.h"
#include "platform/gdiplus/drawing/SolidBrush.h"
#include "platform/gdiplus/emf/Metafile.h"
#include "platform/gdiplus/imaging/Image.h"

namespace Gdiplus {
namespace {

// A metafile is drawn on by recording; other pictures by their pixels.
cairo_surface_t* TargetOf(Image* image) {
  if (image == nullptr) return nullptr;
  if (image->GetType() == ImageTypeMetafile) return static_cast<Metafile*>(image)->GetRecordingSurface();
  return image->GetCairoSurface();
}

bool IsAntiAliased(SmoothingMode mode) {
  return mode == SmoothingModeHighQuality || mode == SmoothingModeAntiAlias || mode == SmoothingModeAntiAlias8x8;
}

}  // namespace

Graphics::Graphics(Image* image)
    : Graphics(TargetOf(image), image ? image->GetHorizontalResolution() : 96,
               image ? image->GetVerticalResolution() : 96) {
  if (image != nullptr && m_cr == nullptr) {
    // A picture without pixels, or a metafile read from bytes, is the wrong
    // state, not a bad argument.
    GetLastStatus();
    SetStatus(WrongState);
  }
  if (m_cr != nullptr && image->GetType() == ImageTypeMetafile) {
    auto* metafile = static_cast<Metafile*>(image);
    if (metafile->AttachRecorder(this)) {
      m_recorder = metafile;
    } else {
      // Another graphics object records into it: this one draws nowhere.
      cairo_restore(m_cr.get());
      m_cr.reset();
      SetStatus(ObjectBusy);
    }
  }
}

Graphics::Graphics(cairo_surface_t* surface, REAL dpiX, REAL dpiY) : m_dpiX(dpiX), m_dpiY(dpiY) {
  if (surface == nullptr) {
    SetStatus(InvalidParameter);
    return;
  }
  const CairoPtr context(cairo_create(surface));
  Init(context.get());
}

Graphics::Graphics(cairo_t* context, REAL dpiX, REAL dpiY) : m_dpiX(dpiX), m_dpiY(dpiY) {
  if (context == nullptr) {
    SetStatus(InvalidParameter);
    return;
  }
  Init(context);
}

// The context's state at this point is the caller's: it is saved once and
// restored whenever the clip changes and at the end, so this object never
// widens a clip the caller set.
void Graphics::Init(cairo_t* context) {
  if (cairo_status(context) != CAIRO_STATUS_SUCCESS) {
    SetStatus(OutOfMemory);
    return;
  }
  m_cr.reset(cairo_reference(context));
  cairo_get_matrix(m_cr.get(), &m_base);
  cairo_matrix_init_identity(&m_state.container);
  cairo_save(m_cr.get());
}

Graphics::~Graphics() {
  if (m_recorder != nullptr) m_recorder->EndRecording();
  if (m_cr == nullptr) return;
  cairo_restore(m_cr.get());
  cairo_surface_flush(cairo_get_target(m_cr.get()));
}

Status Graphics::Flush(FlushIntention) {
  if (m_cr == nullptr) return SetStatus(WrongState);
  cairo_surface_flush(cairo_get_target(m_cr.get()));
  return Ok;
}

Status Graphics::SetSmoothingMode(SmoothingMode mode) {
  if (mode < SmoothingModeDefault || mode > SmoothingModeAntiAlias8x8) return SetStatus(InvalidParameter);
  m_state.smoothing = mode;
  return Ok;
}

Status Graphics::SetPixelOffsetMode(PixelOffsetMode mode) {
  if (mode < PixelOffsetModeDefault || mode > PixelOffsetModeHalf) return SetStatus(InvalidParameter);
  m_state.pixelOffset = mode;
  ApplyClip();
  return Ok;
}

Status Graphics::SetCompositingMode(CompositingMode mode) {
  if (mode != CompositingModeSourceOver && mode != CompositingModeSourceCopy) return SetStatus(InvalidParameter);
  m_state.compositing = mode;
  return Ok;
}

Status Graphics::SetCompositingQuality(CompositingQuality quality) {
  if (quality < CompositingQualityDefault || quality > CompositingQualityAssumeLinear)
    return SetStatus(InvalidParameter);
  m_state.compositingQuality = quality;
  return Ok;
}

Status Graphics::SetInterpolationMode(InterpolationMode mode) {
  if (mode < InterpolationModeDefault || mode > InterpolationModeHighQualityBicubic) return SetStatus(InvalidParameter);
  m_state.interpolation = mode;
  return Ok;
}

Status Graphics::SetTextRenderingHint(TextRenderingHint hint) {
  if (hint < TextRenderingHintSystemDefault || hint > TextRenderingHintClearTypeGridFit)
    return SetStatus(InvalidParameter);
  m_state.textHint = hint;
  return Ok;
}

Status Graphics::SetRenderingOrigin(INT x, INT y) {
  m_state.originX = x;
  m_state.originY = y;
  return Ok;
}

Status Graphics::GetRenderingOrigin(INT* x, INT* y) const {
  if (x == nullptr || y == nullptr) return SetStatus(InvalidParameter);
  *x = m_state.originX;
  *y = m_state.originY;
  return Ok;
}

// Pixel centres lie at whole device units unless the offset mode moves
// them half a pixel; cairo always samples pixel middles.
cairo_matrix_t Graphics::DeviceToCairo() const {
  const bool half = m_state.pixelOffset == PixelOffsetModeHalf || m_state.pixelOffset == PixelOffsetModeHighQuality;
  cairo_matrix_t offset;
  cairo_matrix_init_translate(&offset, half ? 0 : 0.5, half ? 0 : 0.5);
  return Then(offset, m_base);
}

bool Graphics::Prepare() {
  cairo_t* cr = m_cr.get();
  if (cr == nullptr) {
    SetStatus(WrongState);
    return false;
  }
  const cairo_matrix_t matrix = Then(WorldToDevice(), DeviceToCairo());
  cairo_set_matrix(cr, &matrix);
  // Curves, round joins and caps are made of segments as fine as paths
  // flatten by default; cairo's own finer default costs drawing time for
  // no visible difference.
  cairo_set_tolerance(cr, FlatnessDefault);
  cairo_set_antialias(cr, IsAntiAliased(m_state.smoothing) ? CAIRO_ANTIALIAS_GRAY : CAIRO_ANTIALIAS_NONE);
  cairo_set_operator(cr,
                     m_state.compositing == CompositingModeSourceCopy ? CAIRO_OPERATOR_SOURCE : CAIRO_OPERATOR_OVER);
  return true;
}

bool Graphics::UseBrush(const Brush& brush) {
  if (brush.GetType() == BrushTypeSolidColor) {
    SetSourceColor(m_cr.get(), static_cast<const SolidBrush&>(brush).GetColorValue());
    return true;
  }
  PaintContext context;
  cairo_get_matrix(m_cr.get(), &context.userToDevice);
  context.originX = m_state.originX;
  context.originY = m_state.originY;
  const CairoPatternPtr pattern(brush.CreatePattern(context));
  if (!pattern) return false;
  cairo_pattern_set_filter(pattern.get(), cairo_pattern_get_filter(pattern.get()) == CAIRO_FILTER_NEAREST
                                              ? CAIRO_FILTER_NEAREST
                                              : ImageFilter(m_state.interpolation));
  cairo_set_source(m_cr.get(), pattern.get());
  return true;
}

bool Graphics::UsePen(const Pen& pen) { return pen.BrushValue() != nullptr && UseBrush(*pen.BrushValue()); }

}  // namespace Gdiplus
