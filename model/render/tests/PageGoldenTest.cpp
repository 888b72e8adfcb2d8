// Whole pages drawn headless at 96 DPI and compared with small golden
// pictures (tests/data/golden), and pages with unusable values that must
// draw nothing harmful.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "PageDrawingSupport.h"
#include "model/geometry/DGGroup.h"
#include "model/geometry/DGGuideLine.h"
#include "model/geometry/DGLine.h"
#include "model/render/DrawFlags.h"
#include "platform/gdiplus/drawing/tests/GoldenImage.h"
#include "platform/gdiplus/text/FontSystem.h"

namespace {

using Gdiplus::Color;
using Gdiplus::PointF;
using page_drawing_test::ShownPage;

// The fixture exists for its suite setup alone; it holds no state, and each test builds its own
// ShownPage. The bad-input cases further down use plain TEST under another suite name, so they do
// not depend on this setup.
class PageGoldenTest : public ::testing::Test {
 protected:
  // Runs once, before the first test of the suite. The watermark and the page number are text, so
  // their pixels depend on the fonts found; without a fixed font configuration the golden pictures
  // would match on some machines only.
  static void SetUpTestSuite() { ASSERT_TRUE(Gdiplus::FontSystem::Instance().UseConfiguration(QUILLO_FONTS_CONF)); }
};

// The page itself: surround and shadow, grid, breaks between four tiles, a
// diagonal text watermark and a centred page number.
TEST_F(PageGoldenTest, PageSurroundGridBreaksWatermarkAndNumber) {
  // Four tiles of 100 x 70 cover 200 x 140. With the 20 pixel origin they end at (220, 160), which
  // leaves 30 pixels of surround at the right and bottom of the 250 x 190 client for the shadow.
  ShownPage shown(100, 70, 250, 190);
  shown.page->SetPageBreaks(0, 0, 2, 2);
  shown.document.GetDocConfig().ShowGrid = true;
  shown.page->CalGridRealPixelSpace();
  shown.document.SetPageNumbering(1, 2);
  DGWatermark& watermark = shown.document.GetWatermark();
  watermark.SetWatermarkText();
  watermark.SetText(L"DRAFT");
  watermark.SetMode(DGWatermark::kModeDiagonal);
  watermark.SetColor(0xFFC00000);
  watermark.SetTransparency(96);
  watermark.SetFontSize(20);
  EXPECT_TRUE(MatchesGolden(shown.Paint().GetCairoSurface(), "page-surround"));
}

// Shapes with each kind of fill and line, markers, shadows, a group under
// one shadow, a guide line and a grey picture watermark behind them.
TEST_F(PageGoldenTest, ShapesWithFillsLinesShadowsAndGroups) {
  // The client is the page plus the 20 pixel margin on both sides: 20 + 220 + 20 = 260 and 20 +
  // 150 + 20 = 190.
  ShownPage shown(220, 150, 260, 190);
  Gdiplus::Bitmap picture(4, 4, Gdiplus::PixelFormat32bppARGB);
  // The picture is 4 wide, an even number, so i % 2 equals the column's parity in every row and
  // the result is upright stripes: i = 5 is pixel (1, 1), blue like i = 1 above it.
  for (int i = 0; i < 16; ++i) picture.SetPixel(i % 4, i / 4, Color(i % 2 ? 0xFF2060E0 : 0xFFE0A020));
  DGWatermark& watermark = shown.document.GetWatermark();
  watermark.SetWatermarkPicture();
  watermark.SetImage(&picture);
  watermark.SetZoom(10);
  watermark.SetTransparency(64);

  DGRect& solid = shown.Add<DGRect>({10, 10}, {60, 50});
  solid.GetFillFormat().SetSolidColor(DGColor(Color(0xFF40A040)));
  solid.GetLineFormat().m_weight = 3;
  DGEllipse& gradient = shown.Add<DGEllipse>({75, 10}, {135, 50});
  gradient.GetFillFormat().SetDefault();
  DGRect& hatch = shown.Add<DGRect>({150, 10}, {205, 50});
  hatch.GetFillFormat().SetHatch(5, DGColor(Color(0xFF000080)), DGColor(Color(0xFFFFFFC0)));
  DGRect& shadowed = shown.Add<DGRect>({10, 70}, {60, 110});
  shadowed.GetFillFormat().SetSolidColor(DGColor(Color(0xFFF0F0F0)));
  shadowed.GetEffectFormat().SetPreShadow(1);
  shadowed.GetEffectFormat().SetColor(DGColor(Color(0x80000000)));
  DGRect& outline = shown.Add<DGRect>({75, 70}, {135, 110});
  outline.GetFillFormat().SetNone();
  outline.GetLineFormat().m_dash.SetID(3);
  outline.GetLineFormat().m_weight = 2;
  DGRect& a = shown.Add<DGRect>({150, 70}, {175, 95});
  DGRect& b = shown.Add<DGRect>({180, 85}, {205, 110});
  a.GetFillFormat().SetSolidColor(DGColor(Color(0xFFE04040)));
  b.GetFillFormat().SetSolidColor(DGColor(Color(0xFF4040E0)));
  auto* group = new DGGroup;
  shown.layer->AppendChild(group, true);
  // Both members are already children of the layer when the group takes them. They stand apart, a
  // ending at x = 175 and b starting at x = 180.
  std::vector<DGItem*> members{&a, &b};
  group->InitGroupObject(members);
  group->GetGroupSheet().GroupShadow = true;
  group->GetEffectFormat().SetPreShadow(1);
  group->GetEffectFormat().SetColor(DGColor(Color(0x80000000)));
  // Set on a and not on b, so a member shadow drawn by mistake would show under one square only
  // and break the match with the golden picture.
  a.GetEffectFormat().SetPreShadow(1);  // members cast none of their own
  auto* arrow = new DGLine;
  shown.layer->AppendChild(arrow, true);
  arrow->SetLineSize(PointF(20, 135), PointF(90, 120));
  arrow->GetLineFormat().m_weight = 2;
  arrow->GetLineFormat().m_endMarker.Set(4, 4);
  arrow->GetLineFormat().m_beginMarker.Set(10, 3);
  auto* guide = new DGGuideLine;
  shown.layer->AppendChild(guide, true);
  guide->InitGuideLine(PointF(110, 130), 220, false);
  EXPECT_TRUE(MatchesGolden(shown.Paint().GetCairoSurface(), "page-shapes"));
}

// Values no page should hold: each page still paints, bounded in work.
TEST(PageBadInputTest, UnusableValuesDrawNothingHarmful) {
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  // Finite, and so is the span of 2e30 between two such corners, but its square overflows a float
  // and no int can hold it.
  constexpr float kHuge = 1e30f;
  struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas capture nothing. They may still read
    // kNaN and kHuge because these are constexpr; as ordinary const floats they would need a
    // capture and the conversion would fail.
    void (*spoil)(ShownPage&);
  };
  const Case cases[] = {
      {"shape at no number",
       [](ShownPage& s) {
         s.Add<DGRect>({kNaN, 10}, {30, kNaN});
       }},
      {"huge shape with shadow",
       [](ShownPage& s) {
         s.Add<DGEllipse>({-kHuge, -kHuge}, {kHuge, kHuge}).GetEffectFormat().SetPreShadow(1);
       }},
      {"zero-size page",
       [](ShownPage& s) {
         s.page->GetDGWidth().SetResultFloat(0);
         s.page->GetDGHeight().SetResultFloat(0);
       }},
      {"page of no number", [](ShownPage& s) { s.page->GetDGWidth().SetResultFloat(kNaN); }},
      {"largest zoom", [](ShownPage& s) { s.page->SetZoom(100); }},
      {"smallest zoom", [](ShownPage& s) { s.page->SetZoom(0.001f); }},
      {"a million page breaks", [](ShownPage& s) { s.page->SetPageBreaks(0, 0, 1000000, 1000000); }},
      {"huge watermark text",
       [](ShownPage& s) {
         s.document.GetWatermark().SetWatermarkText();
         s.document.GetWatermark().SetText(L"X");
         s.document.GetWatermark().SetFontSize(1000000000);
       }},
  };
  for (const Case& c : cases) {
    // A new page for each case, so that one spoiled value cannot reach the next. The ordinary
    // rectangle, the grid and the numbering are set up before the spoiling, which gives the paint
    // normal work to do beside the bad value.
    ShownPage shown(100, 80, 140, 120);
    shown.Add<DGRect>({10, 10}, {30, 30});
    shown.document.GetDocConfig().ShowGrid = true;
    shown.document.SetPageNumbering(1, 2);
    c.spoil(shown);
    // Comes after the spoiling, so the grid spacing is worked out with the unusable size or zoom
    // already in place.
    shown.page->CalGridRealPixelSpace();
    shown.Paint();
    EXPECT_EQ(shown.view.GetRepaintLevel(), DGView::kRepaintBuffer) << c.name;
    // Client pixel (0, 0) lies outside the page, whose corner is put at (20, 20), so an opaque
    // value there comes from painting the surround.
    EXPECT_EQ(Color(shown.At(0, 0)).GetAlpha(), 255) << c.name << ": every pixel painted";
  }
}

}  // namespace
