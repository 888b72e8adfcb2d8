// The sections of fixed content: protection (flag word and cell form),
// miscellaneous, events, group properties and alignment.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/formula/sheet/DGAlignmentSheet.h"
#include "model/formula/sheet/DGEventSheet.h"
#include "model/formula/sheet/DGGroupSheet.h"
#include "model/formula/sheet/DGMiscSheet.h"
#include "model/formula/sheet/DGProtectionSheet.h"
#include "model/formula/sheet/DGProtectionSheetU.h"
#include "model/formula/sheet/tests/SectionTestSupport.h"

namespace {

using SectionTest::Saved;
using SectionTest::XmlIn;
using SectionTest::XmlOut;

TEST(ProtectionWord, WritesSetLocksInTheirOrder) {
  DGProtectionSheetU locks;
  EXPECT_EQ(Saved(locks), "");
  // 0x10 is the rotate lock and 0x2000 the delete lock.
  locks.SetLockFlag(0x2000 | 0x10);
  EXPECT_EQ(Saved(locks), "<Protection><LockRotate>TRUE</LockRotate><LockDelete>TRUE</LockDelete></Protection>");
  // This bit has no element, but the word is not zero, so the section is written empty rather than
  // left out.
  locks.SetLockFlag(0x20000);
  EXPECT_EQ(Saved(locks), "<Protection/>");

  DGProtectionSheetU all;
  all.SetLockFlag(0xFFFFFFFF);
  DGProtectionSheetU back;
  XmlIn in(Saved(all));
  EXPECT_TRUE(back.Parse(in.Top()));
  // Bits 17, 18 and those from 22 up have no element and are lost on the way: 0xFFFFFFFF comes
  // back as 0x39FFFF.
  EXPECT_EQ(back.GetLockFlag(), 0x39FFFFu);
}

TEST(ProtectionWord, ReadsTrueTextsIntoTheWordWithoutClearingIt) {
  // Only "1" and "true" in either case set a lock; "yes" does not. Reading adds bits and never
  // takes one away, so a later 0 for LockDelete leaves it set.
  XmlIn in(
      "<Protection><LockSelect>0</LockSelect><LockSelect>1</LockSelect><LockMoveX>true</LockMoveX>"
      "<LockWidth>FALSE</LockWidth><LockHeight>yes</LockHeight><LockDelete>1</LockDelete>"
      "<LockDelete>0</LockDelete><Junk>TRUE</Junk></Protection>");
  DGProtectionSheetU locks;
  // This is the width lock; the FALSE in the XML does not clear it.
  locks.LockFlag(0x1);
  EXPECT_TRUE(locks.Parse(in.Top()));
  EXPECT_EQ(locks.GetLockFlag(), 0x1u | 0x1000u | 0x4u | 0x2000u);
  locks.UnLockFlag(0x1000);
  // The word was 0x3005, and without 0x1000 it is 0x2005.
  EXPECT_EQ(locks.GetLockFlag(), 0x2005u);
  // Unlike Parse, the older form replaces the word: the earlier 0x2005 is gone.
  EXPECT_TRUE(locks.Parse3(0x20000, nullptr));
  EXPECT_EQ(locks.GetLockFlag(), 0x20000u);
  EXPECT_FALSE(locks.Parse(nullptr));
}

TEST(ProtectionCells, ConvertToAndFromTheWord) {
  DGProtectionSheet cells;
  // The cell form has no cell for this bit, so it does not come back.
  cells.SetLockFlag(0x80);
  EXPECT_EQ(cells.GetLockFlag(), 0u);
  cells.LockWidth.SetFormulaForce("GUARD(TRUE)");
  cells.LockHeight.SetFormulaForce("Width>1");
  // The guarded width cell keeps its formula and its false result, so bit 0x1 is missing from the
  // word read back. The height formula is not guarded and gives way to a plain value.
  cells.SetLockFlag(0x1 | 0x2 | 0x200000);
  EXPECT_EQ(cells.LockWidth.GetFormulaU8(), "GUARD(TRUE)");
  EXPECT_FALSE(cells.LockWidth.ResultBool());
  EXPECT_TRUE(cells.LockHeight.IsNoFormula());
  EXPECT_EQ(cells.GetLockFlag(), 0x2u | 0x200000u);

  DGProtectionSheet older;
  older.LockMoveX.SetFormulaForce("Width>1");
  // Reading the older word sets results but keeps even an unguarded formula, where SetLockFlag
  // drops it. The expected mask works out at 0x18FF3F, so part of the bits passed in has no
  // effect.
  EXPECT_TRUE(older.Parse3(0xFFFFFFFF, nullptr));
  EXPECT_EQ(older.GetLockFlag(), 0x19FFFFu & ~0x10000u & ~0x80u & ~0x40u);
  EXPECT_EQ(older.LockMoveX.GetFormulaU8(), "Width>1");
}

TEST(ProtectionCells, RoundTripsThroughXml) {
  DGProtectionSheet cells;
  cells.SetLockFlag(0x4000 | 0x1);
  // The formula is set without a true result, so the rotate lock adds no bit to 0x4001.
  cells.LockRotate.SetFormulaForce("Angle>0");
  XmlIn in(Saved(cells));
  DGProtectionSheet back;
  EXPECT_TRUE(back.Parse(in.Top()));
  EXPECT_EQ(back.GetLockFlag(), 0x4001u);
  EXPECT_EQ(back.LockRotate.GetFormulaU8(), "Angle>0");

  // The last LockGroup wins, which makes it false, and LockShadow has no part in the word.
  XmlIn twice(
      "<Protection><LockGroup>1</LockGroup><LockGroup>0</LockGroup><LockShadow>1</LockShadow><Bad/></Protection>");
  DGProtectionSheet last;
  EXPECT_TRUE(last.Parse(twice.Top()));
  EXPECT_EQ(last.GetLockFlag(), 0u);
}

TEST(MiscSheet, WritesOnlyWhatDiffersFromTheDefaults) {
  DGMiscSheet misc;
  EXPECT_EQ(Saved(misc), "<Misc/>");
  // Type 1 is treated like the default and is not written.
  misc.SetShapeType(1);
  EXPECT_EQ(Saved(misc), "<Misc/>");
  misc.SetShapeType(20);
  // 0x85 is written in decimal, as 133.
  misc.AddMiscFlag(0x85);
  // The list holds pairs: the ID of a connector, then the ID of the sub-shape it leads to.
  misc.SubLevel = {10, 1, 11, 2};
  misc.TogglerID = 4;
  misc.FlexoStyle = -2;
  misc.HideShape.SetResultBool(true);
  EXPECT_EQ(Saved(misc),
            "<Misc><HideShape>1</HideShape><ObjectType>20</ObjectType><Adapte>133</Adapte><TogglerID>4</TogglerID>"
            "<SubLevel>10;1;11;2;</SubLevel><FlexoStyle>-2</FlexoStyle></Misc>");
  EXPECT_TRUE(misc.IsHidden());
  EXPECT_FALSE(misc.IsNosHidden());
}

TEST(MiscSheet, ReadsValuesAndNamedFlags) {
  // The word 5 gains 0x80 from the named flags and becomes 0x85. Text that is no number gives 0,
  // an empty element keeps the old value, and the second SuperLevel wins. In the list the leading
  // and trailing separators add nothing, but the gap between two of them reads as 0.
  XmlIn in(
      "<Misc><Adapte>5</Adapte><Vertical>TRUE</Vertical><NoObjHandles>0</NoObjHandles><Toggler>yes</Toggler>"
      "<ObjectType>abc</ObjectType><Layout></Layout><SuperLevel>3</SuperLevel><SuperLevel>8</SuperLevel>"
      "<SubLevel>;1;;2;</SubLevel><HideText F='Width>1'>0</HideText></Misc>");
  DGMiscSheet misc;
  misc.Layout = 6;
  EXPECT_TRUE(misc.Parse(in.Top()));
  EXPECT_EQ(misc.Flags, 0x85u);
  EXPECT_EQ(misc.ObjectType, 0);
  EXPECT_EQ(misc.Layout, 6);
  EXPECT_EQ(misc.SuperLevel, 8);
  EXPECT_EQ(misc.SubLevel, (std::vector<int>{1, 0, 2}));
  EXPECT_EQ(misc.HideText.GetFormulaU8(), "Width>1");
  EXPECT_FALSE(misc.Parse(nullptr));

  // A word with the high bit set reads back as written.
  DGMiscSheet high;
  high.Flags = 0x80001000;
  XmlIn written(Saved(high));
  DGMiscSheet back;
  back.Parse(written.Top());
  EXPECT_EQ(back.Flags, 0x80001000u);
}

TEST(MiscSheet, AnEmptySectionLeavesEveryValue) {
  DGMiscSheet misc;
  misc.Flags = 0x85;
  misc.Layout = 6;
  misc.SubLevel = {10, 1};
  misc.HideText.SetResultBool(true);
  // Parse does not reset the sheet first, so values without an element stay as they were.
  XmlIn in("<Misc/>");
  EXPECT_TRUE(misc.Parse(in.Top()));
  EXPECT_EQ(Saved(misc),
            "<Misc><HideText>1</HideText><Adapte>133</Adapte><SubLevel>10;1;</SubLevel><Layout>6</Layout></Misc>");
}

TEST(MiscSheet, RepeatedCellsKeepTheFirstOrTheLastElementByCell) {
  // The first element counts for NoCtrlHandles (0) and ObjectType (3), the last for FillAsWhole
  // (1) and Layout (9). Making the cells agree would change what existing files mean.
  XmlIn in(
      "<Misc><NoCtrlHandles>0</NoCtrlHandles><FillAsWhole>0</FillAsWhole><ObjectType>3</ObjectType>"
      "<NoCtrlHandles>1</NoCtrlHandles><FillAsWhole>1</FillAsWhole><ObjectType>20</ObjectType>"
      "<Layout>4</Layout><Layout>9</Layout></Misc>");
  DGMiscSheet misc;
  EXPECT_TRUE(misc.Parse(in.Top()));
  EXPECT_EQ(misc.Flags, DGMiscSheet::kFillAsWhole);
  EXPECT_EQ(misc.ObjectType, 3);
  EXPECT_EQ(misc.Layout, 9);
}

TEST(MiscSheet, SubShapeLists) {
  DGMiscSheet misc;
  misc.SubLevel = {10, 1, 11, 2};
  // The previous ID is simply the entry before, here the connector of shape 2. The first entry and
  // an unknown ID both give -1.
  EXPECT_EQ(misc.GetPrevID(2), 11);
  EXPECT_EQ(misc.GetPrevID(10), -1);
  EXPECT_EQ(misc.GetPrevID(5), -1);
  // The connector moves with its shape: the pair 10, 1 goes behind the pair 11, 2.
  misc.MoveSubTo(1, 2, false);
  EXPECT_EQ(misc.SubLevel, (std::vector<int>{11, 2, 10, 1}));

  // The flag says whether the pair goes before or after the target's pair. Moving 3 before 1 takes
  // 12, 3 to the front; moving 2 before 3 changes nothing because it already stands there.
  const struct {
    int id;
    int target;
    bool before;
    std::vector<int> expected;
  } cases[] = {
      {1, 3, false, {11, 2, 12, 3, 10, 1}}, {3, 1, true, {12, 3, 10, 1, 11, 2}},
      {2, 3, true, {10, 1, 11, 2, 12, 3}},  {10, 3, false, {10, 1, 11, 2, 12, 3}},  // stands first: no connector
      {1, 9, false, {10, 1, 11, 2, 12, 3}},                                         // unknown target
      {1, 1, false, {10, 1, 11, 2, 12, 3}},
  };
  for (const auto& c : cases) {
    // Each case starts from the same list, since a move changes it in place.
    misc.SubLevel = {10, 1, 11, 2, 12, 3};
    misc.MoveSubTo(c.id, c.target, c.before);
    EXPECT_EQ(misc.SubLevel, c.expected) << c.id << " to " << c.target;
  }
  misc.SubLevel.clear();
  misc.MoveSubTo(1, 2, false);
  EXPECT_TRUE(misc.SubLevel.empty());
}

TEST(MiscSheet, OlderLayoutBitsAndCopies) {
  TestItem shape;
  DGMiscSheet misc;
  misc.HideText.SetFormulaForce("GUARD(FALSE)");
  // The guarded formula and its false result survive the older bits.
  EXPECT_TRUE(misc.Parse3(0x80 | 0x20 | 0x10 | 0x04, &shape));
  EXPECT_EQ(misc.HideText.GetFormulaU8(), "GUARD(FALSE)");
  EXPECT_FALSE(misc.HideText.ResultBool());
  EXPECT_EQ(misc.Flags, 0x2u | 0x1u);
  EXPECT_EQ(misc.ObjectType, 10);

  shape.SetObjectType(static_cast<DGObject_Type>(0x103010));
  DGMiscSheet line;
  // Both bits were also set above, but there they did not give flag 0x4: what a bit means depends
  // on the type of the shape.
  line.Parse3(0x10 | 0x80, &shape);
  EXPECT_EQ(line.Flags, 0x4u);
  EXPECT_TRUE(line.HideText.ResultBool());

  DGMiscSheet copy;
  // Assign must empty this list, because the source has none.
  copy.SubLevel = {1, 2, 3};
  copy.Assign(misc);
  EXPECT_TRUE(copy.SubLevel.empty());
  EXPECT_EQ(copy.ObjectType, 10);
  EXPECT_EQ(copy.HideText.GetFormulaU8(), "GUARD(FALSE)");
}

TEST(EventSheet, WritesFormulasOnlyAndReadsFirstDropLastClick) {
  DGEventSheet events;
  EXPECT_EQ(Saved(events), "<Events/>");
  // The two events differ on repeats: the first EventDrop and the last EventClick are kept.
  XmlIn in(
      "<Events><EventDrop F='1+1'>0</EventDrop><EventDrop F='2+2'>0</EventDrop>"
      "<EventClick F='3'>0</EventClick><EventClick F='4'>0</EventClick></Events>");
  EXPECT_TRUE(events.Parse(in.Top()));
  EXPECT_EQ(events.EventDrop.GetFormulaU8(), "1+1");
  EXPECT_EQ(events.EventClick.GetFormulaU8(), "4");
  DGEventSheet copy;
  copy.Assign(events);
  // Saving the copy and reading it again shows that Assign took over both formulas, as only
  // formulas are written.
  XmlIn written(Saved(copy));
  DGEventSheet back;
  back.Parse(written.Top());
  EXPECT_EQ(back.EventDrop.GetFormulaU8(), "1+1");
  EXPECT_EQ(back.EventClick.GetFormulaU8(), "4");
  EXPECT_FALSE(back.Parse(nullptr));
}

TEST(GroupSheet, DefaultsAndStrictBooleans) {
  DGGroupSheet group;
  EXPECT_EQ(Saved(group), "<GroupProps><SelectMode>1</SelectMode><GroupShadow>FALSE</GroupShadow></GroupProps>");
  const struct {
    const char* xml;
    int mode;
    bool shadow;
  } cases[] = {
      {"<GroupProps><GroupShadow>yes</GroupShadow></GroupProps>", 1, false},
      {"<GroupProps><GroupShadow>0</GroupShadow><GroupShadow>1</GroupShadow></GroupProps>", 1, true},
      {"<GroupProps><SelectMode>x</SelectMode><GroupShadow></GroupShadow></GroupProps>", 0, true},
      {"<GroupProps><SelectMode>2</SelectMode><SelectMode>3</SelectMode></GroupProps>", 2, true},
  };
  // One sheet reads all the cases in turn, so their order matters. "yes" leaves the shadow false,
  // the second case turns it on, and the empty element and the missing one after that keep it on.
  // SelectMode becomes 0 for text that is no number and takes the first of two elements.
  DGGroupSheet read;
  for (const auto& c : cases) {
    XmlIn in(c.xml);
    EXPECT_TRUE(read.Parse(in.Top()));
    EXPECT_EQ(read.SelectMode, c.mode) << c.xml;
    EXPECT_EQ(read.GroupShadow, c.shadow) << c.xml;
  }
}

TEST(AlignmentSheet, WritesOnlyCellsWithFormulas) {
  DGAlignmentSheet align;
  // A plain value is not enough to have a cell written; the section stays away altogether.
  align.AlignLeft.SetResultFloat(3);
  EXPECT_EQ(Saved(align), "");
  align.AlignCenter.SetFormulaForce("Width/2");
  // A constant is still a formula, so this cell is written.
  align.AlignBottom.SetFormulaForce("0");
  const std::string saved = Saved(align);
  // rfind with position 0 tests for a prefix, so AlignCenter has to be the first cell.
  EXPECT_EQ(saved.rfind("<Alignment><AlignCenter F=\"Width/2\">", 0), 0u) << saved;
  EXPECT_NE(saved.find("<AlignBottom"), std::string::npos);
  EXPECT_EQ(saved.find("AlignLeft"), std::string::npos);

  XmlIn in(saved);
  DGAlignmentSheet back;
  EXPECT_TRUE(back.Parse(in.Top()));
  EXPECT_EQ(back.AlignCenter.GetFormulaU8(), "Width/2");
  DGAlignmentSheet copy;
  copy.Assign(align);
  EXPECT_EQ(copy.AlignCenter.GetFormulaU8(), "Width/2");
  // Assign also copies the plain value, which XML would have dropped.
  EXPECT_FLOAT_EQ(copy.AlignLeft.ResultFloat(), 3);
  EXPECT_FALSE(back.Parse(nullptr));
}

}  // namespace
