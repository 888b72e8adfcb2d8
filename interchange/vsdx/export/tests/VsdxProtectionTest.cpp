// The lock cells and the miscellaneous cell as exact XML.
#include <gtest/gtest.h>

#include <string>

#include "interchange/vsdx/export/tests/VsdxWritersPeer.h"
#include "model/formula/sheet/DGMiscSheet.h"
#include "model/geometry/DGRect.h"

namespace {

using namespace vsdx_writers_test;

using VsdxProtection = WriterTest;

TEST_F(VsdxProtection, LockCellsInTheSheetsOrderAndTheAlignBoxOnlyWhenAsked) {
  DGRect box;
  Write(&box);
  // Adding 0x100000 to 0x40 gives the same single cell as 0x40 alone, and 0x10000 by itself gives
  // none. The expected text fixes the order of the cells as well.
  const struct {
    unsigned locks;
    const char* cells;
  } cases[] = {
      {0, ""},
      {0x3, "<Cell N=\"LockWidth\" V=\"1\"/><Cell N=\"LockHeight\" V=\"1\"/>"},
      {0x40 | 0x100000, "<Cell N=\"LockFromGroupFormat\" V=\"1\"/>"},
      {0x40, "<Cell N=\"LockFromGroupFormat\" V=\"1\"/>"},
      {0x10000, ""},
      {0x80000 | 0x8000 | 0x800000,
       "<Cell N=\"LockFormat\" V=\"1\"/><Cell N=\"LockCustProp\" V=\"1\"/>"
       "<Cell N=\"LockThemeEffects\" V=\"1\"/>"},
      {0x200000 | 0x400000, "<Cell N=\"LockThemeIndex\" V=\"1\"/><Cell N=\"LockThemeColors\" V=\"1\"/>"},
  };
  for (const auto& c : cases) {
    // Sets the whole lock value and does not add to it: after 0x3, the next rows expect no
    // LockWidth or LockHeight.
    box.SetLockFlag(c.locks);
    // Empties the output, so the comparison sees this case's cells alone.
    Clear();
    Writers::ProtectionBlock(writer, sheet);
    EXPECT_EQ(Written(), c.cells) << std::hex << c.locks;
  }
  Clear();
  Writers::MiscBlock(writer, sheet);
  EXPECT_EQ(Written(), "");
  box.GetMiscSheet().AddMiscFlag(DGMiscSheet::kNoAlignBox);
  // The first call wrote nothing, so no Clear is needed in between.
  Writers::MiscBlock(writer, sheet);
  EXPECT_EQ(Written(), "<Cell N=\"NoAlignBox\" V=\"1\"/>");
}

}  // namespace
