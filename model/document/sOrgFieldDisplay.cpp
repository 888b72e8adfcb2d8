#include "model/document/sOrgFieldDisplay.h"

#include <cmath>
#include <string>

#include "base/StringConversions.h"
#include "model/formula/cells/CellXml.h"
#include "model/formula/sheet/SectionXml.h"
#include "platform/core/Numbers.h"

namespace {

using Node = rapidxml::xml_node<>;

// A photo side read from text: positive and finite, else the old value.
void ReadSide(std::string_view text, float& side) {
  if (text.empty()) return;
  const float value = static_cast<float>(Platform::ParseDouble(text).value_or(0));
  if (value > 0 && std::isfinite(value)) side = value;
}

std::unique_ptr<sOrgField> ReadField(const Node& prop) {
  auto field = std::make_unique<sOrgField>();
  const auto text = [&prop](const char* name) { return SectionXml::Text(SectionXml::First(prop, name)); };
  if (!text("Type").empty()) field->m_kind = SectionXml::ToInt(text("Type"));
  field->m_format = std::string(text("Format"));
  field->m_name = UTF8ToWCS(std::string(text("Name")));
  field->m_nameU = std::string(text("NameU"));
  if (!text("TextID").empty()) field->m_textLine = SectionXml::ToInt(text("TextID"));
  if (field->m_textLine != sOrgField::kNotShown) field->m_typeMask |= sOrgField::kShown;
  return field;
}

}  // namespace

void sOrgFieldDisplay::Assign(const sOrgFieldDisplay& other) {
  if (&other == this) return;
  m_fields.clear();
  for (const auto& field : other.m_fields) m_fields.push_back(std::make_unique<sOrgField>(*field));
  m_photoWidth = other.m_photoWidth;
  m_photoHeight = other.m_photoHeight;
  m_showPhoto = other.m_showPhoto;
}

sOrgField& sOrgFieldDisplay::Append(std::unique_ptr<sOrgField> field) {
  m_fields.push_back(std::move(field));
  return *m_fields.back();
}

sOrgField* sOrgFieldDisplay::GetByName(const std::wstring& name) const {
  for (const auto& field : m_fields)
    if (field->m_name == name) return field.get();
  return nullptr;
}

void sOrgFieldDisplay::SaveTo(Node* parent) const {
  if (m_fields.empty()) return;
  Node* element = SectionXml::AppendElement(parent, "OrgFields");
  if (!element) return;
  SectionXml::AppendText(element, "ShowPhoto", m_showPhoto ? "TRUE" : "FALSE");
  SectionXml::AppendText(element, "Width", CellXml::NumberText(m_photoWidth));
  SectionXml::AppendText(element, "Height", CellXml::NumberText(m_photoHeight));
  for (const auto& field : m_fields) {
    Node* prop = SectionXml::AppendElement(element, "Prop");
    SectionXml::AppendText(prop, "Type", std::to_string(field->m_kind));
    SectionXml::AppendText(prop, "Format", field->m_format);
    SectionXml::AppendText(prop, "Name", WCSToUTF8(field->m_name));
    SectionXml::AppendText(prop, "NameU", field->m_nameU);
    SectionXml::AppendText(prop, "TextID", std::to_string(field->m_textLine));
  }
}

void sOrgFieldDisplay::Parse(const Node* element) {
  if (!element) return;
  const std::string_view show = SectionXml::Text(SectionXml::First(*element, "ShowPhoto"));
  if (!show.empty()) m_showPhoto = SectionXml::IsTrueText(show);
  ReadSide(SectionXml::Text(SectionXml::First(*element, "Width")), m_photoWidth);
  ReadSide(SectionXml::Text(SectionXml::First(*element, "Height")), m_photoHeight);
  m_fields.clear();
  for (const Node* prop = SectionXml::First(*element, "Prop"); prop; prop = prop->next_sibling("Prop"))
    m_fields.push_back(ReadField(*prop));
}
