#pragma once
// A single-precision number cell: sizes, pins, coordinates, angles. Its rate
// modes let a size that is a fixed fraction of the owner's or the parent's
// width or height evaluate without the interpreter.
#include "model/formula/cells/FValue.h"

class FFloat : public FValue {
 public:
  FFloat() = default;
  FFloat(const FFloat& other);
  // Drops the links, then takes value, rate, formula (forced) and the rate
  // mode; not the unit.
  FFloat& operator=(const FFloat& other);
  // Unless guarded, stores the value and keeps the formula and the unit.
  FFloat& operator=(float value);
  // Values closer than 0.0001 and equal formulas.
  bool operator==(const FFloat& other) const;
  bool operator!=(const FFloat& other) const { return !(*this == other); }

  operator float() const { return m_value; }
  float operator+(float x) const { return m_value + x; }
  float operator-(float x) const { return m_value - x; }
  float operator*(float x) const { return m_value * x; }
  float operator/(float x) const { return m_value / x; }
  // In-place arithmetic ignores the guard and keeps the formula.
  FFloat& operator+=(float x) {
    m_value += x;
    return *this;
  }
  FFloat& operator-=(float x) {
    m_value -= x;
    return *this;
  }
  FFloat& operator*=(float x) {
    m_value *= x;
    return *this;
  }
  FFloat& operator/=(float x) {
    m_value /= x;
    return *this;
  }

  bool ResultBool() const override { return m_value >= 1; }
  float ResultFloat() const override { return m_value; }
  std::wstring GetValueString() override;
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

  int ResultInt() const { return TruncToInt(m_value); }
  float GetRate() const { return m_rate; }
  // Guarded sets (the ...Force twins drop any formula); each stores the unit
  // of its kind of number with the value.
  void SetResultFloat(float value);
  void SetResultFloatForce(float value);
  void SetResultInt(int value);
  void SetResultIntForce(int value);
  void SetResultBool(bool value);
  void SetResultBoolForce(bool value);
  void SetUndoVal(float value) { m_value = value; }
  void SetFloatValue(float value) { m_value = value; }

  // Standard formulas that shapes, connectors and text blocks ask for.
  void SetWidthFormula(float k, bool ofParent);
  void SetHeightFormula(float k, bool ofParent);
  void SetSizeFormula(float a, float b, bool ofParent);
  void SetTxtWidthFormula(float k, std::string block);
  void SetTxtHeightFormula(float k, std::string block);
  void SetConWidthFormula();
  void SetConAngleFormula();
  void SetConXCenterFormula();
  void SetConYCenterFormula();
  void SetConLineWidthFormula();
  void SetConLineHeightFormula();
  void SetConPointXFormula(unsigned long id, int n);
  void SetConPointYFormula(unsigned long id, int n);
  void SetConCtrlXFormula(unsigned long id, int n);
  void SetConCtrlYFormula(unsigned long id, int n);
  void SetEllipseArcAngleFormula(int a, int b);
  void SetEllipseArcAspectFormula(int a, int b);

 protected:
  void SetRate(unsigned mode, float rate) override;

 private:
  void StoreGuarded(float value, int unit);
  void StoreForced(float value, int unit);
  // Width*k or Height*k of the owner or the parent.
  void SetRateFormula(unsigned mode, float k);
  // Stores a builder's formula: rate mode cleared, guarded set of the text.
  void SetBuiltFormula(const std::string& text);
  // The formula written to files: none for the one-character text 0.
  bool HasSavedFormula() const { return !IsNoFormula() && GetFormulaU8() != "0"; }

  float m_value = 0;
  float m_rate = 1;
};
