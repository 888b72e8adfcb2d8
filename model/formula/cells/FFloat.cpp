#include "model/formula/cells/FFloat.h"

#include <cmath>

#include "model/core/DGItem.h"
#include "model/document/format/DataFormat.h"
#include "model/formula/engine/ExpProgram.h"
#include "platform/core/Numbers.h"

FFloat::FFloat(const FFloat& other) : FValue() {
  *this = other;
  m_master = nullptr;
  m_flags = 0;
}

FFloat& FFloat::operator=(const FFloat& other) {
  if (this == &other) return *this;
  ClearRelations(false);
  m_value = other.m_value;
  m_rate = other.m_rate;
  // Most cells copied (the points of every segment built from a file) hold
  // a plain number: with no formula on either side there is nothing to
  // replace, and the links are gone already.
  if (!IsNoFormula() || !other.IsNoFormula()) SetFormulaForce(other.GetFormulaU8());
  m_flags = static_cast<unsigned short>(other.m_flags & kRateMask);
  return *this;
}

FFloat& FFloat::operator=(float value) {
  if (!IsGuard()) m_value = value;
  return *this;
}

bool FFloat::operator==(const FFloat& other) const {
  return std::fabs(m_value - other.m_value) < 0.0001f && GetFormulaU8() == other.GetFormulaU8();
}

void FFloat::StoreGuarded(float value, int unit) {
  if (!PrepareGuardedSet()) return;
  m_value = value;
  m_valueUnit = static_cast<unsigned short>(unit);
}

void FFloat::StoreForced(float value, int unit) {
  DropFormula();
  m_value = value;
  m_valueUnit = static_cast<unsigned short>(unit);
}

void FFloat::SetResultFloat(float value) { StoreGuarded(value, VT_NUM); }
void FFloat::SetResultFloatForce(float value) { StoreForced(value, VT_NUM); }
void FFloat::SetResultInt(int value) { StoreGuarded(static_cast<float>(value), VT_INT); }
void FFloat::SetResultIntForce(int value) { StoreForced(static_cast<float>(value), VT_INT); }
void FFloat::SetResultBool(bool value) { StoreGuarded(value ? 1.0f : 0.0f, VT_BOOL); }
void FFloat::SetResultBoolForce(bool value) { StoreForced(value ? 1.0f : 0.0f, VT_BOOL); }

void FFloat::SetRate(unsigned mode, float rate) {
  m_flags = static_cast<unsigned short>(m_flags | mode);
  m_rate = rate;
}

std::wstring FFloat::GetValueString() {
  std::string text;
  if (m_valueUnit == VT_BOOL)
    text = m_value >= 1 ? "TRUE" : "FALSE";
  else if (m_valueUnit == VT_INT)
    text = std::to_string(ResultInt());
  else
    text = Platform::FormatGeneral(m_value);
  return std::wstring(text.begin(), text.end());
}

unsigned FFloat::Evaluate() {
  if (!m_master || IsNoFormula() || IsValFlag(kEvaluating)) return FR_CannotRun;
  // Most cells have no rate mode: one test of the mask spares the search.
  switch ((m_flags & kRateMask) ? RateMode() : 0) {
    case 0:
      break;
    case kRateWidth:
      m_value = m_master->GetWidth() * m_rate;
      return FR_Done;
    case kRateHeight:
      m_value = m_master->GetHeight() * m_rate;
      return FR_Done;
    default: {
      DGObject* parent = m_master->GetParent();
      const DGItem* item = parent ? parent->ObjToItem() : nullptr;
      if (item) m_value = (RateMode() == kRateParentWidth ? item->GetWidth() : item->GetHeight()) * m_rate;
      return FR_Done;
    }
  }
  // Once the formula has run, the cell's own record holds its program. A
  // program of numbers only, as bound now, gives its number without a
  // variant, the evaluating mark or lending the program: nothing in such a
  // formula can reach back into the cell.
  ExpProgram* program = OwnProgram();
  if (!program) program = &CompiledProgram();
  if (double number = 0; program->RunNumber(this, number)) {
    m_value = static_cast<float>(number);
    return FR_Done;
  }
  ExpVariant result;
  bool answered = false;
  const unsigned code = RunFormula(result, answered);
  if (code != FR_Done || !answered) return code;
  if (result.kind == ExpVariant::Text) return FR_WrongResultKind;
  m_value = static_cast<float>(result.x);
  return FR_Done;
}

int FFloat::CheckAndSetValueForce(const std::string& text) {
  if (text.empty()) return FR_NothingToDo;
  double value = 0;
  if (DataFormat::IsAbsFloat(text, value)) {
    SetResultFloatForce(static_cast<float>(value));
    return FR_Done;
  }
  ExpVariant result;
  return SetTriedFormula(text, ResultKind::Numeric, result);
}

int FFloat::IsValidFormula(std::string& formula, bool apply) {
  ExpVariant result;
  return ValidateFormula(formula, apply, ResultKind::Numeric, result);
}

void FFloat::Parse3(const char* text, DGItem* item) {
  if (!text || !*text) return;
  std::string formula = text;
  FormatFormula(formula, item);
  double value = 0;
  if (DataFormat::IsAbsFloat(formula, value))
    SetResultFloat(static_cast<float>(value));
  else
    SetFormula(formula);
}
