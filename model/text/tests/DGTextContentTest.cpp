// The content of a text block: plain text and RTF kept in step through the
// rich-text layer, formats carried into the RTF, and blocks read from files
// with missing or damaged RTF.
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "base/StringConversions.h"
#include "model/formula/sheet/tests/SectionTestSupport.h"
#include "model/text/DGText.h"
#include "platform/gdiplus/text/FontSystem.h"

namespace {

using SectionTest::XmlIn;

class DGTextContentTest : public ::testing::Test {
 protected:
  // ASSERT_TRUE leaves the function by a plain return, so this must return void. If the pinned
  // fonts can't be loaded, the failure is reported here, once for the suite.
  static void SetUpTestSuite() { ASSERT_TRUE(Gdiplus::FontSystem::Instance().UseConfiguration(QUILLO_PINNED_FONTS)); }
};

// A plain, case-sensitive substring search: the RTF is not parsed, so the tests look for control
// words as they are spelled in the source.
bool Contains(const std::wstring& text, const std::wstring& part) { return text.find(part) != std::wstring::npos; }

TEST_F(DGTextContentTest, PlainTextBecomesRtfInTheBlocksFormat) {
  DGText text(nullptr);
  // The format is written straight into the block, not through SetTextFormat, and before the text
  // is created, because creation copies the block's current format into the RTF. The format mask
  // checked below therefore stays 0.
  text.GetTextFormat().m_font.lfWeight = FW_BOLD;
  text.GetTextFormat().m_font.lfHeight = 18;
  text.CreateTextFromPlainText(L"two words");
  EXPECT_EQ(text.GetPlainText(), L"two words");
  const std::wstring& rtf = text.GetTextRTF();
  // Searching backwards from position 0 can match only at index 0, so this asks whether the RTF
  // starts with the prefix.
  EXPECT_EQ(rtf.rfind(L"{\\rtf", 0), 0u) << WCSToUTF8(rtf);
  EXPECT_TRUE(Contains(rtf, L"two words"));
  EXPECT_TRUE(Contains(rtf, L"\\b")) << "bold carried into the runs";
  // RTF gives font sizes in half-points, so lfHeight 18 has to come out as fs36.
  EXPECT_TRUE(Contains(rtf, L"\\fs36")) << "18 points";
  EXPECT_EQ(text.GetTextFormat().GetFormatMask(), 0u) << "replacing the content records no choice";
  EXPECT_TRUE(text.IsTextDirty());
}

TEST_F(DGTextContentTest, SetTextFormatRestylesTheRtfAndRecordsTheChoice) {
  DGText text(nullptr);
  text.CreateTextFromPlainText(L"label");
  // Establishes that the fresh RTF has no italic, without which finding it after the change would
  // prove nothing.
  ASSERT_FALSE(Contains(text.GetTextRTF(), L"\\i"));
  TextFormat italic = text.GetTextFormat();
  italic.m_font.lfItalic = 1;
  // Creating the content already left the block dirty. The flag is cleared so that the dirty check
  // further down can only be met by SetTextFormat.
  text.ClearTextDirty();
  // The second argument names the fields to take over from the passed format. The same choice is
  // then recorded in the block's format mask, as kSetItalic.
  text.SetTextFormat(italic, TextFormat::kChangeItalic);
  EXPECT_TRUE(Contains(text.GetTextRTF(), L"\\i")) << WCSToUTF8(text.GetTextRTF());
  EXPECT_TRUE(text.GetTextFormat().m_font.lfItalic);
  EXPECT_EQ(text.GetTextFormat().GetFormatMask(), TextFormat::kSetItalic);
  EXPECT_EQ(text.GetPlainText(), L"label") << "the words stay";
  EXPECT_TRUE(text.IsTextDirty());

  // This copy is made after the first change, so it starts out italic. With kChangeNoRecord the
  // field itself still changes, but the mask keeps the kSetItalic left by the earlier call: it is
  // neither cleared nor extended.
  TextFormat quiet = text.GetTextFormat();
  quiet.m_font.lfItalic = 0;
  text.SetTextFormat(quiet, TextFormat::kChangeItalic | DGText::kChangeNoRecord);
  EXPECT_FALSE(text.GetTextFormat().m_font.lfItalic);
  EXPECT_EQ(text.GetTextFormat().GetFormatMask(), TextFormat::kSetItalic) << "nothing more recorded";
}

// Writing a text in a format of its own leaves the block as writing it in
// the block's format and then setting every field of the other does.
TEST_F(DGTextContentTest, PlainTextInAFormatOfItsOwnIsThePlainTextFormattedAfterwards) {
  // The weight is deliberately absent from the fields set here: both blocks below start out bold,
  // so the comparison also covers a field that this format leaves at its default.
  TextFormat own;
  own.SetFaceName(L"Courier New");
  own.m_font.lfHeight = 36;
  own.m_font.lfItalic = 1;
  own.m_color = DGColor(255, 0, 0, 255);
  own.m_hAlign = DGText_Align_Right;
  own.m_vAlign = DGText_Align_Top;
  // One line, two lines and no text at all. The empty string matters because there are no
  // characters to carry the format, yet both ways must still agree on the RTF, the format and its
  // mask.
  for (const wchar_t* words : {L"label", L"two\r\nlines", L""}) {
    DGText once(nullptr);
    once.GetTextFormat().m_font.lfWeight = FW_BOLD;
    once.CreateTextFromPlainText(words, own);
    DGText twice(nullptr);
    twice.GetTextFormat().m_font.lfWeight = FW_BOLD;
    twice.CreateTextFromPlainText(words);
    // The mask selects the fields of the other format, and kChangeNoRecord keeps them out of the
    // format mask. Without that flag this block would record choices, which the mask comparison
    // below would then set against the single-call block.
    twice.SetTextFormat(own, 0xFFFFFF00 | DGText::kChangeNoRecord);
    const std::string shown = WCSToUTF8(words);
    EXPECT_EQ(once.GetTextRTF(), twice.GetTextRTF()) << shown;
    EXPECT_EQ(once.GetPlainText(), twice.GetPlainText()) << shown;
    EXPECT_TRUE(once.GetTextFormat() == twice.GetTextFormat()) << shown;
    // Compared with the source format and not with the other block: if both blocks had wrongly
    // kept their bold, comparing them with each other would still succeed.
    EXPECT_EQ(once.GetTextFormat().m_font.lfWeight, own.m_font.lfWeight) << shown << ": every field taken";
    EXPECT_EQ(once.GetTextFormat().GetFormatMask(), twice.GetTextFormat().GetFormatMask()) << shown;
    EXPECT_TRUE(once.IsTextDirty()) << shown;
  }
}

TEST_F(DGTextContentTest, ReadingTakesThePlainTextFromTheRtf) {
  const struct {
    const char* xml;
    const wchar_t* plain;
  } cases[] = {
      {R"(<Text ID="1" Rtf="{\rtf1\ansi {\b Bold} text}"/>)", L"Bold text"},
      {R"(<Text ID="1"/>)", L""},                                                // no RTF at all
      {R"(<Text ID="1" Rtf="{\rtf1 unclosed {\b group"/>)", L"unclosed group"},  // damaged RTF
      {R"(<Text ID="1" Rtf="not rtf at all"/>)", L"not rtf at all"},
      // Characters beyond ASCII written as they are, and a zero that ends
      // the RTF early.
      {"<Text ID=\"1\" Rtf=\"{\\rtf1 caf\xC3\xA9}\"/>", L"caf\u00e9"},
      {R"(<Text ID="1" Rtf="{\rtf1 cut}&#0;{\rtf1 more}"/>)", L"cut"},
  };
  // The XML holds no separate plain text, so what is expected has to be derived from the Rtf
  // attribute. Parse must succeed even for a missing or damaged one, and the block is left dirty
  // in each case.
  for (const auto& c : cases) {
    XmlIn in(c.xml);
    DGText text(nullptr);
    ASSERT_TRUE(text.Parse(in.Top(), 1)) << c.xml;
    EXPECT_EQ(text.GetPlainText(), c.plain) << c.xml;
    EXPECT_TRUE(text.IsTextDirty());
  }
}

// Children in any order: of repeated ones the first counts, and the
// current transform wins over the older one wherever it stands.
TEST_F(DGTextContentTest, ReadingTakesTheFirstOfRepeatedChildrenInAnyOrder) {
  // Width occurs four times in effect: 1 and then 7 in the first Transform, 8 in the second, and
  // 99 as TxtWidth in the older transform that stands before both. Only the 1 may survive.
  XmlIn in(
      R"(<Text ID="1" Rtf="{\rtf1 x}"><TxtField V="field"/><TxtField V="second"/>)"
      R"(<TxtTransform><TxtWidth V="99"/></TxtTransform>)"
      R"(<Transform><LocPinY V="6"/><LocPinX V="5"/><GPinY V="4"/><GPinX V="3"/><Angle V="0.5"/>)"
      R"(<Height V="2"/><Width V="1"/><Width V="7"/></Transform><Transform><Width V="8"/></Transform>)"
      R"(<TextFormat><FontItalic>TRUE</FontItalic></TextFormat><TextFormat><FontWeight>700</FontWeight></TextFormat>)"
      R"(</Text>)");
  DGText text(nullptr);
  ASSERT_TRUE(text.Parse(in.Top(), 1));
  // The seven values differ from each other, so a child stored in the wrong cell shows up. They
  // follow the order of the cells listed next: width, height, angle, parent pin X and Y, local pin
  // X and Y.
  const float expected[] = {1, 2, 0.5f, 3, 4, 5, 6};
  const FFloat* cells[] = {&text.GetDGWidth(),       &text.GetDGHeight(),      &text.GetDGAngle(),
                           &text.GetDGParentPin().X, &text.GetDGParentPin().Y, &text.GetDGLocalPin().X,
                           &text.GetDGLocalPin().Y};
  for (size_t i = 0; i < std::size(cells); ++i) EXPECT_EQ(cells[i]->ResultFloat(), expected[i]) << i;
  EXPECT_EQ(text.GetDGTextField().ResultStringU8(), "field");
  EXPECT_TRUE(text.GetTextFormat().m_font.lfItalic);
  // The weight of 700 stands in the second TextFormat, which is ignored as a whole. It is not
  // merged into the first, although the first says nothing about weight.
  EXPECT_EQ(text.GetTextFormat().m_font.lfWeight, FW_NORMAL);
  EXPECT_FALSE(text.IsTextFlag(DGText::kFlagNoFormat));
}

TEST_F(DGTextContentTest, ReadingTakesTheOlderTransformWhereTheCurrentOneIsMissing) {
  XmlIn in(R"(<Text ID="1" Rtf="{\rtf1 x}"><TxtTransform><TxtHeight V="2"/><TxtWidth V="9"/></TxtTransform>)"
           R"(<TxtField V="field"/></Text>)");
  DGText text(nullptr);
  ASSERT_TRUE(text.Parse(in.Top(), 1));
  EXPECT_EQ(text.GetDGWidth().ResultFloat(), 9);
  EXPECT_EQ(text.GetDGHeight().ResultFloat(), 2);
  EXPECT_EQ(text.GetDGTextField().ResultStringU8(), "field");
}

TEST_F(DGTextContentTest, AnEmptyBlockTakesItsReadFormatWithoutRecordingIt) {
  // The Rtf attribute is present but empty, so no run can supply the italic: it has to come from
  // the TextFormat child. A format that was read is not a choice made on the block, hence the mask
  // of 0.
  XmlIn in(R"(<Text ID="1" Rtf=""><TextFormat><FontItalic>TRUE</FontItalic></TextFormat></Text>)");
  DGText text(nullptr);
  ASSERT_TRUE(text.Parse(in.Top(), 1));
  EXPECT_FALSE(text.IsTextFlag(DGText::kFlagNoFormat));
  EXPECT_TRUE(text.GetTextFormat().m_font.lfItalic);
  EXPECT_EQ(text.GetTextFormat().GetFormatMask(), 0u);
  EXPECT_TRUE(text.IsTextEmpty());
}

TEST_F(DGTextContentTest, RtfReplacedWholesaleKeepsPlainTextInStep) {
  DGText text(nullptr);
  // The two parts are looked up separately because this test does not settle how the paragraph
  // break between them is written in the plain text.
  text.CreateTextFromRTF(LR"({\rtf1 first\par second})");
  EXPECT_TRUE(Contains(text.GetPlainText(), L"first"));
  EXPECT_TRUE(Contains(text.GetPlainText(), L"second"));
  EXPECT_FALSE(text.IsTextEmpty());
}

TEST_F(DGTextContentTest, ControlCharactersKeepTheTextAroundThem) {
  // Samples from below the space, the delete character and the range from 0x80 to 0x9F. Tab, line
  // feed and carriage return are not among them.
  for (const wchar_t control :
       {L'\x01', L'\x02', L'\x07', L'\x08', L'\x0B', L'\x0C', L'\x1B', L'\x1F', L'\x7F', L'\x85', L'\x9F'}) {
    DGText text(nullptr);
    // The control character is surrounded by what could break the round trip through RTF: a
    // backslash and braces, which are RTF syntax, and the noncharacter 0xFFFE. The closing z shows
    // that nothing was cut off at the end.
    const std::wstring plain = std::wstring(L"ab") + control + L"<c\\d{e}" + wchar_t(0xFFFE) + L"z";
    text.CreateTextFromPlainText(plain);
    EXPECT_EQ(WCSToUTF8(text.GetPlainText()), WCSToUTF8(plain)) << "control " << int(control) << " in\n"
                                                                << WCSToUTF8(text.GetTextRTF());
  }
}

}  // namespace
