/*
 * Holds a cell value whose unit decides which of the number, point and text fields counts. Plain
 * assignments keep the formula and respect the guard, the guarded setters first ask the base class
 * whether they may store, and the forced ones drop the formula. Evaluate and the formula checks
 * run the base class's formula machinery and then set the unit from the kind of the result. Fields
 * the current unit does not use may keep old values, so readers go by the unit.
 */
#include "model/formula/cells/FVariant.h"

#include "base/StringConversions.h"
#include "model/document/format/DataFormat.h"
#include "platform/core/Numbers.h"

FVariant::FVariant(const FVariant& other) : FValue(Kind::Variant) {
  *this = other;
  // Must follow the assignment, which sets the flags: the copy keeps the rate number but not the
  // rate mode.
  m_master = nullptr;
  m_flags = 0;
}

FVariant& FVariant::operator=(const FVariant& other) {
  if (this == &other) return *this;
  ClearRelations(false);
  m_valueUnit = other.m_valueUnit;
  m_rate = other.m_rate;
  m_x = other.m_x;
  m_y = other.m_y;
  m_text = other.m_text;
  SetFormula(other.GetFormulaU8());
  // Replaces the whole flag set: the other cell's rate mode comes over, and this cell's own flags
  // do not survive.
  m_flags = static_cast<unsigned short>(other.m_flags & kRateMask);
  return *this;
}

FVariant& FVariant::operator=(double value) {
  if (IsGuard()) return *this;
  m_x = value;
  m_valueUnit = VT_NUM;
  return *this;
}

// A string literal would pick this overload over the one for std::string, because pointer to bool
// is a built-in conversion. Text has to arrive as a std::string.
FVariant& FVariant::operator=(bool value) {
  if (IsGuard()) return *this;
  m_x = value ? 1 : 0;
  m_valueUnit = VT_BOOL;
  return *this;
}

FVariant& FVariant::operator=(const std::string& text) {
  if (IsGuard()) return *this;
  m_text = text;
  m_valueUnit = VT_STR;
  return *this;
}

void FVariant::SetValuePoint(double x, double y) {
  if (IsGuard()) return;
  m_x = x;
  m_y = y;
  m_valueUnit = VT_PNT;
}

void FVariant::StoreGuarded(double x, int unit) {
  // A refusal leaves both number and unit as they were, so the two never disagree.
  if (!PrepareGuardedSet()) return;
  m_x = x;
  m_valueUnit = static_cast<unsigned short>(unit);
}

void FVariant::StoreForced(double x, int unit) {
  DropFormula();
  m_x = x;
  m_valueUnit = static_cast<unsigned short>(unit);
}

void FVariant::SetResultBool(bool value) { StoreGuarded(value ? 1 : 0, VT_BOOL); }
void FVariant::SetResultBoolForce(bool value) { StoreForced(value ? 1 : 0, VT_BOOL); }
void FVariant::SetResultDouble(double value) { StoreGuarded(value, VT_NUM); }
void FVariant::SetResultDoubleForce(double value) { StoreForced(value, VT_NUM); }
// The integer is held as a double, which represents each 32-bit value exactly; only the unit marks
// it as an integer.
void FVariant::SetResultInt(int value) { StoreGuarded(value, VT_INT); }
void FVariant::SetResultIntForce(int value) { StoreForced(value, VT_INT); }

void FVariant::SetResultPoint(double x, double y, bool force) {
  // Both branches remove the formula, but only the unforced one can fail, and it does so before
  // any field is written.
  if (force)
    DropFormula();
  else if (!ClearFormula())
    return;
  m_x = x;
  m_y = y;
  m_valueUnit = VT_PNT;
}

void FVariant::SetResultStringU8(const std::string& text) {
  m_valueUnit = VT_STR;
  if (PrepareGuardedSet()) m_text = text;
}

void FVariant::SetResultStringForceU8(const std::string& text) {
  m_valueUnit = VT_STR;
  DropFormula();
  m_text = text;
}

void FVariant::SetRate(unsigned mode, float rate) {
  m_flags = static_cast<unsigned short>(m_flags | mode);
  m_rate = rate;
}

std::wstring FVariant::GetValueString() {
  if (m_valueUnit == VT_STR) return L"\"" + UTF8ToWCS(m_text) + L"\"";
  // INT goes through ResultInt so that it prints as a whole number. Widening byte by byte is
  // enough here, as text, which may hold other characters, has returned above.
  const std::string text = m_valueUnit == VT_INT ? std::to_string(ResultInt()) : ValueText(false);
  return std::wstring(text.begin(), text.end());
}

std::string FVariant::ValueText(bool asAttribute) const {
  switch (m_valueUnit) {
    case VT_STR:
      return m_text;
    case VT_BOOL:
      return asAttribute ? (m_x > 0 ? "1" : "0") : (m_x > 0 ? "TRUE" : "FALSE");
    case VT_PNT:
      // The comma is what Parse splits on to get x and y back.
      return Platform::FormatGeneral(m_x) + "," + Platform::FormatGeneral(m_y);
    default:
      return Platform::FormatGeneral(m_x);
  }
}

void FVariant::TakeKindOf(const ExpVariant& result) {
  // Any other kind becomes NUM, so a formula's result never gives the cell the unit BOOL or INT.
  m_valueUnit = result.kind == ExpVariant::Text ? VT_STR : result.kind == ExpVariant::Point ? VT_PNT : VT_NUM;
}

unsigned FVariant::Evaluate() {
  ExpVariant result;
  bool answered = false;
  const unsigned code = RunFormula(result, answered);
  // Both early returns come before any field is touched, so a failed or unanswered run keeps the
  // last value and unit.
  if (code != FR_Done) return code;
  if (!answered) return FR_NothingToDo;
  TakeKindOf(result);
  if (result.kind == ExpVariant::Text) {
    m_text = std::move(result.text);
  } else {
    m_x = result.x;
    if (result.kind == ExpVariant::Point) m_y = result.y;
  }
  return FR_Done;
}

int FVariant::CheckAndSetValueForce(const std::string& text) {
  if (text.empty()) return FR_NothingToDo;
  double number = 0;
  bool flag = false;
  std::string inner;
  // Literals are tried first and stored without a formula; only text that is no number, boolean or
  // quoted string is tried as a formula. The unit then changes only if that succeeds.
  if (DataFormat::IsAbsFloat(text, number)) {
    SetResultDoubleForce(number);
  } else if (DataFormat::IsAbsBool(text, flag)) {
    SetResultBoolForce(flag);
  } else if (DataFormat::IsAbsString(text, inner)) {
    SetResultStringForceU8(inner);
  } else {
    ExpVariant result;
    const int code = SetTriedFormula(text, ResultKind::Any, result);
    if (code == FR_Done) TakeKindOf(result);
    return code;
  }
  return FR_Done;
}

int FVariant::IsValidFormula(std::string& formula, bool apply) {
  ExpVariant result;
  const int code = ValidateFormula(formula, apply, ResultKind::Any, result);
  // A mere check, with apply false, must not change the unit, as the cell still holds its old
  // value.
  if (code == FR_Done && apply) TakeKindOf(result);
  return code;
}
