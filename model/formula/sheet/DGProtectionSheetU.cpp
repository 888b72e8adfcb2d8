#include "model/formula/sheet/DGProtectionSheetU.h"

#include "model/formula/sheet/SectionXml.h"

namespace {

struct LockElement {
  const char* name;
  unsigned bit;
  // Which occurrence a reader takes when the element is there twice.
  bool takesLast;
};

// In the order in which they are written. The reader is asymmetric on
// purpose: of an element that is there twice it takes the first for the
// nine locks of size, position, line ends and deletion, and the last for
// every other lock, so a file that doubles an element keeps reading to the
// same locks as before.
constexpr LockElement kLockElements[] = {
    {"LockWidth", DGProtectionSheetU::kLockWidth, false},
    {"LockHeight", DGProtectionSheetU::kLockHeight, false},
    {"LockCalcWH", DGProtectionSheetU::kLockCalcWH, false},
    {"LockMoveX", DGProtectionSheetU::kLockMoveX, false},
    {"LockMoveY", DGProtectionSheetU::kLockMoveY, false},
    {"LockRotate", DGProtectionSheetU::kLockRotate, false},
    {"LockBegin", DGProtectionSheetU::kLockBegin, false},
    {"LockEnd", DGProtectionSheetU::kLockEnd, false},
    {"LockDelete", DGProtectionSheetU::kLockDelete, false},
    {"LockSelect", DGProtectionSheetU::kLockSelect, true},
    {"LockGroup", DGProtectionSheetU::kLockGroup, true},
    {"LockFormat", DGProtectionSheetU::kLockFormat, true},
    {"LockConnector", DGProtectionSheetU::kLockConnector, true},
    {"LockCustPro", DGProtectionSheetU::kLockCustPro, true},
    {"LockTextEdit", DGProtectionSheetU::kLockTextEdit, true},
    {"LockVtxEdit", DGProtectionSheetU::kLockVtxEdit, true},
    {"LockGrpFormat", DGProtectionSheetU::kLockGrpFormat, true},
    {"LockGrpFill", DGProtectionSheetU::kLockGrpFill, true},
    {"LockFromTheme", DGProtectionSheetU::kLockFromTheme, true},
    {"LockShadow", DGProtectionSheetU::kLockShadow, true},
};

}  // namespace

void DGProtectionSheetU::SaveTo(rapidxml::xml_node<>* parent, unsigned /*flags*/) const {
  if (m_lockFlag == 0) return;
  rapidxml::xml_node<>* section = SectionXml::AppendElement(parent, "Protection");
  if (!section) return;
  for (const LockElement& lock : kLockElements)
    if (m_lockFlag & lock.bit) SectionXml::AppendText(section, lock.name, "TRUE");
}

bool DGProtectionSheetU::Parse(const rapidxml::xml_node<>* node) {
  if (!node) return false;
  for (const LockElement& lock : kLockElements) {
    const rapidxml::xml_node<>* element =
        lock.takesLast ? SectionXml::Last(*node, lock.name) : SectionXml::First(*node, lock.name);
    if (SectionXml::IsTrueText(SectionXml::Text(element))) m_lockFlag |= lock.bit;
  }
  return true;
}

bool DGProtectionSheetU::Parse3(unsigned word, DGItem* /*item*/) {
  m_lockFlag = word;
  return true;
}
