/*
 * Adds copying, setting and evaluation of a text to the formula handling of the base class.
 * Ordinary setters stop at a guarded formula, the forced ones replace it. Typed text is taken as a
 * constant or else tried as a formula.
 */
#include "model/formula/cells/FString.h"

#include "base/StringConversions.h"
#include "model/document/format/DataFormat.h"

FString::FString(const FString& other) : FValue(Kind::Text) {
  *this = other;
  // The copy belongs to no item, so its formula cannot run until SetMaster gives it one.
  m_master = nullptr;
  m_flags = 0;
}

FString& FString::operator=(const FString& other) {
  // Assigning a cell to itself would otherwise drop its links.
  if (this == &other) return *this;
  ClearRelations(false);
  m_value = other.m_value;
  SetFormulaForce(other.GetFormulaU8());
  return *this;
}

FString& FString::operator=(const std::string& text) {
  if (!IsGuard()) m_value = text;
  return *this;
}

bool FString::operator==(const FString& other) const {
  return m_value == other.m_value && GetFormulaU8() == other.GetFormulaU8();
}

void FString::SetResultStringU8(const std::string& text) {
  if (PrepareGuardedSet()) m_value = text;
}

void FString::SetResultStringForceU8(const std::string& text) {
  DropFormula();
  m_value = text;
}

std::wstring FString::GetValueString() { return L"\"" + UTF8ToWCS(m_value) + L"\""; }

unsigned FString::Evaluate() {
  ExpVariant result;
  bool answered = false;
  const unsigned code = RunFormula(result, answered);
  // A failed or unanswered run leaves the last text in place.
  if (code != FR_Done || !answered) return code;
  if (result.kind != ExpVariant::Text) return FR_WrongResultKind;
  m_value = std::move(result.text);
  return FR_Done;
}

int FString::CheckAndSetValueForce(const std::string& text) {
  if (text.size() < 2) return FR_NothingToDo;
  std::string inner;
  if (DataFormat::IsAbsString(text, inner)) {
    SetResultStringForceU8(inner);
    return FR_Done;
  }
  ExpVariant result;
  return SetTriedFormula(text, ResultKind::Text, result);
}

int FString::IsValidFormula(std::string& formula, bool apply) {
  ExpVariant result;
  return ValidateFormula(formula, apply, ResultKind::Text, result);
}
