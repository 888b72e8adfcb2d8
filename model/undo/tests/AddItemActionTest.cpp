// The insertion step: done by DoAction, it takes its items out at undo and
// puts them back at redo, exchanging the items the insertion changed with
// their copies from before.
#include <gtest/gtest.h>

#include <memory>

#include "model/testing/EditedPage.h"
#include "model/text/DGText.h"
#include "model/tools/DGTextBlockTool.h"
#include "model/undo/AddItemAction.h"

namespace {

using namespace edited_page;

class AddItemActionTest : public EditedPage {
 protected:
  // A new rectangle not yet on the page.
  DGRect& NewBox() {
    auto* box = static_cast<DGRect*>(page->CreateObject("Rectangle", true));
    box->SetRectSize(Gdiplus::PointF(10, 10), Gdiplus::PointF(50, 40));
    return *box;
  }
};

TEST_F(AddItemActionTest, AnInsertedShapeLeavesAtUndoAndComesBackSelected) {
  DGRect& box = NewBox();
  Manager().DoAction(new AddItemAction(page->GetActiveLayer(), &box, L"insert"));
  ASSERT_EQ(Manager().GetUndoDepth(), 1);
  const unsigned long id = box.GetID();
  ASSERT_NE(id, 0u);
  EXPECT_EQ(Item(id), &box);
  EXPECT_EQ(view.GetActiveObj(), &box);
  // The second round undoes what a redo made, not the first insertion, so a step that works only
  // once would fail here.
  for (int round = 0; round < 2; ++round) {
    Manager().Undo(1);
    EXPECT_EQ(Item(id), nullptr);
    EXPECT_EQ(view.GetActiveObj(), nullptr);
    Manager().Redo(1);
    EXPECT_EQ(Item(id), &box);
    EXPECT_EQ(view.GetActiveObj(), &box);
  }
}

// With the text block tool, undo brings back the block that was selected,
// not merely its shape; the pointer-like tool gets the shape.
TEST_F(AddItemActionTest, UndoReselectsTheTextBlockOfTheTextBlockTool) {
  DGRect& box = Box(100, 100);
  box.GetTextSheet().AppendText(std::make_unique<DGText>(&box));
  DGText* second = box.GetTextSheet().AppendText(std::make_unique<DGText>(&box));
  DGTextBlockTool textTool(&view.tools);
  view.tools.SetCurrentTool(&textTool);
  textTool.SelectText(second);
  ASSERT_EQ(view.GetActiveText(), second);
  DGRect& added = NewBox();
  Manager().DoAction(new AddItemAction(page->GetActiveLayer(), &added, L"insert"));
  for (int round = 0; round < 2; ++round) {
    Manager().Undo(1);
    EXPECT_EQ(view.GetActiveObj(), &box);
    EXPECT_EQ(view.GetActiveText(), second);
    Manager().Redo(1);
    EXPECT_EQ(view.GetActiveObj(), &added);
  }
  // textTool is a local while the view belongs to the fixture, so the view is given back its own
  // tool before textTool goes out of scope.
  textTool.SelectObject(nullptr);
  view.tools.SetCurrentTool(&view.tool);
}

TEST_F(AddItemActionTest, ChangedShapesAlternateWithTheirCopiesInPlace) {
  DGRect& left = Box(100, 100);
  DGRect& middle = Box(200, 100);
  DGRect& right = Box(300, 100);
  auto* step = new AddItemAction(page->GetActiveLayer(), &NewBox(), L"insert");
  // The changed shapes have to be named before the step runs and before their widths change, while
  // they are still 40 wide; the copies could not give that width back later.
  step->SetChangedObjs({&left, &right});
  Manager().DoAction(step);
  left.GetDGWidth().SetFloatValue(90);
  right.GetDGWidth().SetFloatValue(70);
  // Shapes and copies take turns on the page, so the pointers change while the IDs stay; the IDs
  // are what the checks look up.
  const unsigned long ids[] = {left.GetID(), middle.GetID(), right.GetID()};

  for (int round = 0; round < 2; ++round) {
    Manager().Undo(1);
    ASSERT_EQ(Items().size(), 3u);
    EXPECT_NE(Item(ids[0]), &left) << "the copy from before stands in";
    EXPECT_FLOAT_EQ(Item(ids[0])->GetWidth(), 40);
    EXPECT_FLOAT_EQ(Item(ids[2])->GetWidth(), 40);
    EXPECT_EQ(Items()[0]->GetID(), ids[0]);
    // The middle shape was not named as changed, so the original stays, and the copies must stand
    // on both sides of it at the old positions.
    EXPECT_EQ(Items()[1], &middle);
    EXPECT_EQ(Items()[2]->GetID(), ids[2]);
    Manager().Redo(1);
    ASSERT_EQ(Items().size(), 4u);
    EXPECT_EQ(Items()[0], &left);
    EXPECT_EQ(Items()[2], &right);
    EXPECT_FLOAT_EQ(left.GetWidth(), 90);
  }
}

TEST_F(AddItemActionTest, AStepWhoseParentWentAwayIsDropped) {
  DGRect& group = Box(100, 100);
  DGRect& box = NewBox();
  group.AppendChild(&box, true);
  Manager().DoAction(new AddItemAction(&group, &box, L"insert"));
  ASSERT_EQ(Manager().GetUndoDepth(), 1);
  // With the group off the page the step has no parent to take the box from: its undo fails, and
  // the manager deletes it instead of moving it to the redo list.
  page->GetActiveLayer()->RemoveChild(&group);
  Manager().Undo(1);
  EXPECT_EQ(Manager().GetUndoDepth() + Manager().GetRedoDepth(), 0);

  DGRect& loose = NewBox();
  // The test's own reference keeps the box alive after the failed step is deleted; a count of 1
  // afterwards shows that the step left none behind.
  loose.AddRef();
  Manager().DoAction(new AddItemAction(nullptr, &loose, L"nothing"));
  EXPECT_EQ(Manager().GetUndoDepth(), 0) << "a step without parent holds and does nothing";
  EXPECT_EQ(loose.GetRefCount(), 1);
  loose.Release();
}

}  // namespace
