// The shape tools on a document shown in a frame: the selection saved as a
// symbol file through the save dialog, several shapes grouped first as one
// undo step; a symbol that cannot be written is told and leaves no file;
// a text block added, a text bound and connection points spawned or
// deleted, each one undo step of the selected shapes; the commands that
// would embed objects of other programs stay disabled.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "app/shell/CommandIds.h"
#include "app/view/CEditorView.h"
#include "app/view/tests/PictureFileAnswer.h"
#include "app/view/tests/ShownViewFixture.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/formula/sheet/DGCPointSheet.h"
#include "model/formula/sheet/DGControlSheet.h"
#include "model/formula/sheet/DGTextSheet.h"
#include "model/geometry/DGRect.h"
#include "model/undo/ActionManager.h"
#include "platform/testing/TestFolder.h"

namespace {

class ShapeToolsTest : public ShownViewFixture {
 protected:
  ShapeToolsTest() {
    page = document.AppendPage(L"Page-1");
    first = Box(100);
    second = Box(300);
    Show("shape tools");
    tool->SetActive();
  }

  DGRect* Box(float x) {
    auto* box = new DGRect;
    page->GetActiveLayer()->AppendChild(box, true);
    box->SetRectSize({x, 100}, {x + 100, 180});
    return box;
  }

  TestFolder folder;
  PictureFileAnswer answers;
  DGPage* page = nullptr;
  DGRect* first = nullptr;
  DGRect* second = nullptr;
};

TEST_F(ShapeToolsTest, SeveralShapesAreSavedAsOneGroupWithItsIcon) {
  EXPECT_FALSE(State(CommandIds::kSaveAsSymbol).GetEnabled()) << "nothing selected";
  Select({first, second});
  EXPECT_TRUE(State(CommandIds::kSaveAsSymbol).GetEnabled());
  answers.path = (folder.Path() / "Pair").string();
  Run(CommandIds::kSaveAsSymbol);
  EXPECT_EQ(answers.FileDialogs(), 1);
  EXPECT_TRUE(answers.messages.empty());
  ReleaseSelection();
  DGItem* group = view->GetActiveObj();
  ASSERT_NE(group, nullptr);
  EXPECT_NE(group->ObjToGroup(), nullptr);
  EXPECT_EQ(group->GetMiscSheet().GetShapeType(), 9);
  EXPECT_EQ(document.GetActionManager().GetUndoDepth(), 1) << "the grouping";
  EXPECT_TRUE(std::filesystem::exists(folder.Path() / "Pair.dge"));
  EXPECT_TRUE(std::filesystem::exists(folder.Path() / "Pair.bmp"));
}

TEST_F(ShapeToolsTest, ASymbolWhoseIconCannotBeWrittenIsToldAndLeavesNoFile) {
  std::filesystem::create_directory(folder.Path() / "Box.bmp");
  Select({first});
  answers.path = (folder.Path() / "Box.dge").string();
  Run(CommandIds::kSaveAsSymbol);
  EXPECT_EQ(answers.messages.size(), 1u);
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "Box.dge"));
}

TEST_F(ShapeToolsTest, CancellingTheDialogWritesNothing) {
  Select({first});
  Run(CommandIds::kSaveAsSymbol);
  EXPECT_EQ(answers.FileDialogs(), 1);
  EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

// Each command runs its edit on the selected shape as one undo step;
// ShapeBuildEditTest takes the steps back and forth.
TEST_F(ShapeToolsTest, EachCommandAddsToTheSelectedShapeAsOneStep) {
  while (first->GetCPointsSheet().GetCount() > 0) first->DeleteCPoint(0);
  const unsigned long id = first->GetID();
  const struct {
    int command;
    std::function<int(DGItem&)> count;
  } cases[] = {
      {CommandIds::kAddTextBlock, [](DGItem& item) { return item.GetTextSheet().GetCount(); }},
      {CommandIds::kAddConnectionPoints, [](DGItem& item) { return item.GetCPointsSheet().GetCount(); }},
      {CommandIds::kBindTextToControl,
       [](DGItem& item) { return item.GetTextSheet().GetCount() + item.GetControlSheet().GetCount(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    DGItem& shape = *page->GetObjectByID(id)->ObjToItem();
    const int count = c.count(shape);
    const int depth = document.GetActionManager().GetUndoDepth();
    Select({&shape});
    Run(c.command);
    EXPECT_GT(c.count(*page->GetObjectByID(id)->ObjToItem()), count);
    EXPECT_EQ(document.GetActionManager().GetUndoDepth(), depth + 1);
  }
}

// Every point of both shapes goes in one step; a text is bound to one
// shape only.
TEST_F(ShapeToolsTest, PointsGoFromEverySelectedShapeAndATextIsBoundToOneShapeOnly) {
  first->AutoSpawnCPoints(false);
  second->AutoSpawnCPoints(false);
  const unsigned long ids[] = {first->GetID(), second->GetID()};
  EXPECT_FALSE(State(CommandIds::kDeleteConnectionPoints).GetEnabled());
  Select({first, second});
  EXPECT_TRUE(State(CommandIds::kDeleteConnectionPoints).GetEnabled());
  Run(CommandIds::kBindTextToControl);
  EXPECT_EQ(document.GetActionManager().GetUndoDepth(), 0) << "not for a selection of several";
  Run(CommandIds::kDeleteConnectionPoints);
  for (const unsigned long id : ids)
    EXPECT_EQ(page->GetObjectByID(id)->ObjToItem()->GetCPointsSheet().GetCount(), 0) << id;
  EXPECT_EQ(document.GetActionManager().GetUndoDepth(), 1);
}

TEST_F(ShapeToolsTest, EmbeddingObjectsOfOtherProgramsStaysDisabled) {
  Select({first});
  for (int id = CommandIds::kInsertObjectByClassFirst; id <= CommandIds::kInsertObjectByClassLast; ++id)
    EXPECT_FALSE(State(id).GetEnabled()) << id;
}

}  // namespace
