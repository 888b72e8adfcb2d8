// The symbol gallery's command in a shown drawing view: a character into
// the text being edited, else a new shape of its outline in the middle of
// the view, one undo step.
#include <gtest/gtest.h>

#include <string>

#include "app/shell/CommandIds.h"
#include "app/testing/EventPump.h"
#include "app/view/CEditorView.h"
#include "app/view/tests/ShownViewFixture.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/formula/sheet/DGTextSheet.h"
#include "model/geometry/DGRect.h"
#include "model/text/DGText.h"
#include "model/text/DGTextPath.h"
#include "model/text/edit/TextRichEdit.h"
#include "model/tools/DGTool.h"
#include "model/undo/ActionManager.h"

namespace {

// Sends the gallery's menu command to a shown view and checks where the symbol goes. The
// constructor fills a page with one box holding a text and then shows the view. InsertSymbol
// carries the item's index in the command, and whether a text is in edit at that moment decides
// between a character in the editor and a new shape on the layer. ShapeCount tells the two apart.
class SymbolGalleryTest : public ShownViewFixture {
 protected:
  SymbolGalleryTest() {
    page = document.AppendPage(L"Page-1");
    box = new DGRect;
    page->GetActiveLayer()->AppendChild(box, true);
    box->SetRectSize({100, 100}, {300, 180});
    box->GetTextSheet().GetAt(0)->CreateTextFromPlainText(L"ab");
    Show("symbols");
  }

  void InsertSymbol(int item) {
    wxCommandEvent command(wxEVT_MENU, CommandIds::kInsertSymbolGallery);
    command.SetInt(item);
    command.SetEventObject(view);
    // The event is handled before this call returns, so a test can check the result at once.
    view->ProcessWindowEvent(command);
  }
  // Counts the fixture's own box too, so 1 means that no shape was inserted.
  int ShapeCount() const { return page->GetActiveLayer()->GetChildrenCount(); }

  DGPage* page = nullptr;
  DGRect* box = nullptr;
};

TEST_F(SymbolGalleryTest, IntoTheEditedTextTheItemsCharacterGoesAndNoShape) {
  DGText* text = box->GetTextSheet().GetAt(0);
  tool->SelectText(text);
  text->StartEdit(true);
  // Starting the edit can leave the editor's placement pending; events are pumped until it is
  // done, before anything is typed into it.
  ASSERT_TRUE(QuilloGuiTest::PumpEventsUntil([] { return !DGText::IsEditorPlacementPending(); }));
  TextRichEdit& editor = DGText::RichEdit();
  // Items 0 to 93 run from U+0021 to U+007E: 33 + 93 = 126, the tilde. Item 94 jumps to U+00A1, so
  // from there the offset is 67: 254 + 67 = 321, which is U+0141.
  const struct {
    int item;
    const wchar_t* character;
  } cases[] = {{0, L"!"}, {93, L"~"}, {94, L"\u00a1"}, {254, L"\u0141"}};
  for (const auto& c : cases) {
    // The caret goes to the end so that the inserted character is the last one, which is the one
    // compared.
    editor.SetSel(editor.GetTextLength(), editor.GetTextLength());
    InsertSymbol(c.item);
    const std::wstring shown = editor.GetWindowText();
    EXPECT_EQ(shown.substr(shown.size() - 1), c.character) << c.item;
  }
  EXPECT_EQ(ShapeCount(), 1);
}

TEST_F(SymbolGalleryTest, OtherwiseANewOutlineShapeInTheMiddleOfTheViewOneUndoStep) {
  InsertSymbol(94);
  ASSERT_EQ(ShapeCount(), 2);
  auto* symbol = dynamic_cast<DGTextPath*>(page->GetActiveLayer()->GetChildAt(1));
  ASSERT_NE(symbol, nullptr);
  const Gdiplus::PointF middle = view->GetCenterPt();
  // The tolerance is the symbol's own size, so the test asks for a place near the middle and not
  // an exact centre.
  EXPECT_NEAR(symbol->GetCenterPt().X, middle.X, symbol->GetWidth());
  EXPECT_NEAR(symbol->GetCenterPt().Y, middle.Y, symbol->GetHeight());
  EXPECT_EQ(tool->GetActiveObj(), symbol);
  document.GetActionManager().Undo(1);
  EXPECT_EQ(ShapeCount(), 1);
  // Nothing is left to undo, so the insertion was a single step and the fixture's setup recorded
  // none.
  EXPECT_FALSE(document.GetActionManager().CanUndo());
}

}  // namespace
