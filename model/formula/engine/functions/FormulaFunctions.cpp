/*
 * Dispatches a formula's named function to its C++ handler. The themed lists of names and handlers
 * are merged into one table indexed by vocabulary number, so a call costs an array lookup instead
 * of a name search. Call checks the number, the slot and the text sizes in that order, then
 * bundles the arguments with the interpreter's current cell and check flag for the handler, which
 * writes its answer through the Done methods.
 */
#include "model/formula/engine/functions/FormulaFunctions.h"

#include <array>
#include <climits>
#include <cmath>

#include "base/QuarkManager.h"
#include "model/formula/engine/DGVurIzu.h"
#include "model/formula/engine/ExpValues.h"
#include "model/formula/engine/FormulaWord.h"

namespace {

constexpr int kLastFunction = 10082;  // WORLDY
constexpr size_t kTableSize = kLastFunction - FW_FirstFunction + 1;
using HandlerTable = std::array<FunctionHandler, kTableSize>;

void Enter(HandlerTable& table, std::span<const FunctionEntry> entries) {
  for (const FunctionEntry& entry : entries) {
    const int code = QuarkManager::QuarkFromStringF(entry.name);
    // The range check keeps the index inside the table: a name with any other number is skipped,
    // and of two entries with one number the later wins.
    if (FormulaFunctions::IsNamedFunction(code)) table[code - FW_FirstFunction] = entry.handler;
  }
}

// Built once, on first use: one slot per vocabulary number.
const HandlerTable& Handlers() {
  // Names are resolved only during this first run, so one without its vocabulary number by then
  // keeps an empty slot.
  static const HandlerTable table = [] {
    HandlerTable built{};
    Enter(built, GeometryFunctions());
    Enter(built, TextFunctions());
    Enter(built, StructureFunctions());
    Enter(built, AppearanceFunctions());
    Enter(built, DateFunctions());
    Enter(built, ShapeCommands());
    return built;
  }();
  return table;
}

bool HasOversizedText(const std::vector<ExpVariant>& args) {
  for (const ExpVariant& arg : args)
    if (arg.text.size() > FormulaFunctions::kMaxTextArgument) return true;
  return false;
}

}  // namespace

int IntegerPart(double x) {
  if (std::isnan(x)) return 0;
  // The limits are tested before the cast because converting an out-of-range double to int is
  // undefined; -2.7 passes both and truncates to -2.
  if (x >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (x <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(x);
}

double FunctionCall::Number(size_t i) const { return IsText(i) ? TextNumber(args[i].text) : args[i].x; }

int FunctionCall::Integer(size_t i) const { return IntegerPart(Number(i)); }

FormulaResult FunctionCall::Done(double x) {
  SetNumber(result, x);
  return FR_Done;
}

FormulaResult FunctionCall::Done(const std::string& text) {
  result.kind = ExpVariant::Text;
  result.text = text;
  return FR_Done;
}

FormulaResult FunctionCall::DonePoint(double x, double y) {
  SetPoint(result, x, y);
  return FR_Done;
}

bool FormulaFunctions::IsNamedFunction(int code) { return code >= FW_FirstFunction && code <= kLastFunction; }

FormulaResult FormulaFunctions::Call(int code, DGItem& item, const std::vector<ExpVariant>& args, ExpVariant& result) {
  if (!IsNamedFunction(code)) return FR_NoValue;
  const FunctionHandler handler = Handlers()[code - FW_FirstFunction];
  if (!handler) return FR_NoValue;
  if (HasOversizedText(args)) return FR_WrongKinds;
  FunctionCall call{item, args, result, static_cast<FValue*>(DGVurIzu::S_Data), DGVurIzu::S_CheckFlag};
  return handler(call);
}
