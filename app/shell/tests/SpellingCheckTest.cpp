// The spelling check in the running program: the command collects the
// page's misspelt texts, the dialog walks them error by error, a change
// edits the text and one undo brings the misspelt word back.
#include <gtest/gtest.h>

#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <string>
#include <vector>

#include "app/shell/CLanguageLibrary.h"
#include "app/shell/CommandIds.h"
#include "app/shell/tests/EditorAppFixture.h"
#include "app/testing/EventPump.h"
#include "app/view/CEditorView.h"
#include "app/view/CSpellingDlg.h"
#include "app/view/tests/WizardScript.h"
#include "model/core/TextIds.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/formula/sheet/DGTextSheet.h"
#include "model/geometry/DGRect.h"
#include "model/text/DGText.h"
#include "model/text/edit/CHSpellEdit.h"

namespace {

class SpellingCheckTest : public EditorAppFixture {
 protected:
  // Adds a box 160 wide and 50 high to the active layer, which takes it over, and returns its
  // first text block. The pointer holds only as long as the box exists. With x at 40 and 300 the
  // boxes span 40 to 200 and 300 to 460, so they do not overlap.
  static DGText* Text(DGPage& page, const std::wstring& text, float x) {
    auto* box = new DGRect;
    page.GetActiveLayer()->AppendChild(box, true);
    box->SetRectSize({x, 100}, {x + 160, 150});
    DGText* block = box->GetTextSheet().GetAt(0);
    block->CreateTextFromPlainText(text);
    return block;
  }
};

TEST_F(SpellingCheckTest, TheDialogWalksTwoTextsAndAChangeIsOneUndoStep) {
  ASSERT_TRUE(Start({WritePackage("spelling.dgdx", {L"Plan"}).wstring()}));
  // Without a checker no word counts as misspelt and the dialog would have nothing to walk.
  ASSERT_TRUE(CHSpellEdit::HasChecker()) << "the program starts the dictionary of its dic folder";
  CEditorView* view = ActiveView();
  DGPage& page = *view->GetActivePage();
  DGText* first = Text(page, L"Thiss box", 40);
  DGText* second = Text(page, L"A wrng line", 300);

  // The fixture's answers, asked after the script's, leave the dialog to it.
  answers.showOthers = true;
  std::vector<std::wstring> words;
  // Runs while the dialog is open. A failed ASSERT leaves only this lambda, not the test, so the
  // checks after the command still run.
  WizardScript<CSpellingDlg> script([&](CSpellingDlg& dialog) {
    auto* word = wxDynamicCast(dialog.FindWindow(CSpellingDlg::kWordText), wxStaticText);
    auto* replacement = wxDynamicCast(dialog.FindWindow(CSpellingDlg::kReplacementEdit), wxTextCtrl);
    ASSERT_TRUE(word && replacement);
    // The first word may appear only after the dialog is up, so the events are pumped until the
    // label is filled.
    ASSERT_TRUE(QuilloGuiTest::PumpEventsUntil([&] { return !word->GetLabel().empty(); }));
    words.push_back(word->GetLabel().ToStdWstring());
    EXPECT_TRUE(first->IsEditing()) << "the text is opened for editing";
    // "Thiss" is the only error of the first text, so ignoring it takes the dialog on to the
    // second.
    ClickWizardButton(dialog, CSpellingDlg::kIgnoreButton);
    words.push_back(word->GetLabel().ToStdWstring());
    EXPECT_TRUE(second->IsEditing());
    replacement->SetValue("wrong");
    // Puts the field's "wrong" in place of "wrng", the last error.
    ClickWizardButton(dialog, CSpellingDlg::kChangeButton);
    EXPECT_FALSE(dialog.IsModal()) << "the last error changed ends the check";
  });
  RunCommand(CommandIds::kCheckSpelling);
  // Shows that the dialog came up at all; otherwise the word list would be empty for another
  // reason.
  ASSERT_TRUE(script.ran);
  EXPECT_EQ(words, (std::vector<std::wstring>{L"Thiss", L"wrng"}));
  ASSERT_EQ(script.messages.size(), 1u);
  EXPECT_EQ(script.messages[0].ToStdWstring(), LoadResString(TextIds::View::kCompleteText));
  EXPECT_FALSE(second->IsEditing()) << "the command ends the edit";
  EXPECT_EQ(second->GetPlainText(), L"A wrong line");
  // The ignored word has to stay as it was.
  EXPECT_EQ(first->GetPlainText(), L"Thiss box");

  RunCommand(CommandIds::kEditUndo);
  // Ends any edit still open before the text is read.
  view->EndTextEditing();
  EXPECT_EQ(second->GetPlainText(), L"A wrng line");
}

}  // namespace
