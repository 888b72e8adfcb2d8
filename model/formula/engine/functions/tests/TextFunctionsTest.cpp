/*
 * Runs the text, list and numbering functions as formulas and compares what comes back with fixed
 * expectations. The rows given to CheckNumbers hold a formula, the code it must end with and its
 * number, while Text reads a text result and Run exposes the code alone. Code 1 means the formula
 * ran. Most tests work on the fixture's shape, and the sum and numbering tests pass another item
 * to evaluate from. Several tests change the blocks or rows between calls, so the order of their
 * checks matters.
 */
#include "model/formula/engine/functions/tests/FunctionTestPage.h"

#include "model/formula/cells/FString.h"
#include "model/formula/engine/functions/FormulaFunctions.h"

namespace {

using TextFunctionsTest = FunctionTest;

TEST_F(TextFunctionsTest, CompareAndPick) {
  // STRSAME compares case unless its third argument is 1. LOOKUP counts from 0, so "b" in "a;b;c"
  // gives 2 only if counting starts at 1 less.
  CheckNumbers({
      {"STRSAME(\"Abc\",\"abc\")", 1, 0},
      {"STRSAME(\"Abc\",\"abc\",1)", 1, 1},
      {"STRSAME(\"Abc\",\"Abc\")", 1, 1},
      {"STRSAME(\"a\",\"ab\",1)", 1, 0},
      {"STRSAME(\"a\")", 8, 0},
      {"STRSAME(\"a\",\"b\",1,2)", 8, 0},
      {"LOOKUP(\"b\",\"a;b;c\")", 1, 2},
      {"LOOKUP(\"x\",\"a;b;c\")", 1, -1},
      {"LOOKUP(\"x\",\"\")", 1, -1},
      {"LOOKUP(1,\"a;b\")", 9, 0},
      {"LOOKUP(\"a\")", 8, 0},
      {"INDEX(\"a\",\"b\")", 9, 0},
      {"INDEX(1)", 8, 0},
      {"SETSELF(4)", 1, 4},
      {"SETSELF(\"4\")", 7, 0},
      {"SETSELF(1,2)", 7, 0},
      {"DEFAULTTEXTHEIGHT()", 1, 20},
  });
  // INDEX counts from 1, so 2 picks "b". A position past the end gives the last entry, and 1e300
  // fits no integer type, so it must be bounded before any conversion. An empty list gives an
  // empty text.
  EXPECT_EQ(Text("INDEX(2,\"a;b;c\")"), "b");
  EXPECT_EQ(Text("INDEX(5,\"a;b;c\")"), "c");
  EXPECT_EQ(Text("INDEX(1e300,\"a;b;c\")"), "c");
  EXPECT_EQ(Text("INDEX(1,\"\")"), "");
}

TEST_F(TextFunctionsTest, FormatsNumbersAndTexts) {
  EXPECT_EQ(Text("TFORMAT(\"0.00\",3.14159,\"\")"), "3.14");
  // A text is not converted to a number here: "3" in the number's place gives 9, while a missing
  // third argument gives 8.
  EXPECT_EQ(Run("TFORMAT(\"0.00\",\"3\",\"\")").code, 9);
  EXPECT_EQ(Run("TFORMAT(\"0.00\",3)").code, 8);
  // "!?" stands for the double quote that a text constant cannot hold.
  EXPECT_EQ(Text("TFORMATEX(\"0 !?pcs!?\",3,1)"), "3 pcs");
  EXPECT_EQ(Text("TFORMATEX(\"@+\",\"abc\",0)"), "ABC");
  // Two arguments get past the count check, so the wrong type is what is reported; one argument
  // alone gives 8.
  EXPECT_EQ(Run("TFORMATEX(1,2)").code, 9);
  EXPECT_EQ(Run("TFORMATEX(\"0\")").code, 8);
  // The conversion runs from drawing pixels to the named unit: 96 to the inch gives 1, and 4 to
  // the millimetre turns 8 into 2.
  CheckNumbers({{"RESULTUI(96,\"in\")", 1, 1}, {"RESULTUI(8,\"mm\")", 1, 2}, {"RESULTUI(\"8\",\"mm\")", 9, 0}});
}

TEST_F(TextFunctionsTest, TextBlocksAreReadByName) {
  DGText* block = AddText(*shape, "T1");
  DGText* empty = AddText(*shape, "T2");
  // T1 starts at 5 and is 7 high, so TEXTATY places T2 at 5 + 7 = 12. T1 has no block before it
  // and gets 0.
  block->GetDGParentPin().Y.SetResultFloat(5);
  block->GetDGHeight().SetResultFloat(7);
  EXPECT_EQ(Text("SHAPETEXT(\"T1\")"), "");
  CheckNumbers({
      {"SHAPETEXT(\"T9\")", 25, 0},
      {"SHAPETEXT()", 8, 0},
      {"ISEMPTY(\"T2\")", 1, 1},
      {"ISEMPTY(1)", 9, 0},
      {"ISEMPTY(\"T1\",1)", 8, 0},
      {"TEXTATY(\"T2\")", 1, 12},
      {"TEXTATY(\"T1\")", 1, 0},
      {"TEXTWIDTH(\"T9\")", 25, 0},
      {"TEXTWIDTH()", 8, 0},
      {"TEXTHEIGHT(\"T2\",1,2)", 8, 0},
      {"TEXTHEIGHT(\"T2\")", 1, 0},
      {"TEXTWIDTH(\"T2\",40)", 1, 0},
  });
  // A block that is not there leaves the value as the parser had it.
  EXPECT_EQ(Run("ISEMPTY(\"T9\")").code, 1);
  // Text in the block's field alone is enough to make ISEMPTY answer 0.
  empty->GetDGTextField().SetResultStringForceU8("field");
  CheckNumbers({{"ISEMPTY(\"T2\")", 1, 0}});
}

TEST_F(TextFunctionsTest, SumValAddsTheChildrensRows) {
  TestItem* list = &page.AddSized(10, 10, nullptr, eObjGroup);
  AddUserText(*&page.Add(list, eObjShape), "Price", "1");
  page.Add(list, eObjShape);
  AddUserText(*&page.Add(list, eObjShape), "Price", "2");
  // The rows were added as texts, and this turns them into the numbers 1 and 2. The middle child
  // has no Price row, hence the null test, and adds nothing to the sum of 3.
  for (DGObject* child = list->GetFirstChild(); child; child = child->GetNext()) {
    DGVariant* row = child->ObjToItem()->GetUserSheet().GetByName("Price", true);
    if (row) row->Value.SetResultDouble(row->Value.ResultStringU8() == "1" ? 1 : 2);
  }
  CheckNumbers({{"SUMVAL(\"Var.Price\")", 1, 3},
                {"SUMVAL(\"Prop.Price\")", 1, 0},
                {"SUMVAL(\"Xar.Price\")", 7, 0},
                {"SUMVAL(\"\")", 7, 0},
                {"SUMVAL(\"Var.None\")", 1, 0}},
               list);
  EXPECT_EQ(Run("SUMVAL(1)", list).code, 1);
}

// A root topic with topics A and B, and A with sub-topics A1 and A2; a
// connector among A's subs does not count.
TEST_F(TextFunctionsTest, BulletStrNumbersMindMapTopics) {
  TestItem* root = &page.AddSized(40, 20);
  TestItem* a = &page.AddSized(40, 20);
  TestItem* b = &page.AddSized(40, 20);
  TestItem* line = &page.Add(nullptr, eObjLine);
  TestItem* a1 = &page.AddSized(40, 20);
  TestItem* a2 = &page.AddSized(40, 20);
  const auto id = [](DGItem* item) { return static_cast<int>(item->GetID()); };
  // The hierarchy is held as item IDs in both directions, so each topic needs its parent's
  // SubLevel entry and its own SuperLevel.
  root->GetMiscSheet().SubLevel = {id(a), id(b)};
  a->GetMiscSheet().SubLevel = {id(line), id(a1), id(a2)};
  for (DGItem* topic : {a, b}) topic->GetMiscSheet().SuperLevel = id(root);
  for (DGItem* topic : {a1, a2, line}) topic->GetMiscSheet().SuperLevel = id(a);
  EXPECT_EQ(Text("BULLETSTR()", b), "2.");
  // A2 is third in A's list but numbered 2, because the connector is skipped; A's own place in the
  // root's list gives the leading 1.
  EXPECT_EQ(Text("BULLETSTR()", a2), "1.2.");
  EXPECT_EQ(Text("BULLETSTR()", root), "");
  // An empty mmBullet row silences the function, yet mmBulletStr(true) still works out the number.
  AddUserText(*a2, "mmBullet", "");
  EXPECT_EQ(Text("BULLETSTR()", a2), "");
  EXPECT_EQ(a2->mmBulletStr(true), "1.2.");
  // A cycle in a file's hierarchy ends at the depth bound.
  root->GetMiscSheet().SuperLevel = id(a);
  root->GetMiscSheet().SubLevel.push_back(id(root));
  a->GetMiscSheet().SubLevel.push_back(id(root));
  EXPECT_LE(a1->mmBulletStr(true).size(), 4u * DGItem::kMaxBulletDepth);
}

// A text of megabytes reaches a function only through a cell; it is refused.
TEST_F(TextFunctionsTest, FloorSizeWritesTheDimensionIntoItsText) {
  page.Page().SetHpScale(10);
  page.Page().SetHpPrecision("0");
  DGText* width = AddText(*shape, "T1");
  width->SetTextMode(DGText::kModeFollowWidth);
  DGText* untouched = AddText(*shape, "T2");
  untouched->CreateTextFromPlainText(L"kept");
  const std::string call = "FLOORSIZE(" + std::to_string(width->GetTextID()) + ")";
  // An unknown ID and a call with no argument also end with code 1, so only the block texts read
  // after the loop show what was written.
  for (const std::string& formula : {call, std::string("FLOORSIZE()"), std::string("FLOORSIZE(99)")})
    EXPECT_EQ(Run(formula).code, 1) << formula;
  EXPECT_EQ(width->GetPlainText(), L"250mm") << "100 wide at 1:10, 4 drawing pixels to the millimetre";
  EXPECT_EQ(untouched->GetPlainText(), L"kept");
}

TEST_F(TextFunctionsTest, OversizedTextArgumentsAreRefused) {
  // One character over the limit is the shortest text that must be refused, which pins the bound
  // exactly from above.
  AddUserText(*shape, "Big", std::string(FormulaFunctions::kMaxTextArgument + 1, 'a'));
  CheckNumbers({{"STRSAME(Var.Big,\"a\")", 9, 0}, {"LOOKUP(\"a\",Var.Big)", 9, 0}, {"INDEX(1,Var.Big)", 9, 0}});
}

}  // namespace
