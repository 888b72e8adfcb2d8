#include "platform/richtext/RtfReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "platform/richtext/tests/RichTextTestSupport.h"
#include "platform/testing/RepeatCount.h"

namespace RichText {
namespace {

using Testing::FixtureBytes;
using Testing::ReadDocument;

std::wstring Face(const CHARFORMAT2W& format) { return format.szFaceName; }

TEST(RtfReaderTest, ReadsAnOfficeSuiteDocument) {
  const RichTextDocument document = ReadDocument(FixtureBytes("office-writer.rtf"));
  EXPECT_EQ(document.Text(),
            L"Quarterly report\rPlain text, bold, italic, underlined and red.\rFirst bullet\rCaf\u00e9 numbered");
  ASSERT_EQ(document.ParagraphCount(), 4);

  const CHARFORMAT2W& title = document.CharFormatAt(0);
  EXPECT_EQ(Face(title), L"Arial");
  EXPECT_EQ(title.yHeight, 320);
  EXPECT_TRUE(title.dwEffects & CFE_BOLD);
  EXPECT_EQ(document.ParaFormat(0).wAlignment, PFA_CENTER);

  const std::wstring& text = document.Text();
  const auto at = [&](const wchar_t* word) { return document.CharFormatAt(static_cast<int>(text.find(word))); };
  EXPECT_EQ(Face(at(L"Plain")), L"Liberation Serif");
  EXPECT_EQ(at(L"Plain").yHeight, 240);
  EXPECT_FALSE(at(L"Plain").dwEffects & CFE_BOLD);
  EXPECT_TRUE(at(L"bold").dwEffects & CFE_BOLD);
  EXPECT_TRUE(at(L"italic").dwEffects & CFE_ITALIC);
  EXPECT_TRUE(at(L"underlined").dwEffects & CFE_UNDERLINE);
  EXPECT_EQ(at(L"red").crTextColor, RGB(255, 0, 0));
  EXPECT_FALSE(at(L"red").dwEffects & CFE_AUTOCOLOR);
  EXPECT_TRUE(at(L"Plain").dwEffects & CFE_AUTOCOLOR);
  EXPECT_EQ(document.ParaFormat(1).wAlignment, PFA_JUSTIFY);

  const PARAFORMAT2& bullet = document.ParaFormat(2);
  EXPECT_EQ(bullet.wNumbering, PFN_BULLET);
  EXPECT_EQ(bullet.dxStartIndent, 360);
  EXPECT_EQ(bullet.dxOffset, 360);
  const PARAFORMAT2& numbered = document.ParaFormat(3);
  EXPECT_EQ(numbered.wNumbering, PFN_ARABIC);
  EXPECT_EQ(numbered.wNumberingStart, 3);
  EXPECT_EQ(numbered.wNumberingStyle, PFNS_PERIOD);
}

TEST(RtfReaderTest, ReadsASimpleEditorDocument) {
  const RichTextDocument document = ReadDocument(FixtureBytes("plain-editor.rtf"));
  EXPECT_EQ(document.Text(), L"Right bold text\rBlue bullet\rGreen courier\r\u00c9t\u00e9 \u20ac italic");
  ASSERT_EQ(document.ParagraphCount(), 4);
  EXPECT_EQ(document.ParaFormat(0).wAlignment, PFA_RIGHT);
  EXPECT_EQ(document.ParaFormat(0).dySpaceAfter, 200);
  EXPECT_EQ(document.ParaFormat(0).bLineSpacingRule, kLineSpacingMultiple);
  EXPECT_EQ(document.ParaFormat(0).dyLineSpacing, 23);
  EXPECT_EQ(Face(document.CharFormatAt(0)), L"Calibri");
  EXPECT_EQ(document.CharFormatAt(0).yHeight, 220);
  EXPECT_TRUE(document.CharFormatAt(6).dwEffects & CFE_BOLD);
  EXPECT_FALSE(document.CharFormatAt(11).dwEffects & CFE_BOLD);

  for (int p : {1, 2}) {
    EXPECT_EQ(document.ParaFormat(p).wNumbering, PFN_BULLET) << p;
    EXPECT_EQ(document.ParaFormat(p).dxStartIndent, 360) << p;
  }
  EXPECT_EQ(document.ParaFormat(3).wNumbering, 0);
  const int blue = document.ParagraphStart(1);
  EXPECT_EQ(document.CharFormatAt(blue).crTextColor, RGB(0, 0, 255));
  const int green = document.ParagraphStart(2);
  EXPECT_EQ(document.CharFormatAt(green).crTextColor, RGB(0, 176, 80));
  EXPECT_EQ(Face(document.CharFormatAt(green)), L"Courier New");
  EXPECT_EQ(document.CharFormatAt(green).yHeight, 280);
}

struct TextCase {
  const char* rtf;
  const wchar_t* text;
};

class RtfTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(RtfTextTest, ReadsTheText) { EXPECT_EQ(ReadDocument(GetParam().rtf).Text(), GetParam().text); }

TEST_P(RtfTextTest, ReadsTheSameTextWithoutADocument) {
  EXPECT_EQ(RtfReader(DefaultCharFormat(), DefaultParaFormat()).ReadText(GetParam().rtf), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RtfTextTest,
    ::testing::Values(
        // Unicode with one fallback character each, and a wider \uc.
        TextCase{R"({\rtf1 \u1055?\u1088?\uc2\u1080\'3f\'3f!})", L"\u041f\u0440\u0438!"},
        // Fallbacks are skipped within a run of text; bytes before the
        // first group are no text.
        TextCase{R"(ab{\rtf1\uc2\u1055 xyz})", L"\u041fz"},
        // A word the reader does not know counts as a fallback character.
        TextCase{R"({\rtf1\u1055\unknown x})", L"\u041fx"},
        // Characters beyond the first plane come as surrogate pairs.
        TextCase{R"({\rtf1 a\u-10179?\u-8704?b})", L"a\U0001F600b"}, TextCase{R"({\rtf1 a\u-10179?b})", L"a\uFFFDb"},
        // Literal bytes among hex bytes and Unicode keep their order.
        TextCase{R"({\rtf1 ab\u233?cd\'e9ef\uc0\u233 gh{\'e9}ij})", L"ab\u00e9cd\u00e9ef\u00e9gh\u00e9ij"},
        // \'hh in the document's and in a font's code page.
        TextCase{R"({\rtf1\ansi\ansicpg1251 \'cf\'f0\'e8})", L"\u041f\u0440\u0438"},
        TextCase{R"({\rtf1{\fonttbl{\f0 Arial;}{\f1\fcharset238 Arial CE;}}\f1 \'b9\f0 \'b9})", L"\u0105\u00b9"},
        // Binary data is skipped whatever it holds.
        TextCase{"{\\rtf1 a{\\*\\blob\\bin4 }}{x}b}", L"ab"}, TextCase{"{\\rtf1 a\\bin3 {}}b}", L"ab"},
        // Unknown starred groups, known skipped groups, a field's result.
        TextCase{R"({\rtf1 {\*\unknown text}{\info{\title T}}{\field{\*\fldinst HYPERLINK x}{\fldrslt link}}})",
                 L"link"},
        TextCase{R"({\rtf1 a\tab b\line c\~d\emdash\par\par})", L"a\tb\vc\u00a0d\u2014\r"},
        TextCase{R"({\rtf1 \cell\nestcell\endash\emspace\enspace\qmspace\bullet\lquote\rquote\ldblquote)"
                 R"(\rdblquote\zwj\zwnj\zwbo\ltrmark\rtlmark\sect\row})",
                 L"\t\t\u2013\u2003\u2002\u2005\u2022\u2018\u2019\u201C\u201D\u200D\u200C\u200B\u200E\u200F\r"},
        TextCase{R"({\rtf1 \{braces\}\\})", L"{braces}\\"},
        // A starred \u makes its group skipped after the text before it,
        // which is the outer group's, whether literal, hex or Unicode.
        TextCase{R"({\rtf1 a{b\*\u65 c}d})", L"abd"}, TextCase{R"({\rtf1 a{\'e9\u233?\*\u65 c}d})", L"a\u00e9\u00e9d"},
        // Whatever follows the outermost group is not RTF.
        TextCase{R"({\rtf1 in}out)", L"in"}));

TEST(RtfReaderTest, ReadingTheTextAloneGivesTheDocumentsTextOfWholeFiles) {
  RtfReader reader(DefaultCharFormat(), DefaultParaFormat());
  for (const char* name : {"office-writer.rtf", "plain-editor.rtf"}) {
    const std::string bytes = FixtureBytes(name);
    EXPECT_EQ(reader.ReadText(bytes), ReadDocument(bytes).Text()) << name;
  }
  EXPECT_EQ(reader.ReadText(R"({\rtf1\pard\qc one\par\pard\qr two\par})"), L"one\rtwo") << "the reader is reused";
}

TEST(RtfReaderTest, AFinalParagraphMarkEndsTheLastParagraphInsteadOfStartingOne) {
  const RichTextDocument document = ReadDocument(R"({\rtf1\pard\qc one\par\pard\qr two\par})");
  EXPECT_EQ(document.Text(), L"one\rtwo");
  EXPECT_EQ(document.ParaFormat(0).wAlignment, PFA_CENTER);
  EXPECT_EQ(document.ParaFormat(1).wAlignment, PFA_RIGHT);
}

TEST(RtfReaderTest, ReadsCharacterAttributes) {
  const RichTextDocument document = ReadDocument(
      R"({\rtf1{\colortbl;\red1\green2\blue3;}\highlight1 h\highlight0\super s\nosupersub\up4 u\dn2 d\strike k\plain p})");
  EXPECT_EQ(document.Text(), L"hsudkp");
  EXPECT_EQ(document.CharFormatAt(0).crBackColor, RGB(1, 2, 3));
  EXPECT_FALSE(document.CharFormatAt(0).dwEffects & CFE_AUTOBACKCOLOR);
  EXPECT_TRUE(document.CharFormatAt(1).dwEffects & CFE_AUTOBACKCOLOR);
  EXPECT_TRUE(document.CharFormatAt(1).dwEffects & CFE_SUPERSCRIPT);
  EXPECT_EQ(document.CharFormatAt(2).yOffset, 40);
  EXPECT_EQ(document.CharFormatAt(3).yOffset, -20);
  EXPECT_TRUE(document.CharFormatAt(4).dwEffects & CFE_STRIKEOUT);
  EXPECT_FALSE(document.CharFormatAt(5).dwEffects & CFE_STRIKEOUT);
  EXPECT_EQ(document.CharFormatAt(5).yOffset, 0);
}

// Words are taken apart sixteen characters at a time where that many are
// left, and one by one near the end: each cut of a text of long and short
// words, read from a buffer of exactly its size where a read past the end
// would be caught, reads as the same cut followed by braces that add
// nothing (unless the cut ends in the backslash that would make the first
// a character).
TEST(RtfReaderTest, ControlWordsReadTheSameWhereverTheTextEnds) {
  const std::string rtf =
      "{\\rtf1\\ansi{\\colortbl;\\red255\\green0\\blue0;}\\b\\fs2147483649 Big\\b0\\fs20\\cf1\\highlight0"
      "\\nosupersub\\pntxtbaverylongunknownwordofmanyletters12345678901234 x\\par\\qc\\fi-720 y\\'e9\\u8364?z"
      "\\abcdefghijklmn-5\\abcdefghijklmno-5\\abcdefghijklmnop-5 \\fs-4";
  for (size_t size = 0; size <= rtf.size(); ++size) {
    if (size > 0 && rtf[size - 1] == '\\') continue;
    const auto exact = std::make_unique<char[]>(size);
    std::copy_n(rtf.data(), size, exact.get());
    const RichTextDocument cut = ReadDocument(std::string_view(exact.get(), size));
    const RichTextDocument padded = ReadDocument(rtf.substr(0, size) + std::string(16, '}'));
    ASSERT_EQ(cut.Text(), padded.Text()) << rtf.substr(0, size);
    ASSERT_EQ(cut.ParagraphCount(), padded.ParagraphCount()) << rtf.substr(0, size);
    for (int i = 0; i <= cut.Length(); ++i)
      ASSERT_EQ(CharFormatDifference(cut.CharFormatAt(i), padded.CharFormatAt(i)), 0u) << rtf.substr(0, size);
  }
  const RichTextDocument whole = ReadDocument(rtf);
  EXPECT_EQ(whole.Text(), L"Bigx\ry\u00e9\u20ACz");
  EXPECT_EQ(whole.CharFormatAt(0).yHeight, 32760) << "a parameter past the largest int saturates, then clamps";
  EXPECT_EQ(whole.CharFormatAt(4).crTextColor, RGB(255, 0, 0));
  EXPECT_EQ(whole.ParaFormat(1).wAlignment, PFA_CENTER);
}

// A font name is taken up to its ";" in one go; an over-long one is kept
// up to the longest face a format holds.
TEST(RtfReaderTest, FontNamesEndAtTheirSemicolonAndAreCutToTheLongestFace) {
  const std::string rtf = "{\\rtf1{\\fonttbl{\\f0 Arial;}\\f1 " + std::string(300, 'x') + ";}\\f1 a\\f0 b}";
  const RichTextDocument document = ReadDocument(rtf);
  EXPECT_EQ(document.Text(), L"ab");
  EXPECT_EQ(Face(document.CharFormatAt(0)), std::wstring(LF_FACESIZE - 1, L'x'));
  EXPECT_EQ(Face(document.CharFormatAt(1)), L"Arial");
}

// A zero byte in a name ends its face, and what follows it is no part of
// the face: formats of the font compare equal to those of the short name.
TEST(RtfReaderTest, AZeroInAFontNameEndsTheFace) {
  const RichTextDocument document = ReadDocument("{\\rtf1{\\fonttbl{\\f0 Ar\\'00ial;}{\\f1 Ar;}}\\f0 a\\f1 b}");
  EXPECT_EQ(Face(document.CharFormatAt(0)), L"Ar");
  EXPECT_EQ(document.FormatIdAt(0), document.FormatIdAt(1));
}

TEST(RtfReaderTest, ReadsEveryEntryOfALongColourTable) {
  std::string rtf = "{\\rtf1{\\colortbl;";
  for (int red = 1; red <= 40; ++red) rtf += "\\red" + std::to_string(red) + "\\green0\\blue0;";
  rtf += "}\\cf40 x}";
  EXPECT_EQ(ReadDocument(rtf).CharFormatAt(0).crTextColor, RGB(40, 0, 0));
}

TEST(RtfReaderTest, ReadsParagraphAttributes) {
  const RichTextDocument document =
      ReadDocument(R"({\rtf1\pard\li1000\fi-200\ri300\sb40\sa60\sl-300\slmult0\tx720\tx1440 x\par})");
  const PARAFORMAT2& para = document.ParaFormat(0);
  EXPECT_EQ(para.dxStartIndent, 800);
  EXPECT_EQ(para.dxOffset, 200);
  EXPECT_EQ(para.dxRightIndent, 300);
  EXPECT_EQ(para.dySpaceBefore, 40);
  EXPECT_EQ(para.dySpaceAfter, 60);
  EXPECT_EQ(para.bLineSpacingRule, kLineSpacingExactly);
  EXPECT_EQ(para.dyLineSpacing, 300);
  ASSERT_EQ(para.cTabCount, 2);
  EXPECT_EQ(para.rgxTabs[1], 1440);
}

// Damaged input loads what it can and returns.
// The states of the first groups are kept apart from those of deeper ones:
// each group's size comes back when a deeper one closes, on both sides of
// that boundary, and the text alone reads the same.
TEST(RtfReaderTest, ClosingAGroupRestoresItsFormatAtEveryDepth) {
  constexpr int kDepth = 20;
  std::string rtf = "{\\rtf1\\fs2 ";
  for (int depth = 1; depth <= kDepth; ++depth) rtf += "{\\fs" + std::to_string(2 * depth + 2) + " a";
  for (int depth = kDepth; depth >= 1; --depth) rtf += "}b";
  rtf += "}";
  const RichTextDocument document = ReadDocument(rtf);
  ASSERT_EQ(document.Text(), std::wstring(kDepth, L'a') + std::wstring(kDepth, L'b'));
  for (int depth = 1; depth <= kDepth; ++depth) {
    EXPECT_EQ(document.CharFormatAt(depth - 1).yHeight, (2 * depth + 2) * 10) << "opened " << depth;
    EXPECT_EQ(document.CharFormatAt(2 * kDepth - depth).yHeight, 2 * depth * 10) << "closed " << depth;
  }
  EXPECT_EQ(RtfReader(DefaultCharFormat(), DefaultParaFormat()).ReadText(rtf), document.Text());
}

TEST(RtfReaderTest, SurvivesHostileInput) {
  const std::string deep = "{\\rtf1 a" + std::string(100000, '{') + "deep" + std::string(100000, '}') + "b}";
  EXPECT_EQ(ReadDocument(deep).Text(), L"adeepb");

  const std::string unclosed = "{\\rtf1 a" + std::string(100000, '{') + "x";
  EXPECT_EQ(ReadDocument(unclosed).Text(), L"ax");

  std::string fonts = "{\\rtf1{\\fonttbl";
  for (int i = 0; i < 20000; ++i) fonts += "{\\f" + std::to_string(i) + " F" + std::to_string(i) + ";}";
  fonts += "}\\f19999 z}";
  EXPECT_EQ(ReadDocument(fonts).Text(), L"z");

  const char* damaged[] = {
      "",
      "}}}{",
      "{\\rtf1 \\fs99999999999999999999 big\\u99999999999999 \\li-99999999999999 \\bin99999999999",
      "{\\rtf1 \\'zz\\'4\\' \\'",
      "{\\rtf1{\\colortbl\\red999;}\\cf1 x\\cf7 y\\cf-1 z}",
      "{\\rtf1\\f99 \\pard\\ls5 missing tables\\par",
      "{\\rtf1 \\abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyz12 text}",
      "{\\rtf1\\uc99999999 \\u65 abc}",
      "{\\rtf1\\bin-5 x}",
      "\\",
  };
  RtfReader reader(DefaultCharFormat(), DefaultParaFormat());
  for (const std::string& rtf : {deep, unclosed, fonts}) EXPECT_EQ(reader.ReadText(rtf), ReadDocument(rtf).Text());
  for (const char* rtf : damaged) EXPECT_EQ(reader.ReadText(rtf), ReadDocument(rtf).Text()) << rtf;
  EXPECT_EQ(ReadDocument("{\\rtf1 \\'zz\\'4x}").Text(), L"zz\x04x");
  EXPECT_EQ(ReadDocument("{\\rtf1\\fs99999999999999999999 x}").CharFormatAt(0).yHeight, 32760);
}

// Random text in random formats and groups: every character and every
// paragraph reads in the format a plain account of the words and groups
// gives it, however often the formats change, repeat or return with a group.
#ifndef QUILLO_RANDOM_RTF
#define QUILLO_RANDOM_RTF 20000
#endif

struct Attributes {
  bool bold = false, italic = false, red = false;
  int halfPoints = 24;
  bool operator==(const Attributes&) const = default;
};

Attributes AttributesOf(const CHARFORMAT2W& format) {
  return {(format.dwEffects & CFE_BOLD) != 0, (format.dwEffects & CFE_ITALIC) != 0,
          !(format.dwEffects & CFE_AUTOCOLOR) && format.crTextColor == RGB(255, 0, 0), format.yHeight / 10};
}

struct GroupFormats {
  Attributes chars;
  uint16_t alignment = PFA_LEFT;
};

TEST(RtfReaderTest, RandomFormatsAndGroupsGiveEachCharacterAndParagraphItsFormat) {
  struct Piece {
    std::string_view rtf;
    void (*change)(GroupFormats&);
  };
  static constexpr Piece kPieces[] = {
      {"\\b ", [](GroupFormats& g) { g.chars.bold = true; }},
      {"\\b0 ", [](GroupFormats& g) { g.chars.bold = false; }},
      {"\\i ", [](GroupFormats& g) { g.chars.italic = true; }},
      {"\\i0 ", [](GroupFormats& g) { g.chars.italic = false; }},
      {"\\cf1 ", [](GroupFormats& g) { g.chars.red = true; }},
      {"\\cf0 ", [](GroupFormats& g) { g.chars.red = false; }},
      {"\\fs30 ", [](GroupFormats& g) { g.chars.halfPoints = 30; }},
      {"\\fs16 ", [](GroupFormats& g) { g.chars.halfPoints = 16; }},
      {"\\plain ", [](GroupFormats& g) { g.chars = Attributes(); }},
      {"\\qc ", [](GroupFormats& g) { g.alignment = PFA_CENTER; }},
      {"\\qr ", [](GroupFormats& g) { g.alignment = PFA_RIGHT; }},
      {"\\pard ", [](GroupFormats& g) { g.alignment = PFA_LEFT; }},
  };
  std::mt19937 random(20261216);
  const int rounds = RepeatCount("QUILLO_RANDOM_RTF", QUILLO_RANDOM_RTF);
  for (int round = 0; round < rounds; ++round) {
    std::string rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\colortbl ;\\red255\\green0\\blue0;}";
    std::wstring text;
    std::vector<Attributes> characters;
    std::vector<uint16_t> paragraphs;
    // The last paragraph takes the format of the last text or mark read.
    uint16_t lastAlignment = PFA_LEFT;
    std::vector<GroupFormats> groups(1);
    for (size_t count = random() % 40; count > 0; --count) {
      switch (random() % 5) {
        case 0:
          rtf += '{';
          groups.push_back(groups.back());
          break;
        case 1:
          if (groups.size() == 1) break;
          rtf += '}';
          groups.pop_back();
          break;
        case 2: {
          const char letter = static_cast<char>('a' + random() % 26);
          rtf += letter;
          text += static_cast<wchar_t>(letter);
          characters.push_back(groups.back().chars);
          lastAlignment = groups.back().alignment;
          break;
        }
        case 3:
          rtf += "\\par ";
          text += L'\r';
          characters.push_back(groups.back().chars);
          paragraphs.push_back(lastAlignment = groups.back().alignment);
          break;
        default: {
          const Piece& piece = kPieces[random() % std::size(kPieces)];
          rtf += piece.rtf;
          piece.change(groups.back());
        }
      }
    }
    rtf += std::string(groups.size() - 1, '}') + "}";
    // A final paragraph mark ends the last paragraph instead of starting one.
    if (!text.empty() && text.back() == L'\r')
      text.pop_back();
    else
      paragraphs.push_back(lastAlignment);
    const RichTextDocument document = ReadDocument(rtf);
    ASSERT_EQ(document.Text(), text) << rtf;
    for (size_t i = 0; i < text.size(); ++i)
      ASSERT_EQ(AttributesOf(document.CharFormatAt(static_cast<int>(i))), characters[i]) << i << " of " << rtf;
    ASSERT_EQ(document.ParagraphCount(), static_cast<int>(paragraphs.size())) << rtf;
    for (size_t p = 0; p < paragraphs.size(); ++p)
      ASSERT_EQ(document.ParaFormat(static_cast<int>(p)).wAlignment, paragraphs[p]) << p << " of " << rtf;
  }
}

}  // namespace
}  // namespace RichText
