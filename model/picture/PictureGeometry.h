#pragma once
// What the picture items (images and metafiles) share about their
// geometry: a picture without geometry sections is its box, one with
// sections shows and hits only inside them.
#include "model/geometry/DGShape.h"

namespace PictureGeometry {

// The item outline without sections, the shape outline with them.
void UpdateOutline(DGShape& picture, bool notify);
// Without sections the item's box test. With sections, true when the page
// point lies inside one of them (alternate fill rule), whatever their
// flags; locks and hiding are then not consulted.
bool IsPtOnObj(DGShape& picture, Gdiplus::PointF point, bool ignoreSelectLock);

}  // namespace PictureGeometry
