#pragma once
// The organisational-chart field definitions of a document: an ordered set
// of field records that it owns, and the size and visibility of member
// photos. Field names compare exactly; two fields may share a name, and
// lookups find the first. The document stores the set as "OrgFields".
#include <memory>
#include <string>
#include <vector>

#include <rapidxml/rapidxml.hpp>

#include "model/document/sOrgField.h"

class sOrgFieldDisplay {
 public:
  sOrgFieldDisplay() = default;
  sOrgFieldDisplay(const sOrgFieldDisplay&) = delete;
  sOrgFieldDisplay& operator=(const sOrgFieldDisplay&) = delete;

  // Empties this set and copies every field record of the other into new
  // records, then the photo size and flag.
  void Assign(const sOrgFieldDisplay& other);
  void Clear() { m_fields.clear(); }
  // Takes the record over, appended at the end.
  sOrgField& Append(std::unique_ptr<sOrgField> field);
  const std::vector<std::unique_ptr<sOrgField>>& GetFields() const { return m_fields; }
  // The first field of exactly that name; null when none.
  sOrgField* GetByName(const std::wstring& name) const;

  // Appends "OrgFields" when the set holds a field: the photo settings, then
  // one "Prop" per field.
  void SaveTo(rapidxml::xml_node<>* parent) const;
  // Replaces the set by an "OrgFields" element's fields; a field with a text
  // line counts as shown. Empty values leave the photo settings as they are.
  void Parse(const rapidxml::xml_node<>* element);

  float m_photoWidth = 120;
  float m_photoHeight = 60;
  bool m_showPhoto = false;

 private:
  std::vector<std::unique_ptr<sOrgField>> m_fields;
};
