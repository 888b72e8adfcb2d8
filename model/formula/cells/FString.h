#pragma once
// A text cell (UTF-8): text fields of rows, names.
#include "model/formula/cells/FValue.h"

class FString : public FValue {
 public:
  FString() : FValue(Kind::Text) { m_valueUnit = VT_STR; }
  // The copy holds the value unit NUM: the assignment does not copy units.
  FString(const FString& other);
  // Drops the links, then takes text and formula (forced); not the unit.
  FString& operator=(const FString& other);
  // Unless guarded, stores the text and keeps the formula.
  FString& operator=(const std::string& text);
  // Equal texts and equal formulas (both absent or byte for byte the same).
  bool operator==(const FString& other) const;
  bool operator!=(const FString& other) const { return !(*this == other); }

  std::string ResultStringU8() const override { return m_value; }
  void SetResultStringU8(const std::string& text) override;
  void SetResultStringForceU8(const std::string& text) override;
  std::wstring GetValueString() override;
  unsigned Evaluate() override;
  int CheckAndSetValueForce(const std::string& text) override;
  int IsValidFormula(std::string& formula, bool apply) override;
  void SaveTo(rapidxml::xml_node<>* parent, std::string name, unsigned flags) override;
  void SaveValueTo(rapidxml::xml_node<>* parent, std::string name) override;
  void Parse(const rapidxml::xml_node<>* element) override;

  // The attribute form of SaveTo.
  void SaveTo8(rapidxml::xml_node<>* parent, std::string name, unsigned flags);

  void SetUndoVal(const std::string& text) { m_value = text; }

 private:
  std::string m_value;
};
