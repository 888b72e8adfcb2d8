#include "model/table/DGMargins.h"

#include <cmath>

#include "model/formula/cells/CellXml.h"
#include "model/formula/sheet/SectionXml.h"
#include "platform/core/Numbers.h"

namespace {

// atof of the attribute: text that is no number reads as 0. A missing or
// empty attribute, or one too large for a float, keeps the side.
void ReadSide(const rapidxml::xml_node<>& element, std::string_view name, float& side) {
  const std::string_view text = SectionXml::AttributeText(element, name);
  if (text.empty()) return;
  const double value = Platform::ParseDouble(text).value_or(0.0);
  if (std::isfinite(static_cast<float>(value))) side = static_cast<float>(value);
}

}  // namespace

void DGMargins::SaveTo(rapidxml::xml_node<>* parent) const {
  if (!parent || !parent->document()) return;
  rapidxml::xml_node<>* element = SectionXml::AppendElement(parent, "Margins");
  SectionXml::AddAttribute(element, "Top", CellXml::NumberText(top));
  SectionXml::AddAttribute(element, "Left", CellXml::NumberText(left));
  SectionXml::AddAttribute(element, "Bottom", CellXml::NumberText(bottom));
  SectionXml::AddAttribute(element, "Right", CellXml::NumberText(right));
}

void DGMargins::Parse(const rapidxml::xml_node<>* element) {
  if (!element) return;
  ReadSide(*element, "Top", top);
  ReadSide(*element, "Left", left);
  ReadSide(*element, "Bottom", bottom);
  ReadSide(*element, "Right", right);
}
