/*
 * Keeps an item's locks as cells and converts them to and from a flag word and two file forms.
 * Every method walks the kLocks table, whose entries tie a cell, reached through a member pointer,
 * to its XML name and its bit. A new lock therefore needs its cell, an entry and a larger array
 * size, but no change in the methods. Both readers leave a lock that the file does not mention as
 * it was.
 */
#include "model/formula/sheet/DGProtectionSheet.h"

#include "base/QuarkManager.h"
#include "model/formula/sheet/DGProtectionSheetU.h"
#include "model/formula/sheet/SectionXml.h"

// The cell form is not the flag word's mirror, and is not meant to be: it has
// no cells for LockGrpFill, LockShadow and LockConnector (their bits read back
// as 0 from the cells), and an old file's word never sets LockFromTheme.
const DGProtectionSheet::LockEntry DGProtectionSheet::kLocks[17] = {
    {&DGProtectionSheet::LockWidth, "LockWidth", DGProtectionSheetU::kLockWidth},
    {&DGProtectionSheet::LockHeight, "LockHeight", DGProtectionSheetU::kLockHeight},
    {&DGProtectionSheet::LockCalcWH, "LockCalcWH", DGProtectionSheetU::kLockCalcWH},
    {&DGProtectionSheet::LockMoveX, "LockMoveX", DGProtectionSheetU::kLockMoveX},
    {&DGProtectionSheet::LockMoveY, "LockMoveY", DGProtectionSheetU::kLockMoveY},
    {&DGProtectionSheet::LockRotate, "LockRotate", DGProtectionSheetU::kLockRotate},
    {&DGProtectionSheet::LockBegin, "LockBegin", DGProtectionSheetU::kLockBegin},
    {&DGProtectionSheet::LockEnd, "LockEnd", DGProtectionSheetU::kLockEnd},
    {&DGProtectionSheet::LockDelete, "LockDelete", DGProtectionSheetU::kLockDelete},
    {&DGProtectionSheet::LockSelect, "LockSelect", DGProtectionSheetU::kLockSelect},
    {&DGProtectionSheet::LockGroup, "LockGroup", DGProtectionSheetU::kLockGroup},
    {&DGProtectionSheet::LockFormat, "LockFormat", DGProtectionSheetU::kLockFormat},
    {&DGProtectionSheet::LockCustPro, "LockCustPro", DGProtectionSheetU::kLockCustPro},
    {&DGProtectionSheet::LockTextEdit, "LockTextEdit", DGProtectionSheetU::kLockTextEdit},
    {&DGProtectionSheet::LockVtxEdit, "LockVtxEdit", DGProtectionSheetU::kLockVtxEdit},
    {&DGProtectionSheet::LockGrpFormat, "LockGrpFormat", DGProtectionSheetU::kLockGrpFormat},
    {&DGProtectionSheet::LockFromTheme, "LockFromTheme", DGProtectionSheetU::kLockFromTheme},
};

void DGProtectionSheet::SetMaster(DGItem* item) {
  // The parentheses are needed, here and in the loops below: "." binds tighter than "->*".
  for (const LockEntry& lock : kLocks) (this->*lock.cell).SetMaster(item);
}

void DGProtectionSheet::BuildDependents() {
  for (const LockEntry& lock : kLocks) (this->*lock.cell).BuildDependents();
}

void DGProtectionSheet::ClearDependents(bool otherItemsOnly) {
  for (const LockEntry& lock : kLocks) (this->*lock.cell).ClearRelations(otherItemsOnly);
}

void DGProtectionSheet::GetDepsToMe(std::vector<FValue*>& out) {
  for (const LockEntry& lock : kLocks) (this->*lock.cell).GetDepsDiffMaster(out);
}

void DGProtectionSheet::EvaluateFormula() {
  for (const LockEntry& lock : kLocks) (this->*lock.cell).Evaluate();
}

// Writes both states, so a 0 bit sets its cell to false. Bits without an entry in kLocks are
// dropped: of a word with LockWidth and LockShadow set, only LockWidth can come back from
// GetLockFlag.
void DGProtectionSheet::SetLockFlag(unsigned word) {
  for (const LockEntry& lock : kLocks) (this->*lock.cell).SetResultBool((word & lock.bit) != 0);
}

// Built from the results of the cells, so a lock driven by a formula counts by its outcome.
unsigned DGProtectionSheet::GetLockFlag() const {
  unsigned word = 0;
  for (const LockEntry& lock : kLocks)
    if ((this->*lock.cell).ResultBool()) word |= lock.bit;
  return word;
}

bool DGProtectionSheet::Parse(const rapidxml::xml_node<>* node) {
  if (!node) return false;
  for (const rapidxml::xml_node<>* element = SectionXml::FirstElement(*node); element;
       element = SectionXml::NextElement(*element)) {
    const int name = SectionXml::NameQuark(*element);
    // Such a name would otherwise match any lock name that also maps to kDocumentUnknown.
    if (name == QuarkManager::kDocumentUnknown) continue;
    for (const LockEntry& lock : kLocks)
      if (QuarkManager::QuarkFromString4(lock.name) == name) (this->*lock.cell).Parse(element);
  }
  return true;
}

bool DGProtectionSheet::Parse3(unsigned word, DGItem* /*item*/) {
  // Only ever turns locks on: a 0 bit leaves its cell alone, where SetLockFlag would set it to
  // false.
  for (const LockEntry& lock : kLocks)
    if (lock.bit != DGProtectionSheetU::kLockFromTheme && (word & lock.bit)) (this->*lock.cell) = true;
  return true;
}

// The section is written even when nothing is locked, and every cell is handed over whatever its
// value, in table order. Parse goes by name, so reordering the table does not affect reading.
void DGProtectionSheet::SaveTo(rapidxml::xml_node<>* parent, unsigned flags) {
  rapidxml::xml_node<>* section = SectionXml::AppendElement(parent, "Protection");
  if (!section) return;
  for (const LockEntry& lock : kLocks) (this->*lock.cell).SaveTo(section, lock.name, flags);
}
