#pragma once
// The organisational-chart field set of a document: the fields in display
// order, which it owns, whether the chart's shapes show their photo and
// the size of those shapes. The document stores the set as "OrgFields".
#include <memory>
#include <string>
#include <vector>

#include <rapidxml/rapidxml.hpp>

#include "model/document/sOrgField.h"

struct DGProperty;

class sOrgFieldDisplay {
 public:
  sOrgFieldDisplay() = default;
  sOrgFieldDisplay(const sOrgFieldDisplay&) = delete;
  sOrgFieldDisplay& operator=(const sOrgFieldDisplay&) = delete;

  // Empties this set and copies every field of the other into new records,
  // then the shape size and the photo switch.
  void Assign(const sOrgFieldDisplay& other);
  void Clear() { m_lstFields.clear(); }
  // Takes the field over at the end, as it is.
  sOrgField& Append(std::unique_ptr<sOrgField> field);
  // Takes the field over at the end and keeps universal and display names
  // unique: an empty universal name becomes the display name when that is
  // plain ASCII letters, digits and blanks, else "P" and the number of
  // fields before it; a taken name gets 1, 2, ... appended until it is
  // free (Name, Name1, Name12). Null is ignored.
  void AddField(std::unique_ptr<sOrgField> field);
  const std::vector<std::unique_ptr<sOrgField>>& GetFields() const { return m_lstFields; }
  // How many fields a text block shows: those with a text number above 0.
  int GetDisNum() const;
  // The first field of exactly that name; null when none.
  sOrgField* GetByName(const std::wstring& name) const;

  // Appends one shape-data property per field.
  void GetProperties(std::vector<DGProperty>& properties) const;
  // Takes the field list from property records: fields named in `removed`
  // go; a field whose display name is a record's label takes that record;
  // records without one reuse the fields left over (keeping their text
  // numbers) or new ones; fields no record took go.
  void SetProperties(const std::vector<DGProperty>& properties, const std::vector<std::wstring>& removed);

  // Appends "OrgFields" when the set holds a field: the photo switch, the
  // shape size, then one "Prop" per field.
  void SaveTo(rapidxml::xml_node<>* parent) const;
  // Appends an "OrgFields" element's fields as they are (a field with a
  // text number counts as shown; one without a universal name gets "P" and
  // its place among the element's fields, from 1). Empty values leave the
  // photo switch and the shape size as they are, and so does a width or
  // height that is not a number, or not positive and finite.
  void Parse(const rapidxml::xml_node<>* element);

  float m_fWidth = 120;
  float m_fHeight = 60;
  bool m_bShowPhoto = false;

 private:
  std::vector<std::unique_ptr<sOrgField>> m_lstFields;
};
