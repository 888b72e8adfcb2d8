#pragma once
// Laying text out is the slow part of drawing it, and the same strings are
// measured and drawn again and again (a label measured, then drawn; a page
// repainted). The cache keeps the most recently used layouts per thread,
// keyed by everything that shapes them, and drops them all when the font
// configuration changes.
#include <pango/pango.h>

#include <memory>
#include <string_view>

#include "platform/gdiplus/geometry/GdiplusTypes.h"

namespace Gdiplus {

class Font;
class StringFormat;
class TextLayout;

namespace TextLayoutCache {

// Layouts kept per thread: enough for the labels of a large page drawn
// again and again (a short string's layout takes about 2 KB).
constexpr size_t kCapacity = 16384;

std::shared_ptr<const TextLayout> Get(std::wstring_view text, const Font& font, REAL emSize, const StringFormat& format,
                                      SizeF box, bool smooth);
// This thread's text context of the direction and smoothing, on the
// current fonts.
PangoContext* Context(bool rightToLeft, bool smooth);

}  // namespace TextLayoutCache

}  // namespace Gdiplus
