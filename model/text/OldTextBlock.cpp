#include "model/text/OldTextBlock.h"

#include <cmath>
#include <string>
#include <string_view>

#include "base/StringConversions.h"
#include "model/document/format/DataFormat.h"
#include "model/formula/sheet/SectionXml.h"
#include "model/text/DGText.h"

namespace {

using Node = rapidxml::xml_node<>;

std::string WithoutParentPrefix(std::string formula) {
  static constexpr std::string_view kParent = "parent.";
  for (size_t at = formula.find(kParent); at != std::string::npos; at = formula.find(kParent, at))
    formula.erase(at, kParent.size());
  return formula;
}

// "=" + expression, the old form of a guarded formula.
std::string Guarded(std::string formula) {
  if (!formula.empty() && formula[0] == '=') formula = "GUARD(" + formula.substr(1) + ")";
  return formula;
}

// A plain number becomes the cell's value (a non-finite one is ignored);
// any other text is an old formula, read against the item.
void ReadCell(FFloat& cell, const std::string& text, const std::string& formula, DGItem* item) {
  double value = 0;
  if (DataFormat::IsAbsFloat(text, value)) {
    if (std::isfinite(value)) cell.SetResultFloat(static_cast<float>(value));
    return;
  }
  cell.Parse3(formula.c_str(), item);
}

// The local pin's formulas name the owner's size; in a block they name the
// block's own: the first "width" ("height") becomes "TxtWidth"
// ("TxtHeight") and the block's position.
std::string LocalPinFormula(const std::string& text, std::string_view size, const char* blockSize, int index) {
  std::string formula = text;
  const size_t at = formula.find(size);
  if (at == std::string::npos) return formula;
  formula.replace(at, size.size(), blockSize + std::to_string(index));
  return Guarded(WithoutParentPrefix(formula));
}

void ReadAttribute(DGText& text, std::string_view name, const std::string& value, int index, DGItem* item) {
  if (name == "rtf") {
    text.SetTextRTF(UTF8ToWCS(value));
  } else if (name == "text-extendmode") {
    text.SetTextMode(static_cast<unsigned>(SectionXml::ToInt(value)));
  } else if (name == "width" || name == "height" || name == "angle") {
    FFloat& cell = name == "width" ? text.GetDGWidth() : name == "height" ? text.GetDGHeight() : text.GetDGAngle();
    ReadCell(cell, value, WithoutParentPrefix(value), item);
  } else if (name == "gpinx" || name == "gpiny") {
    FPoint& pin = text.GetDGParentPin();
    ReadCell(name == "gpinx" ? pin.X : pin.Y, value, Guarded(WithoutParentPrefix(value)), item);
  } else if (name == "lpinx") {
    ReadCell(text.GetDGLocalPin().X, value, LocalPinFormula(value, "width", "TxtWidth", index), item);
  } else if (name == "lpiny") {
    ReadCell(text.GetDGLocalPin().Y, value, LocalPinFormula(value, "height", "TxtHeight", index), item);
  } else if (name == "misc") {
    text.RemoveTextFlag(~0u);
    text.AddTextFlag(static_cast<unsigned>(SectionXml::ToInt(value)));
  }
}

}  // namespace

namespace OldTextBlock {

bool Parse(DGText& text, const Node* node, int index, DGItem* item) {
  if (!node || std::string_view(node->name(), node->name_size()) != "text") return false;
  for (const auto* attribute = node->first_attribute(); attribute; attribute = attribute->next_attribute()) {
    const std::string value(attribute->value(), attribute->value_size());
    if (!value.empty()) ReadAttribute(text, {attribute->name(), attribute->name_size()}, value, index, item);
  }
  text.SetTextID(index);
  text.SetTextName("T" + std::to_string(index));
  text.GetDGTextTrans().SetFormula("Text." + text.GetTextName() + ".XTrans");
  for (const Node* child = SectionXml::FirstElement(*node); child; child = SectionXml::NextElement(*child))
    if (std::string_view(child->name(), child->name_size()) == "text-style") text.GetTextFormat().Parse3(child);
  // Taking the RTF in gives the plain text and marks the block for
  // rebuilding; its editor box and outline follow when the owner is
  // rebuilt after the page, as every item of this layout is.
  const std::wstring rtf = text.GetTextRTF();
  text.CreateTextFromRTF(rtf);
  return true;
}

}  // namespace OldTextBlock
