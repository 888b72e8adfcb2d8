// Sections and rows added, deleted and moved through the grid, each one
// undo step that brings the page back to what it saved before.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/formula/sheet/DGActionSheet.h"
#include "model/formula/sheet/DGControlSheet.h"
#include "model/formula/sheet/DGHyperLinkSheet.h"
#include "model/formula/sheet/DGPropertySheet.h"
#include "model/formula/sheet/DGTextSheet.h"
#include "model/formula/sheet/DGVariableSheet.h"
#include "model/formula/sheet/DGVariantSheet.h"
#include "model/geometry/DGPathSeg.h"
#include "model/geometry/DGPathSegList.h"
#include "model/geometry/DGShape.h"
#include "model/shapesheet/tests/ShapeSheetTestSupport.h"
#include "model/text/DGText.h"

namespace {

using B = SheetBlock;
using sheet_test::BlockList;

// Adds nothing to GridPage, whose constructor has made the box and built the grid before a test
// body runs. The bodies call Build() again after an undo or redo, because the item may then be a
// new object and the grid would still describe the old one.
class ShapeSheetRowOpsTest : public sheet_test::GridPage {};

// Each section kind is added, redone, deleted and redone again, so a case leaves no section behind
// for the next one.
TEST_F(ShapeSheetRowOpsTest, SectionsAddedAndDeletedAreUndone) {
  // An empty mask names no section, so there is nothing to add and the answer is false.
  EXPECT_FALSE(grid.AddBlocks(0));
  const struct {
    const char* name;
    unsigned mask;
    B::Block_Type block;
  } cases[] = {
      {"actions", B::kActions, B::kActions},
      {"controls", B::kControls, B::kControls},
      {"shape data", B::kCustomProperties, B::kCustomProperties},
      {"user cells", B::kVariants, B::kVariants},
      {"numbers", B::kNumbers, B::kNumbers},
      {"geometry", B::kGeometry, B::kGeometry},
      {"text block", B::kTextBlock, B::kTextBlock},
      {"hyperlinks", B::kHyperlinks, B::kHyperlinks},
  };
  for (const auto& c : cases) {
    // A rectangle has a geometry section and a text block of its own.
    const int index = c.block == B::kGeometry || c.block == B::kTextBlock ? 1 : 0;
    EXPECT_TRUE(RoundTrip(c.name, [&] {
      Build();
      EXPECT_TRUE(grid.AddBlocks(c.mask)) << c.name;
    }));
    // RoundTrip ends with its step undone, so the redo is needed to have the new section on the
    // page before it is looked up and deleted.
    Manager().Redo(1);
    Build();
    ASSERT_TRUE(BlockOf(c.block, index)) << c.name;
    EXPECT_TRUE(RoundTrip(c.name, [&] {
      Build();
      // DeleteBlock takes no argument and works on the block of the current cell; row 1, column 1
      // merely puts that cell inside the wanted section.
      ASSERT_TRUE(Pick(c.block, 1, 1, index)) << c.name;
      EXPECT_TRUE(grid.DeleteBlock()) << c.name;
    }));
    Manager().Redo(1);
    Build();
    // For geometry and text blocks index 1 is the added section, so its absence says nothing
    // against the rectangle's own section at index 0.
    EXPECT_EQ(BlockOf(c.block, index), nullptr) << c.name;
  }
}

// One kind at a time, each its own undo step; a rectangle has a geometry
// section and a text block of its own, so those come second.
TEST_F(ShapeSheetRowOpsTest, OneSectionAddedIsUndone) {
  const struct {
    const char* name;
    B::Block_Type block;
    int index;
  } cases[] = {
      {"actions", B::kActions, 0},      {"controls", B::kControls, 0},     {"shape data", B::kCustomProperties, 0},
      {"user cells", B::kVariants, 0},  {"numbers", B::kNumbers, 0},       {"geometry", B::kGeometry, 1},
      {"text block", B::kTextBlock, 1}, {"hyperlinks", B::kHyperlinks, 0},
  };
  // Nothing is deleted here: each redone section stays, so later kinds are added to a shape that
  // already carries the earlier ones.
  for (const auto& c : cases) {
    EXPECT_TRUE(RoundTrip(c.name, [&] {
      Build();
      EXPECT_TRUE(grid.AddBlock(c.block)) << c.name;
    }));
    Manager().Redo(1);
    Build();
    EXPECT_NE(BlockOf(c.block, c.index), nullptr) << c.name;
  }
}

// The new text block takes the first free ID, whatever IDs the blocks
// before it carry.
TEST_F(ShapeSheetRowOpsTest, AnAddedTextBlockTakesAFreeID) {
  Shape().GetTextSheet().GetAt(0)->SetTextID(7);
  Build();
  ASSERT_TRUE(grid.AddBlock(B::kTextBlock));
  const DGTextSheet& texts = Shape().GetTextSheet();
  ASSERT_NE(texts.GetAt(1), nullptr);
  // With 7 on the only earlier block the new one must get 8, so the numbers below 7 are passed
  // over and neither the block's position nor the count gives the ID.
  EXPECT_EQ(texts.GetAt(1)->GetTextID(), 8);
}

TEST_F(ShapeSheetRowOpsTest, ASectionWithNothingToAddFilesNoStep) {
  // Put straight into the sheet, so that the numbers case below finds a row already there.
  Shape().GetVariableSheet().AppendVariable(std::make_unique<DGVariable>());
  const struct {
    const char* name;
    B::Block_Type block;
    bool answer;
  } cases[] = {
      {"connection points the rectangle has", B::kConnectionPoints, true},
      {"a numbers row it has", B::kNumbers, true},
      {"a block of fixed cells", B::kProtection, true},
  };
  for (const auto& c : cases) {
    Build();
    ASSERT_TRUE(Pick(B::kTransform, 1, 1)) << c.name;
    const std::string before = Snapshot();
    const int depth = Manager().GetUndoDepth();
    // The answer is true although nothing is added, so it cannot tell the two outcomes apart; the
    // undo depth and the snapshot do.
    EXPECT_EQ(grid.AddBlock(c.block), c.answer) << c.name;
    EXPECT_EQ(Manager().GetUndoDepth(), depth) << c.name;
    // Compared inside EXPECT_TRUE, so a failure prints the case's name and not two whole saved
    // documents.
    EXPECT_TRUE(Snapshot() == before) << c.name;
    EXPECT_EQ(grid.GetActiveSheetItem()->block, nullptr) << c.name << ": the current cell stays";
  }
}

TEST_F(ShapeSheetRowOpsTest, GeometryIsAddedToShapesOnly) {
  DGItem* table = page->CreateObject("Table", true)->ObjToItem();
  page->GetActiveLayer()->AppendChild(table, true);
  // Build() always takes the box, so the grid is emptied and filled for the table by hand.
  grid.ClearSheetBlock();
  grid.InitSheet(table);
  const int depth = Manager().GetUndoDepth();
  // A refused section must leave neither an undo step nor a block in the grid.
  EXPECT_FALSE(grid.AddBlock(B::kGeometry));
  EXPECT_EQ(Manager().GetUndoDepth(), depth);
  EXPECT_FALSE(grid.IsExistBlock(B::kGeometry));
}

TEST_F(ShapeSheetRowOpsTest, RowsInsertedDeletedAndMovedAreUndone) {
  // The two menus differ, so swapping the rows changes what is saved and a move cannot pass as no
  // change.
  Shape().GetActionSheet().AutoAddAction()->Menu.SetResultString(L"First");
  Shape().GetActionSheet().AutoAddAction()->Menu.SetResultString(L"Second");
  Shape().GetActionSheet().SetMaster(&Shape());
  Build();
  // Every round trip here ends undone and none is redone, so all three start from the same two
  // actions. Row 0 holds the block's title, which makes row 1 the first action and row 2 the
  // second.
  EXPECT_TRUE(RoundTrip("an action inserted", [&] {
    Build();
    ASSERT_TRUE(Pick(B::kActions, 1, 1));
    EXPECT_TRUE(grid.InsertRow(false));
  }));
  EXPECT_TRUE(RoundTrip("an action deleted", [&] {
    Build();
    ASSERT_TRUE(Pick(B::kActions, 2, 1));
    EXPECT_TRUE(grid.DeleteRow());
  }));
  EXPECT_TRUE(RoundTrip("an action moved down", [&] {
    Build();
    ASSERT_TRUE(Pick(B::kActions, 1, 1));
    EXPECT_TRUE(grid.RowMoveDown());
  }));
  EXPECT_EQ(grid.GetActiveSheetItem()->block, nullptr) << "a rebuilt grid has no current cell";
  Build();
  ASSERT_TRUE(Pick(B::kActions, 1, 1));
  const int depth = Manager().GetUndoDepth();
  EXPECT_FALSE(grid.RowMoveUp()) << "the first row cannot move up";
  // A refused move must not file an empty step, which would cost the user an undo that changes
  // nothing.
  EXPECT_EQ(Manager().GetUndoDepth(), depth);
  EXPECT_EQ(grid.GetActiveSheetItem()->block, nullptr);
}

TEST_F(ShapeSheetRowOpsTest, HyperlinkRowsAreInsertedAndDeletedAsOneUndoStepEach) {
  // Only this first link has an address, which later tells it apart from the inserted one.
  Shape().GetHyperLinkSheet().AutoAddHyperLink()->Address = L"https://example.org/";
  Build();
  EXPECT_TRUE(RoundTrip("a hyperlink inserted", [&] {
    Build();
    ASSERT_TRUE(Pick(B::kHyperlinks, 1, 1));
    EXPECT_TRUE(grid.InsertRow(false));
  }));
  // The insertion is kept this time, so the deletion starts from two links and the count runs 1,
  // 2, 1.
  Manager().Redo(1);
  EXPECT_EQ(Shape().GetHyperLinkSheet().GetCount(), 2);
  EXPECT_TRUE(RoundTrip("a hyperlink deleted", [&] {
    Build();
    ASSERT_TRUE(Pick(B::kHyperlinks, 1, 1));
    EXPECT_TRUE(grid.DeleteRow());
  }));
  Manager().Redo(1);
  ASSERT_EQ(Shape().GetHyperLinkSheet().GetCount(), 1);
  // The row left has no address, so it is the inserted one; InsertRow(false) had therefore placed
  // it after the picked row.
  EXPECT_TRUE(Shape().GetHyperLinkSheet().GetAt(0)->Address.empty()) << "the first row went";
}

TEST_F(ShapeSheetRowOpsTest, GeometryRowsInsertBesideTheirSegment) {
  DGPathSegList& section = *Shape().ObjToShape()->GetPathSegListAt(0);
  const int count = section.GetCount();
  EXPECT_TRUE(RoundTrip("a line after the move", [&] {
    Build();
    // Segment rows start at row 3, so row r shows segment r - 3; row 3 is the opening move and row
    // 4 the first line.
    ASSERT_TRUE(Pick(B::kGeometry, 3, 1));
    EXPECT_TRUE(grid.InsertRow(false));
  }));
  // Fetched again after each undo or redo, since the shape may be a new object and the earlier
  // reference would then point into the old one.
  DGPathSegList& after = *Shape().ObjToShape()->GetPathSegListAt(0);
  ASSERT_EQ(after.GetCount(), count);
  Manager().Redo(1);
  DGPathSegList& redone = *Shape().ObjToShape()->GetPathSegListAt(0);
  ASSERT_EQ(redone.GetCount(), count + 1);
  // The move still at index 0 shows that the new line went behind the picked segment and not
  // before it.
  EXPECT_EQ(redone.GetAt(0)->GetType(), ePathSegMoveTo);
  EXPECT_EQ(redone.GetAt(1)->GetType(), ePathSegLineTo);
  // Starts from the list with the inserted line still in it, as the redo above was not taken back.
  EXPECT_TRUE(RoundTrip("the first move deleted", [&] {
    Build();
    ASSERT_TRUE(Pick(B::kGeometry, 3, 1));
    EXPECT_TRUE(grid.DeleteRow());
  }));
}

TEST_F(ShapeSheetRowOpsTest, GeometryRowsTakeAnotherKindEndingWhereTheyDid) {
  const int depth = Manager().GetUndoDepth();
  ASSERT_TRUE(Pick(B::kGeometry, 3, 1));
  EXPECT_FALSE(grid.ModifyRow(ePathSegLineTo)) << "a figure's first move stays";
  ASSERT_TRUE(Pick(B::kGeometry, 4, 1));
  EXPECT_FALSE(grid.ModifyRow(ePathSegLineTo)) << "a line is a line already";
  // Picked anew although the cell is the same, so the check does not depend on what the refused
  // call left as the current cell.
  ASSERT_TRUE(Pick(B::kGeometry, 4, 1));
  EXPECT_FALSE(grid.ModifyRow(ePathSegInfiniteLine)) << "a kind the grid does not make";
  EXPECT_EQ(Manager().GetUndoDepth(), depth);
  // Copied as a value before the loop, because the segment it is read from is replaced by each
  // change of kind.
  const Gdiplus::PointF end = Shape().ObjToShape()->GetPathSegListAt(0)->GetAt(1)->GetDGEndPt().ResultPointF();
  for (const DGPathSegType kind :
       {ePathSegEllipse, ePathSegCurveTo, ePathSegArcTo, ePathSegArcTo2, ePathSegEllipticalArcTo, ePathSegMoveTo}) {
    EXPECT_TRUE(RoundTrip("a line made another kind", [&] {
      Build();
      ASSERT_TRUE(Pick(B::kGeometry, 4, 1));
      EXPECT_TRUE(grid.ModifyRow(kind));
    })) << kind;
    Manager().Redo(1);
    const DGPathSeg& made = *Shape().ObjToShape()->GetPathSegListAt(0)->GetAt(1);
    EXPECT_EQ(made.GetType(), kind);
    // The end point is compared for every kind in the list except this one.
    if (kind != ePathSegArcTo2) {
      EXPECT_EQ(made.GetDGEndPt().ResultPointF(), end) << kind;
    }
    // Puts the line back, so each kind is made from the same line and not from the kind before it.
    Manager().Undo(1);
  }
}

TEST_F(ShapeSheetRowOpsTest, StandardContentIsOneUndoStep) {
  // No cell is picked, so the grid built by the fixture serves as it is.
  EXPECT_TRUE(RoundTrip("standard shape data", [&] { grid.StandardFormula(); }));
  Manager().Redo(1);
  const DGPropertySheet& fields = Shape().GetPropertySheet();
  ASSERT_EQ(fields.GetCount(), 4);
  EXPECT_EQ(fields.GetAt(2)->Label, L"Manufacturer");
  EXPECT_EQ(fields.GetAt(2)->Name, "Manufacturer");
  EXPECT_EQ(fields.GetAt(2)->Format.ResultString(), L"@");

  // A forced number gives the cell something for StandardBlock to replace; afterwards it must hold
  // the formula and follow the shape's width.
  Shape().GetTextSheet().GetAt(0)->GetDGWidth().SetResultFloatForce(5);
  Build();
  EXPECT_TRUE(RoundTrip("a standard text block", [&] {
    Build();
    ASSERT_TRUE(Pick(B::kTextBlock, 2, 1));
    grid.StandardBlock();
  }));
  Manager().Redo(1);
  EXPECT_STREQ(Shape().GetTextSheet().GetAt(0)->GetDGWidth().GetFormula(), "Width");
  EXPECT_FLOAT_EQ(Shape().GetTextSheet().GetAt(0)->GetDGWidth().ResultFloat(), Shape().GetWidth());
}

TEST_F(ShapeSheetRowOpsTest, InfiniteLinesAreToldApart) {
  Shape().ObjToShape()->GetPathSegListAt(0)->InfiniteLine({0, 0}, {10, 10}, true);
  Build();
  // Row 3 + 5 is segment 5, the infinite line appended after the box's own segments 0 to 4; row 4
  // below is segment 1, a plain line.
  ASSERT_TRUE(Pick(B::kGeometry, 3 + 5, 1));
  EXPECT_TRUE(grid.IsInfiniteLine());
  ASSERT_TRUE(Pick(B::kGeometry, 4, 1));
  EXPECT_FALSE(grid.IsInfiniteLine());
}

TEST_F(ShapeSheetRowOpsTest, LineOrBoxSwitchesTheBehaviourAsOneUndoStep) {
  EXPECT_TRUE(RoundTrip("a box made a line", [&] { EXPECT_TRUE(grid.LineOrBox()); }));
  Manager().Redo(1);
  EXPECT_TRUE(Shape().IsConnector());
  // Taken after the redo, so the rise by one counts only the switch back to a box.
  const int depth = Manager().GetUndoDepth();
  Build();
  EXPECT_TRUE(grid.LineOrBox());
  EXPECT_FALSE(Shape().IsConnector());
  EXPECT_EQ(Manager().GetUndoDepth(), depth + 1);
}

// The field's entries become actions that check and set the user cell
// "Type"; the cell is made once.
TEST_F(ShapeSheetRowOpsTest, AListFieldGivesOneActionPerEntry) {
  auto field = std::make_unique<DGProperty>();
  field->Type = static_cast<int>(Data_Value_Type::FixedList);
  // The text before the first semicolon is empty and gives no action: the entries are Red, Green
  // and Blue, numbered 0, 1 and 2.
  field->Format.SetResultStringForce(L";Red;Green;Blue");
  Shape().GetPropertySheet().AppendProperty(std::move(field));
  // A property left at its defaults serves as the text field, shown in row 2 below the list field.
  auto text = std::make_unique<DGProperty>();
  Shape().GetPropertySheet().AppendProperty(std::move(text));
  Build();
  ASSERT_TRUE(Pick(B::kCustomProperties, 2, 1));
  EXPECT_FALSE(grid.ActionFromPro()) << "a text field has no entries";

  EXPECT_TRUE(RoundTrip("actions from a list field", [&] {
    Build();
    ASSERT_TRUE(Pick(B::kCustomProperties, 1, 1));
    EXPECT_TRUE(grid.ActionFromPro());
  }));
  Manager().Redo(1);
  const DGActionSheet& actions = Shape().GetActionSheet();
  ASSERT_EQ(actions.GetCount(), 3);
  const wchar_t* menus[] = {L"Red", L"Green", L"Blue"};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(actions.GetAt(i)->Menu.ResultString(), menus[i]);
    // The number is the entry's position: Green, at 1, is checked by IFV(Var.Type==1,TRUE,FALSE).
    EXPECT_EQ(std::string(actions.GetAt(i)->Checked.GetFormula()),
              "IFV(Var.Type==" + std::to_string(i) + ",TRUE,FALSE)");
  }
  EXPECT_STREQ(actions.GetAt(2)->Action.GetFormula(), "SETF(\"Var.Type\",2)");

  Build();
  ASSERT_TRUE(Pick(B::kCustomProperties, 1, 1));
  EXPECT_TRUE(grid.ActionFromPro());
  // A second run appends its actions instead of replacing the earlier ones, 3 + 3 = 6, and both
  // sets work on the same user cell.
  EXPECT_EQ(Shape().GetActionSheet().GetCount(), 6);
  EXPECT_EQ(Shape().GetUserSheet().GetCount(), 1) << "one user cell Type";
}

}  // namespace
