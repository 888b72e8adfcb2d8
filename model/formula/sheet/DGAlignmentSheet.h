#pragma once
// Six formula cells that tie an item's edges and centre lines to other
// positions (guide lines and the like). They matter only when they hold
// formulas, and only then are they written.
#include <rapidxml/rapidxml.hpp>
#include <vector>

#include "model/formula/cells/FFloat.h"

class DGItem;

class DGAlignmentSheet {
 public:
  DGAlignmentSheet() = default;
  // The six cells copies without owner and flags.
  DGAlignmentSheet(const DGAlignmentSheet&) = default;
  DGAlignmentSheet& operator=(const DGAlignmentSheet& other);

  void Assign(const DGAlignmentSheet& other) { *this = other; }
  void SetMaster(DGItem* item);
  void BuildDependents();
  void ClearDependents(bool otherItemsOnly);
  void GetDepsToMe(std::vector<FValue*>& out);

  bool Parse(const rapidxml::xml_node<>* node);
  void SaveTo(rapidxml::xml_node<>* parent, unsigned flags);

  FFloat AlignLeft;
  FFloat AlignCenter;
  FFloat AlignRight;
  FFloat AlignTop;
  FFloat AlignMiddle;
  FFloat AlignBottom;

 private:
  struct Cell {
    FFloat DGAlignmentSheet::*cell;
    const char* name;
  };
  static const Cell kCells[6];
};
