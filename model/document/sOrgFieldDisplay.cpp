/*
 * Keeps the ordered list of organisational-chart fields and converts it to and from shape-data
 * properties and XML. Fields enter one by one, from an "OrgFields" element, or from a list of
 * property records that is matched against the fields already present. The set owns each field
 * through a unique_ptr, so a field's address holds while the list grows and ends when the field is
 * removed. SetProperties relies on a temporary flag that must be clear on every field before and
 * after the call.
 */
#include "model/document/sOrgFieldDisplay.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/StringConversions.h"
#include "model/formula/cells/CellXml.h"
#include "model/formula/sheet/DGProperty.h"
#include "model/formula/sheet/SectionXml.h"
#include "platform/core/Numbers.h"

namespace {

using Node = rapidxml::xml_node<>;

// A shape side read from text: positive and finite, else the old value.
void ReadSide(std::string_view text, float& side) {
  if (text.empty()) return;
  // Text that is no number becomes 0 and fails the test below together with negative values and
  // NaN; isfinite turns away infinity. In each case the side keeps its value.
  const float value = static_cast<float>(Platform::ParseDouble(text).value_or(0));
  if (value > 0 && std::isfinite(value)) side = value;
}

std::unique_ptr<sOrgField> ReadField(const Node& prop) {
  auto field = std::make_unique<sOrgField>();
  const auto text = [&prop](const char* name) { return SectionXml::Text(SectionXml::First(prop, name)); };
  // Type and TextID are converted only when they hold text, so an empty element leaves the
  // defaults, 0 and kNotShown.
  if (!text("Type").empty()) field->m_nType = SectionXml::ToInt(text("Type"));
  field->m_sFormat = std::string(text("Format"));
  field->m_wsName = UTF8ToWCS(std::string(text("Name")));
  field->m_sNameU = std::string(text("NameU"));
  if (!text("TextID").empty()) field->m_nTextID = SectionXml::ToInt(text("TextID"));
  // The flags are not stored, so kShown is rebuilt from the text number. Any number but -1 sets
  // it, 0 included.
  if (field->m_nTextID != sOrgField::kNotShown) field->m_nFlags |= sOrgField::kShown;
  field->m_textFormat.Parse(SectionXml::First(prop, "TextFormat"));
  return field;
}

// The ranges are spelled out so that the answer does not depend on the locale. An empty name is
// not plain.
bool IsPlainName(const std::wstring& name) {
  return !name.empty() && std::all_of(name.begin(), name.end(), [](wchar_t c) {
    return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z') || (c >= L'0' && c <= L'9') || c == L' ';
  });
}

// Appends 1, 2, ... to the name (digits accumulate) until no field holds it.
template <class Name, class Holds>
void MakeUnique(Name& name, Holds holds, Name (*number)(int)) {
  // Every pass makes the name longer, so the loop ends once it has outgrown the names in the list.
  for (int counter = 1; holds(name); ++counter) name += number(counter);
}

// Takes a property record's label, type, format and row name.
void TakeProperty(sOrgField& field, const DGProperty& property) {
  // The text number is deliberately not taken here: SetProperties relies on reused fields keeping
  // theirs, and the constructor copies it itself.
  field.m_wsName = property.Label;
  field.m_nType = property.Type;
  field.m_sFormat = property.Format.ResultStringU8();
  field.m_sNameU = property.Name;
}

}  // namespace

sOrgField::sOrgField(const DGProperty& property) : m_nTextID(property.TextID) { TakeProperty(*this, property); }

void sOrgFieldDisplay::Assign(const sOrgFieldDisplay& other) {
  // Without this check, clearing the list would destroy the fields about to be copied.
  if (&other == this) return;
  m_lstFields.clear();
  // Each field is copied into a new record, so later changes to one set do not reach the other.
  for (const auto& field : other.m_lstFields) m_lstFields.push_back(std::make_unique<sOrgField>(*field));
  m_fWidth = other.m_fWidth;
  m_fHeight = other.m_fHeight;
  m_bShowPhoto = other.m_bShowPhoto;
}

sOrgField& sOrgFieldDisplay::Append(std::unique_ptr<sOrgField> field) {
  m_lstFields.push_back(std::move(field));
  return *m_lstFields.back();
}

void sOrgFieldDisplay::AddField(std::unique_ptr<sOrgField> field) {
  if (!field) return;
  // The universal name is filled in before the uniqueness check, so a derived name is numbered
  // too. With three fields present, an unnamed field whose display name has other characters
  // starts as "P3".
  if (field->m_sNameU.empty())
    field->m_sNameU =
        IsPlainName(field->m_wsName) ? WCSToUTF8(field->m_wsName) : "P" + std::to_string(m_lstFields.size());
  // The field is not in the list yet, so it is compared with the others only. The name type is
  // given explicitly because a lambda converts to the function-pointer parameter but cannot be
  // used to deduce it.
  MakeUnique<std::string>(
      field->m_sNameU,
      [this](const std::string& name) {
        return std::any_of(m_lstFields.begin(), m_lstFields.end(), [&](const auto& f) { return f->m_sNameU == name; });
      },
      [](int n) { return std::to_string(n); });
  MakeUnique<std::wstring>(
      field->m_wsName, [this](const std::wstring& name) { return GetByName(name) != nullptr; },
      [](int n) { return std::to_wstring(n); });
  m_lstFields.push_back(std::move(field));
}

int sOrgFieldDisplay::GetDisNum() const {
  return static_cast<int>(
      std::count_if(m_lstFields.begin(), m_lstFields.end(), [](const auto& field) { return field->m_nTextID > 0; }));
}

// The set keeps ownership of the result; the pointer must not be used once the field has been
// removed or the list cleared.
sOrgField* sOrgFieldDisplay::GetByName(const std::wstring& name) const {
  for (const auto& field : m_lstFields)
    if (field->m_wsName == name) return field.get();
  return nullptr;
}

void sOrgFieldDisplay::GetProperties(std::vector<DGProperty>& properties) const {
  for (const auto& field : m_lstFields) {
    DGProperty property;
    property.Name = field->m_sNameU;
    property.Label = field->m_wsName;
    property.TextID = field->m_nTextID;
    property.Type = field->m_nType;
    // A guarded format stays what its formula makes it.
    if (!property.Format.GetFormulaU8().starts_with("GUARD")) {
      property.Format.ClearFormulaForce();
      property.Format = field->m_sFormat;
    }
    properties.push_back(property);
  }
}

void sOrgFieldDisplay::SetProperties(const std::vector<DGProperty>& properties,
                                     const std::vector<std::wstring>& removed) {
  for (const std::wstring& name : removed) {
    // Each entry removes the first field of that name, and a name that is not found is skipped.
    const auto found = std::find_if(m_lstFields.begin(), m_lstFields.end(),
                                    [&](const auto& field) { return field->m_wsName == name; });
    if (found != m_lstFields.end()) m_lstFields.erase(found);
  }
  // Records without a matching field wait until all labels have been tried; otherwise one could
  // take a field that a later record names. With fields A and B and records X and B, B keeps its
  // own field and X then reuses A with A's text number.
  std::vector<const DGProperty*> unmatched;
  for (const DGProperty& property : properties) {
    sOrgField* field = GetByName(property.Label);
    if (!field) {
      unmatched.push_back(&property);
      continue;
    }
    field->m_nFlags |= sOrgField::kMarked;
    TakeProperty(*field, property);
  }
  for (const DGProperty* property : unmatched) {
    const auto free = std::find_if(m_lstFields.begin(), m_lstFields.end(),
                                   [](const auto& field) { return !field->IsType(sOrgField::kMarked); });
    // A new field is appended only when none is left over. The iterator is not used after that,
    // since growing the list may invalidate it.
    sOrgField& field = free != m_lstFields.end() ? **free : Append(std::make_unique<sOrgField>());
    field.m_nFlags |= sOrgField::kMarked;
    TakeProperty(field, *property);
  }
  // Fields still unmarked were taken by no record, so they must go before the marks are cleared.
  // An empty record list therefore empties the set.
  std::erase_if(m_lstFields, [](const auto& field) { return !field->IsType(sOrgField::kMarked); });
  for (const auto& field : m_lstFields) field->m_nFlags &= ~sOrgField::kMarked;
}

void sOrgFieldDisplay::SaveTo(Node* parent) const {
  // Without fields nothing is written, so the photo switch and the shape size are not stored
  // either.
  if (m_lstFields.empty()) return;
  Node* element = SectionXml::AppendElement(parent, "OrgFields");
  if (!element) return;
  SectionXml::AppendText(element, "ShowPhoto", m_bShowPhoto ? "TRUE" : "FALSE");
  SectionXml::AppendText(element, "Width", CellXml::NumberText(m_fWidth));
  SectionXml::AppendText(element, "Height", CellXml::NumberText(m_fHeight));
  for (const auto& field : m_lstFields) {
    Node* prop = SectionXml::AppendElement(element, "Prop");
    SectionXml::AppendText(prop, "Type", std::to_string(field->m_nType));
    SectionXml::AppendText(prop, "Format", field->m_sFormat);
    SectionXml::AppendText(prop, "Name", WCSToUTF8(field->m_wsName));
    SectionXml::AppendText(prop, "NameU", field->m_sNameU);
    SectionXml::AppendText(prop, "TextID", std::to_string(field->m_nTextID));
    field->m_textFormat.SaveTo(prop);
  }
}

void sOrgFieldDisplay::Parse(const Node* element) {
  if (!element) return;
  int props = 0;
  for (const Node* child = SectionXml::FirstElement(*element); child; child = SectionXml::NextElement(*child)) {
    // rapidxml does not promise a terminating zero after a name, so its length is used.
    const std::string_view name(child->name(), child->name_size());
    const std::string_view text = SectionXml::Text(child);
    if (name == "ShowPhoto") {
      if (!text.empty()) m_bShowPhoto = SectionXml::IsTrueText(text);
    } else if (name == "Width") {
      ReadSide(text, m_fWidth);
    } else if (name == "Height") {
      ReadSide(text, m_fHeight);
    } else if (name == "Prop") {
      // Append is used instead of AddField so that stored names come back exactly as written, even
      // if they repeat.
      sOrgField& field = Append(ReadField(*child));
      ++props;
      // The count covers this element's own "Prop" entries, so an unnamed third one becomes "P3"
      // no matter how many fields the set held before.
      if (field.m_sNameU.empty()) field.m_sNameU = "P" + std::to_string(props);
    }
  }
}
