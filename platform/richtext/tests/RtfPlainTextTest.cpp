#include "platform/richtext/RtfPlainText.h"

#include <gtest/gtest.h>

#include <cwchar>
#include <random>
#include <string>
#include <string_view>

#include "platform/richtext/RtfReader.h"
#include "platform/richtext/RtfWriter.h"
#include "platform/richtext/tests/RichTextTestSupport.h"
#include "platform/testing/RepeatCount.h"

namespace RichText {
namespace {

// The plain-text reader either answers exactly what the full reader reads
// or leaves the RTF to it.
::testing::AssertionResult ReadsAsTheFullReader(std::string_view rtf, bool& taken) {
  const std::optional<std::wstring> simple = PlainTextOfSimpleRtf(rtf);
  taken = simple.has_value();
  if (!simple) return ::testing::AssertionSuccess();
  const std::wstring full = RtfReader(DefaultCharFormat(), DefaultParaFormat()).ReadText(rtf);
  if (*simple == full) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "the texts differ for " << rtf;
}

CHARFORMAT2W Format(const wchar_t* face, uint32_t effects, COLORREF color) {
  CHARFORMAT2W format = DefaultCharFormat();
  std::wcsncpy(format.szFaceName, face, LF_FACESIZE - 1);
  format.dwEffects = effects;
  format.crTextColor = color;
  return format;
}

TEST(RtfPlainTextTest, ReadsTheProgramsOwnRtf) {
  RichTextDocument document;
  document.Replace(0, 0, L"First {line} \\ with\ta tab", Format(L"Arial", CFE_AUTOCOLOR | CFE_AUTOBACKCOLOR, 0));
  document.Replace(document.Length(), document.Length(), L"\rcaf\u00e9 \u20ac \u4e2d\vsoft break",
                   Format(L"Courier New", CFE_BOLD | CFE_AUTOBACKCOLOR, RGB(255, 0, 0)));
  document.Replace(document.Length(), document.Length(), L"\r\rlast\r", Format(L"Arial", CFE_ITALIC, RGB(0, 0, 255)));
  PARAFORMAT2 bulleted = DefaultParaFormat();
  bulleted.wNumbering = PFN_BULLET;
  document.SetParagraphFormat(1, bulleted);
  const std::string rtf = WriteRtf(document);

  const std::optional<std::wstring> text = PlainTextOfSimpleRtf(rtf);
  ASSERT_TRUE(text.has_value()) << rtf;
  EXPECT_EQ(*text, RtfReader(DefaultCharFormat(), DefaultParaFormat()).ReadText(rtf));
  EXPECT_EQ(*text, document.Text());
}

TEST(RtfPlainTextTest, ReadsFilesOfOtherProgramsAsTheFullReader) {
  for (const char* name : {"office-writer.rtf", "plain-editor.rtf"}) {
    bool taken = false;
    EXPECT_TRUE(ReadsAsTheFullReader(Testing::FixtureBytes(name), taken)) << name;
  }
}

struct Case {
  const char* rtf;
  bool taken;  // by the plain-text reader rather than left to the full one
};

class RtfPlainTextCaseTest : public ::testing::TestWithParam<Case> {};

TEST_P(RtfPlainTextCaseTest, AnswersAsTheFullReaderOrLeavesItToIt) {
  bool taken = false;
  EXPECT_TRUE(ReadsAsTheFullReader(GetParam().rtf, taken));
  EXPECT_EQ(taken, GetParam().taken) << GetParam().rtf;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RtfPlainTextCaseTest,
    ::testing::Values(
        Case{"{\\rtf1 Shape 0}", true},
        // Unicode with its fallbacks; a wider \uc; skipping ends with the group.
        Case{R"({\rtf1 \u1055?\u1088?\uc2\u1080\'3f\'3f!})", true}, Case{R"({\rtf1\uc3 \u233 ab{c}d\uc0\u-4 e})", true},
        Case{R"({\rtf1\uc99999999 \u65 abc\u99999999 x\u y})", true},
        // A control word counts as a fallback, even one that starts a group's destination.
        Case{R"({\rtf1\u1055\unknown x\u300\pict y})", true},
        // Code-page bytes in Windows-1252, written or raw, undefined ones too.
        Case{"{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}}\\f0 \\'e9\\'80\\'81 raw \xe9\x9d}",
             true},
        Case{R"({\rtf1 a\'0d\'00b\'zz\'4\' x\'0d})", true},
        // Tabs, breaks and named characters; escaped braces; a backslash at a line's end.
        Case{"{\\rtf1 a\\tab b\\line c\\~d\\_e\\-f\\emdash\\par\\par}", true},
        Case{"{\\rtf1 \\{braces\\}\\\\ one\\\r\ntwo\\par\\sect}", true},
        // Tables and skipped or starred groups hold no text; a field's result does.
        Case{"{\\rtf1{\\fonttbl{\\f0 A\\'e9;}}{\\colortbl ;\\red1\\green2\\blue3;}{\\*\\unknown t}{\\info{\\title T}}"
             "{\\field{\\*\\fldinst HYPERLINK x}{\\fldrslt link}}{\\*\\fldrslt shown}{\\*\\pn\\pnlvlblt{\\pntxtb "
             "\\'b7}}\\pn x{\\stylesheet s}\\plain\\deff0 y\\par}",
             true},
        // Whatever follows the outermost group, or the end of unclosed groups.
        Case{R"({\rtf1 in}out)", true}, Case{R"({\rtf1 {x\par)", true},
        Case{"{\\rtf1 \\abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyz12 text\\fs-99999999999999 x}", true},
        // Left to the full reader: other code pages, surrogates, binary
        // data, text before the first group, a starred \u, deep nesting.
        Case{R"({\rtf1\ansi\ansicpg1251 \'cf})", false},
        Case{R"({\rtf1{\fonttbl{\f0 Arial;}{\f1\fcharset238 Arial CE;}}\f1 \'b9\f0 \'b9})", false},
        Case{R"({\rtf1\mac \'8e})", false}, Case{R"({\rtf1 a\u-10179?\u-8704?b})", false},
        Case{R"({\rtf1 a\u-10179?b})", false}, Case{"{\\rtf1 a\\bin3 {}}b}", false}, Case{R"(ab{\rtf1 x})", false},
        Case{R"(\par{\rtf1 x})", false}, Case{R"({\rtf1 a\*\u66 x})", false},
        Case{"{\\rtf1{{{{{{{{{{{{{{{{x}}}}}}}}}}}}}}}}}", false}, Case{"", false}));

// Random RTF of the pieces above: wherever the plain-text reader answers,
// it answers as the full reader.
#ifndef QUILLO_RANDOM_RTF
#define QUILLO_RANDOM_RTF 20000
#endif

TEST(RtfPlainTextTest, RandomRtfReadsAsTheFullReader) {
  static constexpr std::string_view kPieces[] = {
      "{",
      "}",
      "}",
      "\\par ",
      "\\par\r\n",
      "\\\r\n",
      "\\line",
      "\\tab ",
      "\\u1055?",
      "\\u-10179?",
      "\\u-8704?",
      "\\u233",
      "\\u",
      "\\uc0",
      "\\uc2 ",
      "\\'e9",
      "\\'0d",
      "\\'8",
      "\\'",
      "\\\\",
      "\\{",
      "\\}",
      "\\~",
      "\\*",
      "\\fldrslt ",
      "\\fonttbl",
      "{\\f0\\fnil\\fcharset0 Arial;}",
      "\\fcharset238",
      "\\colortbl ;",
      "\\pict",
      "\\pn",
      "\\pntxtb",
      "\\bin2 ",
      "\\ansicpg1252",
      "\\ansicpg1251",
      "\\f0",
      "\\plain",
      "\\b",
      "\\unknown",
      "abc",
      " ",
      "x",
      "\xe9",
      "\r\n",
      "\\emdash",
      "\\-",
  };
  std::mt19937 random(20261215);
  std::uniform_int_distribution<size_t> piece(0, std::size(kPieces) - 1);
  const int rounds = RepeatCount("QUILLO_RANDOM_RTF", QUILLO_RANDOM_RTF);
  int taken = 0;
  for (int round = 0; round < rounds; ++round) {
    std::string rtf = "{\\rtf1 ";
    for (size_t count = random() % 24; count > 0; --count) rtf += kPieces[piece(random)];
    bool simple = false;
    ASSERT_TRUE(ReadsAsTheFullReader(rtf, simple)) << "round " << round;
    taken += simple;
  }
  // The comparison means something only where the plain-text reader answers.
  EXPECT_GT(taken, rounds / 4);
}

}  // namespace
}  // namespace RichText
