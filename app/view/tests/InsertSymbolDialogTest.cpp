// The insert-symbol dialog opened by its command in a shown drawing view:
// an inserted symbol is a glyph shape the view draws, one undo step that
// restores the page, and joins the strip kept in "CharImg.cfg"; text being
// edited takes the character instead; a hostile file opens an empty strip.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/shell/CommandIds.h"
#include "app/testing/EventPump.h"
#include "app/view/CEditorView.h"
#include "app/view/symbol/CInsertCharDlg.h"
#include "app/view/symbol/CInsertCharView.h"
#include "app/view/symbol/RecentSymbols.h"
#include "app/view/tests/DialogScript.h"
#include "app/view/tests/ShownViewFixture.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/formula/sheet/DGTextSheet.h"
#include "model/geometry/DGRect.h"
#include "model/testing/SavedXml.h"
#include "model/text/DGText.h"
#include "model/text/DGTextPath.h"
#include "model/text/edit/TextRichEdit.h"
#include "model/undo/ActionManager.h"
#include "platform/testing/TestFolder.h"

namespace {

class InsertSymbolDialogTest : public ShownViewFixture {
 protected:
  InsertSymbolDialogTest() {
    setenv("XDG_CONFIG_HOME", config.Path().c_str(), 1);
    page = document.AppendPage(L"Page-1");
    box = new DGRect;
    page->GetActiveLayer()->AppendChild(box, true);
    box->SetRectSize({60, 60}, {200, 140});
    box->GetTextSheet().GetAt(0)->CreateTextFromPlainText(L"ab");
    Show("shape dialogs");
  }
  ~InsertSymbolDialogTest() override { unsetenv("XDG_CONFIG_HOME"); }
  int ShapeCount() const { return page->GetActiveLayer()->GetChildrenCount(); }

  TestFolder config;
  DialogScript script;
  DGPage* page = nullptr;
  DGRect* box = nullptr;
};

TEST_F(InsertSymbolDialogTest, InsertSymbolAddsADrawnGlyphShapeUndoneAsOneStep) {
  const std::string saved = SavedXml(*page);
  const std::vector<unsigned> before = Drawn();
  int stripShown = -1;
  script.work = [&](wxDialog& dialog) {
    auto& symbols = dynamic_cast<CInsertCharDlg&>(dialog);
    symbols.ChooseFace(4);
    symbols.GetGrid().SelectCell(14);
    Press(dialog, wxEVT_BUTTON, wxID_OK);
    stripShown = symbols.GetStripCount();
    return wxID_OK;
  };
  Run(CommandIds::kInsertSymbolDialog);
  ASSERT_EQ(script.opened, 1);
  ASSERT_EQ(ShapeCount(), 2);
  EXPECT_NE(dynamic_cast<DGTextPath*>(page->GetActiveLayer()->GetChildAt(1)), nullptr);
  EXPECT_EQ(stripShown, 1);
  EXPECT_NE(Drawn(), before) << "the glyph is drawn";
  RecentSymbols stored;
  ASSERT_TRUE(stored.Load(RecentSymbols::FileIn(config.Path() / "Quillo")));
  ASSERT_EQ(stored.GetSymbols().size(), 1u);
  EXPECT_EQ(stored.GetSymbols()[0], (RecentSymbols::Symbol{L"Symbol", 47}));
  Deselect();
  document.GetActionManager().Undo(1);
  EXPECT_EQ(SavedXml(*page), saved);
  EXPECT_EQ(Drawn(), before);
}

TEST_F(InsertSymbolDialogTest, ReopeningShowsTheStoredStripAndTextEditingTakesTheCharacter) {
  RecentSymbols kept;
  kept.Add(L"Wingdings", 40);
  kept.SetColor(0x0000FF);
  ASSERT_TRUE(kept.Save(RecentSymbols::FileIn(config.Path() / "Quillo")));
  DGText* text = box->GetTextSheet().GetAt(0);
  tool->SelectText(text);
  text->StartEdit(true);
  ASSERT_TRUE(QuilloGuiTest::PumpEventsUntil([] { return !DGText::IsEditorPlacementPending(); }));
  TextRichEdit& editor = DGText::RichEdit();
  editor.SetSel(editor.GetTextLength(), editor.GetTextLength());
  int stripShown = -1;
  script.work = [&](wxDialog& dialog) {
    auto& symbols = dynamic_cast<CInsertCharDlg&>(dialog);
    EXPECT_EQ(symbols.GetStripCount(), 1);
    EXPECT_EQ(symbols.GetRecent().GetColor(), 0x0000FFu);
    Press(dialog, wxEVT_BUTTON, wxID_OK);
    stripShown = symbols.GetStripCount();
    return wxID_OK;
  };
  Run(CommandIds::kInsertSymbolDialog);
  EXPECT_EQ(stripShown, 1) << "text insertions stay off the strip";
  EXPECT_EQ(ShapeCount(), 1);
  EXPECT_EQ(editor.GetWindowText().size(), 3u);
}

TEST_F(InsertSymbolDialogTest, AHostileSymbolFileOpensAnEmptyStrip) {
  config.Write("Quillo/CharImg.cfg", std::string("\xFF\xFF\xFF\x7F\xFF\xFE\xFF\xFF\xFF\xFF\xFF\xFF\xFF\x7F", 14));
  script.work = [&](wxDialog& dialog) {
    EXPECT_EQ(dynamic_cast<CInsertCharDlg&>(dialog).GetStripCount(), 0);
    return wxID_OK;
  };
  Run(CommandIds::kInsertSymbolDialog);
  EXPECT_EQ(script.opened, 1);
}

}  // namespace
