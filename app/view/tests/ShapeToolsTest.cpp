// The shape tools on a document shown in a frame: the selection saved as a
// symbol file through the save dialog, several shapes grouped first as one
// undo step; a symbol that cannot be written is told and leaves no file;
// a text block added and connection points spawned as one undo step each;
// the commands that would embed objects of other programs stay disabled.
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
#include "model/testing/SavedXml.h"
#include "model/text/DGText.h"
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

TEST_F(ShapeToolsTest, ATextBlockOrConnectionPointsAreOneStepBetweenTheSavedPages) {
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
    DGItem& before = *page->GetObjectByID(id)->ObjToItem();
    const int count = c.count(before);
    const std::string saved = SavedXml(*page);
    Select({&before});
    Run(c.command);
    const std::string after = SavedXml(*page);
    EXPECT_GT(c.count(*page->GetObjectByID(id)->ObjToItem()), count);
    ASSERT_EQ(document.GetActionManager().GetUndoDepth(), 1);
    Deselect();
    document.GetActionManager().Undo(1);
    EXPECT_EQ(SavedXml(*page), saved);
    document.GetActionManager().Redo(1);
    EXPECT_EQ(SavedXml(*page), after);
    document.GetActionManager().Undo(1);
    document.GetActionManager().EmptyRedoStack();
  }
}

// Every point of both shapes goes in one step; undo brings them back.
TEST_F(ShapeToolsTest, DeletingAllConnectionPointsIsOneStepBetweenTheSavedPages) {
  first->AutoSpawnCPoints(false);
  ASSERT_GT(first->GetCPointsSheet().GetCount(), 0);
  ASSERT_GT(second->GetCPointsSheet().GetCount(), 0);
  const unsigned long ids[] = {first->GetID(), second->GetID()};
  EXPECT_FALSE(State(CommandIds::kDeleteConnectionPoints).GetEnabled());
  Select({first, second});
  EXPECT_TRUE(State(CommandIds::kDeleteConnectionPoints).GetEnabled());
  const std::string before = SavedXml(*page);
  Run(CommandIds::kDeleteConnectionPoints);
  const std::string after = SavedXml(*page);
  for (const unsigned long id : ids)
    EXPECT_EQ(page->GetObjectByID(id)->ObjToItem()->GetCPointsSheet().GetCount(), 0) << id;
  ASSERT_EQ(document.GetActionManager().GetUndoDepth(), 1);
  Deselect();
  document.GetActionManager().Undo(1);
  EXPECT_EQ(SavedXml(*page), before);
  document.GetActionManager().Redo(1);
  EXPECT_EQ(SavedXml(*page), after);
}

// The bound text follows the handle, which sits below the shape.
TEST_F(ShapeToolsTest, ABoundTextSitsOnItsHandleBelowTheShape) {
  Select({first});
  Run(CommandIds::kBindTextToControl);
  ASSERT_EQ(first->GetControlSheet().GetCount(), 1);
  const Gdiplus::PointF handle = first->GetControlSheet().GetAt(0)->Position.ResultPointF();
  EXPECT_FLOAT_EQ(handle.Y, first->GetHeight() + 12);
  DGText& text = *first->GetTextSheet().GetAt(first->GetTextSheet().GetCount() - 1);
  EXPECT_EQ(text.GetDGParentPin().ResultPointF().Y, handle.Y);
  Select({first, second});
  Run(CommandIds::kBindTextToControl);
  EXPECT_EQ(document.GetActionManager().GetUndoDepth(), 1) << "not for a selection of several";
}

TEST_F(ShapeToolsTest, EmbeddingObjectsOfOtherProgramsStaysDisabled) {
  Select({first});
  for (int id = CommandIds::kInsertObjectByClassFirst; id <= CommandIds::kInsertObjectByClassLast; ++id)
    EXPECT_FALSE(State(id).GetEnabled()) << id;
}

}  // namespace
