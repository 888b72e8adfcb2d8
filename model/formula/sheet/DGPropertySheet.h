#pragma once
// The shape data of an item: its fields in display order. Appending keeps
// IDs, names and labels unique; renaming, deleting and moving fields keep
// the formulas that read them in step.
#include <memory>
#include <rapidxml/rapidxml.hpp>
#include <string>
#include <vector>

#include "model/formula/sheet/DGProperty.h"
#include "model/formula/sheet/DGSectionRows.h"

class DGPropertySheet final : public DGRowSection<DGProperty> {
 public:
  DGPropertySheet() = default;
  DGPropertySheet(const DGPropertySheet&) = delete;
  DGPropertySheet& operator=(const DGPropertySheet&) = delete;

  void Assign(const DGPropertySheet& other);
  // A missing or taken ID becomes a fresh one, an empty or taken name
  // "P" + ID, a taken label gets the ID appended and an empty one becomes
  // the name. No owner is set and nothing is linked.
  void AppendProperty(std::unique_ptr<DGProperty> row);
  // A new field Pn labelled Pn; its cells have no owner yet.
  DGProperty* AutoAddProperty();
  bool DeleteProperty(int index) { return m_rows.Delete(index); }
  bool DeletePropertyByID(int id) { return m_rows.Delete(m_rows.GetIndexByID(id)); }
  void DeletePropSheet();

  DGProperty* GetByLabel(const std::wstring& label) const;
  DGProperty* GetTextPro(int textID) const;
  bool IsNameExist(int index, const std::wstring& name) const;
  bool ReNameProp(int index, const std::wstring& name) { return m_rows.Rename(index, name, kReference); }
  bool ReNameProp(int index, const std::string& name);
  bool MoveUpProperty(int index) { return m_rows.Move(index, true, kPrefix, kTempName, kReference); }
  bool MoveDownProperty(int index) { return m_rows.Move(index, false, kPrefix, kTempName, kReference); }
  // IDs 1, 2, 3 ... in list order; names stay.
  void ReBuildID();
  int GetVisibleCount() const;
  // The ID the next appended field gets.
  int GetUniqueID() const { return m_rows.NextID(); }

  // "Properties" with one "Prop" per field; nothing for an empty sheet.
  void SaveTo(rapidxml::xml_node<>* parent, unsigned flags) const;
  // The current form; every child element is one field. Always true.
  bool Parse(const rapidxml::xml_node<>* node);
  // The attribute form of older files. Always true.
  bool Parse3(const rapidxml::xml_node<>* node, DGItem* item);

 private:
  static constexpr const char* kPrefix = "P";
  static constexpr const char* kTempName = "PropTemp2BDB74D4";
  static constexpr const char* kReference = "Prop.";
};
