/*
 * Checks how the rich edit control reports, changes and streams formatted text. Most tests load
 * content, select a range, apply a setter and read the result back through a query or a raw
 * CHARFORMAT2W or PARAFORMAT2, so the selection in force at a call decides what it means. The
 * fixture reloads two runs of opposite formatting for a test, which lets a query meet a uniform
 * and a mixed range. The long last test compares two ways of applying a TextFormat by the RTF they
 * leave.
 */
#include "model/text/edit/TextRichEdit.h"

#include <cstdint>

#include <gtest/gtest.h>

#include "base/StringConversions.h"
#include "model/render/DGText_Align.h"
#include "model/render/TextFormat.h"
#include "platform/gdiplus/text/FontSystem.h"
#include "platform/testing/TestFolder.h"

namespace {

// Characters 0 to 5 are "plain " and 6 to 9 are "BOLD", so the ranges 0-5 and 6-10 are uniform and
// 0 to -1, the whole text, is mixed.
class TextRichEditTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_TRUE(Gdiplus::FontSystem::Instance().UseConfiguration(QUILLO_PINNED_FONTS)); }
  // "plain BOLD": the second word bold, italic, underlined, struck out,
  // superscript and red on yellow.
  void SetUp() override {
    // RTF sizes count half points: \fs20 is 10 points or 200 twips, \fs28 is 14 points or 280. The
    // space after a control word ends it and is not text. The empty first entry of the colour
    // table is the automatic colour, so \cf1 is red and \highlight2 yellow.
    m_edit.SetRTF(
        LR"({\rtf1{\colortbl;\red255\green0\blue0;\red255\green255\blue0;}\fs20 plain )"
        LR"(\fs28\b\i\ul\strike\super\cf1\highlight2 BOLD})");
  }
  TextRichEdit m_edit;
};

TEST_F(TextRichEditTest, QueriesAnswerMinusOneOverMixedSelections) {
  struct Query {
    const char* name;
    int (TextRichEdit::*query)() const;
  } queries[] = {{"bold", &TextRichEdit::IsBold},
                 {"italic", &TextRichEdit::IsItalic},
                 {"underline", &TextRichEdit::IsUnderlined},
                 {"strikeout", &TextRichEdit::IsStrikeout},
                 {"super", &TextRichEdit::IsSuperScript},
                 {"size", &TextRichEdit::GetFontSize}};
  for (const Query& q : queries) {
    m_edit.SetSel(0, -1);
    EXPECT_EQ((m_edit.*q.query)(), -1) << q.name;
    m_edit.SetSel(0, 5);
    // The size row answers in twips where the others answer 0 or 1: 10 points * 20 = 200.
    EXPECT_EQ((m_edit.*q.query)(), q.query == &TextRichEdit::GetFontSize ? 200 : 0) << q.name;
    m_edit.SetSel(6, 10);
    EXPECT_EQ((m_edit.*q.query)(), q.query == &TextRichEdit::GetFontSize ? 280 : 1) << q.name;
  }
  m_edit.SetSel(0, -1);
  EXPECT_EQ(m_edit.IsSubScript(), -1);  // one mask for both scripts
  // Colours leave the -1 convention: a mixed range reads as 0, the same number as black, so this
  // value alone does not tell the two apart.
  EXPECT_EQ(m_edit.GetColor(), 0U);
  EXPECT_EQ(m_edit.GetCharBkClr(), 0U);
  EXPECT_TRUE(m_edit.GetSelFontPixelSize().Equals(Gdiplus::Size(0, 0)));
  m_edit.SetSel(6, 10);
  EXPECT_EQ(m_edit.GetColor(), RGB(255, 0, 0));
  EXPECT_EQ(m_edit.GetCharBkClr(), RGB(255, 255, 0));
  EXPECT_EQ(m_edit.GetSelFontPixelSize().Height, 19);  // 14 points at 96 DPI
  EXPECT_GT(m_edit.GetSelFontPixelSize().Width, 0);
}

TEST_F(TextRichEditTest, SettersToggleSetAndClear) {
  m_edit.SetSel(0, -1);
  m_edit.SetBold();  // mixed: set
  EXPECT_EQ(m_edit.IsBold(), 1);
  m_edit.SetBold();  // uniform: toggled
  EXPECT_EQ(m_edit.IsBold(), 0);
  m_edit.SetSubScript(1);
  EXPECT_EQ(m_edit.IsSubScript(), 1);
  EXPECT_EQ(m_edit.IsSuperScript(), 0);
  // Clearing has to respect the script in force, since wiping the shared mask would take the
  // subscript away too.
  m_edit.SetSuperScript(0);
  EXPECT_EQ(m_edit.IsSubScript(), 1) << "turning superscript off leaves subscript";
  m_edit.SetFontName(L"Courier New");
  EXPECT_EQ(m_edit.GetFontName(), L"Courier New");
  // The whole text is still selected, so white would cover the yellow of BOLD if it were applied;
  // reading yellow below shows that it is not.
  m_edit.SetCharBkClr(RGB(255, 255, 255));
  m_edit.SetSel(6, 10);
  EXPECT_EQ(m_edit.GetCharBkClr(), RGB(255, 255, 0)) << "white changes nothing";
  m_edit.SetCharBkClr(TextRichEdit::kNoBackground);
  CHARFORMAT2W format;
  m_edit.GetSelectionCharFormat(format);
  EXPECT_TRUE(format.dwEffects & CFE_AUTOBACKCOLOR);
}

TEST_F(TextRichEditTest, BulletKindsFollowTheirTable) {
  const struct {
    int kind;
    uint16_t numbering, style, start;
  } rows[] = {{1, PFN_BULLET, 0, 0},           {2, PFN_ARABIC, PFNS_PERIOD, 1},
              {3, PFN_ARABIC, PFNS_PAREN, 1},  {8, PFN_LCROMAN, PFNS_PERIOD, 1},
              {9, PFN_ARABIC, PFNS_PARENS, 1}, {11, PFN_UCLETTER, PFNS_PARENS, 1},
              {0, 0, PFNS_PARENS, 1}};
  m_edit.SetSel(0, -1);
  for (const auto& row : rows) {
    // The indent is made non-zero first, so that the 0 read below proves a reset and not a
    // leftover default.
    m_edit.SetOffsetIndent(360);
    m_edit.SetBullet(row.kind);
    PARAFORMAT2 format;
    m_edit.GetParaFormat(format);
    EXPECT_EQ(format.wNumbering, row.numbering) << row.kind;
    EXPECT_EQ(format.wNumberingStyle, row.style) << row.kind;
    EXPECT_EQ(format.wNumberingStart, row.start) << row.kind;
    EXPECT_EQ(format.dxOffset, 0) << row.kind;
  }
  // Kind 4 leaves upper roman numbering, and kind 12 has to keep it while clearing the 360 again.
  m_edit.SetBullet(4);
  m_edit.SetOffsetIndent(360);
  m_edit.SetBullet(12);
  PARAFORMAT2 format;
  m_edit.GetParaFormat(format);
  EXPECT_EQ(format.wNumbering, PFN_UCROMAN) << "kind 12 only resets the hanging indent";
  EXPECT_EQ(format.dxOffset, 0);
  EXPECT_EQ(m_edit.IsBulleted(), 0);
}

TEST_F(TextRichEditTest, ParagraphQueriesAnswerMinusOneOverMixedParagraphs) {
  // The paragraphs differ in alignment and agree in left indent, so one selection yields both -1
  // and a plain 100.
  m_edit.SetRTF(LR"({\rtf1\pard\qc\li100 one\par\pard\qr\li100 two})");
  m_edit.SetSel(0, -1);
  EXPECT_EQ(m_edit.IsCentered(), -1);
  EXPECT_EQ(m_edit.GetStartIndent(), 100);
  m_edit.SetJustify();
  EXPECT_EQ(m_edit.IsJustified(), 1);
  m_edit.SetLineSpacing(4, 300);
  m_edit.SetSpaceBefore(60);
  EXPECT_EQ(m_edit.GetLineSpacing(), 300);
  EXPECT_EQ(m_edit.GetSpaceBefore(), 60);
  // A caret is enough to format its whole paragraph: the first gets 50, the second keeps its own
  // indent, and the query over both turns mixed.
  m_edit.SetSel(0, 0);
  m_edit.SetRightIndent(50);
  m_edit.SetSel(0, -1);
  EXPECT_EQ(m_edit.GetRightIndent(), -1);
}

TEST_F(TextRichEditTest, TheDefaultTextFormatMapsEveryField) {
  TextFormat format;
  format.SetFaceName(L"Times New Roman");
  // lfHeight is taken as points here: 16 * 20 = 320 twips, with no DPI in between.
  format.m_font.lfHeight = 16;
  format.m_font.lfWeight = FW_BOLD;
  format.m_font.lfItalic = 1;
  format.m_fontOffset = -1;
  format.m_color = DGColor(255, 255, 255, 255);
  // The bytes are alpha, red, green, blue, while a COLORREF keeps red lowest, so the order is
  // swapped on the way.
  format.m_backColor = 0xFF102030;
  format.m_hAlign = DGText_Align_Right;
  format.m_para.dxStartIndent = 120;
  format.m_para.dySpaceAfter = 40;
  format.m_para.wNumbering = PFN_ARABIC;
  TextRichEdit edit;
  edit.SetWindowText(L"text");
  edit.SetDefaultTextFormat(format);
  edit.SetSel(0, -1);
  CHARFORMAT2W chars;
  edit.GetSelectionCharFormat(chars);
  EXPECT_EQ(std::wstring(chars.szFaceName), L"Times New Roman");
  EXPECT_EQ(chars.yHeight, 320);
  EXPECT_TRUE(chars.dwEffects & CFE_BOLD);
  EXPECT_TRUE(chars.dwEffects & CFE_ITALIC);
  EXPECT_TRUE(chars.dwEffects & CFE_SUBSCRIPT);
  EXPECT_EQ(chars.crTextColor, TextRichEdit::kEditingWhite) << "white shows grey while editing";
  EXPECT_EQ(chars.crBackColor, RGB(0x10, 0x20, 0x30));
  EXPECT_EQ(edit.IsRight(), 1);
  EXPECT_EQ(edit.GetStartIndent(), 120);
  EXPECT_EQ(edit.GetSpaceAfter(), 40);
  EXPECT_EQ(edit.IsBulleted(), 0);  // arabic numbering: the lowest bit of 2

  // A negative logical height is the same size.
  format.m_font.lfHeight = -16;
  format.m_color = DGColor(255, 1, 2, 3);
  edit.SetDefaultTextFormat(format);
  edit.GetSelectionCharFormat(chars);
  EXPECT_EQ(chars.yHeight, 320);
  EXPECT_EQ(chars.crTextColor, RGB(1, 2, 3));

  // A damaged file's sizes stop at the largest font the control shows.
  for (const int32_t height : {INT32_MAX, INT32_MIN}) {
    // INT32_MIN has no positive counterpart in 32 bits and INT32_MAX * 20 does not fit them, so
    // the height has to be limited or widened before it is negated or scaled. Both end at 1638 *
    // 20 = 32760 twips.
    format.m_font.lfHeight = height;
    edit.SetDefaultTextFormat(format);
    edit.GetSelectionCharFormat(chars);
    EXPECT_EQ(chars.yHeight, 1638 * 20) << height;
  }
}

TEST_F(TextRichEditTest, AWhiteDefaultBackgroundClearsTheBackgroundSetBefore) {
  TextFormat format;
  // Red goes in first so that there is a background to clear; without the assertion on the flag,
  // the last check could pass on a control that ignored both formats.
  format.m_backColor = 0xFFFF0000;
  m_edit.SetDefaultTextFormat(format);
  CHARFORMAT2W chars;
  m_edit.GetDefaultCharFormat(chars);
  ASSERT_EQ(chars.dwEffects & CFE_AUTOBACKCOLOR, 0u);
  EXPECT_EQ(chars.crBackColor, RGB(255, 0, 0));
  // White means no background in a default format. SetCharBkClr differs: there white leaves the
  // old colour in place.
  format.m_backColor = 0xFFFFFFFF;
  m_edit.SetDefaultTextFormat(format);
  m_edit.GetDefaultCharFormat(chars);
  EXPECT_NE(chars.dwEffects & CFE_AUTOBACKCOLOR, 0u);
}

TEST_F(TextRichEditTest, AFormatsSizeOnTheSelectionStopsAtTheLargestFont) {
  TextFormat format;
  const struct {
    int32_t height;
    int twips;
  } cases[] = {{16, 320}, {-16, 320}, {1000000000, 1638 * 20}, {INT32_MIN, 1638 * 20}};
  for (const auto& c : cases) {
    format.m_font.lfHeight = c.height;
    m_edit.SetSel(0, -1);
    m_edit.ApplyTextFormat(format, TextFormat::kChangeSize);
    EXPECT_EQ(m_edit.GetFontSize(), c.twips) << c.height;
  }
}

TEST_F(TextRichEditTest, ZoomIsLimitedToAboveZeroUpTo64) {
  EXPECT_TRUE(m_edit.SetZoom(64));
  EXPECT_FALSE(m_edit.SetZoom(64.01F));
  EXPECT_FALSE(m_edit.SetZoom(0));
  EXPECT_FLOAT_EQ(m_edit.GetZoom(), 64);
  EXPECT_TRUE(m_edit.SetZoom(1.234F));
  int numerator, denominator;
  // The base class is named to reach the raw fraction: 1.234 is stored as 123/100, so digits past
  // the second decimal are lost.
  m_edit.CRichEditCtrl::GetZoom(&numerator, &denominator);
  EXPECT_EQ(numerator, 123);
  EXPECT_EQ(denominator, 100);
}

TEST_F(TextRichEditTest, StreamsThroughStringsBytesAndFiles) {
  m_edit.SetWindowText(L"a}b}c");
  std::wstring text;
  // Even plain text is cut after its last closing brace, so "a}b}c" loses its "c".
  m_edit.GetRTF(text, false);
  EXPECT_EQ(text, L"a}b}");
  m_edit.GetRTF(text, true);
  EXPECT_EQ(text.substr(0, 5), L"{\\rtf");
  EXPECT_EQ(text.back(), L'}');

  // Characters beyond ASCII in RTF given as a string are kept.
  m_edit.SetRTF(L"{\\rtf1\\ansi\\uc0 \u4e2d\u20ac\U0001F600 \\'e9}");
  EXPECT_EQ(m_edit.GetWindowText(), L"\u4e2d\u20ac\U0001F600 \u00e9");

  const std::string exactly = "{\\rtf";
  m_edit.SetRTF(std::vector<uint8_t>(exactly.begin(), exactly.end()));
  EXPECT_EQ(m_edit.GetWindowText(), L"{\\rtf") << "five bytes are plain text";
  const std::string rtf = "{\\RTF1 x}";
  m_edit.SetRTF(std::vector<uint8_t>(rtf.begin(), rtf.end()));
  EXPECT_EQ(m_edit.GetWindowText(), L"x");

  TestFolder folder;
  m_edit.SetWindowText(L"\u00fcber \u4e2d");
  ASSERT_EQ(m_edit.WriteRTF(folder.Path() / "t.rtf", true), TextRichEdit::FileOk);
  ASSERT_EQ(m_edit.WriteRTF(folder.Path() / "t.txt", false), TextRichEdit::FileOk);
  TextRichEdit read;
  // LoadRTF gets no hint about the kind of file; the path is all that differs between the two
  // calls.
  EXPECT_EQ(read.LoadRTF(folder.Path() / "t.rtf"), TextRichEdit::FileOk);
  EXPECT_EQ(read.GetWindowText(), L"\u00fcber \u4e2d");
  EXPECT_EQ(read.LoadRTF(folder.Path() / "t.txt"), TextRichEdit::FileOk);
  EXPECT_EQ(read.GetWindowText(), L"\u00fcber \u4e2d");
  EXPECT_EQ(read.LoadRTF(folder.Path()), TextRichEdit::InvalidFileName);
  EXPECT_EQ(read.LoadRTF(folder.Path() / "missing"), TextRichEdit::InvalidFileName);
  EXPECT_EQ(read.WriteRTF(folder.Path() / "no" / "t.rtf", true), TextRichEdit::FailedToSave);
}

// The text of an RTF string, read without loading it, is the window text
// loading it gives; the content stays.
TEST_F(TextRichEditTest, ThePlainTextOfRtfIsWhatLoadingItShows) {
  // The explicit count of 16 keeps what follows the zero: 10 characters, the zero and "here}".
  // Without it the string would end before the zero ever reached the control.
  const std::wstring cases[] = {
      L"{\\rtf1\\ansi\\uc0 \u4e2d\u20ac\U0001F600 \\'e9}",
      L"{\\rtf1 one\\par two\\par}",
      std::wstring(L"{\\rtf1 cut\0here}", 16),  // a string stream ends at its first zero
      L"{\\rtf1 in}out",
      L"{\\rtf1 \u00e9t\u00e9 after shorter ones}",  // the control's buffer reused, longer
  };
  TextRichEdit loaded;
  for (const std::wstring& rtf : cases) {
    loaded.SetRTF(rtf);
    EXPECT_EQ(m_edit.GetPlainTextOfRtf(rtf), loaded.GetWindowText());
  }
  EXPECT_EQ(m_edit.GetPlainTextOfRtf(L"{\\rtf1 one\\par two}"), L"one\r\ntwo");
  EXPECT_EQ(m_edit.GetWindowText(), L"plain BOLD");
}

TEST_F(TextRichEditTest, SelectionTestsAndTheRequestedSize) {
  m_edit.SetSel(0, 0);
  EXPECT_EQ(m_edit.IsSelEmpty(), 1);
  m_edit.SetSel(0, -1);
  EXPECT_EQ(m_edit.IsSelAll(), 1);
  // Resize requests have to be switched on before the move, as the control reports the size it
  // wants through that notification.
  m_edit.SetEventMask(ENM_REQUESTRESIZE);
  // A width of 30 pixels forces "plain BOLD" onto several lines, so turning word wrap off below
  // must lower the height.
  m_edit.MoveWindow(0, 0, 30, 8000);
  EXPECT_EQ(m_edit.GetRequestedWidth(), 30);
  const int wrapped = m_edit.GetRequestedHeight();
  m_edit.SetWordWrap(false, 0);
  EXPECT_LT(m_edit.GetRequestedHeight(), wrapped);
}

// A whole format reaches the selection in one change of its characters and
// one of its paragraphs; what it leaves must be what its fields, applied
// one at a time in their order, leave: over mixed and uniform contents,
// scripts turned on and off over the other script, white and no
// backgrounds, bullets over numbered paragraphs, and a caret.
TEST_F(TextRichEditTest, AWholeFormatLeavesWhatItsFieldsOneAtATimeLeave) {
  const wchar_t* contents[] = {
      nullptr,  // the fixture's "plain BOLD", its second word superscript
      LR"({\rtf1\fs20 all\sub sub}\par second})",
      LR"({\rtf1\qr\sb120\fi-200\li400 right\par{\pntext 1.\tab}{\*\pn\pnlvlbody\pndec}\ql numbered \b bold})",
      LR"({\rtf1\sub one\super two\nosupersub three})",
  };
  struct Format {
    const char* name;
    void (*set)(TextFormat&);
  } formats[] = {
      {"defaults", [](TextFormat&) {}},
      {"subscript, bold, white background",
       [](TextFormat& f) {
         f.m_fontOffset = -1;
         f.m_font.lfWeight = FW_BOLD;
         f.m_backColor = 0xFFFFFFFF;
       }},
      {"superscript, italic, underlined, struck out, red on blue",
       [](TextFormat& f) {
         f.m_fontOffset = 1;
         f.m_font.lfItalic = 1;
         f.m_font.lfUnderline = 1;
         f.m_font.lfStrikeOut = 1;
         f.m_color = DGColor(0xFF, 0, 0, 0xFF);
         f.m_backColor = 0xFF0000FF;
       }},
      {"another face and size, right, spaced, indented, bullets",
       [](TextFormat& f) {
         f.SetFaceName(L"DejaVu Serif");
         f.m_font.lfHeight = 30;
         f.m_hAlign = DGText_Align_Right;
         f.m_para.dySpaceAfter = 240;
         f.m_para.dySpaceBefore = 120;
         f.m_para.bLineSpacingRule = 5;
         f.m_para.dyLineSpacing = 30;
         f.m_para.dxRightIndent = 100;
         f.m_para.dxStartIndent = 300;
         f.m_para.dxOffset = 150;
         f.m_bullet = 3;
       }},
      {"numbered by letters, no background",
       [](TextFormat& f) {
         f.m_bullet = 5;
         f.m_backColor = TextFormat::kNoBackColor;
       }},
  };
  // The low eight bits are left out, as the loop below stops above them. The scripts are tried
  // alone and together because they exclude each other. Bullet is paired with hanging indent
  // because setting a bullet resets that indent, so their order decides the result.
  const unsigned masks[] = {0xFFFFFF00,
                            TextFormat::kChangeSubscript,
                            TextFormat::kChangeSuperscript,
                            TextFormat::kChangeSubscript | TextFormat::kChangeSuperscript,
                            TextFormat::kChangeBullet | TextFormat::kChangeHangingIndent,
                            TextFormat::kChangeWeight | TextFormat::kChangeSize | TextFormat::kChangeBackColor};
  const struct { long start, end; } selections[] = {{0, -1}, {2, 7}, {3, 3}};
  // Both ways of applying must start from identical content, so it is reloaded before each; null
  // stands for the fixture's own text.
  const auto contentOf = [this](const wchar_t* rtf, long start, long end) {
    if (rtf)
      m_edit.SetRTF(rtf);
    else
      SetUp();
    m_edit.SetSel(start, end);
  };
  const auto result = [this](bool caret) {
    // What a caret's change leaves is the format typed next.
    if (caret) m_edit.ReplaceSel(L"X");
    std::wstring rtf;
    m_edit.GetRTF(rtf, true);
    return rtf;
  };
  // 4 contents, 5 formats, 6 masks and 3 selections make 360 comparisons.
  for (const wchar_t* content : contents)
    for (const Format& format : formats)
      for (const unsigned mask : masks)
        for (const auto& selection : selections) {
          TextFormat f;
          format.set(f);
          contentOf(content, selection.start, selection.end);
          // Bits run from the highest down to 0x100, the order that the single call has to match.
          // The unsigned type shifts zeros in from the top.
          for (unsigned bit = 0x80000000; bit > 0xFF; bit >>= 1)
            if (mask & bit) m_edit.ApplyTextFormat(f, bit);
          const bool caret = selection.start == selection.end;
          const std::wstring oneByOne = result(caret);
          contentOf(content, selection.start, selection.end);
          m_edit.ApplyTextFormat(f, mask);
          // std::hex sticks to the stream, so std::dec must come before the selection is printed.
          EXPECT_EQ(result(caret), oneByOne) << format.name << ", mask " << std::hex << mask << std::dec << ", content "
                                             << (content ? WCSToUTF8(content) : "plain BOLD") << ", selection "
                                             << selection.start << "-" << selection.end;
        }
}

}  // namespace
