// The XML forms of a variant cell: the value is written by its unit, and the
// unit is read first so that "V" is read by it wherever it stands.
#include <string_view>

#include "model/formula/cells/CellXml.h"
#include "model/formula/cells/FVariant.h"
#include "model/formula/engine/ExpValues.h"

void FVariant::SaveTo(rapidxml::xml_node<>* parent, std::string name, unsigned flags) {
  // One call serves both forms: the flag picks attributes, otherwise the value becomes the
  // element's text. The name may be moved because this branch returns.
  if (flags & CellXml::kAttributeForm) {
    SaveTo8(parent, std::move(name), flags);
    return;
  }
  CellXml::Node* element = CellXml::AppendCell(parent, name, ValueText(false));
  if (!element) return;
  AddFormulaAndRate(element, flags, !IsNoFormula(), m_rate, false);
  CellXml::AddUnit(element, "Unit", m_valueUnit);
}

void FVariant::SaveTo8(rapidxml::xml_node<>* parent, std::string name, unsigned flags) {
  // The element's text stays empty since the value goes into "V"; Parse skips empty text, so it
  // cannot override that attribute.
  CellXml::Node* element = CellXml::AppendCell(parent, name, "");
  if (!element) return;
  CellXml::AddAttribute(element, "V", ValueText(true));
  AddFormulaAndRate(element, flags, !IsNoFormula(), m_rate, true);
  CellXml::AddUnit(element, "U", m_valueUnit);
}

// Writes the same "V" and "U" as SaveTo8 but leaves out formula and rate.
void FVariant::SaveValueTo(rapidxml::xml_node<>* parent, std::string name) {
  CellXml::Node* element = CellXml::AppendCell(parent, name, "");
  if (!element) return;
  CellXml::AddAttribute(element, "V", ValueText(true));
  CellXml::AddUnit(element, "U", m_valueUnit);
}

void FVariant::Parse(const rapidxml::xml_node<>* element) {
  if (!element) return;
  const CellXml::Attribute* unit = CellXml::Find(*element, "U");
  // Without "U" the unit falls back to NUM, whatever the cell held before.
  m_valueUnit = static_cast<unsigned short>(unit ? CellXml::UnitFromName(CellXml::TextOf(*unit)) : VT_NUM);

  for (const CellXml::Attribute* attribute = element->first_attribute(); attribute;
       attribute = attribute->next_attribute()) {
    const std::string_view name = CellXml::NameOf(*attribute);
    const std::string_view text = CellXml::TextOf(*attribute);
    // Attributes that belong to the formula or rate are used up here and never reach the value
    // tests.
    if (ReadFormulaAttribute(name, text, m_rate)) continue;
    if (name == "V") {
      if (m_valueUnit == VT_STR) {
        m_text = text;
      } else if (m_valueUnit == VT_PNT) {
        const size_t comma = text.find(',');
        // Exactly one comma is required: "3,4" gives x 3 and y 4, while "3" or "3,4,5" leaves both
        // coordinates unchanged.
        if (comma != std::string_view::npos && text.find(',', comma + 1) == std::string_view::npos) {
          m_x = TextNumber(text.substr(0, comma));
          m_y = TextNumber(text.substr(comma + 1));
        }
      } else if (!text.empty()) {
        m_x = TextNumber(text);
      }
    } else if (name == "Unit") {
      m_valueUnit = static_cast<unsigned short>(CellXml::UnitFromName(text));
    }
  }

  // Read after the loop so that a "Unit" attribute already applies. Nonempty element text wins
  // over "V".
  const std::string_view text = CellXml::TextOf(*element);
  if (!text.empty()) {
    const size_t comma = text.find(',');
    // The element form writes TRUE or FALSE, so a boolean is read as a word here, not as a number.
    if (m_valueUnit == VT_BOOL) {
      m_x = CellXml::IsTrueText(text) ? 1 : 0;
    } else if (m_valueUnit == VT_STR) {
      // A point without a comma falls to the last branch, which sets x and leaves y alone.
      m_text = text;
    } else if (m_valueUnit == VT_PNT && comma != std::string_view::npos) {
      m_x = TextNumber(text.substr(0, comma));
      m_y = TextNumber(text.substr(comma + 1));
    } else {
      m_x = TextNumber(text);
    }
  }
  // Comes last, once the loop has had its chance to read the rate.
  RestoreRateFormula(m_rate);
}
