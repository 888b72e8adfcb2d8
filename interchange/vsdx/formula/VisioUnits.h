#pragma once
// The units a package writes after a number, in a cell's unit attribute or
// inside a formula, and what a number in each is in the model: drawing
// units (96 to the inch) for lengths, degrees for angles. Names compare
// exactly: "mm" is no unit.
#include <string_view>

namespace VisioUnits {

// The value of a cell whose unit attribute is unit in the model's units;
// unchanged for a unit that needs no conversion and for a name that is no
// unit.
double ToModel(double value, std::string_view unit);
// The same for a number written with the unit inside a formula. A cell's
// number is held in inches or radians whatever unit it shows, but a number
// in a formula is in its unit: 0.75 PT is three quarters of a point, and
// 90 DEG a quarter turn, kept in radians as the formula's other angles are
// until the formula's angles are turned into degrees.
double LiteralToModel(double value, std::string_view unit);

}  // namespace VisioUnits
