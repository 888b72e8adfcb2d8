/*
 * Checks a sheet of text blocks through its public calls: blocks are built detached, handed over
 * with AppendText and then looked at through GetAt, because ownership moves into the sheet. The
 * sheet settles each ID and name against the blocks already present, so the order of the appends
 * decides the results. Other tests link a cell outside the sheet to a block's size and watch its
 * formula while the block is renamed or deleted. The last test saves blocks to XML and reads them
 * back.
 */
#include <gtest/gtest.h>

#include <memory>

#include "model/formula/sheet/DGTextSheet.h"
#include "model/formula/sheet/tests/SectionTestSupport.h"
#include "model/text/DGText.h"

namespace {

using SectionTest::ForeignCell;
using SectionTest::Reads;
using SectionTest::XmlIn;

std::unique_ptr<DGText> Block(int id, const std::string& name) {
  auto text = std::make_unique<DGText>(nullptr);
  text->SetTextID(id);
  text->SetTextName(name);
  return text;
}

TEST(DGTextSheetTest, AppendingKeepsIDsAndNamesUnique) {
  DGTextSheet sheet;
  sheet.AppendText(Block(1, "T1"));
  // Both the missing ID (0) and the taken name are replaced: the ID becomes 2, and the default
  // name is "T" plus that ID.
  sheet.AppendText(Block(0, "T1"));
  EXPECT_EQ(sheet.GetAt(1)->GetTextID(), 2);
  EXPECT_EQ(sheet.GetAt(1)->GetTextName(), "T2");
  sheet.AppendText(Block(-1, ""));
  EXPECT_EQ(sheet.GetAt(2)->GetTextName(), "T3");
  EXPECT_EQ(sheet.GetValidID(), 4);
}

TEST(DGTextSheetTest, DefaultNameOfAnAppendedBlockNeverTakesAnIDInUse) {
  // Blocks read from a file: "T2" is taken by the block with ID 3.
  DGTextSheet sheet;
  sheet.AppendText(Block(3, "T2"));
  sheet.AppendText(Block(1, "X"));
  // The highest ID is 3, so the new block gets 4. Numbering by position would give 3, which is in
  // use.
  sheet.AppendText(Block(0, ""));
  EXPECT_EQ(sheet.GetAt(2)->GetTextID(), 4);
  EXPECT_EQ(sheet.GetAt(2)->GetTextName(), "T4");
}

TEST(DGTextSheetTest, NamesAreFoundWithOrWithoutCase) {
  DGTextSheet sheet;
  sheet.AppendText(Block(1, "t1"));
  EXPECT_EQ(sheet.GetByName("T1", false), sheet.GetAt(0));
  EXPECT_EQ(sheet.GetByName("T1", true), nullptr);
  // Index 5 has no block, yet the rename reports success; false is kept for a name that is taken.
  EXPECT_TRUE(sheet.ReNameText(5, L"x"));
  EXPECT_EQ(sheet.GetTextIndex(nullptr), -1);
}

TEST(DGTextSheetTest, DeletingLeavesReadersWithTheirLastValue) {
  ForeignCell reader;
  // The value is set before the formula, so the 7 checked below can only be the one kept.
  reader.cell = 7.0f;
  DGTextSheet sheet;
  sheet.AppendText(Block(1, "T1"));
  sheet.AppendText(Block(2, "T2"));
  Reads(reader.cell, sheet.GetAt(1)->GetDGHeight(), "Text.T2.Height");
  EXPECT_TRUE(sheet.DeleteText(1));
  EXPECT_TRUE(reader.cell.IsNoFormula());
  EXPECT_EQ(reader.cell.ResultFloat(), 7.0f);
  // Only index 0 is left after the first deletion.
  EXPECT_FALSE(sheet.DeleteText(1));
}

TEST(DGTextSheetTest, RenamingRewritesWholeNames) {
  ForeignCell reader;
  DGTextSheet sheet;
  sheet.AppendText(Block(1, "T1"));
  sheet.AppendText(Block(12, "T12"));
  // Var.T1 is a user cell that shares the block's name: it stays.
  Reads(reader.cell, sheet.GetAt(0)->GetDGWidth(), "Text.T1.Width+Text.T12.Width+Var.T1");
  // Another block already has this name, so nothing is renamed and the formula stays as it was.
  EXPECT_FALSE(sheet.ReNameText(0, L"T12"));
  EXPECT_TRUE(sheet.ReNameText(0, L"Title"));
  // "T12" begins with "T1"; replacing plain text would have turned it into "Title2".
  EXPECT_EQ(reader.cell.GetFormulaU8(), "Text.Title.Width+Text.T12.Width+Var.T1");
}

TEST(DGTextSheetTest, StackedBlocksReportTheLowerEdgeAbove) {
  DGTextSheet sheet;
  sheet.AppendText(Block(1, "T1"));
  sheet.AppendText(Block(2, "T2"));
  sheet.GetAt(0)->GetDGParentPin().Y.SetResultFloat(10);
  sheet.GetAt(0)->GetDGHeight().SetResultFloat(5);
  sheet.GetAt(1)->GetDGHeight().SetResultFloat(4);
  // The lower edge of T1 is 10 + 5 = 15, while T1 has no block above it and reports 0. The total
  // height adds 5 + 4 and leaves the position out.
  EXPECT_EQ(sheet._FAutoPosY("T2"), 15);
  EXPECT_EQ(sheet._FAutoPosY("T1"), 0);
  EXPECT_EQ(sheet.GetOrgTHeight(), 9);
  // A block in this mode no longer counts towards the total: 9 - 4 = 5.
  sheet.GetAt(1)->SetTextMode(DGText::kModeOrgSkip);
  EXPECT_EQ(sheet.GetOrgTHeight(), 5);
}

TEST(DGTextSheetXmlTest, BlocksRoundTripAndUnnamedOnesTakeTheirPlace) {
  DGTextSheet sheet;
  std::unique_ptr<DGText> text = Block(4, "Title");
  text->SetTextRTF(L"{\\rtf1 x}");
  text->SetTextMode(0x42);
  text->GetDGWidth().SetFormula("Width*0.5");
  sheet.AppendText(std::move(text));
  XmlIn in(SectionTest::Saved(sheet));
  DGTextSheet back;
  back.Parse(in.Top(), nullptr);
  ASSERT_EQ(back.GetCount(), 1);
  EXPECT_EQ(back.GetAt(0)->GetTextID(), 4);
  EXPECT_EQ(back.GetAt(0)->GetTextName(), "Title");
  EXPECT_EQ(back.GetAt(0)->GetTextRTF(), L"{\\rtf1 x}");
  EXPECT_EQ(back.GetAt(0)->GetTextMode(), 0x42u);
  EXPECT_EQ(back.GetAt(0)->GetDGWidth().GetFormulaU8(), "Width*0.5");
  EXPECT_EQ(back.GetAt(0)->GetDGTextTrans().GetFormulaU8(), "Text.Title.XTrans");

  // Blocks without ID and name are numbered as they are read, so the third becomes 3 and "T3", and
  // its transform formula is built from that name.
  XmlIn older("<Texts><Text/><Text/><Text><TxtTransform><TxtWidth V='12'/></TxtTransform></Text></Texts>");
  DGTextSheet third;
  third.Parse(older.Top(), nullptr);
  ASSERT_EQ(third.GetCount(), 3);
  EXPECT_EQ(third.GetAt(2)->GetTextID(), 3);
  EXPECT_EQ(third.GetAt(2)->GetTextName(), "T3");
  EXPECT_EQ(third.GetAt(2)->GetDGTextTrans().GetFormulaU8(), "Text.T3.XTrans");
  EXPECT_EQ(third.GetAt(2)->GetDGWidth().ResultFloat(), 12);
}

}  // namespace
