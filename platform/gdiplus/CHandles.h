#pragma once
// Owning handles of the C objects that cairo, pango, GObject and fontconfig
// hand out, so that every path out of a scope, early returns and exceptions
// included, releases them once. Taking a further reference (cairo_reference,
// g_object_ref) stays explicit where it happens. The aliases are here, not
// beside the deleter in platform/core, because only the drawing layer and
// what builds on it link these libraries.
#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <glib-object.h>
#include <pango/pango.h>

#include <memory>

#include "platform/core/CFree.h"

namespace Gdiplus {

using Platform::CFree;

using CairoPtr = std::unique_ptr<cairo_t, CFree<cairo_destroy>>;
using CairoSurfacePtr = std::unique_ptr<cairo_surface_t, CFree<cairo_surface_destroy>>;
using CairoPatternPtr = std::unique_ptr<cairo_pattern_t, CFree<cairo_pattern_destroy>>;
using CairoFontOptionsPtr = std::unique_ptr<cairo_font_options_t, CFree<cairo_font_options_destroy>>;
using CairoPathPtr = std::unique_ptr<cairo_path_t, CFree<cairo_path_destroy>>;
using FontDescriptionPtr = std::unique_ptr<PangoFontDescription, CFree<pango_font_description_free>>;
using AttrListPtr = std::unique_ptr<PangoAttrList, CFree<pango_attr_list_unref>>;
using TabArrayPtr = std::unique_ptr<PangoTabArray, CFree<pango_tab_array_free>>;
using LayoutIterPtr = std::unique_ptr<PangoLayoutIter, CFree<pango_layout_iter_free>>;
using GlyphStringPtr = std::unique_ptr<PangoGlyphString, CFree<pango_glyph_string_free>>;
template <class T>
using GObjectPtr = std::unique_ptr<T, CFree<g_object_unref>>;
using PangoLayoutPtr = GObjectPtr<PangoLayout>;
using FcConfigPtr = std::unique_ptr<FcConfig, CFree<FcConfigDestroy>>;
using FcPatternPtr = std::unique_ptr<FcPattern, CFree<FcPatternDestroy>>;
using FcObjectSetPtr = std::unique_ptr<FcObjectSet, CFree<FcObjectSetDestroy>>;
using FcFontSetPtr = std::unique_ptr<FcFontSet, CFree<FcFontSetDestroy>>;
// Memory glib allocated for the caller (g_free).
template <class T>
using GMemoryPtr = std::unique_ptr<T, CFree<g_free>>;

}  // namespace Gdiplus
