#pragma once
// The locks of an item as one flag word: which edits the item refuses. The
// editing code tests single bits; the XML form is one element per set lock.
#include <rapidxml/rapidxml.hpp>

class DGItem;

class DGProtectionSheetU {
 public:
  // Lock bits, named after the XML elements that carry them. Bits 0x20000,
  // 0x40000 and those above 0x200000 have no name: they stay in the word but
  // are never written.
  static constexpr unsigned kLockWidth = 0x1;
  static constexpr unsigned kLockHeight = 0x2;
  static constexpr unsigned kLockMoveX = 0x4;
  static constexpr unsigned kLockMoveY = 0x8;
  static constexpr unsigned kLockRotate = 0x10;
  static constexpr unsigned kLockCalcWH = 0x20;
  static constexpr unsigned kLockGrpFill = 0x40;
  static constexpr unsigned kLockShadow = 0x80;
  static constexpr unsigned kLockBegin = 0x100;
  static constexpr unsigned kLockEnd = 0x200;
  static constexpr unsigned kLockTextEdit = 0x400;
  static constexpr unsigned kLockVtxEdit = 0x800;
  static constexpr unsigned kLockSelect = 0x1000;
  static constexpr unsigned kLockDelete = 0x2000;
  static constexpr unsigned kLockGroup = 0x4000;
  static constexpr unsigned kLockFormat = 0x8000;
  static constexpr unsigned kLockConnector = 0x10000;
  static constexpr unsigned kLockCustPro = 0x80000;
  static constexpr unsigned kLockGrpFormat = 0x100000;
  static constexpr unsigned kLockFromTheme = 0x200000;

  void LockFlag(unsigned bits) { m_lockFlag |= bits; }
  void UnLockFlag(unsigned bits) { m_lockFlag &= ~bits; }
  void SetLockFlag(unsigned word) { m_lockFlag = word; }
  unsigned GetLockFlag() const { return m_lockFlag; }
  void Assign(const DGProtectionSheetU& other) { m_lockFlag = other.m_lockFlag; }

  // A "Protection" element with "TRUE" for every set lock; nothing for 0.
  void SaveTo(rapidxml::xml_node<>* parent, unsigned flags) const;
  // ORs the locks marked "TRUE" or "1" into the word (it is not cleared).
  bool Parse(const rapidxml::xml_node<>* node);
  // The older layout stores the whole word.
  bool Parse3(unsigned word, DGItem* item);

 private:
  unsigned m_lockFlag = 0;
};
