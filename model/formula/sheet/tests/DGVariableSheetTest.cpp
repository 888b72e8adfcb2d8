// The numbers section: rows named by position, so inserting and deleting
// rows renumber the references of the formulas that read the rows behind.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/formula/sheet/DGVariableSheet.h"
#include "model/formula/sheet/tests/SectionTestSupport.h"

namespace {

using SectionTest::Reads;

// The sheet and the two readers get different masters, so the readers act as formulas of another
// item. Members are destroyed in reverse order, which means that the readers and the sheet go
// before the items they were given.
class VariableSheetTest : public ::testing::Test {
 protected:
  // Call this first in a test: it fills the sheet and also sets the masters of the sheet and of
  // both readers.
  void AddRows(int count) {
    for (int i = 0; i < count; ++i) m_sheet.AppendVariable(std::make_unique<DGVariable>());
    m_sheet.SetMaster(&m_item);
    m_reader.SetMaster(&m_other);
    m_second.SetMaster(&m_other);
  }
  // The index counts from 0 but the names in formulas count from 1, so Row(0).X is "Numbers.X1".
  DGVariable& Row(int index) { return *m_sheet.GetAt(index); }

  TestItem m_item;
  TestItem m_other;
  DGVariableSheet m_sheet;
  FFloat m_reader;
  FFloat m_second;
};

TEST_F(VariableSheetTest, InsertingRenumbersEachReferenceOnce) {
  AddRows(3);
  Reads(m_reader, Row(0).X, "Numbers.X1+Numbers.X2");
  // The reader is now linked to both rows, so a renumbering can reach it twice. X1 must become X2
  // and X2 become X3; handling the formula once per link would push the numbers too far.
  Row(1).X.AddRelation(&m_reader);
  auto row = std::make_unique<DGVariable>();
  // The pointer is taken before the row is moved into the sheet, to recognise it afterwards.
  DGVariable* inserted = row.get();
  EXPECT_TRUE(m_sheet.InsertAt(0, std::move(row)));
  EXPECT_EQ(m_sheet.GetAt(0), inserted);
  EXPECT_EQ(m_reader.GetFormulaU8(), "Numbers.X2+Numbers.X3");
}

TEST_F(VariableSheetTest, InsertingBeyondTheEndAppendsAndBeforeTheStartInserts) {
  AddRows(3);
  Reads(m_reader, Row(2).A, "Numbers.A3");
  auto row = std::make_unique<DGVariable>();
  DGVariable* last = row.get();
  // With three rows, 7 is past the end: the new row lands at index 3. No existing row moves, so A3
  // keeps its number.
  EXPECT_TRUE(m_sheet.InsertAt(7, std::move(row)));
  EXPECT_EQ(m_sheet.GetAt(3), last);
  EXPECT_EQ(m_reader.GetFormulaU8(), "Numbers.A3");
  row = std::make_unique<DGVariable>();
  DGVariable* first = row.get();
  // A negative index counts as 0, so the row that was third becomes fourth and A3 turns into A4.
  EXPECT_TRUE(m_sheet.InsertAt(-1, std::move(row)));
  EXPECT_EQ(m_sheet.GetAt(0), first);
  EXPECT_EQ(m_reader.GetFormulaU8(), "Numbers.A4");
  // A null row is refused and adds nothing: 3 + 2 rows make the 5 checked next.
  EXPECT_FALSE(m_sheet.InsertAt(0, nullptr));
  EXPECT_EQ(m_sheet.GetCount(), 5);
}

TEST_F(VariableSheetTest, InsertingTellsRowOneFromRowTwelve) {
  AddRows(12);
  // "Numbers.C1" is also the beginning of "Numbers.C12". The numbers have to be compared whole, so
  // that C12 becomes C13 and C1 becomes C2.
  Reads(m_reader, Row(0).C, "Numbers.C12+Numbers.C1");
  Row(11).C.AddRelation(&m_reader);
  EXPECT_TRUE(m_sheet.InsertAt(0, std::make_unique<DGVariable>()));
  EXPECT_EQ(m_reader.GetFormulaU8(), "Numbers.C13+Numbers.C2");
}

TEST_F(VariableSheetTest, DeletingClearsReadersOfTheRowAndRenumbersTheRest) {
  AddRows(3);
  Reads(m_reader, Row(2).B, "Numbers.B3*2");
  // This value has to survive the loss of the formula below.
  m_second.SetFloatValue(6);
  Reads(m_second, Row(0).A, "GUARD(Numbers.A1+1)");
  // Valid indexes are 0 to 2; one on either side is refused and leaves the rows alone.
  EXPECT_FALSE(m_sheet.DeleteVariable(3));
  EXPECT_FALSE(m_sheet.DeleteVariable(-1));
  // Row 3 moves up, so its reader changes from B3 to B2. The reader of the deleted row loses its
  // formula, even a guarded one, and keeps the value 6.
  EXPECT_TRUE(m_sheet.DeleteVariable(0));
  EXPECT_EQ(m_sheet.GetCount(), 2);
  EXPECT_EQ(m_reader.GetFormulaU8(), "Numbers.B2*2");
  EXPECT_TRUE(m_second.IsNoFormula());
  EXPECT_FLOAT_EQ(m_second.ResultFloat(), 6);
}

TEST_F(VariableSheetTest, DeletingTheWholeSectionClearsEveryReader) {
  // Readers of later rows are linked again by name after each renumbering,
  // which needs name resolution; readers of the first row show the rule.
  AddRows(2);
  Reads(m_reader, Row(0).D, "Numbers.D1");
  Reads(m_second, Row(0).X, "Numbers.X1*2");
  m_sheet.DeleteVariableSheet();
  EXPECT_TRUE(m_sheet.IsEmpty());
  EXPECT_TRUE(m_reader.IsNoFormula());
  EXPECT_TRUE(m_second.IsNoFormula());
}

TEST(VariableSheetXml, WritesCAndDOnlyWhenUsed) {
  DGVariableSheet sheet;
  // A section without rows writes no element at all, not an empty one.
  EXPECT_EQ(SectionTest::Saved(sheet), "");

  auto row = std::make_unique<DGVariable>();
  row->X.SetResultFloat(1.5f);
  // D has a formula, so it is written although its result is 0. C has neither value nor formula
  // and is left out, while X, Y, A and B are written even at 0.
  row->D.SetFormulaForce("Width");
  sheet.AppendVariable(std::move(row));
  EXPECT_EQ(SectionTest::Saved(sheet),
            "<Numbers><Number><X>1.5</X><Y>0</Y><A>0</A><B>0</B><D F=\"Width\">0</D></Number></Numbers>");

  // The sheet still has a row here, so the missing output comes from the target: a node that
  // belongs to no document, or a null parent, gets nothing.
  rapidxml::xml_node<> detached(rapidxml::node_element);
  sheet.SaveTo(&detached, 0);
  sheet.SaveTo(nullptr, 0);
  EXPECT_EQ(detached.first_node(), nullptr);
}

TEST(VariableSheetXml, ReadsEveryChildAsARow) {
  // For a repeated cell the rule depends on the column: the first X wins (1), the last A wins (3).
  // An element of another name still makes a row, while loose text does not.
  SectionTest::XmlIn in(
      "<Numbers><Number><X>1</X><X>9</X><A>2</A><A>3</A></Number>"
      "<Other Junk='1'><D>4</D><Unknown/></Other>text</Numbers>");
  DGVariableSheet sheet;
  EXPECT_TRUE(sheet.Parse(in.Top()));
  ASSERT_EQ(sheet.GetCount(), 2);
  EXPECT_FLOAT_EQ(sheet.GetAt(0)->X.ResultFloat(), 1);
  EXPECT_FLOAT_EQ(sheet.GetAt(0)->A.ResultFloat(), 3);
  EXPECT_FLOAT_EQ(sheet.GetAt(1)->D.ResultFloat(), 4);
  EXPECT_FALSE(sheet.Parse(nullptr));
}

TEST(VariableSheetXml, ReadsTheOlderLayoutFromAttributes) {
  // Here the cells are attributes, and the element names again do not matter. A number becomes a
  // value and an expression a formula; the empty attribute leaves A without a formula.
  SectionTest::XmlIn in("<variable-list><v x='2' y='Width*0.5' a='' /><w b='7'/></variable-list>");
  DGVariableSheet sheet;
  EXPECT_TRUE(sheet.Parse3(in.Top(), nullptr));
  ASSERT_EQ(sheet.GetCount(), 2);
  EXPECT_FLOAT_EQ(sheet.GetAt(0)->X.ResultFloat(), 2);
  EXPECT_EQ(sheet.GetAt(0)->Y.GetFormulaU8(), "Width*0.5");
  EXPECT_TRUE(sheet.GetAt(0)->A.IsNoFormula());
  EXPECT_FLOAT_EQ(sheet.GetAt(1)->B.ResultFloat(), 7);
  EXPECT_FALSE(sheet.Parse3(nullptr, nullptr));
}

TEST(VariableSheetCopy, AssignCopiesRowsAndFormulas) {
  DGVariableSheet source;
  auto row = std::make_unique<DGVariable>();
  row->B.SetFormulaForce("Height*2");
  row->C.SetResultFloat(5);
  source.AppendVariable(std::move(row));
  DGVariableSheet copy;
  // The two rows already there show that Assign replaces the content: one row is left, not three.
  copy.AppendVariable(std::make_unique<DGVariable>());
  copy.AppendVariable(std::make_unique<DGVariable>());
  copy.Assign(source);
  ASSERT_EQ(copy.GetCount(), 1);
  EXPECT_EQ(copy.GetAt(0)->B.GetFormulaU8(), "Height*2");
  EXPECT_FLOAT_EQ(copy.GetAt(0)->C.ResultFloat(), 5);
}

}  // namespace
