/*
 * Turns a string into runs of glyphs that each carry an absolute position, then draws or measures
 * them. The constructor sends characters through pango's layout and bare glyph indices through a
 * plain loop over one font; both paths end in Place and append to m_runs. Since Place puts the
 * whole position into the glyph offsets and zeroes the widths, Draw and Bounds work from m_runs
 * alone and need neither the layout nor the caller's positions again.
 */
#include "platform/gdiplus/text/DriverString.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/gdiplus/text/PangoText.h"
#include "platform/gdiplus/text/StringFormat.h"
#include "platform/gdiplus/text/TextLayout.h"

namespace Gdiplus {

namespace {

// Places a glyph at an absolute position: glyphs of a run are drawn from
// the run's origin at their offsets once no glyph advances the next.
void Place(PangoGlyphInfo& glyph, const PointF& position) {
  glyph.geometry.width = 0;
  glyph.geometry.x_offset = ToPango(position.X);
  glyph.geometry.y_offset = ToPango(position.Y);
}

}  // namespace

DriverString::DriverString(std::wstring_view text, const Font& font, REAL emSize, const PointF* positions, INT flags,
                           bool smooth) {
  const bool realized = (flags & DriverStringOptionsRealizedAdvance) != 0;
  // Without this flag the values in `text` are used directly as glyph indices of the font, with no
  // shaping and no fallback to other fonts.
  if (flags & DriverStringOptionsCmapLookup)
    PlaceCharacters(text, font, emSize, positions, realized, smooth);
  else
    PlaceGlyphs(text, font, emSize, positions, realized, smooth);
}

void DriverString::PlaceCharacters(std::wstring_view text, const Font& font, REAL emSize, const PointF* positions,
                                   bool realized, bool smooth) {
  const auto layout = TextLayout::Get(text, font, emSize, *StringFormat::GenericTypographic(), SizeF(0, 0), smooth);
  const LayoutIterPtr iter(pango_layout_get_iter(layout->Layout()));
  const REAL firstBaseline = FromPango(pango_layout_iter_get_baseline(iter.get()));
  do {
    PangoGlyphItem* item = pango_layout_iter_get_run_readonly(iter.get());
    // In a do-while loop, continue jumps to the condition, which moves the iterator on, so the
    // null run pango reports at the end of a line is stepped over.
    if (item == nullptr) continue;
    PangoRectangle logical;
    pango_layout_iter_get_run_extents(iter.get(), nullptr, &logical);
    const REAL baseline = FromPango(pango_layout_iter_get_baseline(iter.get()));
    // The run is read-only and belongs to the layout, so the glyph string is copied before Place
    // rewrites it, and the font gets a reference of its own to outlive the layout.
    Run run{GObjectPtr<PangoFont>(PANGO_FONT(g_object_ref(item->item->analysis.font))),
            GlyphStringPtr(pango_glyph_string_copy(item->glyphs))};
    REAL x = FromPango(logical.x), clusterX = x;
    int cluster = -1;
    for (int i = 0; i < run.glyphs->num_glyphs; ++i) {
      PangoGlyphInfo& glyph = run.glyphs->glyphs[i];
      // A cluster value is a byte offset within the item and changes where a new cluster starts.
      // Testing for a difference, not an increase, also suits right-to-left runs, where the
      // offsets fall.
      if (run.glyphs->log_clusters[i] != cluster) cluster = run.glyphs->log_clusters[i], clusterX = x;
      const PointF own(x + FromPango(glyph.geometry.x_offset), baseline + FromPango(glyph.geometry.y_offset));
      // Read before Place, which sets the width to zero.
      const REAL advance = FromPango(glyph.geometry.width);
      PointF at;
      if (realized) {
        // The layout measures from its top, the caller from the baseline, hence the subtraction.
        // With positions[0] at (100, 50), a first baseline of 12 and a glyph at (8, 12), the glyph
        // lands at (108, 50).
        at = PointF(positions[0].X + own.X, positions[0].Y + own.Y - firstBaseline);
      } else {
        // Item offset plus cluster is a byte index into the layout's text; SourceOfByte turns it
        // into the index of the caller's position. For a cluster starting at 20 with a mark at 23,
        // an origin X of 40 puts the mark at 43.
        const PointF& origin = positions[layout->SourceOfByte(item->item->offset + cluster)];
        // Marks of a cluster keep their place relative to its first glyph.
        at = PointF(origin.X + own.X - clusterX, origin.Y + own.Y - baseline);
      }
      Place(glyph, at);
      x += advance;
    }
    m_runs.push_back(std::move(run));
  } while (pango_layout_iter_next_run(iter.get()));
}

void DriverString::PlaceGlyphs(std::wstring_view glyphs, const Font& font, REAL emSize, const PointF* positions,
                               bool realized, bool smooth) {
  GObjectPtr<PangoFont> pangoFont(LoadPangoFont(font.FaceName(), font.GetStyle(), emSize, smooth));
  // Leaving here keeps m_runs empty and comes before positions[0] is read, so empty input needs no
  // positions.
  if (!pangoFont || glyphs.empty()) return;
  GlyphStringPtr string(pango_glyph_string_new());
  pango_glyph_string_set_size(string.get(), static_cast<int>(glyphs.size()));
  PointF pen = positions[0];
  for (size_t i = 0; i < glyphs.size(); ++i) {
    PangoGlyphInfo& glyph = string->glyphs[i];
    // Resizing a glyph string does not initialise its new entries, so the fields not assigned
    // below are cleared here.
    glyph = PangoGlyphInfo{};
    glyph.glyph = static_cast<PangoGlyph>(glyphs[i]);
    string->log_clusters[i] = static_cast<int>(i);
    PangoRectangle logical;
    pango_font_get_glyph_extents(pangoFont.get(), glyph.glyph, nullptr, &logical);
    // The pen starts at the first position and moves along X only: from 10, with widths 6 and 7,
    // glyphs stand at 10, 16 and 23. Otherwise there must be one position for each glyph.
    Place(glyph, realized ? pen : positions[i]);
    pen.X += FromPango(logical.width);
  }
  m_runs.push_back({std::move(pangoFont), std::move(string)});
}

void DriverString::Draw(cairo_t* cr) const {
  for (const Run& run : m_runs) {
    // Pango draws from the current point, and the offsets are already absolute, so each run has to
    // start at the origin.
    cairo_move_to(cr, 0, 0);
    pango_cairo_show_glyph_string(cr, run.font.get(), run.glyphs.get());
  }
}

RectF DriverString::Bounds(const Matrix* matrix) const {
  REAL left = std::numeric_limits<REAL>::max(), top = left;
  REAL right = std::numeric_limits<REAL>::lowest(), bottom = right;
  for (const Run& run : m_runs) {
    for (int i = 0; i < run.glyphs->num_glyphs; ++i) {
      const PangoGlyphInfo& glyph = run.glyphs->glyphs[i];
      PangoRectangle logical;
      pango_font_get_glyph_extents(run.font.get(), glyph.glyph, nullptr, &logical);
      // The logical rectangle is relative to the baseline, with a negative y for the part above
      // it: a baseline at 50, y of -12 and height 16 give a cell from 38 to 54.
      const REAL x = FromPango(glyph.geometry.x_offset + logical.x), y = FromPango(glyph.geometry.y_offset + logical.y);
      PointF corners[4] = {PointF(x, y), PointF(x + FromPango(logical.width), y),
                           PointF(x, y + FromPango(logical.height)),
                           PointF(x + FromPango(logical.width), y + FromPango(logical.height))};
      // All four corners are transformed before the union, because a rotation can make any of them
      // the extreme one; a 10 by 20 cell turned by 90 degrees covers 20 by 10.
      if (matrix) matrix->TransformPoints(corners, 4);
      for (const PointF& corner : corners) {
        left = std::min(left, corner.X), right = std::max(right, corner.X);
        top = std::min(top, corner.Y), bottom = std::max(bottom, corner.Y);
      }
    }
  }
  // The limits start inverted, so they are still crossed when there was no glyph at all.
  if (left > right) return RectF(0, 0, 0, 0);
  return RectF(left, top, right - left, bottom - top);
}

}  // namespace Gdiplus
