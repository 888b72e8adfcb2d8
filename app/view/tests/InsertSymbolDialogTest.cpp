// The insert-symbol dialog opened by its command in a shown drawing view:
// an inserted symbol is a glyph shape the view draws, one undo step that
// restores the page, and joins the strip kept in "CharImg.cfg"; text being
// edited takes the character instead; a hostile file opens an empty strip.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/format/DGStyleCombox.h"
#include "app/format/StandardColors.h"
#include "app/shell/CommandIds.h"
#include "app/testing/EventPump.h"
#include "app/testing/ScriptedDialogs.h"
#include "app/view/CEditorView.h"
#include "app/view/symbol/CInsertCharDlg.h"
#include "app/view/symbol/CInsertCharView.h"
#include "app/view/symbol/RecentSymbols.h"
#include "app/view/tests/DialogPress.h"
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
#include "platform/richtext/CharFormat.h"
#include "platform/testing/TestFolder.h"

namespace {

// Runs the insert-symbol command on a page holding one box with the text "ab", while a scripted
// answer plays the user. The configuration folder is redirected to a temporary one, so tests can
// prepare the stored symbols before the command and read them back afterwards through
// RecentSymbols. An answer must be registered before Run, because the dialog is opened and
// answered during that call. Values needed after the dialog has closed are copied out to locals
// inside the answer.
class InsertSymbolDialogTest : public ShownViewFixture {
 protected:
  InsertSymbolDialogTest() {
    // The last argument replaces a value that is already set, so the tests do not touch the user's
    // own settings.
    setenv("XDG_CONFIG_HOME", config.Path().c_str(), 1);
    page = document.AppendPage(L"Page-1");
    box = new DGRect;
    page->GetActiveLayer()->AppendChild(box, true);
    box->SetRectSize({60, 60}, {200, 140});
    box->GetTextSheet().GetAt(0)->CreateTextFromPlainText(L"ab");
    Show("shape dialogs");
  }
  // The environment belongs to the whole process, so the redirection must not outlast the test.
  // This body runs before the members are destroyed, so the variable is gone while the folder
  // object still exists.
  ~InsertSymbolDialogTest() override { unsetenv("XDG_CONFIG_HOME"); }
  int ShapeCount() const { return page->GetActiveLayer()->GetChildrenCount(); }

  TestFolder config;
  QuilloGuiTest::ScriptedDialogs script;
  DGPage* page = nullptr;
  DGRect* box = nullptr;
};

TEST_F(InsertSymbolDialogTest, InsertSymbolAddsADrawnGlyphShapeUndoneAsOneStep) {
  // The page text and the drawn pixels are both taken before the command, as the state that undo
  // has to bring back.
  const std::string saved = SavedXml(*page);
  const std::vector<unsigned> before = Drawn();
  int stripShown = -1;
  script.Answer<CInsertCharDlg>([&](CInsertCharDlg& dialog) {
    auto& symbols = dynamic_cast<CInsertCharDlg&>(dialog);
    // Face entry 4 and grid cell 14 lead to the symbol checked further down, code 47 of the face
    // "Symbol". A change to either number changes that expectation too.
    symbols.ChooseFace(4);
    symbols.GetGrid().SelectCell(14);
    // The insertion happens on this press, with the dialog still alive, so the strip can be
    // counted before the answer returns.
    Press(dialog, wxEVT_BUTTON, wxID_OK);
    stripShown = symbols.GetStripCount();
    return wxID_OK;
  });
  Run(CommandIds::kInsertSymbolDialog);
  ASSERT_EQ(script.Opened<CInsertCharDlg>(), 1);
  // Two shapes are the constructor's box at index 0 and the new glyph at index 1.
  ASSERT_EQ(ShapeCount(), 2);
  EXPECT_NE(dynamic_cast<DGTextPath*>(page->GetActiveLayer()->GetChildAt(1)), nullptr);
  EXPECT_EQ(stripShown, 1);
  EXPECT_NE(Drawn(), before) << "the glyph is drawn";
  RecentSymbols stored;
  // Reading the file afresh shows that the symbol was really saved and not just held by the
  // dialog.
  ASSERT_TRUE(stored.Load(RecentSymbols::FileIn(config.Path() / "Quillo")));
  ASSERT_EQ(stored.GetSymbols().size(), 1u);
  EXPECT_EQ(stored.GetSymbols()[0], (RecentSymbols::Symbol{L"Symbol", 47}));
  // Nothing was selected when the earlier pixels were taken, so the selection is dropped before
  // the two drawings are compared.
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
  // The editor is placed by events that come after StartEdit, so the test waits for that before it
  // touches the editor.
  ASSERT_TRUE(QuilloGuiTest::PumpEventsUntil([] { return !DGText::IsEditorPlacementPending(); }));
  TextRichEdit& editor = DGText::RichEdit();
  // Equal start and end select nothing and put the caret behind "ab", so the character is added
  // and replaces no text.
  editor.SetSel(editor.GetTextLength(), editor.GetTextLength());
  int stripShown = -1;
  script.Answer<CInsertCharDlg>([&](CInsertCharDlg& dialog) {
    auto& symbols = dynamic_cast<CInsertCharDlg&>(dialog);
    EXPECT_EQ(symbols.GetStripCount(), 1);
    EXPECT_EQ(symbols.GetRecent().GetColor(), 0x0000FFu);
    Press(dialog, wxEVT_BUTTON, wxID_OK);
    stripShown = symbols.GetStripCount();
    return wxID_OK;
  });
  Run(CommandIds::kInsertSymbolDialog);
  EXPECT_EQ(stripShown, 1) << "text insertions stay off the strip";
  EXPECT_EQ(ShapeCount(), 1);
  // The two letters of "ab" and the one inserted character make 3.
  EXPECT_EQ(editor.GetWindowText().size(), 3u);
}

TEST_F(InsertSymbolDialogTest, AHostileSymbolFileOpensAnEmptyStrip) {
  // The file has to be in place before the command runs, since the dialog is expected to read it
  // on opening.
  config.Write("Quillo/CharImg.cfg", std::string("\xFF\xFF\xFF\x7F\xFF\xFE\xFF\xFF\xFF\xFF\xFF\xFF\xFF\x7F", 14));
  script.Answer<CInsertCharDlg>([&](CInsertCharDlg& dialog) {
    EXPECT_EQ(dynamic_cast<CInsertCharDlg&>(dialog).GetStripCount(), 0);
    return wxID_OK;
  });
  Run(CommandIds::kInsertSymbolDialog);
  // Confirms that the answer ran at all; had the dialog not opened, the check inside it would have
  // been skipped without a failure.
  EXPECT_EQ(script.Opened<CInsertCharDlg>(), 1);
}

// The colour list: the standard colours from light green to snow, the
// other-colour entry, then the colours the user chose that the table lacks,
// each named by a number.
TEST_F(InsertSymbolDialogTest, TheColourListSelectsOrAddsTheSymbolColour) {
  RecentSymbols kept;
  kept.SetColor(0x0000FF);  // red, a standard colour
  ASSERT_TRUE(kept.Save(RecentSymbols::FileIn(config.Path() / "Quillo")));
  script.Answer<CInsertCharDlg>([&](CInsertCharDlg& dialog) {
    auto& symbols = dynamic_cast<CInsertCharDlg&>(dialog);
    DGStyleCombox& colors = symbols.GetColorList();
    // The standard colours fill entries 0 to standard - 1, which puts the other-colour entry at
    // index standard.
    const int standard = kStandardColorCount;
    EXPECT_EQ(colors.GetItemKey(0), RGB(144, 238, 144));
    EXPECT_EQ(colors.GetItemKey(standard - 1), RGB(255, 250, 250));
    EXPECT_EQ(colors.GetItemValue(standard), -1) << "the other-colour entry";
    EXPECT_EQ(colors.GetItemKey(colors.GetSelection()), 0x0000FFu);
    // snow1, the same colour as snow, stands right after the 130 base
    // colours in the table, so before snow in the reversed list.
    EXPECT_EQ(colors.GetValueByKey(RGB(255, 250, 250)), standard - 1 - 130);

    // Entry 0 is the light green checked above, and picking it must replace the stored red as the
    // symbol colour.
    symbols.ChooseColorEntry(0);
    EXPECT_EQ(symbols.GetRecent().GetColor(), RGB(144, 238, 144));
    return wxID_OK;
  });
  Run(CommandIds::kInsertSymbolDialog);
  ASSERT_EQ(script.Opened<CInsertCharDlg>(), 1);

  // This colour is not in the standard table, so the dialog has to add an entry for it instead of
  // selecting an existing one.
  kept.SetColor(RGB(1, 2, 3));
  ASSERT_TRUE(kept.Save(RecentSymbols::FileIn(config.Path() / "Quillo")));
  script.Answer<CInsertCharDlg>([&](CInsertCharDlg& dialog) {
    DGStyleCombox& colors = dynamic_cast<CInsertCharDlg&>(dialog).GetColorList();
    // The added colour follows the other-colour entry. If there were 140 standard colours, the
    // other-colour entry would be 140, the added one 141, the list would hold 142 entries and the
    // new name would be "139".
    const int added = kStandardColorCount + 1;
    EXPECT_EQ(colors.GetCount(), static_cast<unsigned>(added + 1));
    EXPECT_EQ(colors.GetSelection(), added);
    EXPECT_EQ(colors.GetString(added), wxString::Format("%d", added - 2)) << "named by the count before it less 2";
    EXPECT_EQ(colors.GetItemKey(added), RGB(1, 2, 3));
    return wxID_OK;
  });
  Run(CommandIds::kInsertSymbolDialog);
  // The count runs over the whole test, so the second opening makes it 2.
  EXPECT_EQ(script.Opened<CInsertCharDlg>(), 2);
}

}  // namespace
