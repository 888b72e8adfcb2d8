// The note editor's rules without a window: the size list's entries, the
// lists menu's numbering, the note's box, and OK storing or removing the
// note as one undo step that restores the page's saved bytes.
#include <gtest/gtest.h>

#include <string>

#include "app/view/shapedialogs/NoteEditing.h"
#include "model/document/DGComment.h"
#include "model/testing/EditedPage.h"
#include "model/testing/SavedXml.h"
#include "model/text/edit/TextRichEdit.h"
#include "platform/richtext/ParaFormatFlags.h"

namespace {

// A paragraph of Arial text at the size, in RTF.
std::wstring NoteRtf(const std::wstring& text, int halfPoints = 20) {
  return L"{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs" + std::to_wstring(halfPoints) + L" " + text + L"\\par}";
}

TEST(NoteEditingTest, TheSizeListShowsOnlyItsSizes) {
  const struct {
    int twips;
    int entry;
  } cases[] = {{160, 0}, {200, 2}, {240, 4}, {260, -1}, {1440, 15}, {0, -1}};
  for (const auto& c : cases) EXPECT_EQ(NoteEditing::SizeEntryOf(c.twips), c.entry) << c.twips;
}

TEST(NoteEditingTest, EachListEntrySetsItsNumberingWithoutHangingOffset) {
  const struct {
    int command;
    uint16_t numbering;
    uint16_t style;
  } cases[] = {
      {34077, PFN_ARABIC, PFNS_PERIOD},  {34080, PFN_ARABIC, PFNS_PAREN},    {34079, PFN_ARABIC, PFNS_PARENS},
      {34087, PFN_LCROMAN, PFNS_PERIOD}, {34088, PFN_UCROMAN, PFNS_PERIOD},  {34083, PFN_LCLETTER, PFNS_PARENS},
      {34085, PFN_UCLETTER, PFNS_PAREN}, {34086, PFN_UCLETTER, PFNS_PARENS},
  };
  for (const auto& c : cases) {
    TextRichEdit editor;
    editor.SetWindowText(L"one\r\ntwo");
    editor.SetSel(0, -1);
    NoteEditing::SetNumbering(editor, c.command);
    PARAFORMAT2 format;
    format.dwMask = PFM_NUMBERING | PFM_NUMBERINGSTYLE | PFM_OFFSET;
    editor.GetParaFormat(format);
    EXPECT_EQ(format.wNumbering, c.numbering) << c.command;
    EXPECT_EQ(format.wNumberingStyle, c.style) << c.command;
    EXPECT_EQ(format.dxOffset, 0) << c.command;
  }
  TextRichEdit editor;
  editor.SetWindowText(L"one");
  NoteEditing::SetNumbering(editor, 34076);
  PARAFORMAT2 format;
  format.dwMask = PFM_NUMBERING;
  editor.GetParaFormat(format);
  EXPECT_EQ(format.wNumbering, PFN_BULLET);
  NoteEditing::SetNumbering(editor, 1);
  editor.GetParaFormat(format);
  EXPECT_EQ(format.wNumbering, 0) << "another command removes the numbering";
}

TEST(NoteEditingTest, TheBoxIsKeptBetweenFiftyAndFiveHundredPixels) {
  EXPECT_EQ(NoteEditing::MeasureNote(NoteRtf(L"a")).width, 50);
  const NoteEditing::NoteBox word = NoteEditing::MeasureNote(NoteRtf(L"A few words"));
  EXPECT_GT(word.width, 50);
  EXPECT_LT(word.width, 500);
  const std::wstring wide = NoteRtf(std::wstring(300, L'w') + L" " + std::wstring(300, L'w'));
  const NoteEditing::NoteBox wrapped = NoteEditing::MeasureNote(wide);
  EXPECT_EQ(wrapped.width, 500);
  EXPECT_GT(wrapped.height, word.height) << "measured again at 500, the line wraps";
}

class NoteStoreTest : public edited_page::EditedPage {
 protected:
  NoteStoreTest() : box(Box(10, 10)) {}
  DGRect& box;
};

TEST_F(NoteStoreTest, StoringChangingAndEmptyingAreStepsThatUndoRestores) {
  const std::string bare = SavedXml(*page);
  NoteEditing::StoreNote(box, NoteRtf(L"Check the supplier"), L"Check the supplier");
  ASSERT_NE(box.GetComment(), nullptr);
  EXPECT_EQ(box.GetComment()->GetText(), NoteRtf(L"Check the supplier"));
  const NoteEditing::NoteBox measured = NoteEditing::MeasureNote(NoteRtf(L"Check the supplier"));
  EXPECT_EQ(box.GetComment()->GetWidth(), measured.width + 10);
  EXPECT_EQ(box.GetComment()->GetHeight(), measured.height);
  EXPECT_NE(box.GetComment()->GetTextPicture(), nullptr);
  const std::string noted = SavedXml(*page);
  EXPECT_NE(noted, bare);

  NoteEditing::StoreNote(box, NoteRtf(L"  "), L"  \r\n");
  ASSERT_NE(box.GetComment(), nullptr) << "blanks are still a note";
  NoteEditing::StoreNote(box, L"", L"");
  EXPECT_EQ(box.GetComment(), nullptr);
  Manager().Undo(2);
  EXPECT_EQ(SavedXml(*page), noted);
  Manager().Undo(1);
  EXPECT_EQ(SavedXml(*page), bare);
}

TEST_F(NoteStoreTest, AWideNoteIsStoredFiveHundredAndTenWide) {
  const std::wstring text = std::wstring(300, L'w') + L" " + std::wstring(300, L'w');
  NoteEditing::StoreNote(box, NoteRtf(text), text);
  ASSERT_NE(box.GetComment(), nullptr);
  EXPECT_EQ(box.GetComment()->GetWidth(), 510);
}

TEST_F(NoteStoreTest, AnEmptyEditorOnAShapeWithoutANoteFilesNoStep) {
  NoteEditing::StoreNote(box, L"", L"");
  EXPECT_FALSE(Manager().CanUndo());
}

}  // namespace
