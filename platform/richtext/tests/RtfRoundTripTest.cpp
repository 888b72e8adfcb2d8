#include <gtest/gtest.h>

#include <cwchar>

#include "platform/richtext/RtfWriter.h"
#include "platform/richtext/tests/RichTextTestSupport.h"

namespace RichText {
namespace {

using Testing::ReadDocument;

::testing::AssertionResult SameDocuments(const RichTextDocument& a, const RichTextDocument& b) {
  if (a.Text() != b.Text()) return ::testing::AssertionFailure() << "the texts differ";
  for (int i = 0; i <= a.Length(); ++i)
    if (uint32_t diff = CharFormatDifference(a.CharFormatAt(i), b.CharFormatAt(i)))
      return ::testing::AssertionFailure() << "character " << i << " differs in mask " << std::hex << diff;
  if (a.ParagraphCount() != b.ParagraphCount()) return ::testing::AssertionFailure() << "paragraph counts differ";
  for (int p = 0; p < a.ParagraphCount(); ++p)
    if (uint32_t diff = ParaFormatDifference(a.ParaFormat(p), b.ParaFormat(p)))
      return ::testing::AssertionFailure() << "paragraph " << p << " differs in mask " << std::hex << diff;
  return ::testing::AssertionSuccess();
}

CHARFORMAT2W Formatted(const wchar_t* face, int twips, uint32_t effects, COLORREF color, COLORREF back) {
  CHARFORMAT2W format = DefaultCharFormat();
  std::wcsncpy(format.szFaceName, face, LF_FACESIZE - 1);
  format.yHeight = twips;
  format.dwEffects = effects;
  format.wWeight = (effects & CFE_BOLD) ? FW_BOLD : FW_NORMAL;
  format.bUnderlineType = (effects & CFE_UNDERLINE) ? CFU_UNDERLINE : CFU_UNDERLINENONE;
  format.crTextColor = (effects & CFE_AUTOCOLOR) ? 0 : color;
  format.crBackColor = (effects & CFE_AUTOBACKCOLOR) ? 0 : back;
  return format;
}

TEST(RtfRoundTripTest, WrittenRtfReadsBackToTheSameRunsAndParagraphs) {
  RichTextDocument document;
  document.Replace(0, 0, L"Plain {braces} \\ and tabs\there", Formatted(L"Arial", 200, CFE_AUTOCOLOR | CFE_AUTOBACKCOLOR, 0, 0));
  document.Replace(document.Length(), document.Length(), L"\rBold red ",
                   Formatted(L"Times New Roman", 280, CFE_BOLD | CFE_AUTOBACKCOLOR, RGB(255, 0, 0), 0));
  document.Replace(document.Length(), document.Length(), L"caf\u00e9 \u20ac \u4e2d \U0001F600",
                   Formatted(L"Courier New", 160, CFE_ITALIC | CFE_UNDERLINE | CFE_STRIKEOUT | CFE_SUPERSCRIPT,
                             RGB(1, 2, 3), RGB(255, 255, 0)));
  document.Replace(document.Length(), document.Length(), L"\rsoft\vbreak\r",
                   Formatted(L"Arial", 240, CFE_SUBSCRIPT | CFE_PROTECTED | CFE_AUTOBACKCOLOR, RGB(255, 255, 255), 0));
  document.SetEndFormat(Formatted(L"Symbol", 300, CFE_AUTOCOLOR | CFE_AUTOBACKCOLOR, 0, 0));

  PARAFORMAT2 para = DefaultParaFormat();
  para.wAlignment = PFA_CENTER;
  para.dxStartIndent = 360;
  para.dxOffset = -120;
  para.dxRightIndent = 90;
  para.dySpaceBefore = 40;
  para.dySpaceAfter = 80;
  para.bLineSpacingRule = kLineSpacingAtLeast;
  para.dyLineSpacing = 300;
  para.cTabCount = 2;
  para.rgxTabs[0] = 500;
  para.rgxTabs[1] = 1500;
  document.SetParagraphFormat(0, para);
  const struct {
    uint16_t numbering, style, start;
    uint8_t rule;
    int spacing;
  } kinds[] = {{PFN_BULLET, PFNS_PLAIN, 1, kLineSpacingDouble, 0},
               {PFN_LCROMAN, PFNS_PARENS, 4, kLineSpacingExactly, 250},
               {PFN_UCLETTER, PFNS_PERIOD, 1, kLineSpacingMultiple, 25}};
  for (int p = 1; p <= 3; ++p) {
    PARAFORMAT2 list = DefaultParaFormat();
    list.wAlignment = p == 3 ? PFA_JUSTIFY : PFA_RIGHT;
    list.wNumbering = kinds[p - 1].numbering;
    list.wNumberingStyle = kinds[p - 1].style;
    list.wNumberingStart = kinds[p - 1].start;
    list.bLineSpacingRule = kinds[p - 1].rule;
    list.dyLineSpacing = kinds[p - 1].spacing;
    document.SetParagraphFormat(p, list);
  }
  ASSERT_EQ(document.ParagraphCount(), 4);

  const std::string rtf = WriteRtf(document);
  for (unsigned char byte : rtf) ASSERT_LT(byte, 0x80) << "RTF is 7-bit";
  EXPECT_NE(rtf.find("\\red255\\green255\\blue255;"), std::string::npos);
  EXPECT_TRUE(SameDocuments(ReadDocument(rtf), document)) << rtf;
}

// A numbered paragraph without other paragraph formats ends its format with
// the numbering group; its text is read back without a space before it.
TEST(RtfRoundTripTest, ANumberedParagraphWithoutOtherFormatsKeepsItsText) {
  RichTextDocument document;
  document.Replace(0, 0, L"one\rtwo", DefaultCharFormat());
  for (const uint16_t numbering : {PFN_BULLET, PFN_ARABIC}) {
    PARAFORMAT2 numbered = DefaultParaFormat();
    numbered.wNumbering = numbering;
    numbered.wNumberingStyle = PFNS_PERIOD;
    for (int p = 0; p < document.ParagraphCount(); ++p) document.SetParagraphFormat(p, numbered);
    EXPECT_TRUE(SameDocuments(ReadDocument(WriteRtf(document)), document)) << WriteRtf(document);
  }
}

TEST(RtfRoundTripTest, AnEmptyDocumentKeepsItsFormat) {
  RichTextDocument document;
  document.Reset(Formatted(L"Tahoma", 360, CFE_BOLD | CFE_AUTOCOLOR | CFE_AUTOBACKCOLOR, 0, 0), DefaultParaFormat());
  const RichTextDocument read = ReadDocument(WriteRtf(document));
  EXPECT_TRUE(SameDocuments(read, document)) << WriteRtf(document);
}

TEST(RtfRoundTripTest, FixturesReadWrittenAndReadAgainAreUnchanged) {
  for (const char* name : {"office-writer.rtf", "plain-editor.rtf"}) {
    const RichTextDocument first = ReadDocument(Testing::FixtureBytes(name));
    EXPECT_TRUE(SameDocuments(ReadDocument(WriteRtf(first)), first)) << name;
  }
}

}  // namespace
}  // namespace RichText
