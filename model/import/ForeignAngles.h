#pragma once
// Angles in formulas shared with another program's drawings. That program
// measures angles in radians (its SIN takes them, its ATAN2 gives them, its
// Angle cells hold them, turned the other way as its y axis points up); the
// formula language measures them in degrees. The functions and cells that
// are angles are listed once here, and the rewrite that turns a formula
// between the two units runs both ways, so an imported drawing writes back
// the formulas it was read with.
//
// The rewrite works on the formula language's own text: the importers run
// it after their translation, the writer before its. Each angle is wrapped
// in the factor of its conversion, and a wrapping the other direction made
// is taken off again, so that a formula read, written and read again stays
// as it was read.
#include <numbers>
#include <optional>
#include <string>
#include <string_view>

namespace ForeignAngles {

inline constexpr double kRadiansPerDegree = std::numbers::pi / 180;

// A number written with an angle unit of the model (degrees, radians) in
// radians, the unit TurnAngles reads a translated formula's angles in;
// nothing for any other unit.
std::optional<double> LiteralInRadians(double value, int modelUnit);

enum class AngleUse {
  kNone,
  kTakesAngle,  // SIN, COS, TAN: the argument is an angle
  kGivesAngle,  // ASIN, ACOS, ATAN, ATAN2: the result is an angle
};

// How a function of the formula language (spelt as both languages spell
// it) uses angles.
AngleUse UseOfFunction(std::string_view function);

// Whether the dotted name ("Angle", "Shape5.Angle", "Parent.Angle",
// "Text.T1.Angle", "TxtAngle") is an item's or a text block's angle cell;
// a row of a section called Angle (Var.Angle) is none.
bool IsAngleCell(std::string_view name);

enum class Direction {
  kFromRadians,  // the other program's formula, translated, read in degrees
  kToRadians,    // a formula of ours, before it is translated for the other program
};

// Turns each angle argument, angle result and angle cell of the formula
// into the direction's unit, in place. Text constants are kept as they are;
// spaces between tokens are dropped. PI, which the other language calls as
// PI(), is written as the formula language spells it.
void TurnAngles(std::string& formula, Direction direction);

// The formula of an angle cell turned as TurnAngles does, and its value
// turned too: the other program's angle cell holds radians of the other
// sense.
std::string TurnAngleCellFormula(std::string_view formula, Direction direction);

}  // namespace ForeignAngles
