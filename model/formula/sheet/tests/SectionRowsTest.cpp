// The rules that all row sections share: IDs and default names of added
// rows, lookups, and how deleting, renaming and moving rows keep the
// formulas of other cells in step.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "model/formula/sheet/DGActionSheet.h"
#include "model/formula/sheet/DGCPointSheet.h"
#include "model/formula/sheet/DGControlSheet.h"
#include "model/formula/sheet/DGVariantSheet.h"
#include "model/formula/sheet/tests/SectionTestSupport.h"

namespace {

using SectionTest::Reads;

// ID and name are set directly on the row, without any check, so that tests can hand over zero,
// negative or taken values and see what appending makes of them.
std::unique_ptr<DGAction> NewAction(int id, const std::string& name) {
  auto row = std::make_unique<DGAction>();
  row->ID = id;
  row->Name = name;
  return row;
}

std::unique_ptr<DGVariant> NewVariant(int id, const std::string& name) {
  auto row = std::make_unique<DGVariant>();
  row->ID = id;
  row->Name = name;
  return row;
}

// Each row becomes one text such as "Open#6", so a single comparison checks order, names and IDs
// together.
std::vector<std::string> Names(const DGActionSheet& sheet) {
  std::vector<std::string> names;
  for (int i = 0; i < sheet.GetCount(); ++i)
    names.push_back(sheet.GetAt(i)->Name + "#" + std::to_string(sheet.GetAt(i)->ID));
  return names;
}

TEST(SectionAppendRule, GivesMissingOrTakenIDsAndNamesDefaults) {
  DGActionSheet sheet;
  sheet.AppendAction(NewAction(0, ""));
  EXPECT_EQ(Names(sheet), (std::vector<std::string>{"A1#1"}));

  // The free 5 is kept. The second 5 is taken and becomes 5 + 1 = 6. ID 0 becomes 7, and as "Open"
  // is taken too, that row gets the default name A7. The negative ID becomes 8, while its free
  // name stays.
  sheet.AppendAction(NewAction(5, "X"));
  sheet.AppendAction(NewAction(5, "Open"));
  sheet.AppendAction(NewAction(0, "Open"));
  sheet.AppendAction(NewAction(-3, "Neg"));
  EXPECT_EQ(Names(sheet), (std::vector<std::string>{"A1#1", "X#5", "Open#6", "A7#7", "Neg#8"}));
}

TEST(SectionAppendRule, KeepsAFreeIDThatIsNotNext) {
  DGActionSheet sheet;
  sheet.AppendAction(NewAction(1, ""));
  sheet.AppendAction(NewAction(2, ""));
  sheet.AppendAction(NewAction(3, "Third"));
  // The next ID would be 4, but a positive ID that no row has is kept, even if it leaves a gap.
  sheet.AppendAction(NewAction(9, "Ninth"));
  EXPECT_EQ(Names(sheet), (std::vector<std::string>{"A1#1", "A2#2", "Third#3", "Ninth#9"}));
}

// Rows that entered with descending IDs: the last ID plus 1 is taken, so an
// added row must not get it.
TEST(SectionAppendRule, AddedIDsStayUniqueAfterDescendingIDs) {
  DGActionSheet sheet;
  sheet.AppendAction(NewAction(3, "Three"));
  sheet.AppendAction(NewAction(2, "Two"));
  // The last ID plus 1 is 3, which the first row has, so the duplicate gets the largest plus 1,
  // which is 4. The row added after it follows the last row again and gets 5.
  sheet.AppendAction(NewAction(2, "Dup"));
  DGAction* added = sheet.AutoAddAction();
  EXPECT_EQ(Names(sheet), (std::vector<std::string>{"Three#3", "Two#2", "Dup#4", "A5#5"}));
  EXPECT_EQ(added, sheet.GetAt(3));
}

TEST(SectionAppendRule, DefaultNameNeverDuplicatesARowNamedLikeOne) {
  DGActionSheet sheet;
  sheet.AppendAction(NewAction(1, "A2"));
  // ID 2 is free, but its default name A2 belongs to the first row. ID and name move on together
  // to 3, so a default name keeps matching its ID.
  sheet.AutoAddAction();
  sheet.AppendAction(NewAction(0, ""));
  EXPECT_EQ(Names(sheet), (std::vector<std::string>{"A2#1", "A3#3", "A4#4"}));
}

TEST(SectionAppendRule, NextIDOfUserCellsFollowsTheLastRowUnlessTaken) {
  const struct {
    std::vector<int> ids;
    int expected;
  } cases[] = {
      {{}, 1},           {{7, 3}, 4},  // the last row's ID plus 1, not the largest plus 1
      {{4, 3}, 5},                     // 4 is taken: the largest plus 1
      {{2, 2}, 3},                     // duplicates read from a file
      {{0, 0}, 1},                     // rows without IDs
      {{-5}, 1},                       // no positive ID to follow
      {{INT_MAX}, 1},                  // no room above: the smallest free ID
      {{INT_MAX, 1}, 2},
  };
  for (const auto& c : cases) {
    DGVariantSheet sheet;
    // Unlike AppendAction, AppendVariant leaves the ID as given. With {2, 2}, a renumbered second
    // row would have 3 and the added row would get 4 instead of the expected 3.
    for (int id : c.ids) sheet.AppendVariant(NewVariant(id, ""));
    DGVariant* added = sheet.AutoAddVariant();
    EXPECT_EQ(added->ID, c.expected) << c.ids.size();
    EXPECT_EQ(added->Name, "V" + std::to_string(c.expected));
  }
}

TEST(SectionLookup, FindsRowsByNameIDAndIndex) {
  DGCPointSheet sheet;
  for (const char* name : {"Left", "Right", "left"}) {
    auto row = std::make_unique<DGCPoint>();
    row->Name = name;
    // The rows come without IDs and get 1, 2 and 3 in order. "Left" and "left" differ in case and
    // count as two names, so both are kept.
    sheet.AppendCPoint(std::move(row));
  }
  EXPECT_EQ(sheet.GetByName("left", true), sheet.GetAt(2));
  // Without regard to case, two rows match and the first one wins; the exact lookup above has to
  // pass over it.
  EXPECT_EQ(sheet.GetByName("LEFT", false), sheet.GetAt(0));
  EXPECT_EQ(sheet.GetByName("Lef", false), nullptr);
  EXPECT_EQ(sheet.GetByID(2), sheet.GetAt(1));
  EXPECT_EQ(sheet.GetByID(9), nullptr);
  EXPECT_EQ(sheet.IdToIndex(3), 2);
  // An unknown ID gives 0 here, the same as the ID of the first row does, whereas GetIndexByID of
  // the actions below gives -1.
  EXPECT_EQ(sheet.IdToIndex(9), 0);
  EXPECT_EQ(sheet.GetAt(-1), nullptr);
  EXPECT_EQ(sheet.GetAt(3), nullptr);
  // The index names the row to leave out of the search: "Right" is row 1, so it exists as seen
  // from row 0 but not as seen from row 1 itself.
  EXPECT_TRUE(sheet.IsNameExist(0, L"Right"));
  EXPECT_FALSE(sheet.IsNameExist(1, L"Right"));

  DGActionSheet actions;
  actions.AutoAddAction();
  EXPECT_EQ(actions.GetIndexByID(1), 0);
  EXPECT_EQ(actions.GetIndexByID(2), -1);
  EXPECT_FALSE(actions.ReallocID());
}

class SectionFormulaTest : public ::testing::Test {
 protected:
  SectionFormulaTest() {
    // The cells need their owner because collecting dependents looks at marks on the item that
    // owns the dependent cell.
    m_other.GetDGWidth().SetMaster(&m_other);
    m_other.GetDGHeight().SetMaster(&m_other);
  }
  TestItem m_item;
  TestItem m_other;
};

TEST_F(SectionFormulaTest, DeletingARowLeavesItsReadersWithTheirValues) {
  DGControlSheet sheet;
  sheet.AutoAddControl();
  sheet.AutoAddControl();
  sheet.SetMaster(&m_item);
  FFloat& reader = m_other.GetDGWidth();
  FFloat& guarded = m_other.GetDGHeight();
  // The value is set before the formula and nothing evaluates the cell, so the 4 is what has to
  // survive when the formula goes.
  reader.SetFloatValue(4);
  Reads(reader, sheet.GetAt(1)->Position.X, "Controls.C2.X*2");
  Reads(guarded, sheet.GetAt(1)->Position.Y, "GUARD(Controls.C2.Y)");

  // DeleteControl takes an index, and with two rows 2 is past the end. DeleteControlByID takes the
  // ID, so there the same 2 means the second row.
  EXPECT_FALSE(sheet.DeleteControl(2));
  EXPECT_FALSE(sheet.DeleteControlByID(7));
  EXPECT_TRUE(sheet.DeleteControlByID(2));
  ASSERT_EQ(sheet.GetCount(), 1);
  EXPECT_TRUE(reader.IsNoFormula());
  // A guard does not hold on to a formula whose row is deleted.
  EXPECT_TRUE(guarded.IsNoFormula());
  EXPECT_FLOAT_EQ(reader.ResultFloat(), 4);
  EXPECT_TRUE(reader.GetPrecedents().empty());
}

TEST_F(SectionFormulaTest, DeletingAllActionsClearsEveryReader) {
  DGActionSheet sheet;
  for (int i = 0; i < 3; ++i) sheet.AutoAddAction();
  sheet.SetMaster(&m_item);
  // The Action cell of A1 names A2: it is a reader like any other.
  Reads(sheet.GetAt(0)->Action, sheet.GetAt(1)->Checked, "SETF(\"Actions.A2.Checked\",1)");
  Reads(m_other.GetDGWidth(), sheet.GetAt(2)->Checked, "Actions.A3.Checked");
  // Index 1 is A2, so only the cell that reads A2 loses its formula. The reader of A3 keeps its
  // own, although that row moves up to index 1.
  EXPECT_TRUE(sheet.DeleteAction(1));
  EXPECT_TRUE(sheet.GetAt(0)->Action.IsNoFormula());
  EXPECT_FALSE(m_other.GetDGWidth().IsNoFormula());
  sheet.DeleteActionSheet();
  EXPECT_TRUE(sheet.IsEmpty());
  EXPECT_TRUE(m_other.GetDGWidth().IsNoFormula());
}

TEST_F(SectionFormulaTest, RenamingRewritesWholeNamesOnly) {
  DGActionSheet sheet;
  sheet.AppendAction(NewAction(0, "Open"));
  sheet.AppendAction(NewAction(0, "Save"));
  sheet.SetMaster(&m_item);
  FFloat& reader = m_other.GetDGWidth();
  // The formula mixes the real reference with a longer name and a bare word, and only the first
  // may change.
  Reads(reader, sheet.GetAt(0)->Checked, "Actions.Open.Checked+Actions.OpenAll.Checked+Open");

  EXPECT_FALSE(sheet.ReNameAction(0, L"Save"));
  EXPECT_EQ(sheet.GetAt(0)->Name, "Open");
  // Indices without a row also return true: the result tells of a name clash, not of whether a row
  // was renamed.
  EXPECT_TRUE(sheet.ReNameAction(-1, L"Any"));
  EXPECT_TRUE(sheet.ReNameAction(5, L"Any"));
  EXPECT_TRUE(sheet.ReNameAction(0, L"Close"));
  EXPECT_EQ(sheet.GetAt(0)->Name, "Close");
  EXPECT_EQ(reader.GetFormulaU8(), "Actions.Close.Checked+Actions.OpenAll.Checked+Open");
  EXPECT_TRUE(sheet.ReNameAction(0, L"Close"));  // its own name is no clash
}

TEST_F(SectionFormulaTest, RenamingAPointOrHandleLeavesLongerNamesAlone) {
  DGControlSheet controls;
  // Ten handles and twelve points make the default names C10 and Pt12 exist, which begin with the
  // C1 and Pt1 that are renamed below.
  for (int i = 0; i < 10; ++i) controls.AutoAddControl();
  DGCPointSheet points;
  for (int i = 0; i < 12; ++i) points.AppendCPoint(std::make_unique<DGCPoint>());
  DGVariantSheet variants;
  variants.AutoAddVariant();
  controls.SetMaster(&m_item);
  points.SetMaster(&m_item);
  variants.SetMaster(&m_item);

  FFloat& width = m_other.GetDGWidth();
  Reads(width, controls.GetAt(0)->Position.X, "Controls.C1+Controls.C10+Controls.C1.Y");
  FFloat& height = m_other.GetDGHeight();
  Reads(height, points.GetAt(0)->Position.X, "CPoints.Pt1.X+CPoints.Pt12.X");
  FFloat reader;
  reader.SetMaster(&m_other);
  Reads(reader, variants.GetAt(0)->Value, "Var.V1*Var.V10");

  EXPECT_TRUE(controls.ReNameControl(0, L"Knob"));
  EXPECT_TRUE(points.ReNameCPoint(0, L"Left"));
  EXPECT_TRUE(variants.ReNameVariant(0, L"Width"));
  // C1 is replaced at both places, at the end of a reference and before a further part, while C10
  // stays whole.
  EXPECT_EQ(width.GetFormulaU8(), "Controls.Knob+Controls.C10+Controls.Knob.Y");
  EXPECT_EQ(height.GetFormulaU8(), "CPoints.Left.X+CPoints.Pt12.X");
  EXPECT_EQ(reader.GetFormulaU8(), "Var.Width*Var.V10");
  EXPECT_FALSE(points.ReNameCPoint(1, L"Left"));
}

TEST_F(SectionFormulaTest, MovingDefaultNamedRowsKeepsNamesAndIDsInPlace) {
  DGActionSheet sheet;
  // The menu texts mark the contents of the rows, since names and IDs alone would look the same
  // before and after the move.
  sheet.AutoAddAction()->Menu.SetResultStringU8("first");
  sheet.AutoAddAction()->Menu.SetResultStringU8("second");
  sheet.SetMaster(&m_item);
  FFloat& reader = m_other.GetDGWidth();
  Reads(reader, sheet.GetAt(0)->Checked, "Actions.A1.Checked");

  EXPECT_TRUE(sheet.MoveDownAction(0));
  EXPECT_EQ(Names(sheet), (std::vector<std::string>{"A1#1", "A2#2"}));
  EXPECT_EQ(sheet.GetAt(0)->Menu.ResultStringU8(), "second");
  EXPECT_EQ(sheet.GetAt(1)->Menu.ResultStringU8(), "first");
  // The formula follows the moved contents, not the place: what was A1 is now called A2, and its
  // reader is rewritten to match.
  EXPECT_EQ(reader.GetFormulaU8(), "Actions.A2.Checked");
}

TEST_F(SectionFormulaTest, MovingANamedRowRenamesOnlyTheDefaultOne) {
  DGActionSheet sheet;
  sheet.AppendAction(NewAction(0, "Open"));
  sheet.AutoAddAction();
  // Open had ID 1 and A2 had ID 2. IDs stay with the places, so Open now has 2 but keeps its name,
  // and the default-named row becomes A1.
  EXPECT_TRUE(sheet.MoveUpAction(1));
  EXPECT_EQ(Names(sheet), (std::vector<std::string>{"A1#1", "Open#2"}));
}

TEST(SectionMove, RefusesMovesOffTheEnds) {
  DGActionSheet empty;
  EXPECT_FALSE(empty.MoveUpAction(0));
  EXPECT_FALSE(empty.MoveDownAction(0));
  DGVariantSheet sheet;
  sheet.AutoAddVariant();
  sheet.AutoAddVariant();
  sheet.AppendVariant(NewVariant(3, "Size"));
  EXPECT_FALSE(sheet.MoveUpVariant(0));
  EXPECT_FALSE(sheet.MoveDownVariant(2));
  EXPECT_FALSE(sheet.MoveUpVariant(-1));
  // Extreme indices have no neighbour to compute.
  EXPECT_FALSE(sheet.MoveDownVariant(INT_MAX));
  EXPECT_FALSE(sheet.MoveUpVariant(INT_MIN));
  // The value marks the first row. After the move it sits at index 1 under the name V2, and the
  // third row is untouched.
  sheet.GetAt(0)->Value = 1.0;
  EXPECT_TRUE(sheet.MoveUpVariant(1));
  EXPECT_EQ(sheet.GetAt(0)->Name, "V1");
  EXPECT_EQ(sheet.GetAt(1)->Name, "V2");
  EXPECT_EQ(sheet.GetAt(1)->Value.ResultDouble(), 1.0);
  EXPECT_EQ(sheet.GetAt(2)->Name, "Size");
}

#ifdef QUILLO_ASSERTIONS
TEST(SectionRowsDeathTest, IndicesOutOfRangeAreCaught) {
  // In this style the child process runs the test anew from its start instead of going on from a
  // fork, which matters if other threads exist.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  DGSectionRows<DGAction> rows;
  rows.Insert(0, NewAction(1, "A"));  // 0 to count
  rows.Insert(1, NewAction(2, "B"));
  EXPECT_DEATH(rows.Insert(3, NewAction(3, "C")), "assertion failed: index >= 0 && index <= GetCount\\(\\)");
  EXPECT_DEATH(rows.Insert(-1, NewAction(3, "C")), "assertion failed: index >= 0 && index <= GetCount\\(\\)");
  // With two rows, 2 is a valid place to insert at but no row to erase. The statements above that
  // die run in child processes, so this process still has both rows.
  EXPECT_DEATH(rows.Erase(2), "assertion failed: InRange\\(index\\)");
  rows.Erase(1);
  EXPECT_EQ(rows.GetCount(), 1);
}
#endif

TEST_F(SectionFormulaTest, OwnerLinksAndCollectedDependents) {
  DGActionSheet sheet;
  DGAction* action = sheet.AutoAddAction();
  // A row added to a section without owner has none either; SetMaster on the section later hands
  // the owner to the cells of the rows already there.
  EXPECT_EQ(action->Action.GetMaster(), nullptr);
  sheet.SetMaster(&m_item);
  std::vector<FValue*> cells;
  action->AddValueToList(cells);
  ASSERT_EQ(cells.size(), 6u);
  for (FValue* cell : cells) EXPECT_EQ(cell->GetMaster(), &m_item);

  Reads(m_other.GetDGWidth(), action->Action, "Actions.A1.Action");
  Reads(m_other.GetDGHeight(), action->Timer, "Actions.A1.Timer");
  std::vector<FValue*> deps;
  // Dependents are collected cell by cell, so two cells of the same item count as two.
  sheet.GetDepsToMe(deps);
  EXPECT_EQ(deps.size(), 2u);
  // Cells whose owner carries this mark are left out, so marking the one item removes both of its
  // cells from the result.
  m_other.Mark(DGItem::kSelHandled);
  deps.clear();
  sheet.GetDepsToMe(deps);
  EXPECT_TRUE(deps.empty());

  // The links must go on both sides: the row's cell forgets its dependents, and the reading cell
  // no longer lists it as a precedent.
  sheet.ClearDependents(false);
  EXPECT_TRUE(action->Timer.GetDependents().empty());
  EXPECT_TRUE(m_other.GetDGHeight().GetPrecedents().empty());
}

TEST(SectionAssign, CopiesRowsWithTheirCellsAndRules) {
  DGActionSheet actions;
  DGAction* source = actions.AutoAddAction();
  source->Menu.SetResultStringU8("Open");
  source->Checked.SetFormulaForce("GUARD(TRUE)");
  DGActionSheet copy;
  copy.AutoAddAction();
  copy.AutoAddAction();
  // Assign replaces the rows instead of adding to them, so the two that were there give way to
  // one.
  copy.Assign(actions);
  ASSERT_EQ(copy.GetCount(), 1);
  // The copy gets a row object of its own and does not share the source's.
  EXPECT_NE(copy.GetAt(0), source);
  EXPECT_EQ(copy.GetAt(0)->Name, "A1");
  EXPECT_EQ(copy.GetAt(0)->Menu.ResultStringU8(), "Open");
  EXPECT_EQ(copy.GetAt(0)->Checked.GetFormulaU8(), "GUARD(TRUE)");

  DGCPointSheet points;
  auto point = std::make_unique<DGCPoint>();
  // Type and Dynamic are plain members beside the cells, so they show that copying a row takes
  // more than its cells along.
  point->Type = 2;
  point->Dynamic = true;
  point->Position.X.SetResultFloat(3);
  points.AppendCPoint(std::move(point));
  DGCPointSheet pointsCopy;
  pointsCopy.Assign(points);
  ASSERT_EQ(pointsCopy.GetCount(), 1);
  EXPECT_EQ(pointsCopy.GetAt(0)->Name, "Pt1");
  EXPECT_EQ(pointsCopy.GetAt(0)->Type, 2);
  EXPECT_TRUE(pointsCopy.GetAt(0)->Dynamic);
  EXPECT_FLOAT_EQ(static_cast<Gdiplus::PointF>(*pointsCopy.GetAt(0)).X, 3);
}

}  // namespace
