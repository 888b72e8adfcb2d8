/*
 * Copies the glyphs of a laid-out pango line into arrays that cairo can draw without pango. Of
 * walks the line's runs in visual order, passes AddSegment each run's start in pango units, and
 * gives up the whole line at the first run refused. Show replays the segments in that order. Each
 * segment holds its own font reference and copy of the text, so the layout may be freed
 * afterwards.
 */
#include "pdf/RunGlyphs.h"

#include <pango/pangocairo.h>

#include <algorithm>

#include "platform/gdiplus/CHandles.h"

namespace {

// Pango counts in 1/1024 of a unit, so 1536 becomes 1.5.
double FromPango(int value) { return static_cast<double>(value) / PANGO_SCALE; }

bool IsRightToLeft(const PangoItem& item) { return (item.analysis.level & 1) != 0; }

// The glyphs of the cluster that count for cairo: empty glyphs are not
// drawn.
int DrawnGlyphs(const PangoGlyphString& glyphs, int first, int end) {
  int drawn = 0;
  for (int i = first; i < end; ++i) drawn += glyphs.glyphs[i].glyph != PANGO_GLYPH_EMPTY ? 1 : 0;
  return drawn;
}

}  // namespace

std::optional<RunGlyphs> RunGlyphs::Of(PangoLayout* layout) {
  if (pango_layout_get_line_count(layout) != 1) return std::nullopt;
  const Gdiplus::LayoutIterPtr line(pango_layout_get_iter(layout));
  PangoRectangle logical;
  pango_layout_iter_get_line_extents(line.get(), nullptr, &logical);
  const char* text = pango_layout_get_text(layout);
  RunGlyphs run;
  int x = logical.x;
  for (GSList* item = pango_layout_get_line_readonly(layout, 0)->runs; item; item = item->next) {
    auto* glyphItem = static_cast<PangoGlyphItem*>(item->data);
    if (!AddSegment(text, *glyphItem, x, run.m_segments)) return std::nullopt;
    x += pango_glyph_string_get_width(glyphItem->glyphs);
  }
  return run;
}

// Appends only once the whole run is accepted, so a refusal leaves segments as it was.
bool RunGlyphs::AddSegment(const char* text, PangoGlyphItem& run, int x, std::vector<Segment>& segments) {
  if (IsRightToLeft(*run.item) || !PANGO_IS_CAIRO_FONT(run.item->analysis.font)) return false;
  cairo_scaled_font_t* font = pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(run.item->analysis.font));
  if (!font || cairo_scaled_font_status(font) != CAIRO_STATUS_SUCCESS) return false;
  Segment segment;
  // Pango keeps ownership of the font it returns, so the segment takes a reference of its own.
  segment.font.reset(cairo_scaled_font_reference(font));
  const PangoGlyphString& glyphs = *run.glyphs;
  int position = x;
  for (int i = 0; i < glyphs.num_glyphs; ++i) {
    const PangoGlyphInfo& glyph = glyphs.glyphs[i];
    // A flagged value carries a character code instead of a glyph index.
    if (glyph.glyph & PANGO_GLYPH_UNKNOWN_FLAG) return false;
    if (glyph.glyph != PANGO_GLYPH_EMPTY)
      segment.glyphs.push_back(
          {glyph.glyph, FromPango(position + glyph.geometry.x_offset), FromPango(glyph.geometry.y_offset)});
    // Empty glyphs, such as a tab's, advance the position too; otherwise the glyphs after them
    // would shift left.
    position += glyph.geometry.width;
  }
  segment.utf8.assign(text + run.item->offset, static_cast<size_t>(run.item->length));
  PangoGlyphItemIter cluster;
  // Cairo requires the clusters to add up to exactly the bytes of utf8 and the entries of glyphs,
  // hence the count without empty glyphs.
  for (bool more = pango_glyph_item_iter_init_start(&cluster, &run, text); more;
       more = pango_glyph_item_iter_next_cluster(&cluster))
    segment.clusters.push_back(
        {cluster.end_index - cluster.start_index, DrawnGlyphs(glyphs, cluster.start_glyph, cluster.end_glyph)});
  segments.push_back(std::move(segment));
  return true;
}

void RunGlyphs::Show(cairo_t* cr) const {
  for (const Segment& segment : m_segments) {
    cairo_set_scaled_font(cr, segment.font.get());
    cairo_show_text_glyphs(cr, segment.utf8.data(), static_cast<int>(segment.utf8.size()), segment.glyphs.data(),
                           static_cast<int>(segment.glyphs.size()), segment.clusters.data(),
                           static_cast<int>(segment.clusters.size()), static_cast<cairo_text_cluster_flags_t>(0));
  }
}
