/*
 * Checks the general SHAPECMD commands: how a command text is dispatched, and what the text,
 * table, list and timeline commands do to the items around the one they run for. An unsuitable
 * target mostly shows as success without a change, so the tests look at widths, formulas and child
 * order and not only at the returned code. The fixtures for columns and timelines build the
 * neighbouring items that a command has to find by shape type, by user row or by a reference in a
 * formula.
 */
#include <string>

#include "model/formula/engine/functions/tests/FunctionTestPage.h"
#include "model/formula/sheet/DGProperty.h"

namespace {

class ShapeCommandsTest : public FunctionTest {
 protected:
  // A formula text that reaches another item by its ID, for example Shape12.Width for ID 12.
  static std::string ShapeRef(const DGItem& item) { return "Shape" + std::to_string(item.GetID()) + ".Width"; }
};

TEST_F(ShapeCommandsTest, CommandsDispatchOnTheirFirstCharacter) {
  // Within some families an unknown ending is an error, code 7; others, such as hp and org, let it
  // pass with 1 and the value 0. A text that begins no known family, like zzz or the empty one,
  // also passes.
  CheckNumbers({{"SHAPECMD()", 7, 0},
                {"SHAPECMD(1)", 7, 0},
                {"SHAPECMD(\"\")", 1, 0},
                {"SHAPECMD(\"zzz\")", 1, 0},
                {"SHAPECMD(\"PX\")", 7, 0},
                {"SHAPECMD(\"TX\")", 7, 0},
                {"SHAPECMD(\"UX\")", 7, 0},
                {"SHAPECMD(\"sbXX\")", 7, 0},
                {"SHAPECMD(\"tX\")", 7, 0},
                {"SHAPECMD(\"hpWZ\")", 1, 0},
                {"SHAPECMD(\"orgX\")", 1, 0},
                {"SHAPECMD(\"cpZZ\")", 7, 0},
                {"SHAPECMD(\"PT\")", 1, 0},
                {"SHAPECMD(\"UO\")", 1, 0},
                {"SHAPECMD(\"orgTH\")", 1, 0}});
  AddTextBlock(*shape, 10, 10);
  AddTextBlock(*shape, 10, 10);
  // TN gives the number of text blocks, here the two just added.
  CheckNumbers({{"SHAPECMD(\"TN\")", 1, 2}});
}

// "PT" shows every field that a text block displays.
TEST_F(ShapeCommandsTest, FieldsShowInTheirTextBlocks) {
  DGText& shown = AddTextBlock(*shape, 10, 10);
  AddTextBlock(*shape, 10, 10);
  DGProperty& field = *shape->GetPropertySheet().AutoAddProperty();
  field.SetMaster(shape);
  // The text ID ties the field to its block; the second block has no field and must stay empty.
  field.TextID = shown.GetTextID();
  field.Value.SetResultStringForceU8("Hello");
  EXPECT_EQ(Run("SHAPECMD(\"PT\")").code, 1);
  EXPECT_EQ(shown.GetPlainText(), L"Hello");
  EXPECT_TRUE(shape->GetTextSheet().GetAt(1)->IsTextEmpty());
}

// "UPTI"(n, w) sizes column n of the first table-like child.
class ColumnTest : public ShapeCommandsTest {
 protected:
  // The table is a child of the item the command runs for, and shape type 31 is what lets the
  // command find it. The four columns of 25 fill its width of 100.
  ColumnTest() : table(&page.AddSized(100, 20, shape, eObjGroup)) {
    table->GetMiscSheet().SetShapeType(31);
    for (TestItem*& column : columns) column = &page.AddSized(25, 20, table);
  }
  TestItem* table;
  TestItem* columns[4];
};

TEST_F(ColumnTest, ColumnTakesTheWidthAsAFractionOfTheTable) {
  // Column numbers count from zero, so 1 is the second column. Its width is kept as a formula, 30
  // / 100 = 0.3 of the table, and so follows later changes of the table's width.
  EXPECT_EQ(Run("SHAPECMD(\"UPTI\",1,30)").code, 1);
  EXPECT_FLOAT_EQ(columns[1]->GetWidth(), 30);
  EXPECT_EQ(columns[1]->GetDGWidth().GetFormulaU8(), "Parent.Width*0.3");
  // A column past the last one and a missing width are both accepted without an error.
  EXPECT_EQ(Run("SHAPECMD(\"UPTI\",9,30)").code, 1);
  EXPECT_EQ(Run("SHAPECMD(\"UPTI\",1)").code, 1);
}

// A negative index names no column; a table of no width would write inf
// into the formula: both leave every column as it was.
TEST_F(ColumnTest, NoColumnOrNoTableWidthChangesNothing) {
  EXPECT_EQ(Run("SHAPECMD(\"UPTI\",-1,30)").code, 1);
  table->GetDGWidth().SetResultFloatForce(0);
  EXPECT_EQ(Run("SHAPECMD(\"UPTI\",0,30)").code, 1);
  for (TestItem* column : columns) {
    EXPECT_FLOAT_EQ(column->GetWidth(), 25);
    EXPECT_TRUE(column->GetDGWidth().IsNoFormula());
  }
}

TEST_F(ShapeCommandsTest, PartsOfOneListTradePlaces) {
  TestItem& list = page.AddSized(100, 100, nullptr, eObjGroup);
  AddUserNumber(list, "SegAmout", 2);
  TestItem& first = page.AddSized(10, 10, &list);
  TestItem& second = page.AddSized(10, 10, &list);
  TestItem& other = page.AddSized(10, 10, &list);
  AddUserText(first, "Guid", "a");
  AddUserText(second, "Guid", "a");
  AddUserText(other, "Guid", "b");
  // The children go from first, second, other to second, first, other, because first and second
  // carry the same Guid.
  CheckNumbers({{"SHAPECMD(\"sbDW\")", 1, 0}}, &first);
  EXPECT_EQ(list.GetFirstChild(), &second);
  CheckNumbers({{"SHAPECMD(\"sbDW\")", 1, 0}}, &first);  // the next part is of another list
  EXPECT_EQ(list.GetChildAt(1), &first);
  CheckNumbers({{"SHAPECMD(\"sbUP\")", 1, 0}}, &first);
  EXPECT_EQ(list.GetFirstChild(), &first);
  // The part is already at the front, so the command succeeds and leaves the order alone.
  CheckNumbers({{"SHAPECMD(\"sbUP\")", 1, 0}}, &first);
  EXPECT_EQ(list.GetFirstChild(), &first);
}

class TimelineTest : public ShapeCommandsTest {
 protected:
  TimelineTest() : timeline(&page.AddSized(300, 20)), bar(&page.AddSized(5, 10)) {
    lineStart = &AddUserNumber(*timeline, "SDate", 0);
    AddUserNumber(*timeline, "EDate", 100);
    // The bar finds its timeline through the shape named in this formula. Multiplying by 0 keeps
    // the reference while the position stays 0.
    AddUserNumber(*bar, "SPos", 0).Value.SetFormulaForce(ShapeRef(*timeline) + "*0");
    AddUserNumber(*bar, "SDate", 10);
    AddUserNumber(*bar, "EDate", 20);
  }
  TestItem* timeline;
  TestItem* bar;
  DGVariant* lineStart;
};

TEST_F(TimelineTest, BarIsAsWideAsItsDatesOnTheTimeline) {
  CheckNumbers({{"SHAPECMD(\"tlLEN\")", 1, 0}}, bar);
  // The bar covers 20 - 10 = 10 of the timeline's 100 units, so it takes a tenth of the width 300.
  EXPECT_FLOAT_EQ(bar->GetWidth(), 30);
}

// A timeline whose dates are equal spans no time: the bar keeps its width
// instead of becoming infinite.
TEST_F(TimelineTest, TimelineSpanningNoTimeLeavesTheBar) {
  // Start and end are now both 100, which would make the divisor 0.
  lineStart->Value.SetResultDoubleForce(100);
  CheckNumbers({{"SHAPECMD(\"tlLEN\")", 1, 0}}, bar);
  EXPECT_FLOAT_EQ(bar->GetWidth(), 5);
  bar->GetUserSheet().GetByName("SPos", true)->Value.SetFormulaForce("Width");
  // The timeline spans time again, so only the missing reference can be why the width stays 5.
  lineStart->Value.SetResultDoubleForce(0);
  CheckNumbers({{"SHAPECMD(\"tlLEN\")", 1, 0}}, bar);  // no timeline named
  EXPECT_FLOAT_EQ(bar->GetWidth(), 5);
}

}  // namespace
