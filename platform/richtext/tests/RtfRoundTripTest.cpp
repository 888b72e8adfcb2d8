/*
 * Checks that a rich text document written as RTF by WriteRtf reads back through ReadDocument with
 * the same text, character formats and paragraph formats. Some tests build the document in memory
 * and write it once. Others start from RTF, either literals or fixture files, so they read, write
 * and read again and compare the two readings. SameDocuments makes the comparison and says where
 * the first difference lies. A round trip cannot tell which of two equivalent spellings was
 * written, so a few tests also search the RTF itself.
 */
#include <gtest/gtest.h>

#include <cwchar>
#include <ostream>
#include <string>
#include <tuple>

#include "platform/richtext/RtfWriter.h"
#include "platform/richtext/tests/RichTextTestSupport.h"

namespace RichText {
namespace {

using Testing::ReadDocument;

::testing::AssertionResult SameDocuments(const RichTextDocument& a, const RichTextDocument& b) {
  // Equal texts have equal lengths, so the positions used below exist in both documents.
  if (a.Text() != b.Text()) return ::testing::AssertionFailure() << "the texts differ";
  // The bound is inclusive: the position after the last character has a format too. An empty
  // document is therefore still compared once, at position 0.
  for (int i = 0; i <= a.Length(); ++i)
    if (uint32_t diff = CharFormatDifference(a.CharFormatAt(i), b.CharFormatAt(i)))
      return ::testing::AssertionFailure() << "character " << i << " differs in mask " << std::hex << diff;
  if (a.ParagraphCount() != b.ParagraphCount()) return ::testing::AssertionFailure() << "paragraph counts differ";
  // The counts were found equal above, so p is a valid paragraph in both.
  for (int p = 0; p < a.ParagraphCount(); ++p)
    if (uint32_t diff = ParaFormatDifference(a.ParaFormat(p), b.ParaFormat(p)))
      return ::testing::AssertionFailure() << "paragraph " << p << " differs in mask " << std::hex << diff;
  return ::testing::AssertionSuccess();
}

// Builds a whole character format from the default one, deriving the fields that must agree with
// the effect bits so that callers cannot pass a contradictory mix.
CHARFORMAT2W Formatted(const wchar_t* face, int twips, uint32_t effects, COLORREF color, COLORREF back) {
  CHARFORMAT2W format = DefaultCharFormat();
  // Copies at most LF_FACESIZE - 1 characters, so the last element keeps its default value. For a
  // shorter name wcsncpy fills the rest with zeros, which leaves nothing of the default face name
  // behind.
  std::wcsncpy(format.szFaceName, face, LF_FACESIZE - 1);
  format.yHeight = twips;
  format.dwEffects = effects;
  format.wWeight = (effects & CFE_BOLD) ? FW_BOLD : FW_NORMAL;
  format.bUnderlineType = (effects & CFE_UNDERLINE) ? CFU_UNDERLINE : CFU_UNDERLINENONE;
  // With the automatic bit set the colour passed in is ignored and stored as 0, here and for the
  // background.
  format.crTextColor = (effects & CFE_AUTOCOLOR) ? 0 : color;
  format.crBackColor = (effects & CFE_AUTOBACKCOLOR) ? 0 : back;
  return format;
}

TEST(RtfRoundTripTest, WrittenRtfReadsBackToTheSameRunsAndParagraphs) {
  RichTextDocument document;
  // Braces and the backslash are RTF syntax, so they survive only if the writer escapes them.
  document.Replace(0, 0, L"Plain {braces} \\ and tabs\there",
                   Formatted(L"Arial", 200, CFE_AUTOCOLOR | CFE_AUTOBACKCOLOR, 0, 0));
  document.Replace(document.Length(), document.Length(), L"\rBold red ",
                   Formatted(L"Times New Roman", 280, CFE_BOLD | CFE_AUTOBACKCOLOR, RGB(255, 0, 0), 0));
  // Goes from Latin-1 to characters beyond it. U+1F600 lies outside the 16-bit range: where
  // wchar_t has 16 bits it is the pair D83D DE00, and both halves must come back.
  document.Replace(document.Length(), document.Length(), L"caf\u00e9 \u20ac \u4e2d \U0001F600",
                   Formatted(L"Courier New", 160, CFE_ITALIC | CFE_UNDERLINE | CFE_STRIKEOUT | CFE_SUPERSCRIPT,
                             RGB(1, 2, 3), RGB(255, 255, 0)));
  // The closing \r opens an empty last paragraph, while \v breaks a line without starting a
  // paragraph.
  document.Replace(document.Length(), document.Length(), L"\rsoft\vbreak\r",
                   Formatted(L"Arial", 240, CFE_SUBSCRIPT | CFE_PROTECTED | CFE_AUTOBACKCOLOR, RGB(255, 255, 255), 0));
  // A font and size that no run uses, so an end format taken from the last run would show as a
  // difference.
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
  // Formats for paragraphs 1 to 3, taken at index p - 1, since paragraph 0 already has the indents
  // and tabs above.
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
  // Three \r in the text make four paragraphs, the last one empty.
  ASSERT_EQ(document.ParagraphCount(), 4);

  const std::string rtf = WriteRtf(document);
  // The byte must be unsigned: as a signed char, 0xE9 would be negative and pass the check.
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

// Each alignment is written as its own word, left too, so that a reader
// whose paragraphs default to another alignment keeps it.
TEST(RtfRoundTripTest, EveryAlignmentIsWrittenOut) {
  const struct {
    uint16_t alignment;
    const char* word;
  } cases[] = {
      {PFA_LEFT, "\\pard\\ql"}, {PFA_CENTER, "\\pard\\qc"}, {PFA_RIGHT, "\\pard\\qr"}, {PFA_JUSTIFY, "\\pard\\qj"}};
  for (const auto& c : cases) {
    RichTextDocument document;
    document.Replace(0, 0, L"words", DefaultCharFormat());
    PARAFORMAT2 para = DefaultParaFormat();
    para.wAlignment = c.alignment;
    document.SetParagraphFormat(0, para);
    const std::string rtf = WriteRtf(document);
    // The search string joins \pard and the alignment word, so nothing may be written between
    // them.
    EXPECT_NE(rtf.find(c.word), std::string::npos) << rtf;
    EXPECT_TRUE(SameDocuments(ReadDocument(rtf), document)) << rtf;
  }
}

TEST(RtfRoundTripTest, AnEmptyDocumentKeepsItsFormat) {
  RichTextDocument document;
  document.Reset(Formatted(L"Tahoma", 360, CFE_BOLD | CFE_AUTOCOLOR | CFE_AUTOBACKCOLOR, 0, 0), DefaultParaFormat());
  const RichTextDocument read = ReadDocument(WriteRtf(document));
  EXPECT_TRUE(SameDocuments(read, document)) << WriteRtf(document);
}

// Compares two readings, not the file's bytes, so the writer may spell the same content
// differently from the fixture.
TEST(RtfRoundTripTest, FixturesReadWrittenAndReadAgainAreUnchanged) {
  for (const char* name : {"office-writer.rtf", "plain-editor.rtf"}) {
    const RichTextDocument first = ReadDocument(Testing::FixtureBytes(name));
    EXPECT_TRUE(SameDocuments(ReadDocument(WriteRtf(first)), first)) << name;
  }
}

// Text in RTF that every reader takes the same way: ASCII as itself, every
// other character as \u.
std::string UnicodeRtf(std::wstring_view text) {
  std::string rtf;
  for (wchar_t ch : text) {
    if (ch >= 0x20 && ch < 0x7F) {
      if (ch == L'\\' || ch == L'{' || ch == L'}') rtf += '\\';
      rtf += static_cast<char>(ch);
    } else {
      rtf += "\\u" + std::to_string(static_cast<int>(ch)) + "?";
    }
  }
  return rtf;
}

// Both ends are included. The last character must be below the largest wchar_t value, or the loop
// would never end.
std::wstring Characters(wchar_t first, wchar_t last) {
  std::wstring text;
  for (wchar_t ch = first; ch <= last; ++ch) text += ch;
  return text;
}

struct CharsetText {
  const char* name;
  std::wstring text;
  // Found by GoogleTest when it prints a parameter; the name stands in for text that may be
  // control characters.
  friend void PrintTo(const CharsetText& text, std::ostream* out) { *out << text.name; }
};

class RtfCharsetRoundTripTest : public ::testing::TestWithParam<std::tuple<int, CharsetText>> {};

// Whatever a font's character set, text read in it is written so that it
// reads back as the same characters in the same formats.
TEST_P(RtfCharsetRoundTripTest, TextReadWrittenAndReadAgainIsUnchanged) {
  const auto& [charset, text] = GetParam();
  // The space after \b ends that word and is consumed. Without it, the leading space of the Ascii
  // text would be swallowed instead.
  const std::string rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil\\fcharset" + std::to_string(charset) +
                          " Sans;}}\\f0\\b " + UnicodeRtf(text.text) + "}";
  const RichTextDocument first = ReadDocument(rtf);
  // Checks the first reading against the known text, since two equally wrong readings would still
  // match each other.
  ASSERT_EQ(first.Text(), text.text);
  ASSERT_EQ(first.CharFormatAt(0).bCharSet, charset);
  const std::string written = WriteRtf(first);
  for (unsigned char byte : written) ASSERT_LT(byte, 0x80) << "RTF is 7-bit";
  EXPECT_TRUE(SameDocuments(ReadDocument(written), first)) << written;
}

// Nine character sets with three texts each give 27 tests.
INSTANTIATE_TEST_SUITE_P(Texts, RtfCharsetRoundTripTest,
                         ::testing::Combine(::testing::Values(0, 2, 77, 128, 134, 136, 161, 204, 238),
                                            // The paragraph mark, U+000D, is no character of a paragraph.
                                            ::testing::Values(CharsetText{"Controls", Characters(0x01, 0x0C) +
                                                                                          Characters(0x0E, 0x1F)},
                                                              CharsetText{"Latin1", Characters(0xA0, 0xFF)},
                                                              CharsetText{"Ascii", Characters(0x20, 0x7E)})),
                         [](const auto& testParam) {
                           // Gives names such as Latin1InCharset204. GoogleTest wants them unique
                           // and made of letters, digits and underscores.
                           return std::get<1>(testParam.param).name + std::string("InCharset") +
                                  std::to_string(std::get<0>(testParam.param));
                         });

struct RtfText {
  const char* rtf;
  std::wstring text;
  friend void PrintTo(const RtfText& text, std::ostream* out) { *out << text.rtf; }
};

class RtfTextRoundTripTest : public ::testing::TestWithParam<RtfText> {};

TEST_P(RtfTextRoundTripTest, ReadsWritesAndReadsTheSameText) {
  const RichTextDocument first = ReadDocument(GetParam().rtf);
  ASSERT_EQ(first.Text(), GetParam().text);
  const std::string written = WriteRtf(first);
  EXPECT_TRUE(SameDocuments(ReadDocument(written), first)) << written;
}

// In the first case \'0a takes just two hex digits, so the b after it is text. The expected string
// is joined from pieces because L"\x15c" would be the single character U+015C.
INSTANTIATE_TEST_SUITE_P(Cases, RtfTextRoundTripTest,
                         ::testing::Values(
                             // Control characters without a word of their own.
                             RtfText{"{\\rtf1 a\\'0ab\\'15c}", std::wstring(L"a\nb") + L'\x15' + L"c"},
                             // A Latin letter in a font whose code page lacks it.
                             RtfText{"{\\rtf1{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset128 MS Gothic;}}\\f1 Caf\\u233?}",
                                     L"Caf\u00e9"}));

// Where a font's code page holds a Latin letter at its own value, the
// letter keeps the byte form that documents have always stored.
TEST(RtfRoundTripTest, LatinLettersAreBytesOnlyWhereTheFontsCodePageReadsThemSo) {
  const struct {
    uint8_t charset;
    const char* written;
  } cases[] = {{0, "caf\\'e9"}, {238, "caf\\'e9"}, {2, "caf\\'e9"}, {128, "caf\\u233?"}, {204, "caf\\u233?"}};
  for (const auto& c : cases) {
    CHARFORMAT2W format = DefaultCharFormat();
    // The face name stays the default, so the character set alone tells the cases apart.
    format.bCharSet = c.charset;
    RichTextDocument document;
    document.Replace(0, 0, L"caf\u00e9", format);
    EXPECT_NE(WriteRtf(document).find(c.written), std::string::npos) << WriteRtf(document);
  }
}

}  // namespace
}  // namespace RichText
