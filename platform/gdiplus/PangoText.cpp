/*
 * Builds the Pango description, context and font for a family, style and size. LoadPangoFont makes
 * a temporary context and description, asks the font map held by FontSystem for a match, and
 * releases both before it returns. Each function hands its caller a new object to release:
 * pango_font_description_free for a description, g_object_unref for a context or font.
 */
#include "platform/gdiplus/PangoText.h"

#include <pango/pangocairo.h>

#include "platform/core/Utf.h"
#include "platform/gdiplus/FontSystem.h"

namespace Gdiplus {

PangoFontDescription* NewFontDescription(const std::wstring& family, INT style, double emSize) {
  PangoFontDescription* description = pango_font_description_new();
  pango_font_description_set_family(description, Platform::WideToUtf8(family).c_str());
  pango_font_description_set_weight(description, (style & FontStyleBold) ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_font_description_set_style(description, (style & FontStyleItalic) ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
  // An absolute size is in device units, not points, so no resolution scales it. An emSize of 12
  // is passed as 12 * 1024 = 12288 Pango units.
  pango_font_description_set_absolute_size(description, emSize * PANGO_SCALE);
  return description;
}

PangoContext* NewTextContext(bool smooth) {
  PangoContext* context = pango_font_map_create_context(FontSystem::Instance().FontMap());
  cairo_font_options_t* options = cairo_font_options_create();
  // Unhinted metrics keep fractional advances; the rounding of glyph positions is turned off below
  // for the same reason, since either would snap text to whole pixels.
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_antialias(options, smooth ? CAIRO_ANTIALIAS_GRAY : CAIRO_ANTIALIAS_NONE);
  pango_cairo_context_set_font_options(context, options);
  cairo_font_options_destroy(options);
  pango_context_set_round_glyph_positions(context, FALSE);
  return context;
}

PangoFont* LoadPangoFont(const std::wstring& family, INT style, double emSize, bool smooth) {
  PangoContext* context = NewTextContext(smooth);
  PangoFontDescription* description = NewFontDescription(family, style, emSize);
  PangoFont* font = pango_font_map_load_font(FontSystem::Instance().FontMap(), context, description);
  pango_font_description_free(description);
  g_object_unref(context);
  return font;
}

}  // namespace Gdiplus
