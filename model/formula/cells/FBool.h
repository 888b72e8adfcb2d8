#pragma once
// A boolean cell: flips, geometry flags, hide flags, glue tags.
#include "model/formula/cells/FValue.h"

class FBool : public FValue {
 public:
  FBool() { m_valueUnit = VT_BOOL; }
  FBool(const FBool& other);
  // Drops the links, then takes value, unit and formula (forced).
  FBool& operator=(const FBool& other);
  // Unless guarded, stores the value and keeps the formula.
  FBool& operator=(bool value);

  bool ResultBool() const override { return m_value; }
  float ResultFloat() const override { return m_value ? 1.0f : 0.0f; }
  std::wstring GetValueString() override { return m_value ? L"TRUE" : L"FALSE"; }
  unsigned Evaluate() override;
  int CheckAndSetValueForce(const std::string& text) override;
  int IsValidFormula(std::string& formula, bool apply) override;
  void SaveTo(rapidxml::xml_node<>* parent, std::string name, unsigned flags) override;
  void SaveValueTo(rapidxml::xml_node<>* parent, std::string name) override;
  void Parse(const rapidxml::xml_node<>* element) override;

  // The attribute form of SaveTo.
  void SaveTo8(rapidxml::xml_node<>* parent, std::string name, unsigned flags);
  // A cell of the older layout, from one attribute text.
  void Parse3(const char* text, DGItem* item);

  void InvertBool() { m_value = !m_value; }
  void SetResultBool(bool value);
  void SetResultBoolForce(bool value);
  void SetUndoVal(bool value) { m_value = value; }

 private:
  bool m_value = false;
};
