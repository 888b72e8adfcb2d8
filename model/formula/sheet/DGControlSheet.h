#pragma once
// The control-handle section: points of a shape that the user drags to
// change it through its formulas. Each handle is a point X, Y with an anchor
// DynX, DynY that it is drawn from (by default the anchor follows the
// handle), behaviour codes for how a drag writes back, a few flags and a
// tip text.
#include <memory>
#include <rapidxml/rapidxml.hpp>
#include <string>
#include <vector>

#include "model/formula/cells/FBool.h"
#include "model/formula/cells/FPoint.h"
#include "model/formula/sheet/DGSectionRows.h"

class DGItem;

struct DGControl {
  // Flag bits, with the XML attribute that carries each.
  static constexpr unsigned kNoSnap = 0x1;     // "NoSnap"
  static constexpr unsigned kDynRangeX = 0x2;  // "DynRangeX"
  static constexpr unsigned kDynRangeY = 0x4;  // "DynRangeY"
  static constexpr unsigned kDynRgAng = 0x8;   // "DynRgAng"

  DGControl();
  DGControl(const DGControl& other) : DGControl() { *this = other; }
  DGControl& operator=(const DGControl& other);

  void SetMaster(DGItem* item);
  void BuildDeps();
  void ClearDeps(bool otherItemsOnly);
  // X, Y, DynX, DynY, XBehaviour, YBehaviour, CanGlue, AutoSnap, Disabled.
  void EvaluateFormula();
  // In the same order.
  void AddValueToList(std::vector<FValue*>& cells);

  bool IsVisible() const { return !Disabled.ResultBool(); }
  bool IsIgnoreSnap() const { return (Flags & kNoSnap) != 0; }
  bool IsDynRangeX() const { return (Flags & kDynRangeX) != 0; }
  bool IsDynRangeY() const { return (Flags & kDynRangeY) != 0; }
  bool IsDynRangeAng() const { return (Flags & kDynRgAng) != 0; }
  // The anchor follows the handle: DynX reads this row's X (DynY its Y).
  bool IsAnchorXSame();
  bool IsAnchorYSame();

  int ID = 0;
  std::string Name;
  FPoint Position;  // X, Y
  FPoint Anchor;    // DynX, DynY
  FFloat XBehaviour;
  FFloat YBehaviour;
  FBool CanGlue;
  FBool AutoSnap;
  FBool Disabled;
  unsigned Flags = 0;
  std::wstring Prompt;
};

class DGControlSheet final : public DGRowSection<DGControl> {
 public:
  DGControlSheet() = default;
  DGControlSheet(const DGControlSheet&) = delete;
  DGControlSheet& operator=(const DGControlSheet&) = delete;

  bool IsNameExist(int index, const std::wstring& name) const;
  int GetIndex(const DGControl* row) const { return m_rows.GetIndex(row); }

  void Assign(const DGControlSheet& other);
  // A missing or taken ID and an empty or taken Name are replaced (default
  // name "C" and the ID). The appended row, or null for none.
  DGControl* AppendControl(std::unique_ptr<DGControl> row) { return m_rows.AppendWithRule(std::move(row), kPrefix); }
  // A new handle Cn whose anchor follows it; links are not built.
  DGControl* AutoAddControl();
  bool DeleteControl(int index) { return m_rows.Delete(index); }
  bool DeleteControlByID(int id) { return m_rows.Delete(m_rows.GetIndexByID(id)); }
  void DeleteControlSheet();
  bool ReNameControl(int index, const std::wstring& name) { return m_rows.Rename(index, name, kReference); }
  // The anchor becomes a copy of the handle with formulas that follow it.
  void BuildDefaultDyn(int index);

  bool Parse(const rapidxml::xml_node<>* node);
  bool Parse3(const rapidxml::xml_node<>* node, DGItem* item);
  void SaveTo(rapidxml::xml_node<>* parent, unsigned flags) const;

 private:
  static constexpr const char* kPrefix = "C";
  static constexpr const char* kReference = "Controls.";
};
