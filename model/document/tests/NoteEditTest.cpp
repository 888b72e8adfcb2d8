// A shape's note without the editor: the note's box, and the note stored,
// changed or removed as one undo step that restores the page's saved
// bytes.
#include "model/document/NoteEdit.h"

#include <string>

#include <gtest/gtest.h>

#include "model/document/DGComment.h"
#include "model/testing/EditedPage.h"
#include "model/testing/SavedXml.h"

namespace {

// A paragraph of Arial text at the size, in RTF.
std::wstring NoteRtf(const std::wstring& text, int halfPoints = 20) {
  // RTF counts font size in half points, so the default of 20 is 10 point. The text goes in as it
  // is, so a backslash or brace in it would be read as RTF.
  return L"{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs" + std::to_wstring(halfPoints) + L" " + text + L"\\par}";
}

TEST(NoteBoxTest, TheBoxIsKeptBetweenFiftyAndFiveHundredPixels) {
  // One letter is narrower than the lower limit, so the width is exactly 50.
  EXPECT_EQ(NoteEdit::MeasureNote(NoteRtf(L"a")).width, 50);
  const NoteEdit::NoteBox word = NoteEdit::MeasureNote(NoteRtf(L"A few words"));
  EXPECT_GT(word.width, 50);
  EXPECT_LT(word.width, 500);
  // Two runs of 300 letters with a space between them are far wider than 500 and leave a place to
  // break the line.
  const std::wstring wide = NoteRtf(std::wstring(300, L'w') + L" " + std::wstring(300, L'w'));
  const NoteEdit::NoteBox wrapped = NoteEdit::MeasureNote(wide);
  EXPECT_EQ(wrapped.width, 500);
  EXPECT_GT(wrapped.height, word.height) << "measured again at 500, the line wraps";
}

class NoteEditTest : public edited_page::EditedPage {
 protected:
  // The base class is constructed first, so its page exists when the box is put on it.
  NoteEditTest() : box(Box(10, 10)) {}
  DGRect& box;
};

TEST_F(NoteEditTest, StoringChangingAndEmptyingAreStepsThatUndoRestores) {
  const std::string bare = SavedXml(*page);
  NoteEdit::StoreNote(box, NoteRtf(L"Check the supplier"), L"Check the supplier");
  ASSERT_NE(box.GetComment(), nullptr);
  EXPECT_EQ(box.GetComment()->GetText(), NoteRtf(L"Check the supplier"));
  const NoteEdit::NoteBox measured = NoteEdit::MeasureNote(NoteRtf(L"Check the supplier"));
  // The stored width is 10 more than the measured one, while the height is taken over unchanged.
  EXPECT_EQ(box.GetComment()->GetWidth(), measured.width + 10);
  EXPECT_EQ(box.GetComment()->GetHeight(), measured.height);
  EXPECT_NE(box.GetComment()->GetTextPicture(), nullptr);
  const std::string noted = SavedXml(*page);
  EXPECT_NE(noted, bare);

  NoteEdit::StoreNote(box, NoteRtf(L"  "), L"  \r\n");
  ASSERT_NE(box.GetComment(), nullptr) << "blanks are still a note";
  // An empty text removes the note. Three steps are now on file: the note, the blanks and the
  // removal. Undoing 2 brings back the first note, and undoing 1 more leaves the bare page.
  NoteEdit::StoreNote(box, L"", L"");
  EXPECT_EQ(box.GetComment(), nullptr);
  Manager().Undo(2);
  EXPECT_EQ(SavedXml(*page), noted);
  Manager().Undo(1);
  EXPECT_EQ(SavedXml(*page), bare);
}

TEST_F(NoteEditTest, AWideNoteIsStoredFiveHundredAndTenWide) {
  const std::wstring text = std::wstring(300, L'w') + L" " + std::wstring(300, L'w');
  NoteEdit::StoreNote(box, NoteRtf(text), text);
  ASSERT_NE(box.GetComment(), nullptr);
  // The measured width stops at 500 and the extra 10 is added after that, so the limit does not
  // apply to the stored sum.
  EXPECT_EQ(box.GetComment()->GetWidth(), 510);
}

// With no note before and none after there is nothing to take back, so an undo step here would do
// nothing visible.
TEST_F(NoteEditTest, AnEmptyEditorOnAShapeWithoutANoteFilesNoStep) {
  NoteEdit::StoreNote(box, L"", L"");
  EXPECT_FALSE(Manager().CanUndo());
}

}  // namespace
