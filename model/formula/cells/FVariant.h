#pragma once
// A cell whose kind follows its formula's result: a number, an integer, a
// boolean, a text or a point. The value unit says which field holds it:
// BOOL, INT and NUM the number x, STR the text, PNT x and y.
#include "model/formula/cells/FValue.h"
#include "platform/gdiplus/geometry/GdiplusTypes.h"

class FVariant : public FValue {
 public:
  FVariant() : FValue(Kind::Variant) {}
  FVariant(const FVariant& other);
  // Drops the links, then takes unit, rate, value and the rate mode; the
  // formula through the guarded setter.
  FVariant& operator=(const FVariant& other);
  // Unless guarded, each stores the value and its unit and keeps the formula.
  FVariant& operator=(double value);
  FVariant& operator=(bool value);
  FVariant& operator=(const std::string& text);
  void SetValuePoint(double x, double y);

  bool ResultBool() const override { return m_x >= 1; }
  float ResultFloat() const override { return static_cast<float>(m_x); }
  float ResultFloat2() const override { return static_cast<float>(m_y); }
  std::string ResultStringU8() const override { return m_text; }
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

  double ResultDouble() const { return m_x; }
  int ResultInt() const { return TruncToInt(m_x); }
  Gdiplus::PointF ResultPoint() const { return {static_cast<float>(m_x), static_cast<float>(m_y)}; }
  float GetRate() const { return m_rate; }
  // Guarded sets (the ...Force twins drop any formula).
  void SetResultBool(bool value);
  void SetResultBoolForce(bool value);
  void SetResultDouble(double value);
  void SetResultDoubleForce(double value);
  void SetResultInt(int value);
  void SetResultIntForce(int value);
  // With force any formula goes; without, a guarded cell stays unchanged.
  void SetResultPoint(double x, double y, bool force);
  void SetUndoVal(const std::string& text) { m_text = text; }
  void SetUndoVal(float x, float y) {
    m_x = x;
    m_y = y;
  }

 protected:
  void SetRate(unsigned mode, float rate) override;

 private:
  void StoreGuarded(double x, int unit);
  void StoreForced(double x, int unit);
  // The unit that names the kind of a formula's result.
  void TakeKindOf(const ExpVariant& result);
  // The value as the element text and as "V" write it.
  std::string ValueText(bool asAttribute) const;

  double m_x = 0;
  double m_y = 0;
  std::string m_text;
  float m_rate = 1;
};
