#pragma once
// What every outline of the package shares, shape lines and table
// borders alike: the width in EMU and the custom dash.
#include <rapidxml/rapidxml.hpp>

class Dash;

namespace DrawingMLLine {

// The width of a line of the weight: lines of half a pixel or more scale
// with the slide, thinner ones keep a hairline below 5000 EMU.
long long Width(float weight, int lineEmuPerPixel);
// "a:custDash" with the pattern's dash and gap pairs, in thousandths of a
// percent of the width; nothing for no pattern and for a solid line.
void AppendDash(rapidxml::xml_node<>* line, const Dash& dash);

}  // namespace DrawingMLLine
