#pragma once
// Whether any of a shape's geometry shows.
class DGShape;

// True unless some section of the shape is shown and filled or stroked;
// true for a shape without sections.
bool NoShowGeom(const DGShape& shape);
