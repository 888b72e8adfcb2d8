#pragma once
// The values of an item that fit no other section: display and behaviour
// switches, the item's special kind, two hide cells, and the item's links
// into a diagram hierarchy (its super shape, its sub-shapes with the
// connectors that join them, the shapes that hide it by collapsing or
// drilling, a layout code and a connector style).
#include <rapidxml/rapidxml.hpp>
#include <vector>

#include "model/formula/cells/FBool.h"

class DGItem;

class DGMiscSheet {
 public:
  // Flag bits with XML names of their own.
  static constexpr unsigned kNoObjHandles = 0x1;
  static constexpr unsigned kNoCtrlHandles = 0x2;
  static constexpr unsigned kNoAlignBox = 0x4;
  static constexpr unsigned kFillAlternate = 0x8;
  static constexpr unsigned kToggler = 0x10;
  static constexpr unsigned kFillAsWhole = 0x20;
  static constexpr unsigned kIgnoreExtend = 0x40;
  static constexpr unsigned kVertical = 0x80;
  // The item has drilled down into others; travels inside "Adapte" only.
  static constexpr unsigned kDriller = 0x100;
  static constexpr unsigned kBoxOutline = 0x200;

  DGMiscSheet() = default;
  // The hide cells become copies without owner and flags.
  DGMiscSheet(const DGMiscSheet&) = default;
  // The hide cells keep their owner.
  DGMiscSheet& operator=(const DGMiscSheet&) = default;

  // HideText, then HideShape.
  void SetMaster(DGItem* item);
  void BuildDependents();
  void ClearDependents(bool otherItemsOnly);
  void GetDepsToMe(std::vector<FValue*>& out);
  void EvaluateFormula();
  void Assign(const DGMiscSheet& other) { *this = other; }

  bool IsMiscFlag(unsigned mask) const { return (Flags & mask) != 0; }
  void AddMiscFlag(unsigned bits) { Flags |= bits; }
  void RemoveMiscFlag(unsigned bits) { Flags &= ~bits; }
  int GetShapeType() const { return ObjectType; }
  void SetShapeType(int type) { ObjectType = type; }
  // Hidden by its HideShape cell, a collapse or a drill-down.
  bool IsHidden() const;
  // Neither collapsed nor drilled away.
  bool IsNosHidden() const { return TogglerID == 0 && DrillerID == 0; }
  // The SubLevel entry just before the first entry equal to id (for a
  // sub-shape, the connector that joins it); -1 when there is none.
  int GetPrevID(int id) const;
  // Moves a sub-shape and its connector after (or before) another
  // sub-shape's pair.
  void MoveSubTo(int id, int targetId, bool before);

  // Writes "Misc" even when every value is at its default.
  void SaveTo(rapidxml::xml_node<>* parent, unsigned flags);
  // Values not named in the element keep what they had.
  bool Parse(const rapidxml::xml_node<>* node);
  // The low eight bits of the older layout's "misc" attribute.
  bool Parse3(unsigned flags, DGItem* item);

  unsigned Flags = 0;  // XML "Adapte"
  int DrillerID = 0;
  int TogglerID = 0;
  int SuperLevel = 0;
  int Layout = 0;
  int FlexoStyle = 0;
  // Pairs of IDs: the connector that joins a sub-shape, then the sub-shape.
  std::vector<int> SubLevel;
  FBool HideText;
  FBool HideShape;
  int ObjectType = 0;
};
