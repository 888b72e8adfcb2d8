#include "platform/richtext/RichTextDocument.h"

#include <gtest/gtest.h>

#include "platform/richtext/tests/RichTextTestSupport.h"

namespace RichText {
namespace {

using Testing::Change;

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
  document.SetParaFormat(4, 4, Aligned(PFA_CENTER));
  EXPECT_EQ(document.ParaFormat(1).wAlignment, PFA_CENTER);
  EXPECT_EQ(document.ParaFormat(0).wAlignment, PFA_LEFT);

  // Splitting the centred paragraph gives two centred ones.
  document.Replace(5, 5, L"\r", DefaultCharFormat());
  ASSERT_EQ(document.ParagraphCount(), 4);
  EXPECT_EQ(document.ParaFormat(2).wAlignment, PFA_CENTER);
  EXPECT_EQ(document.ParagraphStart(2), 6);
  EXPECT_EQ(document.ParagraphEnd(2), 8);
}

TEST(RichTextDocumentTest, JoinedParagraphsKeepTheFormatOfTheLast) {
  RichTextDocument document;
  document.Replace(0, 0, L"ab\rcd\ref", DefaultCharFormat());
  document.SetParaFormat(6, 6, Aligned(PFA_RIGHT));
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
  const uint32_t mixed = document.GetCharFormat(0, 10, &format);
  EXPECT_FALSE(mixed & CFM_BOLD);
  EXPECT_TRUE(mixed & CFM_ITALIC);
  EXPECT_TRUE(mixed & CFM_SIZE);
  const uint32_t uniform = document.GetCharFormat(6, 10, &format);
  EXPECT_TRUE(uniform & CFM_BOLD);
  EXPECT_TRUE(format.dwEffects & CFE_BOLD);
  EXPECT_EQ(format.wWeight, FW_BOLD);

  document.SetParaFormat(0, 0, Aligned(PFA_CENTER));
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
  EXPECT_FALSE(document.CharFormatAt(3).dwEffects & CFE_ITALIC);
  document.SetCharFormat(1, 3, Change(CFM_ITALIC, CFE_ITALIC));
  EXPECT_TRUE(document.CharFormatAt(3).dwEffects & CFE_ITALIC);
  ASSERT_EQ(document.Runs(0, 3).size(), 1U);
  EXPECT_EQ(document.Runs(0, 3)[0].length, 3);
}

TEST(RichTextDocumentTest, ScriptsShareOneMaskAndExcludeEachOther) {
  RichTextDocument document;
  document.Replace(0, 0, L"x2", DefaultCharFormat());
  document.SetCharFormat(1, 2, Change(CFM_SUPERSCRIPT, CFE_SUPERSCRIPT));
  document.SetCharFormat(1, 2, Change(CFM_SUBSCRIPT, CFE_SUBSCRIPT));
  const uint32_t effects = document.CharFormatAt(1).dwEffects;
  EXPECT_TRUE(effects & CFE_SUBSCRIPT);
  EXPECT_FALSE(effects & CFE_SUPERSCRIPT);
}

}  // namespace
}  // namespace RichText
