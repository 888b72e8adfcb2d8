#pragma once
// The locks of an item as boolean cells, so that each lock can carry a
// formula. It converts to and from the flag word of DGProtectionSheetU and
// reads and writes the same "Protection" element. It has no cells for the
// group-fill, shadow and connector locks.
#include <rapidxml/rapidxml.hpp>
#include <vector>

#include "model/formula/cells/FBool.h"

class DGItem;

class DGProtectionSheet {
 public:
  DGProtectionSheet() = default;
  // Each cell a copy without owner and flags, until SetMaster names one.
  DGProtectionSheet(const DGProtectionSheet&) = default;
  // Cell by cell, first to last; each cell keeps its owner.
  DGProtectionSheet& operator=(const DGProtectionSheet&) = default;

  void SetMaster(DGItem* item);
  void BuildDependents();
  void ClearDependents(bool otherItemsOnly);
  void GetDepsToMe(std::vector<FValue*>& out);
  void EvaluateFormula();
  void Assign(const DGProtectionSheet& other) { *this = other; }

  // Each cell takes its bit; a guarded cell stays as it is.
  void SetLockFlag(unsigned word);
  // The word of the cells' current results.
  unsigned GetLockFlag() const;
  // Sets one lock cell (named by its member, &DGProtectionSheet::LockWidth)
  // to 1, respectively 0: a guarded cell stays as it is, any other formula
  // is dropped with its links. Dependants are not recomputed.
  void Lock(FBool DGProtectionSheet::*cell) { (this->*cell).SetResultBool(true); }
  void UnLock(FBool DGProtectionSheet::*cell) { (this->*cell).SetResultBool(false); }

  bool Parse(const rapidxml::xml_node<>* node);
  // Sets the cells of the set bits (the older layout's word); clear bits
  // leave their cells alone.
  bool Parse3(unsigned word, DGItem* item);
  void SaveTo(rapidxml::xml_node<>* parent, unsigned flags);

  FBool LockWidth;
  FBool LockHeight;
  FBool LockCalcWH;
  FBool LockMoveX;
  FBool LockMoveY;
  FBool LockRotate;
  FBool LockBegin;
  FBool LockEnd;
  FBool LockDelete;
  FBool LockSelect;
  FBool LockGroup;
  FBool LockFormat;
  FBool LockCustPro;
  FBool LockTextEdit;
  FBool LockVtxEdit;
  FBool LockGrpFormat;
  FBool LockFromTheme;

 private:
  struct LockEntry {
    FBool DGProtectionSheet::*cell;
    const char* name;
    unsigned bit;
  };
  // The seventeen cells in their order, with their XML names and bits.
  static const LockEntry kLocks[17];
};
