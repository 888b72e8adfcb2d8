/*
 * Tests undo records. GetUndoVals writes an item's state into the integer, number and string lists
 * of an UndoItemData, and SetUndoVals reads them back in the same order, moving one position along
 * each list. The record's kind selects what is written, from the full item down to its lock flags
 * alone. Most tests take a snapshot, change the item, restore it and compare. Because nothing in
 * the lists names a field, reader and writer must agree on every entry, also when rows were added
 * or deleted in between.
 */
#include <gtest/gtest.h>

#include <memory>

#include "model/testing/TestItem.h"
#include "model/text/DGText.h"
#include "model/undo/UndoItemData.h"

namespace {

UndoItemData Snapshot(DGItem& item, int kind) {
  UndoItemData data;
  // The kind has to be set before the call, since GetUndoVals chooses by it what to record.
  data.kind = kind;
  item.GetUndoVals(&data);
  return data;
}

// Fills rows and fields with values unlike the defaults, so a field that is lost on the way back
// shows up. The two actions differ from each other, so mixed-up rows show as well.
class UndoTest : public ::testing::Test {
 protected:
  UndoTest() {
    for (int i = 0; i < 2; ++i) {
      DGAction* action = item.GetActionSheet().AutoAddAction();
      action->Menu = std::string("menu") + std::to_string(i);
      action->Checked = i == 1;
    }
    item.GetControlSheet().AutoAddControl()->Position = Gdiplus::PointF(1, 2);
    item.GetUserSheet().AutoAddVariant()->Value = std::string("user");
    DGProperty* field = item.GetPropertySheet().AutoAddProperty();
    field->Value = 4.5;
    field->Label = L"Kosten";
    item.GetTextSheet().AppendText(std::make_unique<DGText>(&item));
    item.GetTextSheet().GetAt(0)->GetDGWidth() = 30.0f;
    item.GetDGWidth() = 100.0f;
    item.SetFlipX(true);
    item.SetLockFlag(0x55);
    item.GetMiscSheet().SubLevel = {7, 8};
  }
  TestItem item;
};

TEST_F(UndoTest, FullSnapshotRestoresAfterARowWasDeleted) {
  UndoItemData data = Snapshot(item, DGItem::kUndoFull);
  // The record now holds two actions and the item only one. The entries of the deleted row must
  // still be passed over, or the sections behind it would read from the wrong places.
  item.GetActionSheet().DeleteAction(1);
  item.GetActionSheet().GetAt(0)->Menu = std::string("changed");
  item.GetControlSheet().GetAt(0)->Position = Gdiplus::PointF(9, 9);
  item.GetPropertySheet().GetAt(0)->Value = 0.0;
  item.GetPropertySheet().GetAt(0)->Label = L"x";
  item.GetUserSheet().GetAt(0)->Value = std::string("other");
  item.GetTextSheet().GetAt(0)->GetDGWidth() = 1.0f;
  item.GetDGWidth() = 1.0f;
  item.SetFlipX(false);
  item.SetLockFlag(0);
  item.GetMiscSheet().SubLevel.clear();

  // The positions in the integers, numbers and strings are passed by reference and moved on by the
  // reader, which lets the test check where it stopped.
  int i = 0, n = 0, s = 0;
  item.SetUndoVals(&data, i, n, s, false);
  EXPECT_EQ(item.GetActionSheet().GetAt(0)->Menu.ResultStringU8(), "menu0");
  EXPECT_EQ(item.GetControlSheet().GetAt(0)->Position.X.ResultFloat(), 1);
  EXPECT_EQ(item.GetPropertySheet().GetAt(0)->Value.ResultDouble(), 4.5);
  EXPECT_EQ(item.GetPropertySheet().GetAt(0)->Label, L"Kosten");
  EXPECT_EQ(item.GetUserSheet().GetAt(0)->Value.ResultStringU8(), "user");
  EXPECT_EQ(item.GetTextSheet().GetAt(0)->GetDGWidth().ResultFloat(), 30);
  EXPECT_EQ(item.GetWidth(), 100);
  EXPECT_TRUE(item.IsFlipX());
  EXPECT_EQ(item.GetLockFlag(), 0x55u);
  EXPECT_EQ(item.GetMiscSheet().SubLevel, (std::vector<int>{7, 8}));
  // Every position stands behind everything that was recorded.
  EXPECT_EQ(i, static_cast<int>(data.integers.size()));
  EXPECT_EQ(n, static_cast<int>(data.numbers.size()));
  EXPECT_EQ(s, static_cast<int>(data.strings.size()));
}

TEST_F(UndoTest, FullSnapshotRestoresOntoAnItemThatGainedRows) {
  UndoItemData data = Snapshot(item, DGItem::kUndoFull);
  item.GetActionSheet().AutoAddAction()->Menu = std::string("new");
  item.GetTextSheet().AppendText(std::make_unique<DGText>(&item));
  item.GetTextSheet().GetAt(0)->GetDGWidth() = 1.0f;
  item.SetUndoVals(&data, false);
  // The record knows two actions, so the third one, at index 2, keeps its text.
  EXPECT_EQ(item.GetActionSheet().GetAt(2)->Menu.ResultStringU8(), "new");
  // Texts are checked after the extra action on purpose: they come out right only if the added row
  // used up no entries of the record.
  EXPECT_EQ(item.GetTextSheet().GetAt(0)->GetDGWidth().ResultFloat(), 30);
}

TEST_F(UndoTest, LayoutSnapshotOfAGroupedShapeRecordsOnlyThePinFormulas) {
  TestItem group(eObjGroup);
  group.AppendChild(&item, false);
  item.AddRef();  // the fixture owns the item
  item.GetDGParentPin().X.SetFormulaForce("Parent.Width*0.5");
  const UndoItemData data = Snapshot(item, DGItem::kUndoLayout);
  // Two pin formulas, then the text's strings (none for this kind).
  ASSERT_EQ(data.strings.size(), 2u);
  EXPECT_EQ(data.strings[0], "Parent.Width*0.5");
  item.GetDGParentPin().X.SetFormulaForce("1");
  // The angle is recorded as a number, not as a formula, so it comes back as 0 while the strings
  // hold the two pin formulas alone.
  item.GetDGAngle() = 45.0f;
  int i = 0, n = 0, s = 0;
  item.SetUndoVals(const_cast<UndoItemData*>(&data), i, n, s, false);
  EXPECT_EQ(item.GetDGParentPin().X.GetFormulaU8(), "Parent.Width*0.5");
  EXPECT_EQ(item.GetDGAngle().ResultFloat(), 0);
  EXPECT_EQ(s, 2);
  // The group is a local and dies before the fixture, so the member is taken out first.
  group.RemoveChild(&item, false);
}

TEST_F(UndoTest, SmallKinds) {
  UndoItemData hierarchy = Snapshot(item, DGItem::kUndoHierarchy);
  // The 2 is the length of SubLevel, and its entries 7 and 8 follow.
  EXPECT_EQ(hierarchy.integers, (std::vector<int>{0, 2, 7, 8}));
  item.GetMiscSheet().SubLevel = {1};
  int i = 0, n = 0, s = 0;
  item.SetUndoVals(&hierarchy, i, n, s, false);
  EXPECT_EQ(item.GetMiscSheet().SubLevel, (std::vector<int>{7, 8}));
  // Restoring the hierarchy leaves the caller's positions where they were, unlike the full kind.
  EXPECT_EQ(i + n + s, 0);

  UndoItemData lock = Snapshot(item, DGItem::kUndoLock);
  item.SetLockFlag(1);
  item.SetUndoVals(&lock, false);
  EXPECT_EQ(item.GetLockFlag(), 0x55u);

  item.SetOutline({1, 2, 3, 4});
  UndoItemData outline = Snapshot(item, DGItem::kUndoOutline);
  EXPECT_EQ(outline.numbers.size(), 8u);  // the item's outline, then the text's
  item.SetOutline({});
  item.GetDGWidth() = 5.0f;
  item.SetUndoVals(&outline, false);
  EXPECT_EQ(item.GetOutline().Width, 3);
  // The width is not part of an outline record, so the later change to 5 stays.
  EXPECT_EQ(item.GetWidth(), 5);
}

// Rows of every section, as many as the model has, with default values.
void AddRowsLike(DGItem& twin, DGItem& model) {
  // Takes the count by value before the first row is added, so the loop has a fixed end.
  const auto repeat = [](int count, const auto& add) {
    for (int i = 0; i < count; ++i) add();
  };
  repeat(model.GetActionSheet().GetCount(), [&] { twin.GetActionSheet().AutoAddAction(); });
  repeat(model.GetControlSheet().GetCount(), [&] { twin.GetControlSheet().AutoAddControl(); });
  repeat(model.GetCPointsSheet().GetCount(),
         [&] { twin.GetCPointsSheet().AppendCPoint(std::make_unique<DGCPoint>()); });
  repeat(model.GetVariableSheet().GetCount(),
         [&] { twin.GetVariableSheet().AppendVariable(std::make_unique<DGVariable>()); });
  repeat(model.GetPropertySheet().GetCount(), [&] { twin.GetPropertySheet().AutoAddProperty(); });
  repeat(model.GetUserSheet().GetCount(), [&] { twin.GetUserSheet().AutoAddVariant(); });
  // Each new text is built for the twin, not for the model whose rows are being counted.
  repeat(model.GetTextSheet().GetCount(), [&] { twin.GetTextSheet().AppendText(std::make_unique<DGText>(&twin)); });
}

// A record read into an item with the same rows and written again comes out
// the same: every field is read back where it was written.
TEST_F(UndoTest, EachKindReadsBackWhatItWrote) {
  // These fields get values unlike the defaults because the comparison below can only notice a
  // skipped or swapped field when the values differ.
  item.GetCPointsSheet().AppendCPoint(std::make_unique<DGCPoint>())->Type = 3;
  item.GetVariableSheet().AppendVariable(std::make_unique<DGVariable>());
  item.GetVariableSheet().GetAt(0)->B = 6.0f;
  item.GetControlSheet().GetAt(0)->CanGlue = true;
  item.GetPropertySheet().GetAt(0)->TextID = 2;
  item.GetMiscSheet().TogglerID = 11;
  item.GetMiscSheet().HideText = true;
  item.GetDGAngle() = 0.5f;
  item.GetDGParentPin().X.SetFormulaForce("Width*0.25");
  item.SetOutline({1, 2, 3, 4});
  for (int kind :
       {DGItem::kUndoFull, DGItem::kUndoLayout, DGItem::kUndoOutline, DGItem::kUndoHierarchy, DGItem::kUndoLock}) {
    const UndoItemData written = Snapshot(item, kind);
    // The twin starts with default values, so what its snapshot shows beyond them must have come
    // out of the record.
    TestItem twin;
    AddRowsLike(twin, item);
    // SetUndoVals takes a record that is not const, so it works on a copy and the written lists
    // stay untouched for the comparison.
    UndoItemData record = written;
    record.kind = kind;
    twin.SetUndoVals(&record, false);
    const UndoItemData again = Snapshot(twin, kind);
    EXPECT_EQ(again.integers, written.integers) << "kind " << kind;
    EXPECT_EQ(again.numbers, written.numbers) << "kind " << kind;
    EXPECT_EQ(again.strings, written.strings) << "kind " << kind;
  }
}

TEST_F(UndoTest, DamagedRecordsNeverReadPastTheirEnd) {
  UndoItemData data;
  data.kind = DGItem::kUndoFull;
  // Absurd and negative integers stand where counts may be read, and the number and string lists
  // are empty. Each read has to be checked against the end of its list.
  data.integers = {1000000, -3, 2000000000, 5, 5, 5, 5, 5, 0, 0, 1000000000};
  item.SetUndoVals(&data, false);
  data.kind = DGItem::kUndoHierarchy;
  // Announces 2000000000 sub-levels with no entry behind the count. The list must end up empty and
  // not be sized by that number.
  data.integers = {1, 2000000000};
  item.SetUndoVals(&data, false);
  EXPECT_TRUE(item.GetMiscSheet().SubLevel.empty());
  // A null record is accepted in both directions and does nothing.
  item.SetUndoVals(nullptr, false);
  item.GetUndoVals(nullptr);
}

}  // namespace
