#pragma once
// What fonts, layouts and text paths share on the pango side: font
// descriptions and contexts whose measures do not depend on the device, so
// that text measured once lays out the same at every transform.
#include <pango/pango.h>

#include <cmath>
#include <string>

#include "platform/gdiplus/CHandles.h"
#include "platform/gdiplus/geometry/GdiplusTypes.h"

namespace Gdiplus {

// Pango's integer units (1/1024) to and from user units.
inline REAL FromPango(int value) { return static_cast<REAL>(value) / PANGO_SCALE; }
inline int ToPango(double value) { return static_cast<int>(std::lround(value * PANGO_SCALE)); }

// A description of the family in the style bits (bold, italic), at an
// absolute em size in user units.
FontDescriptionPtr NewFontDescription(const std::wstring& family, INT style, double emSize);
// A context on the current font map without hinting or rounding of glyph
// positions, whose glyphs are drawn anti-aliased when `smooth` (grey, as
// on every surface) or in whole pixels. The caller unrefs it.
PangoContext* NewTextContext(bool smooth = true);
// The font the family resolves to, or null; the caller unrefs it.
PangoFont* LoadPangoFont(const std::wstring& family, INT style, double emSize, bool smooth = true);

}  // namespace Gdiplus
