#pragma once
// The hyperlinks of an item in order. New rows are numbered after the last
// one and named "H" + ID; no formula refers to a row.
#include <memory>
#include <rapidxml/rapidxml.hpp>
#include <string>
#include <vector>

#include "model/formula/sheet/DGHyperLink.h"
#include "model/formula/sheet/DGSectionRows.h"

class DGItem;

class DGHyperLinkSheet final : public DGRowSection<DGHyperLink> {
 public:
  bool IsNameExist(int index, const std::wstring& name) const;

  DGHyperLink* AutoAddHyperLink() { return m_rows.AutoAdd(kPrefix); }
  // A copy of the link appended as it is, its ID and name included.
  void AppendCopy(const DGHyperLink& link) { m_rows.Append(std::make_unique<DGHyperLink>(link)); }
  // The rows' contents, renumbered from 1 and named afresh.
  void AssignFrom(const std::vector<DGHyperLink>& links);
  // Rows, IDs and names as they are.
  void Assign(const DGHyperLinkSheet& other);
  // False for a name another row has; an index out of range changes nothing.
  bool ReNameHyperLink(int index, const std::wstring& name);
  bool DeleteHyperLink(int index);
  void DeleteHyperLinkSheet() { Clear(); }

  // "HyperLinks" with one "HyperLink" per row; nothing for an empty sheet.
  void SaveTo(rapidxml::xml_node<>* parent, unsigned flags) const;
  // Empties the sheet, then reads the current form. Always true.
  bool Parse(const rapidxml::xml_node<>* node);
  // Empties the sheet, then reads the attribute form of older files.
  bool Parse3(const rapidxml::xml_node<>* node, DGItem* item);

 private:
  static constexpr const char* kPrefix = "H";
};
