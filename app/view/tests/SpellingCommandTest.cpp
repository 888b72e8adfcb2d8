// The spelling command's own answers, before any dialog: a page without
// misspelt words and a program without a dictionary are told in a message
// and nothing changes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/shell/CLanguageLibrary.h"
#include "app/shell/CommandIds.h"
#include "app/view/CEditorView.h"
#include "app/view/SpellingWalk.h"
#include "app/view/tests/MessageAnswers.h"
#include "app/view/tests/ShownViewFixture.h"
#include "model/core/TextIds.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/formula/sheet/DGTextSheet.h"
#include "model/geometry/DGRect.h"
#include "model/testing/SpellChecking.h"
#include "model/text/DGText.h"
#include "model/undo/ActionManager.h"

namespace {

// What the command says when no dictionary is installed.
constexpr unsigned kNoDictionaryText = 65908;

class SpellingCommandTest : public ShownViewFixture {
 protected:
  static void SetUpTestSuite() { SpellChecking::Start(); }
  static void TearDownTestSuite() { SpellChecking::Stop(); }
  SpellingCommandTest() {
    // The messages are compared in the program's own words.
    EXPECT_TRUE(language.Load(CLanguageLibrary::PathOf(L"en")));
    CLanguageLibrary::SetResourceSource(&language);
    DGPage* page = document.AppendPage(L"Page-1");
    auto* box = new DGRect;
    page->GetActiveLayer()->AppendChild(box, true);
    box->SetRectSize({100, 100}, {260, 150});
    text = box->GetTextSheet().GetAt(0);
    text->CreateTextFromPlainText(L"Every word is right");
    Show("spelling command");
  }
  ~SpellingCommandTest() override { CLanguageLibrary::SetResourceSource(nullptr); }

  CLanguageLibrary language;
  DGText* text = nullptr;
  MessageAnswers answers;
};

TEST_F(SpellingCommandTest, APageWithoutErrorsIsToldTheCheckIsComplete) {
  Run(CommandIds::kCheckSpelling);
  ASSERT_EQ(answers.messages.size(), 1u);
  EXPECT_EQ(answers.messages[0].ToStdWstring(), LoadResString(TextIds::View::kCompleteText));
  EXPECT_FALSE(text->IsEditing());
}

TEST_F(SpellingCommandTest, WithoutADictionaryTheCommandSaysSoAndChangesNothing) {
  text->CreateTextFromPlainText(L"Evry wrd is wrng");
  // The checker starts again on demand while its dictionary is where it was.
  SpellChecking::Stop();
  const std::filesystem::path dictionaries = CHSpellEdit::m_sDictLocation;
  CHSpellEdit::m_sDictLocation.clear();
  Run(CommandIds::kCheckSpelling);
  CHSpellEdit::m_sDictLocation = dictionaries;
  SpellChecking::Start();
  ASSERT_EQ(answers.messages.size(), 1u) << "no dialog, and no word called wrong";
  EXPECT_EQ(answers.messages[0].ToStdWstring(), LoadResString(kNoDictionaryText));
  EXPECT_FALSE(text->IsEditing());
  EXPECT_FALSE(document.GetActionManager().CanUndo());
}

}  // namespace
