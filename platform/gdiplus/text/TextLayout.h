#pragma once
// A string laid out by pango for a font, a format and a box, in world
// units. The layout keeps which lines are visible in the box (whole lines
// under LineLimit, else every line that starts inside it), the offset that
// aligns the text in the box, and the map from the caller's characters to
// pango's byte indices, so that fitted characters and character ranges
// are reported in the caller's indices.
//
// Vertical text is laid out horizontally in the box turned by 90 degrees;
// callers turn the drawing (see ToBox).
#include <cairo.h>
#include <pango/pango.h>

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/gdiplus/CHandles.h"
#include "platform/gdiplus/geometry/GdiplusTypes.h"
#include "platform/gdiplus/geometry/Matrix.h"
#include "platform/gdiplus/text/Font.h"
#include "platform/gdiplus/text/StringFormat.h"

namespace Gdiplus {

class TextLayout {
 public:
  // A box side of 0 leaves that side unbounded; `smooth` draws the glyphs
  // anti-aliased (measures are the same either way).
  TextLayout(std::wstring_view text, const Font& font, REAL emSize, const StringFormat& format, SizeF box,
             bool smooth = true);
  TextLayout(const TextLayout&) = delete;
  TextLayout& operator=(const TextLayout&) = delete;

  // The laid-out text, shared through the cache for one font configuration.
  static std::shared_ptr<const TextLayout> Get(std::wstring_view text, const Font& font, REAL emSize,
                                               const StringFormat& format, SizeF box, bool smooth = true);

  PangoLayout* Layout() const { return m_layout.get(); }
  // Draws the visible lines with the context's source, the box's top left
  // at the origin of the context's current matrix; or adds their glyph
  // outlines to the context's path.
  void Draw(cairo_t* cr) const { Render(cr, false); }
  void AppendPath(cairo_t* cr) const { Render(cr, true); }
  // Each glyph run of the visible lines in drawing order, with where the
  // run starts on its line's baseline, in layout coordinates.
  void ForEachRun(const std::function<void(const PangoGlyphItem& run, PointF origin)>& visit) const;
  // Layout coordinates (x along the lines) to box coordinates.
  const Matrix& ToBox() const { return m_toBox; }

  // The measured text (with its padding) in box coordinates.
  RectF Bounds() const;
  INT LinesFilled() const { return m_visibleLines; }
  INT CharactersFitted() const;
  // Rectangles of the visible parts of the caller's characters
  // [first, first + length), in box coordinates.
  std::vector<RectF> RangeRects(INT first, INT length) const;
  // The caller's character that pango's byte index belongs to.
  INT SourceOfByte(int byte) const;

 private:
  struct Line {
    PangoLayoutLine* line;
    REAL left;    // of the line in the layout (its alignment)
    REAL origin;  // where pango draws the line from
    REAL top, height, baseline;
    REAL width;  // without trailing spaces unless the format measures them
  };
  void BuildText(std::wstring_view text, const Font& font, const StringFormat& format, PangoAttrList* attributes);
  void Configure(const Font& font, REAL emSize, const StringFormat& format, SizeF box, PangoAttrList* attributes);
  // Trimming by words with an ellipsis: pango cuts at any character, so
  // the text is cut after the last whole word before pango's cut instead
  // and the ellipsis written in.
  void CutAtWord();
  void MeasureLines(const StringFormat& format, SizeF box, REAL lineSpacing, REAL ascent);
  void Align(const StringFormat& format, SizeF box, SizeF realBox, REAL padding, bool vertical);
  int ByteOfSource(INT index) const;
  void Render(cairo_t* cr, bool asPath) const;

  PangoLayoutPtr m_layout;
  std::string m_utf8;
  std::vector<int> m_byteOfSource;  // per caller character, and one past the end
  std::vector<Line> m_lines;
  INT m_visibleLines = 0;
  bool m_cutLines = false;  // only the first line of each paragraph shows
  REAL m_padding = 0;
  PointF m_offset;  // where layout (0, 0) goes in the unturned box
  SizeF m_size;     // of the visible text with padding, unturned
  Matrix m_toBox;
};

}  // namespace Gdiplus
