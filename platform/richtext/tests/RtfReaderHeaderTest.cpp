// A text read after another that began with the same bytes starts from
// the state the reader was in there: it must read exactly as it would
// alone. Each case reads in a thread of its own, so that nothing
// remembered from another case takes part, and compares with the same
// text read first in a fresh thread.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/richtext/RtfReader.h"
#include "platform/richtext/tests/RichTextTestSupport.h"
#include "platform/testing/RepeatCount.h"

namespace RichText {
namespace {

// Whatever `read` returns, read on a thread that has read nothing before.
template <typename Read>
auto InFreshThread(Read read) {
  decltype(read()) result;
  std::thread([&] { result = read(); }).join();
  return result;
}

struct Bases {
  CHARFORMAT2W chars = DefaultCharFormat();
  PARAFORMAT2 para = DefaultParaFormat();
};

RichTextDocument ReadWith(const Bases& bases, std::string_view rtf) {
  RichTextDocument document;
  RtfReader(bases.chars, bases.para).Read(rtf, document);
  return document;
}

// Every character, its format's number and attributes, and every paragraph.
void ExpectSameDocument(const RichTextDocument& actual, const RichTextDocument& expected, const std::string& rtf) {
  ASSERT_EQ(actual.Text(), expected.Text()) << rtf;
  for (int i = 0; i <= expected.Length(); ++i) {
    ASSERT_EQ(actual.FormatIdAt(i), expected.FormatIdAt(i)) << i << " of " << rtf;
    const CHARFORMAT2W &got = actual.CharFormatAt(i), &wanted = expected.CharFormatAt(i);
    ASSERT_EQ(CharFormatDifference(got, wanted), 0u) << i << " of " << rtf;
    ASSERT_EQ(got.dwMask, wanted.dwMask) << i << " of " << rtf;
  }
  ASSERT_EQ(actual.ParagraphCount(), expected.ParagraphCount()) << rtf;
  for (int p = 0; p < expected.ParagraphCount(); ++p)
    ASSERT_EQ(ParaFormatDifference(actual.ParaFormat(p), expected.ParaFormat(p)), 0u) << p << " of " << rtf;
}

// Reads each text in turn on one fresh thread, and each alone on a fresh
// thread of its own: the documents and texts must be the same.
void ExpectReadAsAlone(const std::vector<std::string>& texts, const std::vector<Bases>& bases) {
  const auto inTurn = InFreshThread([&] {
    std::vector<std::pair<RichTextDocument, std::wstring>> read;
    for (size_t n = 0; n < texts.size(); ++n)
      read.emplace_back(ReadWith(bases[n], texts[n]), RtfReader(bases[n].chars, bases[n].para).ReadText(texts[n]));
    return read;
  });
  for (size_t n = 0; n < texts.size(); ++n) {
    SCOPED_TRACE("text " + std::to_string(n) + " of the turn");
    ExpectSameDocument(inTurn[n].first, InFreshThread([&] { return ReadWith(bases[n], texts[n]); }), texts[n]);
    EXPECT_EQ(inTurn[n].second,
              InFreshThread([&] { return RtfReader(bases[n].chars, bases[n].para).ReadText(texts[n]); }))
        << texts[n];
  }
}

void ExpectReadAsAlone(const std::vector<std::string>& texts) {
  ExpectReadAsAlone(texts, std::vector<Bases>(texts.size()));
}

const std::string kHeader =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}}\n"
    "{\\colortbl ;\\red255\\green0\\blue0;}\n\\viewkind4\\uc1\\pard\\qc\\f0\\fs20 ";

struct HeaderCase {
  const char* name;
  std::vector<std::string> texts;
  friend void PrintTo(const HeaderCase& header, std::ostream* out) { *out << header.name; }
};

class RtfReaderHeaderTest : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(RtfReaderHeaderTest, ATextAfterAnotherReadsAsItWouldAlone) { ExpectReadAsAlone(GetParam().texts); }

INSTANTIATE_TEST_SUITE_P(
    Cases, RtfReaderHeaderTest,
    ::testing::Values(
        HeaderCase{"SameHeaderOtherText", {kHeader + "one\\par}", kHeader + "\\b two\\cf1 three}", kHeader + "four}"}},
        HeaderCase{"ColourDiffersInTheTablesLastByte",
                   {kHeader + "\\cf1 x}",
                    "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}}\n"
                    "{\\colortbl ;\\red255\\green0\\blue1;}\n\\viewkind4\\uc1\\pard\\qc\\f0\\fs20 \\cf1 x}"}},
        HeaderCase{"FontNameDiffers",
                   {"{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0 x}", "{\\rtf1{\\fonttbl{\\f0 Arimo;}}\\f0 x}"}},
        HeaderCase{"FirstTextDiffersInItsFormat", {kHeader + "\\b x}", kHeader + "\\i x}", kHeader + "\\b y}"}},
        HeaderCase{"FirstTextInsideAGroup",
                   {"{\\rtf1{\\fonttbl{\\f0 A;}}{\\b x}y}", "{\\rtf1{\\fonttbl{\\f0 A;}}{\\b x}z}",
                    "{\\rtf1{\\fonttbl{\\f0 A;}}{\\i x}y}"}},
        HeaderCase{"TextBeforeTheTables",
                   {"{\\rtf1 a{\\fonttbl{\\f0 Arial;}}\\f0 b}", "{\\rtf1 a{\\fonttbl{\\f0 Courier;}}\\f0 b}"}},
        HeaderCase{"AParagraphBeforeTheTables",
                   {"{\\rtf1\\par{\\fonttbl{\\f0 Arial;}}\\f0 b}", "{\\rtf1\\par{\\fonttbl{\\f0 Courier;}}\\f0 b}"}},
        HeaderCase{"BytesWaitingAtTheFirstText",
                   {"{\\rtf1\\ansi\\'e9a}", "{\\rtf1\\ansi\\'e9b}", "{\\rtf1\\ansicpg932\\'82\\'a0a}",
                    "{\\rtf1\\ansicpg932\\'82b}"}},
        HeaderCase{"HalfASurrogatePairWaiting",
                   {"{\\rtf1\\u55357?\\u56832?x}", "{\\rtf1\\u55357?\\u56833?x}", "{\\rtf1\\u55357?y}"}},
        HeaderCase{"TextsEndingInsideTheHeader",
                   {kHeader + "x}", kHeader.substr(0, 40), kHeader.substr(0, 70), kHeader, kHeader + "y}"}},
        HeaderCase{"MoreGroupsAfterTheRememberedOnes",
                   {"{\\rtf1{\\fonttbl{\\f0 A;}}{\\colortbl;\\red1;}x}",
                    "{\\rtf1{\\fonttbl{\\f0 A;}}{\\colortbl;\\red1;}{\\colortbl;\\red2;}\\cf1 x}",
                    "{\\rtf1{\\fonttbl{\\f0 A;}}{\\colortbl;\\red1;}{\\*\\generator g;}\\cf1 x}"}},
        // The byte of text where the place is remembered ends the word or
        // byte before it, which a longer one would go on past.
        HeaderCase{"TheWordBeforeTheFirstTextGoesOn",
                   {"{\\rtf1\\u1?x}", "{\\rtf1\\u160?x}", "{\\rtf1\\b0x}", "{\\rtf1\\b01x}", "{\\rtf1\\'4x}",
                    "{\\rtf1\\'41x}"}},
        HeaderCase{"TheFirstTextIsAWord", {kHeader + "\\tab x}", kHeader + "\\u8364?x}", kHeader + "\\par x}"}},
        HeaderCase{"NoTextAtAll", {"{\\rtf1{\\fonttbl{\\f0 A;}}}", "{\\rtf1{\\fonttbl{\\f0 A;}}x}"}}),
    [](const ::testing::TestParamInfo<HeaderCase>& param) { return std::string(param.param.name); });

// The remembered state holds the base formats it was read from: the same
// bytes read from other bases read as those bases give them.
TEST(RtfReaderHeaderBasesTest, TheSameBytesFromOtherBaseFormatsReadAsThoseGiveThem) {
  Bases courier;
  std::wcsncpy(courier.chars.szFaceName, L"Courier New", LF_FACESIZE - 1);
  Bases right;
  right.para.wAlignment = PFA_RIGHT;
  for (const std::string& rtf : {std::string("{\\rtf1\\ansi\\pard x\\par y}"), kHeader + "x}"})
    ExpectReadAsAlone({rtf, rtf, rtf, rtf}, {Bases(), courier, right, Bases()});
}

#ifndef QUILLO_RANDOM_RTF
#define QUILLO_RANDOM_RTF 20000
#endif

// Turns of texts pieced from a few headers and first texts, so that each
// text repeats some or all of the header of a text before it.
TEST(RtfReaderHeaderRandomTest, TurnsOfTextsWithSharedHeadersReadAsAlone) {
  const char* fonts[] = {"", "{\\fonttbl{\\f0 Arial;}}", "{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset128 Gothic;}}"};
  const char* colours[] = {"", "{\\colortbl ;\\red255\\green0\\blue0;}", "{\\colortbl ;\\red0\\green0\\blue255;}\n"};
  const char* settings[] = {"", "\\pard\\qc", "\\pard\\qc\\f1\\fs30 ", "\\uc2\\f0 "};
  const char* firsts[] = {"x", "{\\b x}", "\\'e9x", "\\'82\\'a0", "\\par x", "\\u8364??x", "\\cf1 x", ""};
  const char* rests[] = {"", " y\\par z", "{\\i w}", "\\'a0\\f1\\'82\\'a0"};
  std::mt19937 random(20261218);
  const auto pick = [&random](const auto& choices) { return choices[random() % std::size(choices)]; };
  const int turns = RepeatCount("QUILLO_RANDOM_RTF", QUILLO_RANDOM_RTF) / 100;
  for (int turn = 0; turn < turns; ++turn) {
    std::vector<std::string> texts;
    for (int n = 0; n < 4; ++n)
      texts.push_back(std::string("{\\rtf1\\ansi") + pick(fonts) + pick(colours) + pick(settings) + pick(firsts) +
                      pick(rests) + "}");
    ExpectReadAsAlone(texts);
    if (HasFatalFailure()) return;
  }
}

}  // namespace
}  // namespace RichText
