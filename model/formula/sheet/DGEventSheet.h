#pragma once
// The formulas of an item's events: EventDrop when the item is dropped onto
// a page, EventClick for a click. They are kept, copied, read and written,
// but never linked or evaluated with the recalculation.
#include <rapidxml/rapidxml.hpp>
#include <vector>

#include "model/formula/cells/FFloat.h"

class DGItem;

class DGEventSheet {
 public:
  DGEventSheet() = default;
  // Both cells copies without owner and flags.
  DGEventSheet(const DGEventSheet&) = default;
  // Both cells take value, rate and formula; each keeps its owner.
  DGEventSheet& operator=(const DGEventSheet&) = default;

  void SetMaster(DGItem* item);
  // Event formulas are never linked.
  void BuildDependents() {}
  void ClearDependents(bool otherItemsOnly);
  void GetDepsToMe(std::vector<FValue*>& out);
  void Assign(const DGEventSheet& other) { *this = other; }

  bool Parse(const rapidxml::xml_node<>* node);
  // Writes "Events" even when neither cell has a formula.
  void SaveTo(rapidxml::xml_node<>* parent, unsigned flags);

  FFloat EventDrop;
  FFloat EventClick;
};
