/*
 * Covers measuring and drawing RTF without a visible control. A draw object keeps its text from
 * the start but measures only after CreateTextServices, and an attached editor then adds its
 * indents and lets the client rectangle grow. Sizes are compared with each other or with loose
 * bounds rather than exact pixels.
 */
#include "model/text/edit/TextFormattedDraw.h"

#include <gtest/gtest.h>

#include "model/text/edit/TextRichEdit.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/imaging/Bitmap.h"
#include "platform/gdiplus/text/FontSystem.h"

namespace {

// Font size is given in half points, so 40 means 20 points, about 27 pixels at 96 dpi.
constexpr const wchar_t* kText = LR"({\rtf1\fs40 several words of text})";

class TextFormattedDrawTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_TRUE(Gdiplus::FontSystem::Instance().UseConfiguration(QUILLO_PINNED_FONTS)); }
};

TEST_F(TextFormattedDrawTest, WithoutTextServicesTheTextIsKeptAndNothingMeasured) {
  TextFormattedDraw draw;
  EXPECT_EQ(draw.SetText(L"first"), S_FALSE);
  EXPECT_EQ(draw.SetText(kText), S_FALSE);
  std::wstring text;
  EXPECT_EQ(draw.GetText(&text), S_OK);
  EXPECT_EQ(text, kText);
  // Values no measurement could give, so finding them unchanged proves that nothing was written.
  int width = -7, height = -9;
  EXPECT_EQ(draw.GetNaturalSize(&width, &height), S_FALSE);
  EXPECT_EQ(draw.GetNaturalSizeForWidth(100, &height), S_FALSE);
  EXPECT_EQ(width, -7);
  EXPECT_EQ(height, -9);
}

TEST_F(TextFormattedDrawTest, MeasuresNaturallyAndAtAWidth) {
  TextFormattedDraw draw;
  ASSERT_EQ(draw.CreateTextServices(), S_OK);
  draw.SetText(kText);
  int width = 0, height = 0;
  ASSERT_EQ(draw.GetNaturalSize(&width, &height), S_OK);
  EXPECT_GT(width, 150);
  EXPECT_GT(height, 20);
  int wrapped = 0;
  ASSERT_EQ(draw.GetNaturalSizeForWidth(width / 2, &wrapped), S_OK);
  // Half the natural width forces at least two lines; the one pixel allows for rounding.
  EXPECT_GE(wrapped, 2 * height - 1);
  int same = 0;
  // With ten pixels to spare the text stays on one line, so the height must equal the natural one.
  draw.GetNaturalSizeForWidth(width + 10, &same);
  EXPECT_EQ(same, height);

  draw.SetText(LR"({\rtf1\fs40 a})");
  int narrow = 0;
  draw.GetNaturalSize(&narrow, &height);
  EXPECT_LT(narrow, width / 4) << "only the second text is measured";
}

TEST_F(TextFormattedDrawTest, TheAttachedEditorsIndentsApply) {
  TextFormattedDraw draw;
  draw.CreateTextServices();
  draw.SetText(kText);
  int width = 0, height = 0;
  draw.GetNaturalSize(&width, &height);
  TextRichEdit editor;
  // The indent applies to the selection, so everything is selected first.
  editor.SetSel(0, -1);
  editor.SetStartIndent(1440);  // 96 pixels
  draw.AttachEditor(&editor);
  int indented = 0;
  // The ten spare pixels are far fewer than the 96 of the indent, so the text has to wrap.
  draw.GetNaturalSizeForWidth(width + 10, &indented);
  EXPECT_GE(indented, 2 * height - 1) << "the indent leaves too little room for one line";
}

TEST_F(TextFormattedDrawTest, DrawsIntoTheRectangle) {
  TextFormattedDraw draw;
  draw.CreateTextServices();
  draw.SetText(LR"({\rtf1{\colortbl;\red0\green0\blue255;}\qc\fs40\cf1 centre})");
  Gdiplus::Bitmap bitmap(200, 50);
  Gdiplus::Graphics graphics(&bitmap);
  graphics.Clear(Gdiplus::Color(255, 255, 255, 255));
  const CRect bounds{0, 0, 200, 50};
  ASSERT_EQ(draw.Draw(graphics, &bounds), S_OK);
  // Starting from opposite ends means that a bitmap without blue pixels leaves left above right
  // and fails the check below.
  int left = 200, right = 0;
  for (int y = 0; y < 50; ++y)
    for (int x = 0; x < 200; ++x) {
      Gdiplus::Color c;
      bitmap.GetPixel(x, y, &c);
      // Low red keeps out the white background, whose blue is also high, and the palest edge
      // pixels.
      if (c.GetB() > 200 && c.GetR() < 80) left = std::min(left, x), right = std::max(right, x);
    }
  ASSERT_LT(left, right);
  EXPECT_NEAR((left + right) / 2.0, 100, 4) << "centred in the rectangle";
}

TEST_F(TextFormattedDrawTest, ResizeRequestsGrowTheClientOnlyWithAnEditor) {
  TextFormattedDraw draw;
  draw.CreateTextServices();
  draw.SetText(kText);
  int height = 0;
  draw.GetNaturalSizeForWidth(100, &height);
  // Measuring alone leaves the client rectangle empty; the same kind of call fills it once an
  // editor is attached.
  EXPECT_EQ(draw.ClientRect().Height(), 0);
  TextRichEdit editor;
  draw.AttachEditor(&editor);
  draw.GetNaturalSizeForWidth(120, &height);
  EXPECT_NEAR(draw.ClientRect().Height(), height, 1);
}

}  // namespace
