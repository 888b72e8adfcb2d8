#pragma once
// Text in gallery cells: fonts made from text formats and the string
// format that centres a text both ways.
#include <memory>

#include "platform/gdiplus/text/Font.h"
#include "platform/gdiplus/text/StringFormat.h"

class TextFormat;

namespace gallery {

// The format's face, bold at weight 700, italic, underline and strike-out
// from its flags, at `size` in `unit`.
std::unique_ptr<Gdiplus::Font> FontOf(const TextFormat& format, float size, Gdiplus::Unit unit);

Gdiplus::StringFormat CentredText();

// A size in points laid out at 96 DPI, as the screen's resolution asks.
float UnscaledPoints(int points);

}  // namespace gallery
