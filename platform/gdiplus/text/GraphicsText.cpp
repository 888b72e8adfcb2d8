/*
 * Draws and measures text for Graphics, and lets callers paint with a cairo context of their own.
 * The public calls check their arguments and resolve the font's em size, then hand over to a
 * worker: DrawLaidOutText for text flowed in a rectangle, DrawGlyphs for glyphs at given
 * positions. A worker prepares the context, builds the layout or glyph run, sets the brush, adds a
 * command when a recording is under way, and paints between a cairo save and restore. The
 * measuring calls build the same kind of layout or glyph run but neither record nor paint.
 */
#include <pango/pangocairo.h>

#include <array>
#include <cwchar>
#include <functional>
#include <memory>

#include "platform/gdiplus/drawing/CairoBridge.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/emf/Metafile.h"
#include "platform/gdiplus/emf/MetafileCommand.h"
#include "platform/gdiplus/text/DriverString.h"
#include "platform/gdiplus/text/Font.h"
#include "platform/gdiplus/text/StringFormat.h"
#include "platform/gdiplus/text/TextLayout.h"

namespace Gdiplus {

namespace {

// A length of -1 means the text ends at its NUL; 0 is valid and stands for empty text, though the
// pointer must still not be null.
bool ValidText(const WCHAR* string, INT length) { return string != nullptr && length >= -1; }

// The view borrows the caller's characters, so whatever outlives the call has to copy them. Check
// ValidText first: with a length of -1 a null pointer would reach wcslen.
std::wstring_view TextOf(const WCHAR* string, INT length) {
  return std::wstring_view(string, length == -1 ? std::wcslen(string) : static_cast<size_t>(length));
}

// A null format stands for the shared generic default, which lives as long as the program, so the
// returned reference does not dangle in that case.
const StringFormat& FormatOrDefault(const StringFormat* format) {
  return format ? *format : *StringFormat::GenericDefault();
}

// Negative sides become 0, which the layout reads as "no limit" in that direction: a width of -5
// gives unwrapped text, just as 0 does.
SizeF ClampedSize(const RectF& rect) { return SizeF(std::max(rect.Width, 0.0F), std::max(rect.Height, 0.0F)); }

// Glyphs in whole pixels only where the hint asks for one bit a pixel.
bool IsSmooth(TextRenderingHint hint) {
  return hint != TextRenderingHintSingleBitPerPixel && hint != TextRenderingHintSingleBitPerPixelGridFit;
}

}  // namespace

// The em size is resolved against this Graphics here, so DrawLaidOutText works with a plain number
// and a recorded command can carry the same one.
Status Graphics::DrawString(const WCHAR* string, INT length, const Font* font, const RectF& layoutRect,
                            const StringFormat* stringFormat, const Brush* brush) {
  if (!ValidText(string, length) || font == nullptr || brush == nullptr || !IsFiniteRect(layoutRect))
    return SetStatus(InvalidParameter);
  if (m_cr == nullptr) return SetStatus(WrongState);
  return DrawLaidOutText(TextOf(string, length), *font, font->EmSizeIn(this), layoutRect, FormatOrDefault(stringFormat),
                         *brush);
}

Status Graphics::DrawLaidOutText(std::wstring_view text, const Font& font, REAL emSize, const RectF& layoutRect,
                                 const StringFormat& format, const Brush& brush) {
  if (!Prepare()) return WrongState;
  const SizeF box = ClampedSize(layoutRect);
  // The layout depends on the size of the rectangle, not on its position; the position comes in
  // with the translation further down.
  const auto layout = TextLayout::Get(text, font, emSize, format, box, IsSmooth(m_state.textHint));
  // Without a usable brush the call succeeds but neither records nor paints anything.
  if (!UseBrush(brush)) return Ok;
  // The command owns copies of the text, font, format and brush, because the view and references
  // given here belong to the caller and may be gone at replay. It is recorded before the clip and
  // translation below, which serve this call alone, and painting then goes on as usual.
  if (IsRecording())
    Record({RecordedNow(), TextCommand{std::wstring(text), std::shared_ptr<const Font>(font.Clone()), emSize,
                                       layoutRect, std::shared_ptr<const StringFormat>(format.Clone()),
                                       std::shared_ptr<const Brush>(brush.Clone())}});
  cairo_t* cr = m_cr.get();
  cairo_save(cr);
  // A rectangle with a zero side does not clip, otherwise text drawn at a point (a 0 by 0
  // rectangle) would vanish. The clip is set before the translation because it is given in the
  // coordinates of layoutRect.
  if (!format.HasFlag(StringFormatFlagsNoClip) && box.Width > 0 && box.Height > 0) {
    cairo_rectangle(cr, layoutRect.X, layoutRect.Y, box.Width, box.Height);
    cairo_clip(cr);
  }
  cairo_translate(cr, layoutRect.X, layoutRect.Y);
  layout->Draw(cr);
  cairo_restore(cr);
  return Ok;
}

// The point becomes an empty rectangle, so the text is neither wrapped nor clipped.
Status Graphics::DrawString(const WCHAR* string, INT length, const Font* font, const PointF& origin,
                            const Brush* brush) {
  return DrawString(string, length, font, RectF(origin.X, origin.Y, 0, 0), nullptr, brush);
}

// With an empty rectangle the alignment works around the point itself: centred text 40 wide starts
// 20 to the left of the origin.
Status Graphics::DrawString(const WCHAR* string, INT length, const Font* font, const PointF& origin,
                            const StringFormat* stringFormat, const Brush* brush) {
  return DrawString(string, length, font, RectF(origin.X, origin.Y, 0, 0), stringFormat, brush);
}

// Lays the text out as DrawString does and reads the results off the layout. It does not ask for a
// cairo context, and codepointsFitted and linesFilled may be null.
Status Graphics::MeasureString(const WCHAR* string, INT length, const Font* font, const RectF& layoutRect,
                               const StringFormat* stringFormat, RectF* boundingBox, INT* codepointsFitted,
                               INT* linesFilled) const {
  if (!ValidText(string, length) || font == nullptr || boundingBox == nullptr || !IsFiniteRect(layoutRect))
    return SetStatus(InvalidParameter);
  const auto layout = TextLayout::Get(TextOf(string, length), *font, font->EmSizeIn(this),
                                      FormatOrDefault(stringFormat), ClampedSize(layoutRect));
  *boundingBox = layout->Bounds();
  // The layout measures from the corner of its box, so the bounds are moved to where the rectangle
  // lies.
  boundingBox->Offset(layoutRect.X, layoutRect.Y);
  if (codepointsFitted) *codepointsFitted = layout->CharactersFitted();
  if (linesFilled) *linesFilled = layout->LinesFilled();
  return Ok;
}

Status Graphics::MeasureString(const WCHAR* string, INT length, const Font* font, const SizeF& layoutRectSize,
                               const StringFormat* stringFormat, SizeF* size, INT* codepointsFitted,
                               INT* linesFilled) const {
  // The call below checks the address of its own local rectangle, so a null size has to be caught
  // here.
  if (size == nullptr) return SetStatus(InvalidParameter);
  RectF bounds;
  const Status status = MeasureString(string, length, font, RectF(0, 0, layoutRectSize.Width, layoutRectSize.Height),
                                      stringFormat, &bounds, codepointsFitted, linesFilled);
  // On failure the caller's size is left as it was.
  if (status == Ok) *size = SizeF(bounds.Width, bounds.Height);
  return status;
}

Status Graphics::MeasureString(const WCHAR* string, INT length, const Font* font, const PointF& origin,
                               const StringFormat* stringFormat, RectF* boundingBox) const {
  return MeasureString(string, length, font, RectF(origin.X, origin.Y, 0, 0), stringFormat, boundingBox);
}

Status Graphics::MeasureString(const WCHAR* string, INT length, const Font* font, const RectF& layoutRect,
                               RectF* boundingBox) const {
  return MeasureString(string, length, font, layoutRect, nullptr, boundingBox);
}

Status Graphics::MeasureString(const WCHAR* string, INT length, const Font* font, const PointF& origin,
                               RectF* boundingBox) const {
  return MeasureString(string, length, font, RectF(origin.X, origin.Y, 0, 0), nullptr, boundingBox);
}

// Fills one region per range stored in the format, so regionCount must equal the format's count.
// The format is resolved before the checks because that count is part of them; a null format has
// no ranges and therefore accepts a count of 0 only.
Status Graphics::MeasureCharacterRanges(const WCHAR* string, INT length, const Font* font, const RectF& layoutRect,
                                        const StringFormat* stringFormat, INT regionCount, Region* regions) const {
  const StringFormat& format = FormatOrDefault(stringFormat);
  if (!ValidText(string, length) || font == nullptr || !IsFiniteRect(layoutRect) ||
      regionCount != format.GetMeasurableCharacterRangeCount() || (regionCount > 0 && regions == nullptr))
    return SetStatus(InvalidParameter);
  const std::wstring_view text = TextOf(string, length);
  const auto layout = TextLayout::Get(text, *font, font->EmSizeIn(this), format, ClampedSize(layoutRect));
  for (INT i = 0; i < regionCount; ++i) {
    const CharacterRange& range = format.Ranges()[i];
    // The sum is taken in size_t, since two large INT values could overflow. With 5 characters of
    // text, First 3 and Length 2 reach 5 and pass, while Length 3 is refused. Regions of earlier
    // ranges are already filled by then.
    if (range.First < 0 || range.Length < 0 || static_cast<size_t>(range.First) + range.Length > text.size())
      return SetStatus(InvalidParameter);
    regions[i].MakeEmpty();
    // A range that runs over several lines, or through text of mixed direction, gives several
    // rectangles, which are joined into one region. An empty range leaves the region empty.
    for (RectF rect : layout->RangeRects(range.First, range.Length)) {
      rect.Offset(layoutRect.X, layoutRect.Y);
      regions[i].Union(rect);
    }
  }
  return Ok;
}

namespace {

// What draw paints within the device area frame, kept as cairo's record of
// the calls rather than as pixels: glyphs stay glyphs, so a replay at any
// transform draws them anew at the resolution it lands on. Null for an
// empty frame.
std::shared_ptr<cairo_surface_t> RecordedDrawing(const Gdiplus::RectF& frame, const cairo_matrix_t& toDevice,
                                                 const std::function<void(cairo_t*)>& draw) {
  // Written as a negated test so that a NaN side is refused as well.
  if (!(frame.Width > 0 && frame.Height > 0)) return nullptr;
  const cairo_rectangle_t extents{frame.X, frame.Y, frame.Width, frame.Height};
  Gdiplus::CairoSurfacePtr drawing(cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &extents));
  if (cairo_surface_status(drawing.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
  const Gdiplus::CairoPtr cr(cairo_create(drawing.get()));
  // The new context starts at the identity, so this gives draw the same user space it would have
  // on the real context, with the results landing in device coordinates.
  cairo_transform(cr.get(), &toDevice);
  draw(cr.get());
  return drawing;
}

}  // namespace

// Runs draw once whichever way it goes. While recording, the calls are kept in a drawing that is
// then painted and recorded; RecordedDrawing returns null before it has called draw, so falling
// through to the direct path does not repeat the caller's work.
Status Graphics::DrawWithContext(const std::function<void(cairo_t*)>& draw) {
  if (!draw) return SetStatus(InvalidParameter);
  if (!Prepare()) return WrongState;
  cairo_t* cr = m_cr.get();
  // A recording keeps what the caller draws over its frame, so that
  // replaying it shows the drawing.
  if (IsRecording()) {
    const RectF frame = m_recorder->m_frame;
    cairo_matrix_t toDevice;
    cairo_get_matrix(cr, &toDevice);
    if (auto drawing = RecordedDrawing(frame, toDevice, draw)) {
      RecordedState state = RecordedNow();
      // The kept drawing is already in device coordinates. Leaving the world transform in the
      // recorded state would apply it a second time at replay.
      cairo_matrix_init_identity(&state.worldToDevice);
      // Top left, top right and bottom left of the frame, so the picture maps onto its own area: a
      // frame of 200 by 100 at the origin gives (0,0), (200,0) and (0,100).
      const std::array<PointF, 3> corners{PointF(frame.X, frame.Y), PointF(frame.GetRight(), frame.Y),
                                          PointF(frame.X, frame.GetBottom())};
      // The recording's own surface only measures where the calls paint:
      // it takes the kept drawing as it is, rather than the caller drawing
      // (laying text out) a second time.
      cairo_save(cr);
      // Has to come before the source is set, because cairo fixes a pattern to the user space in
      // force at that moment.
      cairo_identity_matrix(cr);
      cairo_set_source_surface(cr, drawing.get(), 0, 0);
      // Taken pixel for pixel, so that its extent is the drawing's own and
      // not grown by a filter's reach.
      cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
      cairo_paint(cr);
      cairo_restore(cr);
      Record({std::move(state), PictureCommand{std::move(drawing), frame, corners, CAIRO_EXTEND_NONE}});
      return Ok;
    }
  }
  // The save and restore keep changes the caller makes to the transform, clip or source from
  // leaking into later drawing.
  cairo_save(cr);
  draw(cr);
  cairo_restore(cr);
  return Ok;
}

// Takes positions per glyph instead of a rectangle, so there is no wrapping or alignment. How many
// positions are read depends on the flags, as DrawGlyphs shows.
Status Graphics::DrawDriverString(const WCHAR* text, INT length, const Font* font, const Brush* brush,
                                  const PointF* positions, INT flags, const Matrix* matrix) {
  if (text == nullptr || length < -1 || font == nullptr || brush == nullptr || positions == nullptr)
    return SetStatus(InvalidParameter);
  if (m_cr == nullptr) return SetStatus(WrongState);
  return DrawGlyphs(TextOf(text, length), *font, font->EmSizeIn(this), positions, flags, matrix, *brush);
}

Status Graphics::DrawGlyphs(std::wstring_view text, const Font& font, REAL emSize, const PointF* positions, INT flags,
                            const Matrix* matrix, const Brush& brush) {
  if (!Prepare()) return WrongState;
  const DriverString glyphs(text, font, emSize, positions, flags, IsSmooth(m_state.textHint));
  if (!UseBrush(brush)) return Ok;
  if (IsRecording()) {
    // With realized advances one point places the whole run, otherwise there is one per element of
    // the text. For 4 elements that copies 1 or 4 points, and the caller's array must hold at
    // least that many.
    const size_t positionCount = (flags & DriverStringOptionsRealizedAdvance) ? 1 : text.size();
    Record({RecordedNow(), GlyphCommand{std::wstring(text), std::shared_ptr<const Font>(font.Clone()), emSize,
                                        std::vector<PointF>(positions, positions + positionCount), flags,
                                        matrix ? std::optional<Matrix>(*matrix) : std::nullopt,
                                        std::shared_ptr<const Brush>(brush.Clone())}});
  }
  cairo_t* cr = m_cr.get();
  cairo_save(cr);
  // Goes on top of the current transform, so glyph points pass through this matrix first and
  // through the world transform after it.
  if (matrix) {
    const cairo_matrix_t extra = ToCairo(*matrix);
    cairo_transform(cr, &extra);
  }
  glyphs.Draw(cr);
  cairo_restore(cr);
  return Ok;
}

// Here the extra matrix is applied to the measured box rather than to a context; the result does
// not include the world transform.
Status Graphics::MeasureDriverString(const WCHAR* text, INT length, const Font* font, const PointF* positions,
                                     INT flags, const Matrix* matrix, RectF* boundingBox) const {
  if (text == nullptr || length < -1 || font == nullptr || positions == nullptr || boundingBox == nullptr)
    return SetStatus(InvalidParameter);
  const DriverString glyphs(TextOf(text, length), *font, font->EmSizeIn(this), positions, flags);
  *boundingBox = glyphs.Bounds(matrix);
  return Ok;
}

}  // namespace Gdiplus
