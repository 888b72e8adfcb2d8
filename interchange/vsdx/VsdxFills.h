#pragma once
// How a packaged drawing's fill and line descriptions become the model's
// paints: colour cells, fill pattern numbers (solid, hatch or one of the
// preset gradients), gradient directions, and the stops of a gradient
// section.
#include <string_view>

#include <rapidxml/rapidxml.hpp>

class DGColor;
class Paint;

namespace VsdxFills {

// A colour cell's text: "#rrggbb", or the number of a document colour.
// False, the colour untouched, for any other text or number.
bool ColorOfCell(std::string_view text, DGColor& color);

// A transparency between 0 and 1 as an alpha byte; values outside are
// held to the nearest end, one that is not a number is opaque.
unsigned char AlphaOfTransparency(double transparency);

// The drawing's gradient direction: linear (0), radial from one of five
// centres (1 to 7), a path gradient (13) or a rectangle from a centre (8
// on). The paint becomes a gradient; its stops stay.
void SetPaintGradientDir(Paint& paint, int direction);

// The drawing's fill pattern: none (0), solid (1), a hatch (2 to 24) or a
// gradient of the paint's own colours (25 on). The paint's colours stay
// where the pattern does not rearrange them; a negative pattern changes
// nothing.
void SetFromPattern(Paint& paint, int pattern);

// The rows of a "FillGradient" or "LineGradient" section as the paint's
// stops, at most eight; deleted rows use up no stop. The stop count
// becomes the rows read; the paint's type stays.
void ReadGradientStops(const rapidxml::xml_node<>& section, Paint& paint);

}  // namespace VsdxFills
