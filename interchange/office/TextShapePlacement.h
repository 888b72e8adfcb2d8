#pragma once
// Where a text box written for a text block lies: placed and turned like
// the text block item (or like the block itself when it belongs to another
// item), turned back by the flips of the items above it, moved where an
// off-centre pin turns it, and widened to the laid-out text when the block
// grows with its text. Every Office package writes its text boxes so.
#include <rapidxml/rapidxml.hpp>

#include "platform/gdiplus/geometry/GdiplusTypes.h"

class DGText;
class DGTextCell;

namespace TextShapePlacement {

using Node = rapidxml::xml_node<>;

// The flips ("flipV"), turn ("rot"), "a:off" and "a:ext" of the box, into
// its "a:xfrm"; offset is in page pixels.
void PlaceTextShape(Node* transform, DGText& text, bool textBlockItem, Gdiplus::PointF offset, int emuPerPixel);
// The "a:off" and "a:ext" of a cell's text box, from the cell's rectangle
// in its item; a negative size is written as none.
void PlaceCellBox(Node* transform, const DGTextCell& cell, Gdiplus::PointF offset, int emuPerPixel);
// The box's outline: a rectangle without fill.
void AppendBoxGeometry(Node* shapeProperties);

}  // namespace TextShapePlacement
