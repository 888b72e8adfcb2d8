#pragma once
// The user-cell section: named values (number, text, boolean or point) with
// a prompt, which formulas read and set by name (Var.name). Rows read from a
// file keep their IDs and names as written.
#include <memory>
#include <rapidxml/rapidxml.hpp>
#include <string>
#include <vector>

#include "model/formula/cells/FString.h"
#include "model/formula/cells/FVariant.h"
#include "model/formula/sheet/DGSectionRows.h"

class DGItem;

struct DGVariant {
  DGVariant() = default;
  DGVariant(const DGVariant& other) { *this = other; }
  DGVariant& operator=(const DGVariant& other);

  void SetMaster(DGItem* item);
  // Value, then Prompt.
  void BuildDeps();
  void ClearDeps(bool otherItemsOnly);
  // Prompt, then Value.
  void EvaluateFormula();
  // Value, Prompt.
  void AddValueToList(std::vector<FValue*>& cells);

  int ID = 0;
  std::string Name;
  FString Prompt;
  FVariant Value;
};

class DGVariantSheet final : public DGRowSection<DGVariant> {
 public:
  DGVariantSheet() = default;
  DGVariantSheet(const DGVariantSheet&) = delete;
  DGVariantSheet& operator=(const DGVariantSheet&) = delete;

  bool IsNameExist(int index, const std::wstring& name) const;
  // IDs are never reallocated: nothing changes.
  bool ReallocID() { return false; }

  void Assign(const DGVariantSheet& other);
  // Appends as it is: no ID or name is changed.
  void AppendVariant(std::unique_ptr<DGVariant> row) { m_rows.Append(std::move(row)); }
  // A new row Vn with a fresh ID; its cells have no owner yet.
  DGVariant* AutoAddVariant() { return m_rows.AutoAdd(kPrefix); }
  bool DeleteVariant(int index) { return m_rows.Delete(index); }
  bool DeleteVariantByID(int id) { return m_rows.Delete(m_rows.GetIndexByID(id)); }
  void DeleteVariantSheet();
  bool ReNameVariant(int index, const std::wstring& name) { return m_rows.Rename(index, name, kReference); }
  bool MoveUpVariant(int index) { return m_rows.Move(index, true, kPrefix, kTempName, kReference); }
  bool MoveDownVariant(int index) { return m_rows.Move(index, false, kPrefix, kTempName, kReference); }

  bool Parse(const rapidxml::xml_node<>* node);
  void SaveTo(rapidxml::xml_node<>* parent, unsigned flags) const;

 private:
  static constexpr const char* kPrefix = "V";
  static constexpr const char* kTempName = "VarTemp2BDB74D4";
  static constexpr const char* kReference = "Var.";
};
