// The lock cells and the one miscellaneous cell of a shape, from the
// item's lock word and miscellaneous flags.
#include "interchange/vsdx/VsdxExporter.h"
#include "model/core/DGItem.h"
#include "model/formula/sheet/DGMiscSheet.h"
#include "model/formula/sheet/DGProtectionSheetU.h"

namespace {

struct ProtectionLockCell {
  unsigned bits;  // any of them set writes the cell
  const char* name;
};

// The package's lock cells in the order a shape sheet lists them. The
// model's two group-format locks share one cell, and the theme's colour and
// effect locks have no name in the model's word; its connector lock has no
// cell in the package.
constexpr ProtectionLockCell kProtectionLockCells[] = {
    {DGProtectionSheetU::kLockWidth, "LockWidth"},
    {DGProtectionSheetU::kLockHeight, "LockHeight"},
    {DGProtectionSheetU::kLockMoveX, "LockMoveX"},
    {DGProtectionSheetU::kLockMoveY, "LockMoveY"},
    {DGProtectionSheetU::kLockRotate, "LockRotate"},
    {DGProtectionSheetU::kLockCalcWH, "LockCalcWH"},
    {DGProtectionSheetU::kLockBegin, "LockBegin"},
    {DGProtectionSheetU::kLockEnd, "LockEnd"},
    {DGProtectionSheetU::kLockTextEdit, "LockTextEdit"},
    {DGProtectionSheetU::kLockVtxEdit, "LockVtxEdit"},
    {DGProtectionSheetU::kLockSelect, "LockSelect"},
    {DGProtectionSheetU::kLockDelete, "LockDelete"},
    {DGProtectionSheetU::kLockGroup, "LockGroup"},
    {DGProtectionSheetU::kLockFormat, "LockFormat"},
    {DGProtectionSheetU::kLockCustPro, "LockCustProp"},
    {DGProtectionSheetU::kLockGrpFill | DGProtectionSheetU::kLockGrpFormat, "LockFromGroupFormat"},
    {DGProtectionSheetU::kLockFromTheme, "LockThemeIndex"},
    {0x400000, "LockThemeColors"},
    {0x800000, "LockThemeEffects"},
};

}  // namespace

void VsdxExporter::ProtectionBlock(rapidxml::xml_node<>* shape) {
  if (!shape || !m_pItem) return;
  const unsigned locks = m_pItem->GetLockFlag();
  for (const ProtectionLockCell& cell : kProtectionLockCells)
    if (locks & cell.bits) shape->append_node(CellValInt(1, cell.name));
}

void VsdxExporter::MiscBlock(rapidxml::xml_node<>* shape) {
  if (!shape || !m_pItem) return;
  if (m_pItem->GetMiscSheet().IsMiscFlag(DGMiscSheet::kNoAlignBox))
    shape->append_node(CellValString("1", "NoAlignBox"));
}
