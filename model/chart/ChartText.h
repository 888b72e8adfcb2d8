#pragma once
// The texts of a chart (data labels, axis labels, legend entries) measured
// and drawn through the drawing layer, in fonts made by MakeGdiFont.
#include <cstdint>
#include <string>

#include "platform/gdiplus/geometry/GdiplusTypes.h"

namespace Gdiplus {
class Font;
class Graphics;
class StringFormat;
}  // namespace Gdiplus

namespace chart_text {

// The text's measured box within a layout box of that size (0 for no limit).
Gdiplus::SizeF Measure(Gdiplus::Graphics& g, const std::wstring& text, const Gdiplus::Font& font,
                       Gdiplus::SizeF layout = {});
// The text centred horizontally and vertically in the box, in the colour.
void DrawCentred(Gdiplus::Graphics& g, const std::wstring& text, const Gdiplus::Font& font, const Gdiplus::RectF& box,
                 uint32_t colour);

}  // namespace chart_text
