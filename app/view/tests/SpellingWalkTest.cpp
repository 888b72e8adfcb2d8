// The spelling dialog's walk without a window: the texts collected by the
// command, each edited and centred in turn, errors shown with their
// suggestions, the buttons, the question at the wrap position, and a
// replacement undone back to the saved page.
#include "app/view/SpellingWalk.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/testing/EditedPage.h"
#include "model/testing/SavedXml.h"
#include "model/testing/SpellChecking.h"
#include "model/text/DGText.h"
#include "model/text/edit/TextRichEdit.h"

namespace {

using Arrival = SpellingWalk::Arrival;

// Drives a SpellingWalk over text boxes on an edited page and checks what each step returns and
// leaves in edit. A walk is made from a list of texts, entered with GoToCurrent, and moved on by
// Ignore, Add or Change, each of which takes a callback for the question at the wrap position. The
// walk reports back into the fixture, where centres gathers the points it asks to have centred and
// questions counts the questions put. The error is read with ShowCurrentError between steps, and
// an edit must be ended before the page is saved or compared.
class SpellingWalkTest : public edited_page::EditedPage {
 protected:
  // The checker is started once for the suite and shared by its tests, not restarted between them.
  static void SetUpTestSuite() { SpellChecking::Start(); }
  static void TearDownTestSuite() { SpellChecking::Stop(); }
  ~SpellingWalkTest() override {
    // A test can finish, or stop at a failed ASSERT, with a text still in edit. This body runs
    // before the walk and the base class's view and page are destroyed, so the edit ends while
    // they exist.
    if (DGText* edited = view.GetEditingText()) edited->EndEdit();
  }

  // A box with the text, its block returned.
  DGText* Text(const std::wstring& text, float x = 40) {
    DGText* block = Box(x, 40, 120, 40).GetTextSheet().GetAt(0);
    block->CreateTextFromPlainText(text);
    return block;
  }
  // The wrap is an index into the texts: with 2, the walk asks before it enters the third one. The
  // callback holds this fixture, so the walk must not outlive it.
  SpellingWalk Walk(std::vector<DGText*> texts, size_t wrap = 0) {
    return SpellingWalk(std::move(texts), wrap, view, [this](Gdiplus::PointF p) { centres.push_back(p); });
  }
  // The question at the wrap position, answered and counted.
  SpellingWalk::GoOnQuestion Answer(bool goOn) {
    // The count rises when the walk calls the question, not when Answer is built, so passing an
    // answer that is not needed leaves it unchanged.
    return [this, goOn] {
      ++questions;
      return goOn;
    };
  }
  // Gives an empty string when there is no current error. It also makes the error the editor's
  // selection, as ShowCurrentError does, and needs a walk already emplaced.
  std::wstring Shown() {
    const auto error = walk->ShowCurrentError();
    return error ? error->word : std::wstring();
  }

  std::vector<Gdiplus::PointF> centres;
  int questions = 0;
  // Optional because the texts must exist before the walk is built. A second emplace replaces the
  // walk, but centres and questions carry on from the first.
  std::optional<SpellingWalk> walk;
};

TEST_F(SpellingWalkTest, TheCommandListsEachMisspeltTextOnceActiveObjectFirst) {
  ASSERT_TRUE(CHSpellEdit::HasChecker());
  DGText* first = Text(L"A wrng word", 10);
  Text(L"All words are fine", 200);
  DGText* third = Text(L"Anothr one", 400);
  // The third box is made last but is the active object, so its text comes first in the list. The
  // correct text between the two is left out.
  view.tool.SelectObject(third->GetParent());
  EXPECT_EQ(SpellingWalk::CollectMisspeltTexts(view), (std::vector<DGText*>{third, first}));

  // Here the text itself is active and in edit, not just its shape; collecting puts it first and
  // ends that edit.
  view.tool.SelectText(first);
  first->StartEdit(false);
  EXPECT_EQ(SpellingWalk::CollectMisspeltTexts(view), (std::vector<DGText*>{first, third}));
  EXPECT_FALSE(first->IsEditing()) << "the edit of the active text ends";
}

TEST_F(SpellingWalkTest, ErrorsAreShownWithSuggestionsAndTheWordItselfWithoutAny) {
  // The first word is close to a real one and gets suggestions; the second is a jumble that gets
  // none.
  DGText* text = Text(L"Thiss xqzvkwj");
  walk.emplace(Walk({text}));
  ASSERT_EQ(walk->GoToCurrent(Answer(true)), Arrival::kEditing);
  EXPECT_TRUE(text->IsEditing());
  EXPECT_EQ(view.GetActiveText(), text);
  ASSERT_EQ(centres.size(), 1u);
  EXPECT_NEAR(centres[0].X, text->GetParent()->GetCenterPt().X, 1e-3) << "the text's shape is centred";

  auto error = walk->ShowCurrentError();
  ASSERT_TRUE(error);
  EXPECT_EQ(error->word, L"Thiss");
  ASSERT_FALSE(error->suggestions.empty());
  // The first suggestion is proposed as the replacement; without suggestions, as for the second
  // word below, the misspelt word itself is.
  EXPECT_EQ(error->replacement, error->suggestions.front());
  EXPECT_EQ(DGText::RichEdit().GetSelText(), L"Thiss") << "the error is the editor's selection";

  // A second error remains in the same text, so the walk stays there and only the current error
  // changes.
  ASSERT_EQ(walk->Ignore(L"Thiss", Answer(true)), Arrival::kEditing);
  error = walk->ShowCurrentError();
  ASSERT_TRUE(error);
  EXPECT_EQ(error->word, L"xqzvkwj");
  EXPECT_TRUE(error->suggestions.empty());
  EXPECT_EQ(error->replacement, L"xqzvkwj");
}

TEST_F(SpellingWalkTest, AReplacedOnlyErrorEndsTheWalkAndOneUndoRestoresThePage) {
  DGText* text = Text(L"A mispeled word");
  // Editing writes the text's RTF in the editor's own form: the page as
  // saved after an edit that changed nothing is what undo must give back.
  text->StartEdit(false);
  text->EndEdit();
  const std::string saved = SavedXml(*page);
  walk.emplace(Walk({text}));
  ASSERT_EQ(walk->GoToCurrent(Answer(true)), Arrival::kEditing);
  ASSERT_EQ(Shown(), L"mispeled");
  EXPECT_EQ(walk->Change(L"", Answer(true)), Arrival::kEditing) << "an empty replacement changes nothing";
  // No undo step exists yet, so neither building the page nor the edit without changes recorded
  // one. The error also stays current, and the next Change replaces the same word.
  EXPECT_FALSE(Manager().CanUndo());

  EXPECT_EQ(walk->Change(L"misspelled", Answer(true)), Arrival::kFinished);
  EXPECT_TRUE(walk->IsPastEnd());
  text->EndEdit();
  EXPECT_EQ(text->GetPlainText(), L"A misspelled word");
  EXPECT_NE(SavedXml(*page), saved);

  Manager().Undo(1);
  // The undo may leave a text in edit, which has to end before the page is compared with the saved
  // one.
  if (DGText* edited = view.GetEditingText()) edited->EndEdit();
  EXPECT_EQ(text->GetPlainText(), L"A mispeled word");
  EXPECT_EQ(SavedXml(*page), saved);
}

TEST_F(SpellingWalkTest, AfterAddATextWithoutErrorsLeftGivesWayToTheNext) {
  DGText* first = Text(L"One qwzzyx here", 10);
  DGText* second = Text(L"Two wrng", 300);
  walk.emplace(Walk({first, second}));
  ASSERT_EQ(walk->GoToCurrent(Answer(true)), Arrival::kEditing);
  ASSERT_EQ(Shown(), L"qwzzyx");
  // The added word was the first text's only error, so Add itself moves the walk on to index 1,
  // with no further GoToCurrent.
  EXPECT_EQ(walk->Add(L"qwzzyx", Answer(true)), Arrival::kEditing);
  EXPECT_EQ(walk->CurrentIndex(), 1u);
  EXPECT_TRUE(second->IsEditing());
  EXPECT_FALSE(first->IsEditing()) << "one text is edited at a time";
  EXPECT_EQ(Shown(), L"wrng");
  // One centring for each text entered; showing an error adds none.
  EXPECT_EQ(centres.size(), 2u);
}

TEST_F(SpellingWalkTest, TheWrapPositionAsksAndNoEndsWithoutCheckingFurther) {
  DGText* texts[] = {Text(L"Frst", 10), Text(L"Secnd", 200), Text(L"Thrd", 400)};
  walk.emplace(Walk({texts[0], texts[1], texts[2]}, 2));
  ASSERT_EQ(walk->GoToCurrent(Answer(false)), Arrival::kEditing);
  // Goes from index 0 to 1, short of the wrap at 2, so the answer no is not asked for yet.
  ASSERT_EQ(walk->Ignore(Shown(), Answer(false)), Arrival::kEditing);
  EXPECT_EQ(questions, 0);
  // Index 2 is the wrap: the question is put once, and no leaves the third text unopened.
  EXPECT_EQ(walk->Ignore(Shown(), Answer(false)), Arrival::kDeclined);
  EXPECT_EQ(questions, 1);
  EXPECT_FALSE(texts[2]->IsEditing());

  // New texts for the yes answer. The boxes of the first walk are still on the page, but a walk
  // visits only the texts in its list.
  DGText* others[] = {Text(L"Onee", 10), Text(L"Twoo", 200), Text(L"Thre", 400)};
  walk.emplace(Walk({others[0], others[1], others[2]}, 2));
  ASSERT_EQ(walk->GoToCurrent(Answer(true)), Arrival::kEditing);
  ASSERT_EQ(Shown(), L"Onee");
  ASSERT_EQ(walk->Change(L"One", Answer(true)), Arrival::kEditing);
  ASSERT_EQ(Shown(), L"Twoo");
  ASSERT_EQ(walk->Change(L"Two", Answer(true)), Arrival::kEditing) << "yes goes on";
  EXPECT_TRUE(others[2]->IsEditing());
  ASSERT_EQ(Shown(), L"Thre");
  EXPECT_EQ(walk->Change(L"Three", Answer(true)), Arrival::kFinished);
  // One question from the declined walk and one from this walk; finishing after the last text asks
  // nothing more.
  EXPECT_EQ(questions, 2);
}

TEST_F(SpellingWalkTest, AnEmptyListOrAMissingTextWaits) {
  walk.emplace(Walk({}));
  // An empty list is past its end from the start, yet the result is kWaiting and not kFinished,
  // which is kept for a walk that ran out of errors.
  EXPECT_EQ(walk->GoToCurrent(Answer(true)), Arrival::kWaiting);
  EXPECT_TRUE(walk->IsPastEnd());
  walk.emplace(Walk({nullptr}));
  EXPECT_EQ(walk->GoToCurrent(Answer(true)), Arrival::kWaiting);
  EXPECT_TRUE(centres.empty());
}

}  // namespace
