/*
 * Hyperlink rows are plain data, so they are read, written, copied and renamed without cells to
 * link or formulas to mend. Both readers empty the sheet first, even when the node is null, and
 * then append each finished row as it is. Parse takes IDs and names from the file, while Parse3
 * numbers the rows by position. Assign keeps the identity of the rows it copies; AssignFrom gives
 * them a new one.
 */
#include "model/formula/sheet/DGHyperLinkSheet.h"

#include "base/StringConversions.h"
#include "model/formula/sheet/SectionXml.h"

using SectionXml::AttributeText;
using SectionXml::Node;

bool DGHyperLinkSheet::IsNameExist(int index, const std::wstring& name) const {
  return m_rows.IsNameExist(index, WCSToUTF8(name));
}

void DGHyperLinkSheet::AssignFrom(const std::vector<DGHyperLink>& links) {
  Clear();
  for (const DGHyperLink& link : links) {
    DGHyperLink* row = AutoAddHyperLink();
    // Copying the whole link overwrites the new row's ID and name, so both are saved first and put
    // back afterwards. A first link that came with ID 7 ends up as ID 1, named H1.
    const int id = row->ID;
    std::string name = row->Name;
    *row = link;
    row->ID = id;
    row->Name = std::move(name);
  }
}

void DGHyperLinkSheet::Assign(const DGHyperLinkSheet& other) {
  // Without this test, assigning a sheet to itself would clear the rows it is about to copy.
  if (this == &other) return;
  Clear();
  for (const DGHyperLink* link : other.m_rows) m_rows.Append(std::make_unique<DGHyperLink>(*link));
}

bool DGHyperLinkSheet::ReNameHyperLink(int index, const std::wstring& name) {
  DGHyperLink* row = GetAt(index);
  // False is kept for a name clash, so true does not prove that a row was renamed.
  if (!row) return true;
  if (IsNameExist(index, name)) return false;
  row->Name = WCSToUTF8(name);
  return true;
}

bool DGHyperLinkSheet::DeleteHyperLink(int index) {
  if (!GetAt(index)) return false;
  // Erasing is enough, because no formula refers to a hyperlink row.
  m_rows.Erase(index);
  return true;
}

void DGHyperLinkSheet::SaveTo(rapidxml::xml_node<>* parent, unsigned /*flags*/) const {
  if (IsEmpty()) return;
  Node* section = SectionXml::AppendElement(parent, "HyperLinks");
  if (!section) return;
  for (const DGHyperLink* link : m_rows) {
    Node* row = SectionXml::AppendRow(section, "HyperLink", link->Name, link->ID);
    // Type is written for every row, so Parse has to derive it only for input that lacks it.
    SectionXml::AppendText(row, "Type", std::to_string(link->Type));
    SectionXml::AppendText(row, "Description", WCSToUTF8(link->Description));
    SectionXml::AppendText(row, "Address", WCSToUTF8(link->Address));
    SectionXml::AppendText(row, "SubAddress", WCSToUTF8(link->SubAddress));
    SectionXml::AppendText(row, "ExtraInfo", WCSToUTF8(link->ExtraInfo));
    SectionXml::AppendText(row, "Default", link->Default ? "TRUE" : "FALSE");
    SectionXml::AppendText(row, "Invisible", link->Invisible ? "TRUE" : "FALSE");
  }
}

bool DGHyperLinkSheet::Parse(const rapidxml::xml_node<>* node) {
  Clear();
  if (!node) return true;
  for (const Node* row = SectionXml::FirstElement(*node); row; row = SectionXml::NextElement(*row)) {
    auto link = std::make_unique<DGHyperLink>();
    SectionXml::ReadNameAndID(*row, link->Name, link->ID);
    const struct {
      const char* name;
      std::wstring DGHyperLink::*field;
    } texts[] = {{"Description", &DGHyperLink::Description},
                 {"Address", &DGHyperLink::Address},
                 {"SubAddress", &DGHyperLink::SubAddress},
                 {"ExtraInfo", &DGHyperLink::ExtraInfo}};
    // An element that is present but empty sets its field to an empty text; a missing one leaves
    // the field as it was.
    for (const auto& text : texts)
      if (const Node* element = SectionXml::First(*row, text.name))
        (*link).*text.field = UTF8ToWCS(std::string(SectionXml::Text(element)));
    for (const auto& [name, flag] :
         {std::pair{"Default", &DGHyperLink::Default}, {"Invisible", &DGHyperLink::Invisible}})
      if (const std::string_view value = SectionXml::Text(SectionXml::First(*row, name)); !value.empty())
        (*link).*flag = SectionXml::IsTrueText(value);
    // Type comes after the texts because its fallback looks at Address: without a Type, an address
    // containing a backslash gives 2 and an empty one gives 1.
    const std::string_view type = SectionXml::Text(SectionXml::First(*row, "Type"));
    link->Type = type.empty() ? DGHyperLink::LinkType(link->Address) : SectionXml::ToInt(type);
    m_rows.Append(std::move(link));
  }
  return true;
}

bool DGHyperLinkSheet::Parse3(const rapidxml::xml_node<>* node, DGItem* /*item*/) {
  Clear();
  if (!node) return true;
  int n = 0;
  for (const Node* row = SectionXml::FirstElement(*node); row; row = SectionXml::NextElement(*row)) {
    auto link = std::make_unique<DGHyperLink>();
    const struct {
      const char* name;
      std::wstring DGHyperLink::*field;
    } texts[] = {{"description", &DGHyperLink::Description},
                 {"address", &DGHyperLink::Address},
                 {"subaddress", &DGHyperLink::SubAddress},
                 {"extra", &DGHyperLink::ExtraInfo}};
    // In this form the texts are attributes with lower-case names, and an empty attribute counts
    // the same as a missing one.
    for (const auto& text : texts)
      if (const std::string_view value = AttributeText(*row, text.name); !value.empty())
        (*link).*text.field = UTF8ToWCS(std::string(value));
    // The older form spelled its flags in lower case only.
    for (const auto& [name, flag] :
         {std::pair{"default", &DGHyperLink::Default}, {"invisible", &DGHyperLink::Invisible}})
      if (const std::string_view value = AttributeText(*row, name); !value.empty()) (*link).*flag = value == "true";
    // The third row gets ID 3 and the name H3, whatever the file says about either.
    link->ID = ++n;
    link->Name = "H" + std::to_string(n);
    m_rows.Append(std::move(link));
  }
  return true;
}
