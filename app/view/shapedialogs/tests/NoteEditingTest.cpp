// The note editor's rules without a window: the size list's entries and
// the lists menu's numbering.
#include <gtest/gtest.h>

#include "app/view/shapedialogs/NoteEditing.h"
#include "model/text/edit/TextRichEdit.h"
#include "platform/richtext/ParaFormatFlags.h"

namespace {

// Sizes are in twips, twenty to a point: 160 is 8 points, the first entry, and 1440 is 72 points,
// entry 15. A size between entries, such as 260 (13 points), gives -1 and not the nearest entry.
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
    // Selects the whole text, so that the numbering goes to both paragraphs and the format read
    // back covers both.
    editor.SetSel(0, -1);
    NoteEditing::SetNumbering(editor, c.command);
    PARAFORMAT2 format;
    // The mask names the fields that the checks below read, the offset among them, because a list
    // entry must not bring a hanging indent.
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
  // The paragraph still has its bullet from the call before, so a numbering of 0 shows that an
  // unknown command takes numbering away and does not just leave it alone.
  NoteEditing::SetNumbering(editor, 1);
  editor.GetParaFormat(format);
  EXPECT_EQ(format.wNumbering, 0) << "another command removes the numbering";
}

}  // namespace
