// The XML forms of a number cell, including the formula attributes of older
// files that carried their rate mode with them.
#include <cmath>
#include <string_view>

#include "model/formula/cells/CellXml.h"
#include "model/formula/cells/FFloat.h"
#include "model/formula/engine/ExpValues.h"

namespace {

// "FW", "FH", "FPW" and "FPH": a formula whose rate follows a prefix of
// fixed length (the prefix itself is not checked).
struct RateFormulaAttribute {
  std::string_view name;
  size_t prefixLength;
  unsigned mode;
};

constexpr RateFormulaAttribute kRateFormulaAttributes[] = {
    {"FW", 6, FValue::kRateWidth},
    {"FH", 7, FValue::kRateHeight},
    {"FPW", 13, FValue::kRateParentWidth},
    {"FPH", 14, FValue::kRateParentHeight},
};

}  // namespace

void FFloat::SaveTo(rapidxml::xml_node<>* parent, std::string name, unsigned flags) {
  if (flags & CellXml::kAttributeForm) {
    SaveTo8(parent, std::move(name), flags);
    return;
  }
  CellXml::Node* element = CellXml::AppendCell(parent, name, CellXml::NumberText(m_value));
  if (!element) return;
  AddFormulaAndRate(element, flags, HasSavedFormula(), m_rate, false);
  CellXml::AddUnit(element, "U", m_valueUnit);
}

void FFloat::SaveTo8(rapidxml::xml_node<>* parent, std::string name, unsigned flags) {
  CellXml::Node* element = CellXml::AppendCell(parent, name, "");
  if (!element) return;
  CellXml::AddAttribute(element, "V", CellXml::NumberText(m_value));
  AddFormulaAndRate(element, flags, HasSavedFormula(), m_rate, true);
  CellXml::AddUnit(element, "U", m_valueUnit);
}

void FFloat::SaveValueTo(rapidxml::xml_node<>* parent, std::string name) {
  CellXml::Node* element = CellXml::AppendCell(parent, name, "");
  if (!element) return;
  CellXml::AddAttribute(element, "V", CellXml::NumberText(m_value));
  CellXml::AddUnit(element, "U", m_valueUnit);
}

namespace {

// A value read from a file that is no finite single-precision number ("nan",
// "inf", 1e300) would spread through every formula that reads the cell: the
// cell keeps what it had instead.
void StoreFinite(float& target, double value) {
  const auto narrowed = static_cast<float>(value);
  if (std::isfinite(narrowed)) target = narrowed;
}

}  // namespace

void FFloat::Parse(const rapidxml::xml_node<>* element) {
  if (!element) return;
  for (const CellXml::Attribute* attribute = element->first_attribute(); attribute;
       attribute = attribute->next_attribute()) {
    const std::string_view name = CellXml::NameOf(*attribute);
    const std::string_view text = CellXml::TextOf(*attribute);
    if (ReadFormulaAttribute(name, text, m_rate)) continue;
    if (name == "V") {
      if (!text.empty()) StoreFinite(m_value, TextNumber(text));
    } else if (name == "U" || name == "Unit") {
      m_valueUnit = static_cast<unsigned short>(CellXml::UnitFromName(text));
    } else {
      for (const RateFormulaAttribute& form : kRateFormulaAttributes) {
        if (name != form.name) continue;
        if (!text.empty()) {
          SetFormulaShared(text);
          if (text.size() > form.prefixLength) StoreFinite(m_rate, TextNumber(text.substr(form.prefixLength)));
        }
        m_flags = static_cast<unsigned short>(m_flags | form.mode);
      }
    }
  }
  if (element->value_size()) StoreFinite(m_value, TextNumber(CellXml::TextOf(*element)));
  RestoreRateFormula(m_rate);
}
