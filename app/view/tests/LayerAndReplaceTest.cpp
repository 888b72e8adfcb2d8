// Switching the active layer and replacing shapes in a shown view: each is
// one undo step; a replacement that cannot be made tells the user.
#include <gtest/gtest.h>

#include <wx/msgdlg.h>

#include <string>
#include <vector>

#include "app/view/CEditorView.h"
#include "app/view/tests/MessageAnswers.h"
#include "app/view/tests/ShownViewFixture.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/geometry/DGRect.h"
#include "model/tools/DGTool.h"
#include "model/undo/ActionManager.h"

namespace {

// Calls NotifyLayerChanged and ReplaceShapes on a page with an added second layer and one box.
// Results are read from the page, and undo and redo go straight through the document's action
// manager. MessageAnswers takes the place of the message boxes and records them, so a test can
// tell a silent outcome from one the user hears about.
class LayerAndReplaceTest : public ShownViewFixture {
 protected:
  LayerAndReplaceTest() {
    page = document.AppendPage(L"Page-1");
    second = static_cast<DGLayer*>(page->CreateObject("Layer", true));
    page->AppendChild(second, true);
    box = new DGRect;
    page->GetActiveLayer()->AppendChild(box, true);
    box->SetRectSize({100, 100}, {200, 150});
    Show("layers and replacements");
  }

  // The item text of a shape of another size, as a library gives it.
  static std::string LibraryShape() {
    // This shape never joins a page; only its text leaves the function.
    DGRect shape;
    shape.SetRectSize({0, 0}, {30, 30});
    return shape.ToString();
  }

  DGPage* page = nullptr;
  DGLayer* second = nullptr;
  DGRect* box = nullptr;
  MessageAnswers answers;
};

TEST_F(LayerAndReplaceTest, AnotherLayerBecomesActiveAsOneStep) {
  // Noted before any switch, because undo has to come back to exactly this layer.
  DGLayer* first = page->GetActiveLayer();
  view->NotifyLayerChanged(first);
  EXPECT_FALSE(document.GetActionManager().CanUndo()) << "the active layer again files nothing";
  view->NotifyLayerChanged(second);
  EXPECT_EQ(page->GetActiveLayer(), second);
  document.GetActionManager().Undo(1);
  EXPECT_EQ(page->GetActiveLayer(), first);
  document.GetActionManager().Redo(1);
  EXPECT_EQ(page->GetActiveLayer(), second);
}

TEST_F(LayerAndReplaceTest, TheSelectedShapeGivesWayToTheLibraryShape) {
  // The replacement takes over the ID of the shape it replaces. Looking the shape up by ID
  // therefore finds whichever one stands on the page now, and the old box pointer is not used
  // again after the call.
  const unsigned long id = box->GetID();
  tool->SelectObject(box);
  ASSERT_TRUE(view->ReplaceShapes(LibraryShape(), "Library box", false));
  DGItem* replacement = page->GetObjectByID(id)->ObjToItem();
  EXPECT_EQ(replacement->GetName8(), "Library box");
  EXPECT_TRUE(answers.messages.empty());
  EXPECT_TRUE(DGPage::s_vecConnects.empty());
  // The selection is released before undo takes the replacement off the page.
  tool->SelectObject(nullptr);
  document.GetActionManager().Undo(1);
  EXPECT_NE(page->GetObjectByID(id)->ObjToItem()->GetName8(), "Library box");
}

TEST_F(LayerAndReplaceTest, NothingToReplaceOrNoShapeTellsTheUser) {
  EXPECT_FALSE(view->ReplaceShapes(LibraryShape(), "", false)) << "nothing is selected";
  tool->SelectObject(box);
  EXPECT_FALSE(view->ReplaceShapes("<Shape", "", false));
  // The count covers both refused calls, which together leave exactly one message.
  EXPECT_EQ(answers.messages.size(), 1u);
  EXPECT_FALSE(document.GetActionManager().CanUndo());
}

}  // namespace
