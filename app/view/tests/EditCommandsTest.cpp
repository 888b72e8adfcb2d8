// The drawing view's edit commands on a document shown in a frame: while a
// block is edited in place they work on its text; otherwise cut, delete and
// duplicate work on the selected items, keep those locked against deletion
// and tell the user once; their states follow the undo list, the selection
// and the clipboard.
#include <gtest/gtest.h>

#include <wx/clipbrd.h>
#include <wx/frame.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/shell/CommandIds.h"
#include "app/testing/EventPump.h"
#include "app/view/CEditorView.h"
#include "app/view/tests/MessageAnswers.h"
#include "app/view/tests/ShownViewFixture.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/formula/sheet/DGProtectionSheetU.h"
#include "model/formula/sheet/DGTextSheet.h"
#include "model/geometry/DGRect.h"
#include "model/render/DGToolTypes.h"
#include "model/text/DGText.h"
#include "model/text/edit/TextRichEdit.h"
#include "model/tools/DGTool.h"
#include "model/tools/DGToolSet.h"
#include "model/undo/ActionManager.h"

namespace {

// Three boxes with the texts "Box 0" to "Box 2" stand on one shown page. Tests select them through
// the tool, run a command on the view and check which boxes are still on the page, what the undo
// list holds and which messages were shown. The boxes are kept as plain pointers, so a test whose
// undo recreates a shape has to look it up by its ID.
class EditCommandsTest : public ShownViewFixture {
 protected:
  EditCommandsTest() {
    page = document.AppendPage(L"Page-1");
    // Side by side about the page's centre, where the view shows them.
    const Gdiplus::PointF centre(page->GetWidth() / 2, page->GetHeight() / 2);
    for (int i = 0; i < 3; ++i) {
      auto* box = new DGRect;
      page->GetActiveLayer()->AppendChild(box, true);
      // The boxes start 200 and 50 left of the centre and 100 right of it. Each is 100 wide, so
      // the gaps are 50 and the row reaches equally far to both sides.
      const float x = centre.X - 200 + 150.f * static_cast<float>(i);
      box->SetRectSize({x, centre.Y - 40}, {x + 100, centre.Y + 40});
      box->GetTextSheet().GetAt(0)->CreateTextFromPlainText(L"Box " + std::to_wstring(i));
      boxes.push_back(box);
    }
    Show("edit commands");
  }

  // Whether the command's state handler enables it.
  bool Enabled(int id) { return State(id).GetEnabled(); }
  // Can be asked of a deleted box too: the object outlives the delete or cut, it merely has no
  // place in the layer, and undoing that command puts the same object back.
  bool OnPage(const DGItem* item) const { return item->GetParent() == page->GetActiveLayer(); }
  static void Lock(DGItem* item) { item->SetLockFlag(DGProtectionSheetU::kLockDelete); }

  DGPage* page = nullptr;
  std::vector<DGRect*> boxes;
  MessageAnswers answers;
};

TEST_F(EditCommandsTest, WhileABlockIsEditedTheCommandsWorkOnItsText) {
  DGText* text = boxes[0]->GetTextSheet().GetAt(0);
  tool->SelectText(text);
  text->StartEdit(true);
  // The editor is placed by a later event, so events have to be pumped until that is done before
  // the text can be worked on.
  ASSERT_TRUE(QuilloGuiTest::PumpEventsUntil([] { return !DGText::IsEditorPlacementPending(); }));
  TextRichEdit& editor = DGText::RichEdit();

  // Nothing is selected by hand here: the edit starts with the whole text selected, so Cut empties
  // it.
  Run(CommandIds::kEditCut);
  EXPECT_EQ(editor.GetWindowText(), L"");
  EXPECT_TRUE(OnPage(boxes[0])) << "the shape stays";
  Run(CommandIds::kEditPaste);
  Run(CommandIds::kEditPaste);
  EXPECT_EQ(editor.GetWindowText(), L"Box 0Box 0");
  // Selects "Box", and deleting it leaves " 0Box 0".
  editor.SetSel(0, 3);
  Run(CommandIds::kEditDelete);
  EXPECT_EQ(editor.GetWindowText(), L" 0Box 0");
  editor.SetSel(0, 2);
  Run(CommandIds::kEditCopy);
  // The caret goes to the end with nothing selected; otherwise the paste would replace the copied
  // " 0" instead of adding it.
  editor.SetSel(editor.GetTextLength(), editor.GetTextLength());
  Run(CommandIds::kEditPaste);
  EXPECT_EQ(editor.GetWindowText(), L" 0Box 0 0");

  // Each was one step, undone one by one.
  for (const wchar_t* before : {L" 0Box 0", L"Box 0Box 0", L"Box 0", L""}) {
    // Four undos take back the last paste, the delete and the two earlier pastes. The copy in
    // between filed no step.
    Run(CommandIds::kEditUndo);
    EXPECT_EQ(editor.GetWindowText(), before);
  }
  // Brings back the first paste, the step undone last.
  Run(CommandIds::kEditRedo);
  EXPECT_EQ(editor.GetWindowText(), L"Box 0");
  EXPECT_TRUE(answers.messages.empty());
}

// With the text-block tool, Delete takes the selected block from its
// shape as one step; the shape stays.
TEST_F(EditCommandsTest, DeleteWithTheTextBlockToolDeletesTheBlock) {
  DGToolSet& tools = *view->GetToolSet();
  tools.SetActiveTool(eToolTextBlock);
  DGTool& blocks = *tools.GetActiveTool();
  DGText* text = boxes[1]->GetTextSheet().GetAt(0);
  // The shape is selected before its block, and it has to remain selected once the block is gone.
  blocks.SelectObject(boxes[1]);
  blocks.SelectText(text);
  // The page written out as text serves as a snapshot of its whole state, compared after the undo.
  const std::string before = page->ToString();
  Run(CommandIds::kEditDelete);
  EXPECT_TRUE(OnPage(boxes[1]));
  EXPECT_EQ(boxes[1]->GetTextSheet().GetCount(), 0);
  EXPECT_EQ(tools.GetActiveObj(), boxes[1]) << "the shape stays selected";
  EXPECT_EQ(tools.GetActiveText(), nullptr);
  // Read before the undo, since the old pointer no longer leads to the page's shape afterwards.
  const unsigned long id = boxes[1]->GetID();
  Run(CommandIds::kEditUndo);
  // The undo brings the shape back as another object of the same ID.
  DGObject* restored = page->GetObjectByID(id);
  ASSERT_NE(restored, nullptr);
  EXPECT_EQ(restored->ObjToItem()->GetTextSheet().GetCount(), 1);
  // Compared inside EXPECT_TRUE, so a failure does not print two whole pages.
  EXPECT_TRUE(page->ToString() == before);
  tools.SetActiveTool(eToolSelect);
}

// A command given while the pointer drags a shape first ends the drag:
// undo then takes back the drag, not the step before it.
TEST_F(EditCommandsTest, UndoInTheMiddleOfADragTakesBackTheDrag) {
  DGToolSet& tools = *view->GetToolSet();
  tools.SetActiveTool(eToolSelect);
  tools.GetActiveTool()->SelectObject(boxes[2]);
  // This deletion is the earlier step that the undo during the drag must not reach. The snapshot
  // is taken after it.
  Run(CommandIds::kEditDelete);
  ASSERT_FALSE(OnPage(boxes[2]));
  const std::string before = page->ToString();
  Gdiplus::RectF box = boxes[0]->GetOutline();
  // Converts the rectangle in place from page to client coordinates, which mouse events use.
  view->PageToClient(box);
  tools.GetActiveTool()->SelectObject(boxes[0]);
  const wxPoint from(static_cast<int>(box.X + box.Width / 2), static_cast<int>(box.Y + box.Height / 2));
  for (const auto& [type, at] : {std::pair{wxEVT_LEFT_DOWN, from}, std::pair{wxEVT_MOTION, from + wxPoint(10, 5)},
                                 std::pair{wxEVT_MOTION, from + wxPoint(60, 30)}}) {
    wxMouseEvent mouse(type);
    mouse.SetPosition(at);
    // The motion events need the button reported as down too, or they would be plain moves and not
    // a drag.
    mouse.SetLeftDown(true);
    mouse.SetEventObject(view);
    view->ProcessWindowEvent(mouse);
  }
  ASSERT_TRUE(tools.GetActiveTool()->IsToolOperating()) << "the drag runs";
  Key(WXK_DELETE);
  EXPECT_TRUE(OnPage(boxes[0])) << "the Delete key leaves a dragged shape alone";
  ASSERT_TRUE(tools.GetActiveTool()->IsToolOperating());
  // Ending the drag files its step and the undo takes that one back, so the deletion alone is left
  // and the depth is 1.
  Run(CommandIds::kEditUndo);
  EXPECT_FALSE(tools.GetActiveTool()->IsToolOperating());
  EXPECT_TRUE(page->ToString() == before) << "the drag taken back";
  EXPECT_FALSE(OnPage(boxes[2])) << "the deletion before it stays";
  EXPECT_EQ(document.GetActionManager().GetUndoDepth(), 1);
  Run(CommandIds::kEditRedo);
  EXPECT_FALSE(page->ToString() == before) << "the drag's own step is redone";
}

TEST_F(EditCommandsTest, DeleteAndCutKeepWhatIsLockedAndSaySoOnce) {
  const struct {
    int command;
    bool lockSecond;
  } cases[] = {{CommandIds::kEditDelete, false},
               {CommandIds::kEditDelete, true},
               {CommandIds::kEditCut, false},
               {CommandIds::kEditCut, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.command << (c.lockSecond ? " locked" : ""));
    // Clears the lock left by the case before; the boxes are the same ones in every round.
    for (DGRect* box : boxes) box->SetLockFlag(0);
    if (c.lockSecond) Lock(boxes[1]);
    answers.messages.clear();
    tool->SelectObjects({boxes[0], boxes[1], boxes[2]});
    Run(c.command);
    EXPECT_FALSE(OnPage(boxes[0]));
    // Of the three selected boxes just the locked one may stay, and one message covers the whole
    // command.
    EXPECT_EQ(OnPage(boxes[1]), c.lockSecond);
    EXPECT_FALSE(OnPage(boxes[2]));
    EXPECT_EQ(answers.messages.size(), c.lockSecond ? 1u : 0u);
    // Also sets up the next case, which needs all the boxes back on the page.
    Run(CommandIds::kEditUndo);
    for (const DGRect* box : boxes) EXPECT_TRUE(OnPage(box)) << "one step brings them all back";
  }
}

TEST_F(EditCommandsTest, ALockedShapeAloneStaysWithTheMessage) {
  Lock(boxes[1]);
  for (const int command : {CommandIds::kEditDelete, CommandIds::kEditCut}) {
    tool->SelectObject(boxes[1]);
    Run(command);
    EXPECT_TRUE(OnPage(boxes[1]));
  }
  // One message for each command. As nothing was deleted, no empty step may be filed either.
  EXPECT_EQ(answers.messages.size(), 2u);
  EXPECT_FALSE(document.GetActionManager().CanUndo());
}

TEST_F(EditCommandsTest, DuplicateCopiesTheSelectionBesideItAsOneStep) {
  tool->SelectObject(boxes[2]);
  Run(CommandIds::kEditDuplicate);
  DGItem* copy = view->GetActiveObj();
  ASSERT_NE(copy, nullptr);
  ASSERT_NE(copy, boxes[2]);
  EXPECT_EQ(copy->GetTopLeftPt().X, boxes[2]->GetTopLeftPt().X + 10);
  // A single undo empties the list, so making the copy and moving it by 10 were one step.
  Run(CommandIds::kEditUndo);
  EXPECT_FALSE(document.GetActionManager().CanUndo());
  EXPECT_TRUE(document.GetActionManager().CanRedo());
}

TEST_F(EditCommandsTest, StatesFollowTheUndoListTheSelectionAndTheClipboard) {
  {
    // The clipboard is shared by the whole desktop and may hold anything at the start. The inner
    // block closes it again before the commands ask about it.
    const wxClipboardLocker open;
    wxTheClipboard->Clear();
  }
  EXPECT_FALSE(Enabled(CommandIds::kEditUndo));
  EXPECT_FALSE(Enabled(CommandIds::kEditRedo));
  EXPECT_FALSE(Enabled(CommandIds::kEditCopy));
  EXPECT_FALSE(Enabled(CommandIds::kEditCut));
  EXPECT_FALSE(Enabled(CommandIds::kEditPaste));
  tool->SelectObject(boxes[0]);
  EXPECT_TRUE(Enabled(CommandIds::kEditCopy));
  EXPECT_TRUE(Enabled(CommandIds::kEditCut));
  // Copying fills the clipboard but files no step; the undo command is enabled by the paste that
  // follows.
  Run(CommandIds::kEditCopy);
  EXPECT_TRUE(Enabled(CommandIds::kEditPaste));
  Run(CommandIds::kEditPaste);
  EXPECT_TRUE(Enabled(CommandIds::kEditUndo));
  Run(CommandIds::kEditUndo);
  EXPECT_TRUE(Enabled(CommandIds::kEditRedo));
}

TEST_F(EditCommandsTest, UndoTakesItsCountOfStepsAtOnce) {
  tool->SelectObject(boxes[0]);
  for (int i = 0; i < 6; ++i) Run(CommandIds::kEditDuplicate);
  wxCommandEvent five(wxEVT_MENU, CommandIds::kEditUndo);
  // The event's integer carries the number of steps: of the six filed, five go to the redo list
  // and one is left.
  five.SetInt(5);
  view->ProcessWindowEvent(five);
  EXPECT_EQ(document.GetActionManager().GetUndoDepth(), 1);
  EXPECT_EQ(document.GetActionManager().GetRedoDepth(), 5);
}

}  // namespace
