// The find-and-replace step and the command's edit that files it: every text of the page replaced, undone,
// redone and undone again against what the page saves; undo replaces
// every occurrence of the replacement, also those that were there before.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "model/formula/sheet/DGTextSheet.h"
#include "model/text/DGText.h"
#include "model/undo/TextReplaceAction.h"
#include "model/undo/TextReplaceEdit.h"
#include "model/undo/tests/SavedStateRoundTrip.h"
#include "platform/gdiplus/text/FontSystem.h"

using saved_state::Edit;

namespace {

// Each test labels boxes on the fixture's page, runs or files a step, and compares the blocks'
// plain text with what undo and redo should give.
class TextReplaceActionTest : public saved_state::SavedStateTest {
 protected:
  static void SetUpTestSuite() { ASSERT_TRUE(Gdiplus::FontSystem::Instance().UseConfiguration(QUILLO_PINNED_FONTS)); }

  DGText& Labelled(float x, const std::wstring& text) {
    DGText* block = Box(x, 100).GetTextSheet().GetAt(0);
    block->CreateTextFromPlainText(text);
    block->EvaluateFormula();
    return *block;
  }
  // The step belongs to the caller: a test passes it to the manager or holds it in a unique_ptr.
  Action* Replace(const wchar_t* find, const wchar_t* replacement) {
    return new TextReplaceAction(page, find, replacement, L"Replace");
  }
};

TEST_F(TextReplaceActionTest, AReplacementOverThePageIsUndoneAndRedoneWhole) {
  DGText& first = Labelled(100, L"a cat and a bird");
  DGText& second = Labelled(200, L"one cat");
  // No separate change is passed, because running the step does the replacing itself. The round
  // trip ends undone, so one redo is needed before the new texts can be read.
  EXPECT_TRUE(RoundTrip(Edit{"find and replace", [&] { return Replace(L"cat", L"dog"); }, nullptr}));
  Manager().Redo(1);
  EXPECT_EQ(first.GetPlainText(), L"a dog and a bird");
  EXPECT_EQ(second.GetPlainText(), L"one dog");
}

TEST_F(TextReplaceActionTest, UndoAlsoTurnsBackOccurrencesThatWereThereBefore) {
  DGText& text = Labelled(100, L"cat and dog");
  // The step keeps no record of which words it changed: "cat and dog" becomes "dog and dog", and
  // undo, searching the other way, turns both words into "cat".
  Manager().DoAction(Replace(L"cat", L"dog"));
  EXPECT_EQ(text.GetPlainText(), L"dog and dog");
  Manager().Undo(1);
  EXPECT_EQ(text.GetPlainText(), L"cat and cat");
}

TEST_F(TextReplaceActionTest, AStepWithoutItsPageFails) {
  TextReplaceAction loose(nullptr, L"cat", L"dog", L"Replace");
  EXPECT_FALSE(loose.Execute());
  const std::unique_ptr<Action> step(Replace(L"cat", L"dog"));
  // The extra reference keeps the page object alive after the document drops it, so Execute fails
  // because of the removal and not on a dead pointer.
  page->AddRef();
  document.RemovePage(0);
  EXPECT_FALSE(step->Execute());
  page->Release();
  // The fixture's pointer is cleared because the reference behind it has just been given up.
  page = nullptr;
}

// The command's edit over the same page.
class TextReplaceEditTest : public TextReplaceActionTest {};

TEST_F(TextReplaceEditTest, AReplacementIsOneStepAndAnEmptyTextToFindNone) {
  DGText& text = Labelled(100, L"a cat");
  // An empty text to find is refused before a step is filed, so the undo depth stays 0 and the
  // label is unchanged.
  EXPECT_FALSE(TextReplaceEdit::ReplaceAll(document, *page, L"", L"dog", L"Replace"));
  EXPECT_EQ(Manager().GetUndoDepth(), 0);
  EXPECT_EQ(text.GetPlainText(), L"a cat");
  EXPECT_TRUE(RoundTrip("replace", [&] { TextReplaceEdit::ReplaceAll(document, *page, L"cat", L"dog", L"Replace"); }));
  Manager().Redo(1);
  EXPECT_EQ(text.GetPlainText(), L"a dog");
}

}  // namespace
