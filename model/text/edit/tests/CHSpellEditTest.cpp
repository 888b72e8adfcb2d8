/*
 * Exercises the spelling edit from word splitting to marks, context menu and dictionary loading.
 * Most tests set a text, run a marking pass and compare the recorded errors, while the timer test
 * moves the last key press back instead of waiting. The dictionaries are reached through static
 * members and started once for the suite, so a word taught in one test is not tied to the edit
 * that taught it.
 */
#include "model/text/edit/CHSpellEdit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "model/testing/SpellChecking.h"
#include "platform/core/Folders.h"
#include "platform/gdiplus/text/FontSystem.h"

namespace {

// A control whose last key press can be moved into the past, and whose
// keys can be held.
class TestSpellEdit : public CHSpellEdit {
 public:
  // Shifts the recorded time rather than the clock, so it counts from the latest OnKeyDown and
  // must be called after it.
  void KeyPressedAgo(int64_t milliseconds) { m_lastKeyTime -= milliseconds; }
  bool keyHeld = false;

 protected:
  bool IsPaintErrorsOK() const override { return !keyHeld; }
};

class CHSpellEditTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The fonts are fixed before any control is laid out, because the squiggle and menu tests
    // depend on measured positions.
    ASSERT_TRUE(Gdiplus::FontSystem::Instance().UseConfiguration(QUILLO_PINNED_FONTS));
    SpellChecking::Start();
  }
  static void TearDownTestSuite() { SpellChecking::Stop(); }
  // Runs a fresh pass first, so the words belong to the current text unless the pass is refused,
  // as it is while keyHeld is set.
  static std::vector<std::wstring> Marked(TestSpellEdit& edit) {
    edit.RepaintSpellingErrors();
    std::vector<std::wstring> words;
    for (const auto& error : edit.Errors()) words.push_back(error.word);
    return words;
  }
};

TEST_F(CHSpellEditTest, FindsMisspeltWordsAsTheSplittingRuleCutsThem) {
  ASSERT_TRUE(CHSpellEdit::HasChecker()) << "the dictionary is copied into bin/dic at configure time";
  TestSpellEdit edit;
  edit.SetWindowText(L"This sentence is fine.");
  EXPECT_TRUE(edit.CheckSpelling());
  edit.SetWindowText(L"First line is fine\nsecond has a mispeled word");
  EXPECT_FALSE(edit.CheckSpelling());
  EXPECT_EQ(Marked(edit), std::vector<std::wstring>{L"mispeled"});
  // The first line has 18 characters and its break counts as one, so the second starts at 19;
  // "second has a " adds 13, giving 32.
  EXPECT_EQ(edit.Errors()[0].position, 32);

  // Apostrophes and hyphens split words; underscores and at signs join them.
  edit.SetWindowText(L"xyzq'bcqv qwpz-mnbv foo_bar me@here");
  EXPECT_EQ(Marked(edit), (std::vector<std::wstring>{L"xyzq", L"bcqv", L"qwpz", L"mnbv", L"foo_bar", L"me@here"}));
}

TEST_F(CHSpellEditTest, SuggestionsAndNonAsciiWordsGoThroughTheDictionaryEncoding) {
  std::vector<std::wstring> suggestions;
  ASSERT_TRUE(CHSpellEdit::GetSuggestions(L"mispeled", suggestions));
  EXPECT_NE(std::find(suggestions.begin(), suggestions.end(), L"misspelled"), suggestions.end());
  // The accented letter has to survive the conversion to the dictionary's encoding for this word
  // to get a useful suggestion.
  ASSERT_TRUE(CHSpellEdit::GetSuggestions(L"na\u00efve", suggestions));
  EXPECT_NE(std::find(suggestions.begin(), suggestions.end(), L"naive"), suggestions.end());

  TestSpellEdit edit;
  edit.SetWindowText(L"caf\u00e9 caf\u00e9s");
  EXPECT_EQ(Marked(edit), (std::vector<std::wstring>{L"caf\u00e9", L"caf\u00e9s"}));
  // Only the exact word is accepted: its plural stays marked, so adding a word does not bring in
  // its other forms.
  edit.AddSpellingWord(L"caf\u00e9");
  EXPECT_EQ(Marked(edit), std::vector<std::wstring>{L"caf\u00e9s"});
}

TEST_F(CHSpellEditTest, AddedAndIgnoredWordsAreAcceptedExactly) {
  TestSpellEdit edit;
  edit.SetWindowText(L"Quillox quillox zorbl");
  edit.AddSpellingWord(L"Quillox");
  edit.IgnoreSpellingWord(L"zorbl");
  EXPECT_EQ(Marked(edit), std::vector<std::wstring>{L"quillox"});
  // The added word is found through the static dictionary, not just through the edit that added
  // it.
  EXPECT_TRUE(CHSpellEdit::UserDict()->IsKnown(L"Quillox"));
}

TEST_F(CHSpellEditTest, AWordEndingItsLineGetsALongerSquiggle) {
  TestSpellEdit edit;
  edit.MoveWindow(0, 0, 400, 100);
  edit.SetWindowText(L"xqzt xqzt");
  // The comma runs the marking pass before the records are fetched.
  const auto& errors = (Marked(edit), edit.Errors());
  ASSERT_EQ(errors.size(), 2U);
  const int inner = errors[0].rect.right - errors[0].rect.left;
  const int last = errors[1].rect.right - errors[1].rect.left;
  // The text has nine characters, so 8 is the last letter and 9 the position after it.
  const int lastCharacter = edit.PosFromChar(9).X - edit.PosFromChar(8).X;
  const int quarter = static_cast<int>(std::lround(edit.GetLineHeight(0) * 0.25));
  // The word at the line's end trades its last character's width for a quarter of the line height:
  // with an inner width of 40, a last character of 9 and a line of 20, that is 40 - 9 + 5 = 36.
  // One pixel is allowed for rounding.
  EXPECT_NEAR(last, inner - lastCharacter + quarter, 1);
  EXPECT_EQ(errors[0].rect.bottom, edit.GetLineHeight(0) - 2);
}

TEST_F(CHSpellEditTest, MarksWaitForASecondWithoutKeys) {
  TestSpellEdit edit;
  edit.SetWindowText(L"wrongg");
  edit.OnTimer(CHSpellEdit::kCheckTimer);
  EXPECT_FALSE(edit.MarksShown()) << "locked after construction";
  // The lock has to go first, or the next refusal would not show that the recent key alone holds
  // the marks back.
  edit.SetSpellCheckLock(false);
  edit.OnKeyDown(VK_RIGHT);
  edit.OnTimer(CHSpellEdit::kCheckTimer);
  EXPECT_FALSE(edit.MarksShown()) << "a key was just pressed";
  // 1100 milliseconds puts the key just beyond the one second wait.
  edit.KeyPressedAgo(1100);
  edit.OnTimer(CHSpellEdit::kCheckTimer);
  EXPECT_TRUE(edit.MarksShown());
  EXPECT_EQ(edit.Errors().size(), 1U);
  edit.OnKeyDown(VK_LEFT);
  EXPECT_FALSE(edit.MarksShown());

  // A pass refused while a key is held keeps the last records.
  edit.SetWindowText(L"fine");
  edit.keyHeld = true;
  edit.RepaintSpellingErrors();
  // The new text has no misspelling, so a count of one can only be the earlier record.
  EXPECT_EQ(edit.Errors().size(), 1U);
}

TEST_F(CHSpellEditTest, TheContextMenuReplacesTheWordUnderThePoint) {
  TestSpellEdit edit;
  edit.MoveWindow(0, 0, 400, 100);
  edit.SetWindowText(L"a mispeled word");
  edit.RepaintSpellingErrors();
  ASSERT_EQ(edit.Errors().size(), 1U);
  // A copy, taken before the menu and the replacement can change the records.
  const CRect rect = edit.Errors()[0].rect;
  ASSERT_TRUE(edit.OnRButtonUp(Gdiplus::Point(rect.left + 1, rect.top + 1)));
  const auto& suggestions = edit.Suggestions();
  const auto it = std::find(suggestions.begin(), suggestions.end(), L"misspelled");
  ASSERT_NE(it, suggestions.end());
  ASSERT_LT(it - suggestions.begin(), 10);
  // The command number carries the suggestion's index: the third suggestion, index 2, is sent as
  // ID_REPLACE_FIRST + 2.
  edit.OnCommand(CHSpellEdit::ID_REPLACE_FIRST + static_cast<unsigned>(it - suggestions.begin()));
  EXPECT_EQ(edit.GetWindowText(), L"a misspelled word");
  EXPECT_TRUE(edit.Errors().empty());
  // No marked word is left, so a click in the far corner has nothing to offer.
  EXPECT_FALSE(edit.OnRButtonUp(Gdiplus::Point(399, 99)));
}

// The program's start only finds the dictionaries; the first question for
// suggestions reads them.
TEST_F(CHSpellEditTest, TheStartFindsTheDictionaryWhichTheFirstAskReads) {
  const std::filesystem::path userFolder = CHSpellEdit::m_sUserDictLocation;
  // Ending and starting again repeats the program's start inside the running suite. The static
  // settings must be put back before the first request for suggestions, since that request does
  // the reading.
  CHSpellEdit::Terminate();
  CHSpellEdit::Initialize();
  EXPECT_EQ(CHSpellEdit::m_sDictLocation, Platform::ProgramFolder() / "dic");
  EXPECT_EQ(CHSpellEdit::UserDict(), nullptr) << "nothing is read at start";
  // The suite's user dictionary, not the program folder's.
  CHSpellEdit::m_sUserDictLocation = userFolder;
  CHSpellEdit::m_bCreateUserDict = false;
  std::vector<std::wstring> suggestions;
  EXPECT_TRUE(CHSpellEdit::GetSuggestions(L"mispeled", suggestions));
  EXPECT_NE(CHSpellEdit::UserDict(), nullptr);
}

}  // namespace
