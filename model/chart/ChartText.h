#pragma once
// The texts of a chart (data labels, axis labels, legend entries): fonts
// made from a SimpleFont, measured and drawn through the drawing layer.
// Sizes no font can have (not finite, not positive, absurdly large, as a
// damaged file may hold) are brought into a range text can be laid out in.
#include <memory>
#include <string>

#include "model/chart/SimpleFont.h"
#include "platform/gdiplus/geometry/GdiplusTypes.h"

namespace Gdiplus {
class Font;
class Graphics;
class StringFormat;
}  // namespace Gdiplus

namespace chart_text {

// The font's size in points, held within 1 to 1000; 8 when not a number.
float UsableSize(float size);
// A font of the face (the sans-serif family when it is not installed),
// size in points and style bits; `bold` adds the bold bit.
std::unique_ptr<Gdiplus::Font> MakeFont(const SimpleFont& font, bool bold = false);
// The text's measured box within a layout box of that size (0 for no limit).
Gdiplus::SizeF Measure(Gdiplus::Graphics& g, const std::wstring& text, const Gdiplus::Font& font,
                       Gdiplus::SizeF layout = {});
// The text centred horizontally and vertically in the box, in the colour.
void DrawCentred(Gdiplus::Graphics& g, const std::wstring& text, const Gdiplus::Font& font, const Gdiplus::RectF& box,
                 uint32_t colour);

}  // namespace chart_text
