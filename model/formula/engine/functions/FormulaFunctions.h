#pragma once
// The named functions of the formula language (ANG360, CLONE, DATECMD ...).
// Each takes the evaluated arguments and acts for the item that the name's
// path reached and answers a FormulaResult; the parser throws every code but
// FR_Done. Functions
// are found by the vocabulary number of their name.
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "model/formula/cells/FormulaResult.h"
#include "model/formula/engine/ExpVariant.h"

class DGItem;
class FValue;
class TextFormat;

// One call of a named function: the item, the evaluated arguments, the
// result to fill and the cell being evaluated. A function that succeeds
// "without a value" leaves the result as the parser handed it over.
struct FunctionCall {
  DGItem& item;
  const std::vector<ExpVariant>& args;
  ExpVariant& result;
  FValue* cell;
  bool check;  // the interpreter's check mode

  size_t Count() const { return args.size(); }
  bool IsNumber(size_t i) const { return args[i].kind == ExpVariant::Number; }
  bool IsText(size_t i) const { return args[i].kind == ExpVariant::Text; }
  bool IsPoint(size_t i) const { return args[i].kind == ExpVariant::Point; }
  // The argument's number; a text gives the number it reads as.
  double Number(size_t i) const;
  // The integer part, limited to the range of int; NaN gives 0.
  int Integer(size_t i) const;
  // The argument's text field whatever its kind (a number gives "").
  const std::string& Text(size_t i) const { return args[i].text; }

  FormulaResult Done(double x);
  FormulaResult Done(const std::string& text);
  FormulaResult DonePoint(double x, double y);
};

using FunctionHandler = FormulaResult (*)(FunctionCall&);
struct FunctionEntry {
  const char* name;  // as the formula vocabulary spells it
  FunctionHandler handler;
};

// The library's functions by theme.
std::span<const FunctionEntry> GeometryFunctions();
std::span<const FunctionEntry> TextFunctions();
std::span<const FunctionEntry> StructureFunctions();
std::span<const FunctionEntry> AppearanceFunctions();
std::span<const FunctionEntry> DateFunctions();
std::span<const FunctionEntry> ShapeCommands();

// The integer part of x limited to the range of int; NaN gives 0.
int IntegerPart(double x);

// The fields of format that mask names go to every text block of the item,
// or with a block index (from 0) to that block alone; an index that names
// no block changes nothing. The blocks' other fields stay.
void SetBlocksTextFormat(DGItem& item, const TextFormat& format, unsigned mask, std::optional<int> block);

class FormulaFunctions {
 public:
  // A text argument longer than this (bytes) is refused with FR_WrongKinds, so
  // that no formula hands megabytes to the list, format and compare
  // functions.
  static constexpr size_t kMaxTextArgument = 1 << 20;

  // True for a vocabulary number of the named functions (10019 to 10082).
  static bool IsNamedFunction(int code);
  // Runs the function; FR_NoValue for a named function that the library
  // does not hold.
  static FormulaResult Call(int code, DGItem& item, const std::vector<ExpVariant>& args, ExpVariant& result);
};
