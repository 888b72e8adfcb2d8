// The shape-data element of an item record: "Properties" with one "Prop"
// per field, and the attribute form of older files.
#include <string>
#include <string_view>

#include "base/StringConversions.h"
#include "model/formula/sheet/DGPropertySheet.h"
#include "model/formula/sheet/SectionXml.h"
#include "platform/core/Numbers.h"

using SectionXml::AttributeText;
using SectionXml::Node;

// What is left out here comes back through the defaults of a fresh field, so those defaults and
// the conditions below have to change together.
void DGPropertySheet::SaveTo(rapidxml::xml_node<>* parent, unsigned flags) const {
  if (IsEmpty()) return;
  Node* section = SectionXml::AppendElement(parent, "Properties");
  if (!section) return;
  for (DGProperty* field : m_rows) {
    Node* row = SectionXml::AppendRow(section, "Prop", field->Name, field->ID);
    SectionXml::AppendText(row, "Type", std::to_string(field->Type));
    field->Format.SaveTo(row, "Format", flags);
    field->Value.SaveTo(row, "Value", flags);
    field->Invisible.SaveTo(row, "Invisible", flags);
    // A field saved without a label has its name as label after loading, because AppendProperty
    // fills an empty one.
    if (!field->Label.empty()) SectionXml::AppendText(row, "Label", WCSToUTF8(field->Label));
    if (!field->Prompt.empty()) SectionXml::AppendText(row, "Prompt", WCSToUTF8(field->Prompt));
    SectionXml::AppendText(row, "DisplayMode", std::to_string(field->DisplayMode));
    if (field->TextID != -1) SectionXml::AppendText(row, "TextID", std::to_string(field->TextID));
  }
}

namespace {

std::wstring WideText(const Node* element) { return UTF8ToWCS(SectionXml::Text(element)); }

// The cells of a field, in the order they are written.
enum Cell { kType, kFormat, kValue, kInvisible, kLabel, kPrompt, kDisplayMode, kTextID };
// In the order of Cell: the index of a name here is what ReadCell switches on, so "Value" has to
// stay at place 2, the number of kValue.
constexpr std::string_view kCellNames[] = {"Type",  "Format", "Value",       "Invisible",
                                           "Label", "Prompt", "DisplayMode", "TextID"};
constexpr std::string_view kRowAttributes[] = {"Name", "ID"};

// The number of a cell that holds text; the field as it was otherwise.
void ReadInt(const Node* cell, int& field) {
  if (const std::string_view text = SectionXml::Text(cell); !text.empty()) field = SectionXml::ToInt(text);
}

// Label and Prompt are replaced even by empty text, while the number cells keep their value then.
// An empty Label turns into the field's name once the field is appended.
void ReadCell(size_t cell, const Node& element, DGProperty& field) {
  switch (cell) {
    case kType:
      ReadInt(&element, field.Type);
      break;
    case kFormat:
      field.Format.Parse(&element);
      break;
    case kValue:
      field.Value.Parse(&element);
      break;
    case kInvisible:
      field.Invisible.Parse(&element);
      break;
    case kLabel:
      field.Label = WideText(&element);
      break;
    case kPrompt:
      field.Prompt = WideText(&element);
      break;
    case kDisplayMode:
      ReadInt(&element, field.DisplayMode);
      break;
    case kTextID:
      ReadInt(&element, field.TextID);
      break;
    default:
      break;
  }
}

}  // namespace

// Adds to the fields the sheet already holds; nothing is cleared first, and an ID or name that
// clashes with an earlier field is changed on appending.
bool DGPropertySheet::Parse(const rapidxml::xml_node<>* node) {
  if (!node) return true;
  for (const Node* row = SectionXml::FirstElement(*node); row; row = SectionXml::NextElement(*row)) {
    auto field = std::make_unique<DGProperty>();
    const auto [name, id] = SectionXml::AttributeTextsOf(*row, kRowAttributes);
    // A field without a name is named after its ID when appended.
    field->Name = name;
    if (!id.empty()) field->ID = SectionXml::ToInt(id);
    SectionXml::ForEachFirst(*row, kCellNames,
                             [&](size_t cell, const Node& element) { ReadCell(cell, element, *field); });
    // Appended only when fully read, since AppendProperty compares the ID, name and label with
    // those of the fields before it.
    AppendProperty(std::move(field));
  }
  return true;
}

bool DGPropertySheet::Parse3(const rapidxml::xml_node<>* node, DGItem* /*item*/) {
  if (!node) return true;
  int n = 0;
  for (const Node* row = SectionXml::FirstElement(*node); row; row = SectionXml::NextElement(*row)) {
    auto field = std::make_unique<DGProperty>();
    if (const std::string_view label = AttributeText(*row, "label"); !label.empty()) {
      field->Label = UTF8ToWCS(std::string(label));
      // The label doubles as the name only without a space: "Size" sets both, while "Full size"
      // sets the label and leaves the name at "None", which the append replaces if an earlier
      // field has it.
      if (label.find(' ') == std::string_view::npos) field->Name = label;
    }
    if (const std::string_view type = AttributeText(*row, "type"); !type.empty())
      field->Type = DGProperty::StringToType(std::string(type));
    if (const std::string_view format = AttributeText(*row, "format"); !format.empty())
      field->Format.SetResultStringU8(std::string(format));
    const std::string value(AttributeText(*row, "value"));
    // Needs the type attribute to have been read already, as the type decides how the value text
    // is stored. Without that attribute the field is a String.
    const auto type = static_cast<Data_Value_Type>(field->Type);
    // An empty or missing value leaves the cell at the number 0 of a fresh field, while the list
    // types below store the empty text.
    if (type == Data_Value_Type::String) {
      if (!value.empty()) field->Value.SetResultStringU8(value);
    } else if (type == Data_Value_Type::FixedList || type == Data_Value_Type::VariableList) {
      field->Value.SetResultStringU8(value);
    } else {
      // All remaining types come here, Boolean and Color among them, so their value has to be
      // written as a number; text that ParseDouble rejects counts as 0.
      field->Value.SetResultDouble(Platform::ParseDouble(value).value_or(0));
    }
    // The attribute says visible and the cell says invisible, so the sense is turned round: "0"
    // gives TRUE, and any other text gives FALSE. Without the attribute the field stays visible.
    if (const std::string_view visible = AttributeText(*row, "visible"); !visible.empty())
      field->Invisible.SetFormula(visible == "0" ? "TRUE" : "FALSE");
    if (const std::string_view prompt = AttributeText(*row, "description"); !prompt.empty())
      field->Prompt = UTF8ToWCS(std::string(prompt));
    // IDs are not read from this form but counted in file order: 1, 2, 3. In a sheet that already
    // holds one of them, the append gives a fresh ID instead.
    field->ID = ++n;
    AppendProperty(std::move(field));
  }
  return true;
}
