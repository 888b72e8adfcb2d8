#pragma once
// The glyphs of a one-line pango layout, taken out once so that the run can
// be drawn again without pango: for each font the layout used, the glyph
// indices and positions and the characters each cluster of glyphs stands
// for, handed to cairo as pango's own renderer hands them (a PDF keeps the
// text searchable). Laying a run out costs far more than drawing it, and
// an export draws the same runs again and again.
#include <cairo.h>
#include <pango/pango.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/CFree.h"

class RunGlyphs {
 public:
  // Nothing when the layout needs pango's renderer to be drawn the same:
  // more than one line, right-to-left text, a glyph no font has (pango
  // draws it as a box), or a font that is not cairo's.
  static std::optional<RunGlyphs> Of(PangoLayout* layout);

  // Draws the run with the start of its baseline at the origin of the
  // context's current matrix, in the context's source.
  void Show(cairo_t* cr) const;

 private:
  // The glyphs of one item of the line: one font, one stretch of text.
  struct Segment {
    std::unique_ptr<cairo_scaled_font_t, Platform::CFree<cairo_scaled_font_destroy>> font;
    std::vector<cairo_glyph_t> glyphs;  // positions from the baseline's start
    std::string utf8;
    std::vector<cairo_text_cluster_t> clusters;
  };
  // False for an item that needs pango's renderer.
  static bool AddSegment(const char* text, PangoGlyphItem& run, int x, std::vector<Segment>& segments);

  std::vector<Segment> m_segments;
};
