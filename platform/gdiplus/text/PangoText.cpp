/*
 * Builds the Pango objects that text layout and font loading start from. A font description
 * carries family, weight, slant and size, and a context carries the font map and the rendering
 * options. LoadPangoFont joins the two, borrowing the context that the layout cache already holds.
 */
#include "platform/gdiplus/text/PangoText.h"

#include <pango/pangocairo.h>

#include "platform/core/Utf.h"
#include "platform/gdiplus/CHandles.h"
#include "platform/gdiplus/text/FontSystem.h"
#include "platform/gdiplus/text/TextLayoutCache.h"

namespace Gdiplus {

// Underline and strikeout have no place in a description, so those style bits are ignored here;
// TextLayout adds them as attributes.
FontDescriptionPtr NewFontDescription(const std::wstring& family, INT style, double emSize) {
  FontDescriptionPtr description(pango_font_description_new());
  pango_font_description_set_family(description.get(), Platform::WideToUtf8(family).c_str());
  pango_font_description_set_weight(description.get(),
                                    (style & FontStyleBold) ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_font_description_set_style(description.get(),
                                   (style & FontStyleItalic) ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
  // An absolute size is not scaled by the resolution of the font map, unlike a size in points. An
  // em of 12 is passed as 12288 Pango units.
  pango_font_description_set_absolute_size(description.get(), emSize * PANGO_SCALE);
  return description;
}

PangoContext* NewTextContext(bool smooth) {
  PangoContext* context = pango_font_map_create_context(FontSystem::Instance().FontMap());
  const CairoFontOptionsPtr options(cairo_font_options_create());
  cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_antialias(options.get(), smooth ? CAIRO_ANTIALIAS_GRAY : CAIRO_ANTIALIAS_NONE);
  pango_cairo_context_set_font_options(context, options.get());
  // Pango rounds glyph positions to whole units by default, separately from cairo's hinting
  // options, so both have to be turned off for widths to scale evenly.
  pango_context_set_round_glyph_positions(context, FALSE);
  return context;
}

PangoFont* LoadPangoFont(const std::wstring& family, INT style, double emSize, bool smooth) {
  // The thread's layout context has the same options; making one per call
  // cost more than loading the font.
  PangoContext* context = TextLayoutCache::Context(false, smooth);
  const FontDescriptionPtr description = NewFontDescription(family, style, emSize);
  // Uses the font map of the borrowed context, so map and options belong together. The context
  // stays with the cache and is not unreferenced here.
  return pango_font_map_load_font(pango_context_get_font_map(context), context, description.get());
}

}  // namespace Gdiplus
