#include "platform/richtext/RichTextLayout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cwchar>

#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/imaging/Bitmap.h"
#include "platform/richtext/tests/RichTextTestSupport.h"

namespace RichText {
namespace {

using Testing::ReadDocument;

class RichTextLayoutTest : public Testing::PinnedFontsTest {
 protected:
  // One line of 20-point Arial at 96 DPI.
  static double LineHeight() { return RichTextLayout(ReadDocument(R"({\rtf1\fs40 x})"), 0).Height(); }
};

TEST_F(RichTextLayoutTest, NaturalSizeIsStableAndWrappingStacksLines) {
  const RichTextDocument document = ReadDocument(R"({\rtf1{\fonttbl{\f0 Arial;}}\f0\fs40 one two three})");
  const RichTextLayout natural(document, 0);
  const double line = LineHeight();
  EXPECT_GT(line, 20);  // 20 points are 26.7 pixels, and lines are taller than the em
  EXPECT_LT(line, 40);
  EXPECT_EQ(natural.LineCount(), 1);
  EXPECT_DOUBLE_EQ(natural.Height(), line);
  EXPECT_DOUBLE_EQ(RichTextLayout(document, 0).Width(), natural.Width());

  const RichTextLayout wrapped(document, natural.Width() * 0.7);
  EXPECT_EQ(wrapped.LineCount(), 2);
  EXPECT_DOUBLE_EQ(wrapped.Height(), 2 * line);
  EXPECT_LE(wrapped.Width(), natural.Width() * 0.7);
  EXPECT_EQ(wrapped.LineIndex(1), 8);  // "three" starts the second line

  const RichTextLayout zoomed(document, 0, 2);
  EXPECT_NEAR(zoomed.Height(), 2 * line, 0.5);
  EXPECT_NEAR(zoomed.Width(), 2 * natural.Width(), 1);
}

// A word too long for its line breaks there without a hyphen: the first
// line ends at the last character that fits, as wide as those characters.
TEST_F(RichTextLayoutTest, AWordBrokenAcrossLinesGetsNoHyphen) {
  const RichTextDocument document = ReadDocument(R"({\rtf1{\fonttbl{\f0 Arial;}}\f0\fs40 backgroundforeground})");
  const RichTextLayout natural(document, 0);
  const RichTextLayout wrapped(document, natural.Width() * 0.6);
  ASSERT_EQ(wrapped.LineCount(), 2);
  const int split = wrapped.LineIndex(1);
  ASSERT_GT(split, 0);
  EXPECT_NEAR(wrapped.Width(), natural.PosFromChar(split).X, 0.5) << "no hyphen after the first line's characters";
}

TEST_F(RichTextLayoutTest, BreaksTabsAndSpacingFollowTheFormats) {
  const double line = LineHeight();
  struct Case {
    const char* rtf;
    double heightInLines;
  } cases[] = {
      {R"({\rtf1\fs40 a\line b})", 2},                // a soft break inside one paragraph
      {R"({\rtf1\fs40 a\par b\par\par})", 3},         // an empty last paragraph counts
      {R"({\rtf1\fs40\sl480\slmult1 a\line b})", 4},  // double spacing
      {R"({\rtf1\fs40\sl360\slmult1 a})", 1.5},       // one and a half
  };
  for (const Case& c : cases)
    EXPECT_NEAR(RichTextLayout(ReadDocument(c.rtf), 0).Height(), c.heightInLines * line, 0.01) << c.rtf;
  // 1440 twips are an inch, 96 pixels.
  EXPECT_NEAR(RichTextLayout(ReadDocument(R"({\rtf1\fs40\sb1440\sa720 a})"), 0).Height(), line + 144, 0.01);
  EXPECT_NEAR(RichTextLayout(ReadDocument(R"({\rtf1\fs40\sl-1440\slmult0 a})"), 0).Height(), 96, 0.01);

  // Default tab stops every half inch (48 pixels), own stops where set.
  EXPECT_NEAR(RichTextLayout(ReadDocument(R"({\rtf1 a\tab b})"), 0).PosFromChar(2).X, 48, 0.01);
  EXPECT_NEAR(RichTextLayout(ReadDocument(R"({\rtf1\tx1440 a\tab b\tab c})"), 0).PosFromChar(4).X, 144, 0.01);
  // A paragraph with a tab gets its stops after one without.
  EXPECT_NEAR(RichTextLayout(ReadDocument(R"({\rtf1 a\par\tx1440 b\tab c})"), 0).PosFromChar(4).X, 96, 0.01);
  // Indents: the first line at the start indent, the others at the offset.
  const RichTextLayout indented(ReadDocument(R"({\rtf1\li1440\fi-720\ri0 aaaa bbbb cccc dddd})"), 200);
  ASSERT_GT(indented.LineCount(), 1);
  EXPECT_NEAR(indented.PosFromChar(0).X, 48, 0.01);
  EXPECT_NEAR(indented.PosFromChar(indented.LineIndex(1)).X, 96, 0.01);
}

TEST_F(RichTextLayoutTest, ListLabelsComeBeforeTheFirstLine) {
  const RichTextLayout bullets(ReadDocument(R"({\rtf1\fs40{\*\pn\pnlvlblt}\li720\fi-720 one\par two})"), 0);
  EXPECT_NEAR(bullets.PosFromChar(0).X, 48, 0.01);  // the hanging indent leaves room for the bullet
  EXPECT_NEAR(bullets.PosFromChar(4).X, 48, 0.01);
  // Without an offset, the text follows the label.
  const RichTextLayout tight(ReadDocument(R"({\rtf1\fs40{\*\pn\pnlvlbody\pndec{\pntxta .}} one})"), 0);
  EXPECT_GT(tight.PosFromChar(0).X, 10);
  EXPECT_GT(tight.Width(), RichTextLayout(ReadDocument(R"({\rtf1\fs40 one})"), 0).Width());
}

TEST_F(RichTextLayoutTest, AbsurdSizesAndIndentsStillLayOut) {
  RichTextDocument document = ReadDocument(R"({\rtf1 x\par y})");
  CHARFORMAT2W huge = Testing::Change(CFM_SIZE, 0);
  huge.yHeight = 2000000000;
  document.SetCharFormat(0, 1, huge);
  PARAFORMAT2 far;
  far.dwMask = PFM_STARTINDENT | PFM_OFFSET | PFM_LINESPACING;
  far.dxStartIndent = 2000000000;
  far.dxOffset = -2000000000;
  far.bLineSpacingRule = kLineSpacingMultiple;
  far.dyLineSpacing = 2000000000;
  document.SetParaFormat(2, 2, far);
  const RichTextLayout layout(document, 300, 64);
  EXPECT_TRUE(std::isfinite(layout.Height()));
  EXPECT_TRUE(std::isfinite(layout.Width()));
  EXPECT_EQ(layout.LineCount(), 2);
}

TEST_F(RichTextLayoutTest, CharactersAndPointsMapBothWays) {
  const RichTextDocument document = ReadDocument(R"({\rtf1\fs40\qc first line\par second\par})");
  const RichTextLayout layout(document, 300);
  for (int i = 0; i < document.Length(); ++i) {
    const Gdiplus::PointF at = layout.PosFromChar(i);
    EXPECT_EQ(layout.CharFromPos(Gdiplus::PointF(at.X + 0.5F, at.Y + 1)), i) << i;
  }
  EXPECT_EQ(layout.LineFromChar(document.Length()), 1);
  EXPECT_GT(layout.PosFromChar(0).X, 50);                      // centred
  EXPECT_EQ(layout.CharFromPos(Gdiplus::PointF(299, 1)), 10);  // after the first line's end
  EXPECT_EQ(layout.CharFromPos(Gdiplus::PointF(0, 1000)), document.ParagraphStart(1));
}

TEST_F(RichTextLayoutTest, DrawsRunsInTheirColoursOntoAGraphics) {
  const RichTextLayout layout(ReadDocument(R"({\rtf1{\colortbl;\red255\green0\blue0;}\fs40 black \cf1 RED})"), 0);
  Gdiplus::Bitmap bitmap(300, 60);
  Gdiplus::Graphics graphics(&bitmap);
  graphics.Clear(Gdiplus::Color(255, 255, 255, 255));
  graphics.TranslateTransform(10, 10);
  layout.Draw(graphics, Gdiplus::PointF(0, 0));
  int red = 0, black = 0, outside = 0;
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 300; ++x) {
      Gdiplus::Color c;
      bitmap.GetPixel(x, y, &c);
      if (c.GetR() > 200 && c.GetG() < 60) ++red;
      if (c.GetR() < 60 && c.GetG() < 60) ++black;
      if ((x < 10 || y < 10) && c.GetG() < 200) ++outside;
    }
  EXPECT_GT(red, 30);
  EXPECT_GT(black, 30);
  EXPECT_EQ(outside, 0);  // the graphics' transform placed the text
}

}  // namespace
}  // namespace RichText
