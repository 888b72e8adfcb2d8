#pragma once
// The named functions of the formula language (ANG360, CLONE, DATECMD ...).
// Each takes the evaluated arguments and acts for the item that the name's
// path reached; the parser throws every result code other than 1. Functions
// are found by the vocabulary number of their name.
#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "model/formula/engine/ExpVariant.h"

class DGItem;
class FValue;

// Result codes of the named functions.
namespace FunctionCode {
constexpr unsigned kDone = 1;
constexpr unsigned kCloneFailed = 2;  // CLONE without parent, or the copy failed
constexpr unsigned kNotBuilt = 5;     // a name that reads as nothing
constexpr unsigned kWrongForm = 7;    // the arguments fit none of the function's forms
constexpr unsigned kWrongCount = 8;
constexpr unsigned kWrongKind = 9;
constexpr unsigned kTooDeep = 15;  // commands re-entered through the formulas they evaluate
constexpr unsigned kNoSegment = 17;
constexpr unsigned kNoChildren = 19;
constexpr unsigned kNotAShape = 22;
constexpr unsigned kNoParent = 23;
constexpr unsigned kNoTextBlock = 25;
constexpr unsigned kNoView = 29;
}  // namespace FunctionCode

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

  unsigned Done(double x);
  unsigned Done(const std::string& text);
  unsigned DonePoint(double x, double y);
};

using FunctionHandler = unsigned (*)(FunctionCall&);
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

// The integer part of x limited to the range of int; NaN gives 0.
int IntegerPart(double x);

class FormulaFunctions {
 public:
  // A text argument longer than this (bytes) is refused with code 9, so
  // that no formula hands megabytes to the list, format and compare
  // functions.
  static constexpr size_t kMaxTextArgument = 1 << 20;

  // True for a vocabulary number of the named functions (10019 to 10082).
  static bool IsNamedFunction(int code);
  // Runs the function: its result code; 5 for a named function that the
  // library does not hold.
  static unsigned Call(int code, DGItem& item, const std::vector<ExpVariant>& args, ExpVariant& result);
};
