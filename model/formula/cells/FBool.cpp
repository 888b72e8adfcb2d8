/*
 * Gives a boolean cell its copying, its guarded and forced sets, and its evaluation. Entered text
 * takes one of two ways: a literal boolean is stored as the value, anything else is tried or set
 * as a formula. Evaluate later reduces the formula's numeric result to true or false.
 */
#include "model/formula/cells/FBool.h"

#include "model/document/format/DataFormat.h"

FBool::FBool(const FBool& other) : FBool() {
  *this = other;
  // Owner and flags belong to one cell, so the copy starts with neither.
  m_master = nullptr;
  m_flags = 0;
}

FBool& FBool::operator=(const FBool& other) {
  // Without this test, self-assignment would clear the cell's own links.
  if (this == &other) return *this;
  ClearRelations(false);
  m_valueUnit = other.m_valueUnit;
  m_value = other.m_value;
  SetFormulaForce(other.GetFormulaU8());
  return *this;
}

FBool& FBool::operator=(bool value) {
  if (!IsGuard()) m_value = value;
  return *this;
}

void FBool::SetResultBool(bool value) {
  if (PrepareGuardedSet()) m_value = value;
}

void FBool::SetResultBoolForce(bool value) {
  DropFormula();
  m_value = value;
}

unsigned FBool::Evaluate() {
  ExpVariant result;
  bool answered = false;
  const unsigned code = RunFormula(result, answered);
  // A run that is done but gave no answer also returns here, with the old value kept.
  if (code != FR_Done || !answered) return code;
  if (result.kind == ExpVariant::Text) return FR_WrongResultKind;
  // A result of 0.5 gives true; 0 and -1 give false.
  m_value = result.x > 0;
  return FR_Done;
}

int FBool::CheckAndSetValueForce(const std::string& text) {
  if (text.empty()) return FR_NothingToDo;
  bool value = false;
  if (DataFormat::IsAbsBool(text, value)) {
    SetResultBoolForce(value);
    return FR_Done;
  }
  ExpVariant result;
  return SetTriedFormula(text, ResultKind::Numeric, result);
}

int FBool::IsValidFormula(std::string& formula, bool apply) {
  ExpVariant result;
  return ValidateFormula(formula, apply, ResultKind::Numeric, result);
}

void FBool::Parse3(const char* text, DGItem* item) {
  if (!text || !*text) return;
  std::string formula = text;
  // Formatting comes first because the literal test and the formula both use the formatted text.
  FormatFormula(formula, item);
  bool value = false;
  if (DataFormat::IsAbsBool(formula, value))
    SetResultBool(value);
  else
    SetFormula(formula);
}
