// Typed text applied through the grid: each accepted edit leaves its value
// and one undo step that restores the page; each refusal answers its code,
// files nothing and leaves the page as it was.
#include <gtest/gtest.h>

#include "model/formula/cells/FormulaResult.h"
#include "model/formula/sheet/DGCPointSheet.h"
#include "model/formula/sheet/DGControlSheet.h"
#include "model/formula/sheet/DGHyperLinkSheet.h"
#include "model/formula/sheet/DGPropertySheet.h"
#include "model/geometry/DGGroup.h"
#include "model/shapesheet/tests/ShapeSheetTestSupport.h"

namespace {

using B = SheetBlock;

// Gives the shape controls, a connection point, a property and a hyperlink, so that the optional
// blocks exist with rows to type into.
class ShapeSheetEditTest : public sheet_test::GridPage {
 protected:
  ShapeSheetEditTest() {
    // Two controls, C1 and C2, are needed so that a rename can collide with another row.
    Shape().GetControlSheet().AutoAddControl();
    Shape().GetControlSheet().AutoAddControl();
    Shape().GetControlSheet().SetMaster(&Shape());
    Shape().AddCPoint(Gdiplus::PointF(0, 0), true, false);
    Shape().GetPropertySheet().AutoAddProperty()->SetMaster(&Shape());
    Shape().GetHyperLinkSheet().AutoAddHyperLink();
    Build();
  }
  // The display string of a cell after the grid was built again.
  std::wstring Shown(B::Block_Type type, int row, int column) {
    Build();
    return BlockOf(type)->GetAt(row)->GetAt(column)->GetDisplayString(false);
  }
};

struct Edit {
  const char* name;
  B::Block_Type block;
  int row;
  int column;
  const wchar_t* text;
  const wchar_t* shown;  // the cell's value afterwards
};

// The edits build on each other in table order. Width becomes 55, so Width*2 then shows 110;
// Controls.C1.X+7 must come before the control is renamed to Knob. Flags and numbers show their
// converted form: 2 typed into a lock reads TRUE, and 12abc keeps the leading 12.
TEST_F(ShapeSheetEditTest, AcceptedEditsLeaveTheirValueAndOneUndoStep) {
  const Edit edits[] = {
      {"a value", B::kTransform, 1, 1, L"55", L"55"},
      {"a formula", B::kTransform, 2, 1, L"Width*2", L"110"},
      {"a reference to a control", B::kTransform, 1, 3, L"Controls.C1.X+7", L"7"},
      {"a flag", B::kTransform, 1, 5, L"TRUE", L"TRUE"},
      {"a universal name", B::kTransform, 4, 1, L"Crate", L"Crate"},
      {"a lock set by a number", B::kProtection, 1, 1, L"2", L"TRUE"},
      {"a misc flag", B::kMisc, 3, 3, L"true", L"TRUE"},
      {"a control's flag word", B::kControls, 1, 10, L"3", L"3"},
      {"a point's type from a text", B::kConnectionPoints, 1, 3, L"12abc", L"12"},
      {"a field's type", B::kCustomProperties, 1, 2, L"14", L"14"},
      {"a control renamed", B::kControls, 1, 0, L"Knob", L"Controls.Knob"},
      {"a text block renamed", B::kTextBlock, 1, 0, L"Caption", L"Text.Caption"},
      {"a text block's mode", B::kTextBlock, 4, 5, L"2", L"2"},
      {"a misc shape type", B::kMisc, 2, 5, L"7", L"7"},
      {"a hyperlink's address", B::kHyperlinks, 1, 2, L"https://example.org/a b", L"https://example.org/a b"},
      {"a hyperlink's flag", B::kHyperlinks, 1, 6, L"1", L"TRUE"},
      {"a hyperlink renamed", B::kHyperlinks, 1, 0, L"Home", L"Hyperlink.Home"},
  };
  for (const Edit& edit : edits) {
    int code = -1;
    EXPECT_TRUE(RoundTrip(edit.name, [&] { code = Type(edit.block, edit.row, edit.column, edit.text); }));
    EXPECT_EQ(code, ShapeSheetManager::kApplied) << edit.name;
    // Puts the edit back after the round trip, as later entries depend on it: 110 needs the 55 in
    // place.
    Manager().Redo(1);
    Build();
    const SheetItem& cell = *BlockOf(edit.block)->GetAt(edit.row)->GetAt(edit.column);
    // A row name is compared with its prefix, such as Controls.Knob. Other cells are read by
    // Shown, which builds the grid again, so the cell reference is not used after that call.
    EXPECT_EQ(cell.GetType() == SheetItemType::kRowName ? cell.GetDisplayString(false)
                                                        : Shown(edit.block, edit.row, edit.column),
              edit.shown)
        << edit.name;
  }
}

// The formula is typed against C1, then the control becomes Knob. The value stays 7 and the
// formula now reads Controls.Knob.X+7, so the reference follows the row.
TEST_F(ShapeSheetEditTest, ARenameRewritesTheFormulasThatNameTheRow) {
  ASSERT_EQ(Type(B::kTransform, 1, 3, L"Controls.C1.X+7"), ShapeSheetManager::kApplied);
  ASSERT_EQ(Type(B::kControls, 1, 0, L"Knob"), ShapeSheetManager::kApplied);
  EXPECT_EQ(Shown(B::kTransform, 1, 3), L"7");
  Build();
  EXPECT_EQ(BlockOf(B::kTransform)->GetAt(1)->GetAt(3)->GetDisplayString(true), L"Controls.Knob.X+7");
}

struct Refusal {
  const char* name;
  B::Block_Type block;
  int row;
  int column;
  std::wstring text;
  // A code of -1 stands for any answer but kApplied.
  int code;
};

// No Formula is the exception among these entries: it answers kApplied, yet must still file no
// step and change nothing. The field type is tested right at its limit: 15 is refused here, while
// 14 is among the accepted edits.
TEST_F(ShapeSheetEditTest, RefusedTextsAnswerTheirCodeAndChangeNothing) {
  // With Height as Width*2, typing Height+1 into Width would close a loop from Width through
  // Height back to Width.
  ASSERT_EQ(Type(B::kTransform, 2, 1, L"Width*2"), ShapeSheetManager::kApplied) << "the height follows the width";
  const Refusal refusals[] = {
      {"an empty formula", B::kTransform, 1, 1, L"", ShapeSheetManager::kRefused},
      {"No Formula typed", B::kTransform, 1, 1, L"No Formula", ShapeSheetManager::kApplied},
      {"a formula that does not parse", B::kTransform, 1, 1, L"1+*", FR_NoValue},
      {"a name with a blank", B::kControls, 1, 0, L"a b", ShapeSheetManager::kRefused},
      {"a name with a period", B::kControls, 1, 0, L"a.b", ShapeSheetManager::kRefused},
      {"another row's name", B::kControls, 1, 0, L"C2", ShapeSheetManager::kNameTaken},
      {"a field type out of range", B::kCustomProperties, 1, 2, L"15", ShapeSheetManager::kRefused},
      {"a negative field type", B::kCustomProperties, 1, 2, L"-1", ShapeSheetManager::kRefused},
      {"a text value without meaning", B::kCustomProperties, 1, 1, L"x", ShapeSheetManager::kRefused},
      {"a label", B::kTransform, 4, 0, L"x", ShapeSheetManager::kRefused},
      {"100,000 characters", B::kTransform, 1, 1, std::wstring(100000, L'9') + L"+", -1},
      {"deep nesting", B::kTransform, 1, 1, std::wstring(5000, L'(') + L"1" + std::wstring(5000, L')'), -1},
      {"a loop through another cell", B::kTransform, 1, 1, L"Height+1", ShapeSheetManager::kUnusable},
      {"the cell's own name", B::kTransform, 1, 1, L"Width*2", ShapeSheetManager::kUnusable},
      {"the cell's own name in an untaken branch", B::kTransform, 1, 1, L"IF(TRUE) 5; ELSE Width;",
       ShapeSheetManager::kUnusable},
      {"a number too large for a flag word", B::kControls, 1, 10, L"99999999999", ShapeSheetManager::kRefused},
      {"a number too small for a type", B::kConnectionPoints, 1, 3, L" -99999999999", ShapeSheetManager::kRefused},
      {"a 100,000 character lock text", B::kProtection, 1, 1, std::wstring(100000, L'7'), ShapeSheetManager::kRefused},
      {"a 100,000 character name", B::kControls, 1, 0, std::wstring(99999, L'n') + L" ", ShapeSheetManager::kRefused},
      {"an infinite number", B::kTransform, 1, 1, L"1e39*1e39", ShapeSheetManager::kUnusable},
      {"an infinite number below 0", B::kTransform, 1, 1, L"-1e39*1e39", ShapeSheetManager::kUnusable},
  };
  for (const Refusal& refusal : refusals) {
    const std::string before = Snapshot();
    const int depth = Manager().GetUndoDepth();
    const int code = Type(refusal.block, refusal.row, refusal.column, refusal.text);
    if (refusal.code >= 0)
      EXPECT_EQ(code, refusal.code) << refusal.name;
    else
      EXPECT_NE(code, ShapeSheetManager::kApplied) << refusal.name;
    // The depth is checked apart from the page, since a step filed for no change would leave the
    // snapshot equal.
    EXPECT_EQ(Manager().GetUndoDepth(), depth) << refusal.name << ": a step was filed";
    // EXPECT_TRUE on the comparison keeps both snapshots out of the failure message, where
    // EXPECT_EQ would print them.
    EXPECT_TRUE(Snapshot() == before) << refusal.name << ": the page changed";
  }
}

// The check for a taken name has to leave out the row being renamed: C2 typed into row 2 is
// accepted, though in row 1 it answers kNameTaken.
TEST_F(ShapeSheetEditTest, RenamingARowToItsOwnNameTakes) {
  EXPECT_EQ(Type(B::kControls, 2, 0, L"C2"), ShapeSheetManager::kApplied);
}

TEST_F(ShapeSheetEditTest, GroupSettingsHoldToTheirRange) {
  DGItem* group = page->CreateObject("Group", true)->ObjToItem();
  page->GetActiveLayer()->AppendChild(group, true);
  // Drops the blocks the fixture built for the shape before the group gets its own.
  grid.ClearSheetBlock();
  grid.InitSheet(group);
  ASSERT_TRUE(Pick(B::kGroupProperties, 1, 1));
  const int depth = Manager().GetUndoDepth();
  // SelectMode starts at 1 and takes 4 but not 5; the refused 5 must leave the 1 in place.
  EXPECT_EQ(grid.CheckFormulaValid(L"5"), ShapeSheetManager::kOutOfRange);
  EXPECT_EQ(Manager().GetUndoDepth(), depth) << "a refused value files no step";
  EXPECT_EQ(group->ObjToGroup()->GetGroupSheet().SelectMode, 1);
  EXPECT_EQ(grid.CheckFormulaValid(L"4"), ShapeSheetManager::kApplied);
  EXPECT_EQ(group->ObjToGroup()->GetGroupSheet().SelectMode, 4);
  // The picked cell shows the new value without the test building the grid again.
  EXPECT_EQ(grid.GetActiveSheetItem()->cell->GetText(), L"4");
  ASSERT_TRUE(Pick(B::kGroupProperties, 1, 3));
  EXPECT_EQ(grid.CheckFormulaValid(L"yes"), ShapeSheetManager::kApplied);
  EXPECT_EQ(grid.GetActiveSheetItem()->cell->GetText(), L"FALSE") << "yes is neither true nor a number above 0";
}

}  // namespace
