#pragma once
// One "Cell" element of a packaged drawing (N the name, V the value as
// text, U its unit or value type, F the formula) and how its value reaches
// a model cell: the number read from V, converted from the drawing's unit
// into the model's (96 drawing units an inch, degrees), stored with one
// inversion kind that says how the drawing's upward y axis and
// counter-clockwise angles turn into the model's.
//
// The cell's formula goes with its value: translated into the formula
// language by the import's translator, or for a vertical cell without one
// the formula that keeps its place measured from the model's top edge. A
// cell whose formula is "Inh" keeps the formula its master gave it; one
// the translator cannot read keeps its value alone (the translator logs
// it).
#include <cstdint>
#include <string>

#include <rapidxml/rapidxml.hpp>

class FBool;
class VsFormulaProc;
class FFloat;
class FValue;
class FVariant;

struct VsdxCell {
  std::string N;
  double Value = 0;
  // The y of a point value "PNT(x,y)".
  double ValueY = 0;
  std::string V;
  std::string U;
  std::string F;
  // The translator of the import the cell is read for; without one the
  // cell's formula is not translated and the cell keeps its value alone.
  VsFormulaProc* translator = nullptr;
};

// How a stored number relates to the drawing's frame; the numbers are
// shared with the writer of packaged drawings.
enum class VsdxInvert : int {
  kNone = 0,
  kInShape = 1,     // vertical, inverted against the shape's height
  kInParent = 2,    // vertical, inverted against the parent's height
  kInText = 3,      // vertical, inverted against the text block's height
  kOnPage = 4,      // vertical, inverted against the page's height
  kOpposite = 5,    // an angle of the opposite sense: negated
  kOwnerAngle = 6,  // an angle that follows the owning item: "-Angle"
  kNegated = 7,     // a negated length (written only)
};

namespace VsdxCells {

// Reads N, F, V and U (absent ones empty) and the numbers of V: a point
// text gives both, any other text its numeric prefix. An empty V keeps the
// numbers the record held.
void ParseCellNode(VsdxCell& cell, const rapidxml::xml_node<>& node);
// The same, then a unit "MM" read as "IN": the drawing keeps every length
// in inches whatever unit it shows.
void ParseCell(VsdxCell& cell, const rapidxml::xml_node<>& node);

// The first number (or, with first false, the y of a point) converted by
// the cell's unit; a unit the table does not know leaves it unchanged.
double ConvertCellValue(const VsdxCell& cell, bool first);
// ConvertCellValue of the first number, an empty unit taken as defaultUnit
// (which the record keeps).
double ConvertCellValueDefault(const std::string& defaultUnit, VsdxCell& cell);

// The formula step every store ends with: "Inh" keeps the target's
// formula; none (or "No Formula") gives a vertical cell inside the shape,
// its parent or its text block the formula of its stored value measured
// from the other edge, any other cell no formula; any other formula is
// translated for the kind and forced into the target, an untranslatable
// one leaving the target without formula.
void ApplyCellFormula(const VsdxCell& cell, FValue& target, VsdxInvert kind = VsdxInvert::kNone);
void SetFloatCell(const VsdxCell& cell, FFloat& target, VsdxInvert kind);
// A length without unit is in drawing units ("DL"), an angle in radians.
void SetLengthCell(VsdxCell& cell, VsdxInvert kind, FFloat& target);
void SetAngleCell(VsdxCell& cell, VsdxInvert kind, FFloat& target);
void SetBoolCell(const VsdxCell& cell, FBool& target);
void SetVariantCell(const VsdxCell& cell, FVariant& target);

// A number of a damaged file as a float (0 where it has none) and as a
// whole number within an int (its integer part).
float FiniteFloat(double value);
int WholeNumber(double value);

// Four quick-style indexes in one word, the first in the top byte; -1 (not
// given) is stored as 254 and read back as -1.
uint32_t PackQuickStyle(int first, int second, int third, int fourth);
void UnpackQuickStyle(uint32_t word, int& first, int& second, int& third, int& fourth);

}  // namespace VsdxCells
