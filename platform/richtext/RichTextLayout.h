#pragma once
// A document laid out by pango in pixels: paragraphs placed one under the
// other with their spacing, lines wrapped at a width (or not at all), each
// line placed by the paragraph's line-spacing rule, indents, tab stops and
// list labels as the paragraph formats say. It measures, maps characters
// to points and back, and draws onto a cairo context or a Graphics.
//
// The layout copies what it needs; the document may change afterwards.
#include <cairo.h>
#include <pango/pango.h>

#include <algorithm>
#include <vector>

#include "platform/gdiplus/CHandles.h"
#include "platform/gdiplus/geometry/GdiplusTypes.h"
#include "platform/richtext/RichTextDocument.h"
#include "platform/richtext/WrappedParagraphs.h"

namespace Gdiplus {
class Graphics;
}

namespace RichText {

class RichTextLayout {
 public:
  // `width` 0 lays every paragraph out without wrapping. Sizes are scaled
  // by the zoom and the resolution (pixels per inch). With `wrapped`, a
  // paragraph laid out there before at this width or wider takes its lines
  // from there where they fit, and the paragraphs wrapped here are kept.
  RichTextLayout(const RichTextDocument& document, double width, double zoom = 1, double dpi = 96,
                 WrappedParagraphs* wrapped = nullptr);
  RichTextLayout(const RichTextLayout&) = delete;
  RichTextLayout& operator=(const RichTextLayout&) = delete;

  // From the left edge to the right end of the widest line, with the
  // right indent; and from the top to the end of the last paragraph.
  double Width() const { return m_width; }
  double Height() const { return m_height; }

  int LineCount() const { return static_cast<int>(m_lines.size()); }
  int LineFromChar(int index) const;
  // The first character of the line; -1 past the last line.
  int LineIndex(int line) const;
  double LineTop(int line) const { return m_lines[line].top; }
  double LineHeight(int line) const { return m_lines[line].height; }
  // The left edge and the line's top at a character (the end of the text
  // is a position too).
  Gdiplus::PointF PosFromChar(int index) const;
  // The character nearest to a point; a point beyond a line's end gives
  // the position after the line's last character.
  int CharFromPos(const Gdiplus::PointF& point) const;

  // Draws with the layout's top left at `origin`; text of the automatic
  // colour in black.
  void Draw(cairo_t* cr, const Gdiplus::PointF& origin) const;
  void Draw(Gdiplus::Graphics& graphics, const Gdiplus::PointF& origin) const;

 private:
  struct Line {
    int paragraph;
    PangoLayoutLine* line;
    int start;  // first character, in the document
    double x;   // of the line's origin
    double top, height, baseline;
    // From where pango's own layout places the line: not zero for lines
    // taken from a wider layout.
    double shift;
  };
  struct Paragraph {
    Gdiplus::PangoLayoutPtr layout;
    Gdiplus::PangoLayoutPtr label;  // set for a list paragraph
    int start = 0;
    std::vector<int> byteOfChar;  // per character of the paragraph, and its end
    double x = 0;                 // of pango's layout origin
    double labelX = 0;
  };

  void LayOut(const RichTextDocument& document, int paragraph, double width, int ordinal);
  // Places the paragraph's lines; those taken from a wider layout are
  // aligned within `takenWidth` (pango units), the others where pango put
  // them (`takenWidth` 0).
  void PlaceLines(const PARAFORMAT2& format, int paragraph, int takenWidth);
  // The paragraph's tab stops and the default ones after them, for a
  // layout whose origin lies originX right of the left edge.
  void SetTabStops(PangoLayout* layout, const PARAFORMAT2& format, double originX) const;
  // Distances beyond about 700 inches are damage; they are clamped so that
  // they stay within pango's integer units.
  double Pixels(int twips) const { return std::clamp(twips, -kMaxTwips, kMaxTwips) * m_scale / 1440.0; }
  static constexpr int kMaxTwips = 1'000'000;
  int CharOfByte(const Paragraph& paragraph, int byte) const;

  double m_scale;  // pixels per inch, zoomed
  WrappedParagraphs* m_wrapped;
  std::vector<Paragraph> m_paragraphs;
  std::vector<Line> m_lines;
  double m_width = 0;
  double m_height = 0;
  int m_length = 0;
};

}  // namespace RichText
