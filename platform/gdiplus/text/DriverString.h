#pragma once
// Glyphs placed one by one: the characters of a string (shaped by pango,
// with font fallback) or glyph indices of the font, each at a position the
// caller gives, or all following their advances from the first position.
#include <cairo.h>
#include <pango/pango.h>

#include <string_view>
#include <vector>

#include "platform/gdiplus/CHandles.h"
#include "platform/gdiplus/geometry/GdiplusTypes.h"
#include "platform/gdiplus/geometry/Matrix.h"
#include "platform/gdiplus/text/Font.h"

namespace Gdiplus {

class DriverString {
 public:
  // `positions` holds one baseline origin per character (the first only
  // with DriverStringOptionsRealizedAdvance).
  DriverString(std::wstring_view text, const Font& font, REAL emSize, const PointF* positions, INT flags,
               bool smooth = true);
  DriverString(const DriverString&) = delete;
  DriverString& operator=(const DriverString&) = delete;

  void Draw(cairo_t* cr) const;
  // The union of the glyphs' cells (advance by ascent plus descent), moved
  // by the matrix when there is one.
  RectF Bounds(const Matrix* matrix) const;

 private:
  // A glyph run of one font whose glyph offsets are their absolute positions.
  struct Run {
    GObjectPtr<PangoFont> font;
    GlyphStringPtr glyphs;
  };
  void PlaceCharacters(std::wstring_view text, const Font& font, REAL emSize, const PointF* positions, bool realized,
                       bool smooth);
  void PlaceGlyphs(std::wstring_view glyphs, const Font& font, REAL emSize, const PointF* positions, bool realized,
                   bool smooth);

  std::vector<Run> m_runs;
};

}  // namespace Gdiplus
