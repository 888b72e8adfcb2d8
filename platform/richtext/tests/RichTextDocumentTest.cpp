/*
 * Checks how a document keeps its text, paragraph formats and character formats in step as ranges
 * are replaced and formatted. Each test starts from a fresh document, fills it by position,
 * applies masked changes and reads the result back through the queries. Positions count each
 * paragraph break as one character, so edits shift the positions that later calls must use. The
 * last test builds random documents and compares format numbers with a direct comparison of the
 * formats.
 */
#include "platform/richtext/RichTextDocument.h"

#include <gtest/gtest.h>

#include <cwchar>
#include <iterator>
#include <random>
#include <vector>

#include "platform/richtext/tests/RichTextTestSupport.h"
#include "platform/testing/RepeatCount.h"

namespace RichText {
namespace {

using Testing::Change;

// Masks the alignment alone, so the other fields of the change are not meant to be applied.
PARAFORMAT2 Aligned(uint16_t alignment) {
  PARAFORMAT2 change;
  change.dwMask = PFM_ALIGNMENT;
  change.wAlignment = alignment;
  return change;
}

TEST(RichTextDocumentTest, LineBreaksBecomeParagraphsThatInheritTheSplitParagraphFormat) {
  RichTextDocument document;
  document.Replace(0, 0, L"one\r\ntwo\nthree", DefaultCharFormat());
  EXPECT_EQ(document.Text(), L"one\rtwo\rthree");
  ASSERT_EQ(document.ParagraphCount(), 3);
  // An empty range formats the whole paragraph that holds it: position 4 is the "t" of "two", the
  // start of paragraph 1.
  document.SetParaFormat(4, 4, Aligned(PFA_CENTER));
  EXPECT_EQ(document.ParaFormat(1).wAlignment, PFA_CENTER);
  EXPECT_EQ(document.ParaFormat(0).wAlignment, PFA_LEFT);

  // Splitting the centred paragraph gives two centred ones.
  document.Replace(5, 5, L"\r", DefaultCharFormat());
  ASSERT_EQ(document.ParagraphCount(), 4);
  EXPECT_EQ(document.ParaFormat(2).wAlignment, PFA_CENTER);
  // The text is now "one\rt\rwo\rthree": "wo" takes positions 6 and 7, and the paragraph's end is
  // the position of its break, 8.
  EXPECT_EQ(document.ParagraphStart(2), 6);
  EXPECT_EQ(document.ParagraphEnd(2), 8);
}

TEST(RichTextDocumentTest, JoinedParagraphsKeepTheFormatOfTheLast) {
  RichTextDocument document;
  document.Replace(0, 0, L"ab\rcd\ref", DefaultCharFormat());
  document.SetParaFormat(6, 6, Aligned(PFA_RIGHT));
  // Removes positions 1 to 6, "b\rcd\re", and with them both breaks, leaving the "a" of the first
  // paragraph and the "f" of the right-aligned last one.
  document.Replace(1, 7, L"", DefaultCharFormat());
  EXPECT_EQ(document.Text(), L"af");
  ASSERT_EQ(document.ParagraphCount(), 1);
  EXPECT_EQ(document.ParaFormat(0).wAlignment, PFA_RIGHT);
}

TEST(RichTextDocumentTest, QueriesReportOnlyTheAttributesThatAreTheSameOverTheRange) {
  RichTextDocument document;
  document.Replace(0, 0, L"plain bold", DefaultCharFormat());
  document.SetCharFormat(6, 10, Change(CFM_BOLD, CFE_BOLD));
  CHARFORMAT2W format;
  // The returned mask names the attributes that agree over the range; bold is missing because only
  // positions 6 to 9 have it.
  const uint32_t mixed = document.GetCharFormat(0, 10, &format);
  EXPECT_FALSE(mixed & CFM_BOLD);
  EXPECT_TRUE(mixed & CFM_ITALIC);
  EXPECT_TRUE(mixed & CFM_SIZE);
  const uint32_t uniform = document.GetCharFormat(6, 10, &format);
  EXPECT_TRUE(uniform & CFM_BOLD);
  EXPECT_TRUE(format.dwEffects & CFE_BOLD);
  // The change masked only the bold effect, yet the weight must follow it.
  EXPECT_EQ(format.wWeight, FW_BOLD);

  document.SetParaFormat(0, 0, Aligned(PFA_CENTER));
  // The break lands at position 10, so "next" starts at 11 and can be aligned apart from the
  // centred paragraph.
  document.Replace(10, 10, L"\rnext", DefaultCharFormat());
  document.SetParaFormat(11, 11, Aligned(PFA_RIGHT));
  PARAFORMAT2 para;
  EXPECT_FALSE(document.GetParaFormat(0, 12, &para) & PFM_ALIGNMENT);
  EXPECT_TRUE(document.GetParaFormat(0, 12, &para) & PFM_RIGHTINDENT);
}

TEST(RichTextDocumentTest, FormattingUpToTheEndAlsoFormatsTheEndMark) {
  RichTextDocument document;
  document.Replace(0, 0, L"abc", DefaultCharFormat());
  document.SetCharFormat(0, 2, Change(CFM_ITALIC, CFE_ITALIC));
  // Position 3, just past "abc", is the end mark; the range 0 to 2 stops short of it.
  EXPECT_FALSE(document.CharFormatAt(3).dwEffects & CFE_ITALIC);
  document.SetCharFormat(1, 3, Change(CFM_ITALIC, CFE_ITALIC));
  EXPECT_TRUE(document.CharFormatAt(3).dwEffects & CFE_ITALIC);
  // The two overlapping italic changes must merge into one run, which is cut at the end of the
  // range asked for.
  ASSERT_EQ(document.Runs(0, 3).size(), 1U);
  EXPECT_EQ(document.Runs(0, 3)[0].length, 3);
}

TEST(RichTextDocumentTest, ScriptsShareOneMaskAndExcludeEachOther) {
  RichTextDocument document;
  document.Replace(0, 0, L"x2", DefaultCharFormat());
  document.SetCharFormat(1, 2, Change(CFM_SUPERSCRIPT, CFE_SUPERSCRIPT));
  // Sets only the subscript bit, so superscript goes away only because the shared mask covers
  // both.
  document.SetCharFormat(1, 2, Change(CFM_SUBSCRIPT, CFE_SUBSCRIPT));
  const uint32_t effects = document.CharFormatAt(1).dwEffects;
  EXPECT_TRUE(effects & CFE_SUBSCRIPT);
  EXPECT_FALSE(effects & CFE_SUPERSCRIPT);
}

// A document's few formats are searched in order and a longer table is
// indexed: across that change, pieces in equal formats share a number and
// pieces in different ones do not, and every piece keeps its own.
#ifndef QUILLO_RANDOM_FORMATS
#define QUILLO_RANDOM_FORMATS 200
#endif

// Draws from 2 * 2 * 4 * 2 * 4 = 128 possible formats, so documents of up to 60 pieces hold both
// repeats and many distinct formats.
TEST(RichTextDocumentTest, RandomFormatsShareANumberExactlyWhenTheyAreEqual) {
  const wchar_t* faces[] = {L"Arial", L"Arial Black", L"Courier New", L""};
  std::mt19937 random(20261215);
  const int rounds = RepeatCount("QUILLO_RANDOM_FORMATS", QUILLO_RANDOM_FORMATS);
  for (int round = 0; round < rounds; ++round) {
    RichTextDocument document;
    std::vector<CHARFORMAT2W> given;
    for (size_t pieces = 1 + random() % 60; pieces > 0; --pieces) {
      CHARFORMAT2W format = DefaultCharFormat();
      format.dwEffects = (random() % 2 ? CFE_BOLD : 0) | (random() % 2 ? CFE_ITALIC : 0) | CFE_AUTOBACKCOLOR;
      format.yHeight = 200 + 20 * static_cast<int>(random() % 4);
      format.crTextColor = RGB(random() % 2 * 255, 0, 0);
      std::wcsncpy(format.szFaceName, faces[random() % std::size(faces)], LF_FACESIZE - 1);
      // What follows the terminator is no part of the face.
      format.szFaceName[LF_FACESIZE - 2] = random() % 2 ? L'x' : L'\0';
      // One character per piece makes a piece's index its position in the document.
      document.Append(L"a", format);
      given.push_back(format);
    }
    // Checks only after the last append, so a number or format disturbed by later pieces would
    // show.
    for (size_t i = 0; i < given.size(); ++i) {
      const int at = static_cast<int>(i);
      ASSERT_EQ(CharFormatDifference(document.CharFormatAt(at), given[i]), 0u) << "round " << round;
      for (size_t j = 0; j < i; ++j)
        ASSERT_EQ(document.FormatIdAt(at) == document.FormatIdAt(static_cast<int>(j)),
                  CharFormatDifference(given[i], given[j]) == 0)
            << "round " << round << ", pieces " << j << " and " << i;
    }
  }
}

}  // namespace
}  // namespace RichText
