#pragma once
// The other program's line "Rounding": every corner where two straight
// segments of a shape's geometry meet becomes a circular arc of that radius
// touching both, cut back to at most half of either segment. The rounded
// sections hold the corners' points as plain lengths.
class DGShape;

namespace CornerRounding {

// Rounds the corners of every section of the shape that is made of one
// move and straight lines; a radius not above 0 changes nothing.
void RoundCorners(DGShape& shape, float radius);

}  // namespace CornerRounding
