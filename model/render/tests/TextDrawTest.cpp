// Text blocks on a shown page: the page (120 x 80) lies at client (20, 20)
// on a white page, and a box without fill or line carries one block.
#include <gtest/gtest.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "PageDrawingSupport.h"
#include "model/connect/DGConnectLine.h"
#include "model/formula/sheet/DGTextSheet.h"
#include "model/render/DrawFlags.h"
#include "model/text/DGText.h"
#include "platform/gdiplus/CHandles.h"
#include "platform/gdiplus/emf/Metafile.h"
#include "platform/gdiplus/text/FontSystem.h"

namespace {

using page_drawing_test::ShownPage;

// A view that previews a red text colour wherever the page lets it.
class RedTextPreview : public HeadlessView {
 public:
  bool SetPreTextFmt(TextFormat& format, unsigned /*lockWord*/, int /*quickIndex*/) override {
    format.m_color = DGColor(Gdiplus::Color(0xFFFF0000));
    format.m_previewMask = TextFormat::kChangeColor;
    return true;
  }
};

class TextDrawTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_TRUE(Gdiplus::FontSystem::Instance().UseConfiguration(QUILLO_FONTS_CONF)); }

  TextDrawTest() : shown(120, 80, 300, 200) {
    box = &shown.Add<DGRect>({10, 10}, {110, 50});
    box->GetFillFormat().SetNone();
    box->GetLineFormat().m_paint.SetNone();
    text = box->GetTextSheet().GetAt(0);
    TextFormat big = text->GetTextFormat();
    big.m_font.lfHeight = 16;
    text->SetTextFormat(big, TextFormat::kChangeSize);
    text->CreateTextFromPlainText(L"Hello");
  }

  // Dark pixels of the last paint: their count and the right-most column.
  std::pair<int, int> Ink() const {
    int count = 0, right = -1;
    for (int y = 0; y < 200; ++y)
      for (int x = 0; x < 300; ++x)
        if ((shown.At(x, y) & 0xFF) < 128) ++count, right = std::max(right, x);
    return {count, right};
  }

  ShownPage shown;
  DGRect* box = nullptr;
  DGText* text = nullptr;
};

// Every pixel of the last paint.
std::vector<Gdiplus::ARGB> Pixels(const ShownPage& shown) {
  std::vector<Gdiplus::ARGB> pixels;
  for (int y = 0; y < shown.view.host.client.Height(); ++y)
    for (int x = 0; x < shown.view.host.client.Width(); ++x) pixels.push_back(shown.At(x, y));
  return pixels;
}

// A box without fill or line labelled with words at a size in points.
DGText& AddLabel(ShownPage& shown, Gdiplus::PointF a, Gdiplus::PointF b, const std::wstring& words, int points) {
  auto& labelled = shown.Add<DGRect>(a, b);
  labelled.GetFillFormat().SetNone();
  labelled.GetLineFormat().m_paint.SetNone();
  DGText& label = *labelled.GetTextSheet().GetAt(0);
  TextFormat format = label.GetTextFormat();
  format.m_font.lfHeight = points;
  label.SetTextFormat(format, TextFormat::kChangeSize);
  label.CreateTextFromPlainText(words);
  return label;
}

// A first paint draws each block straight from the layout it has just
// made and keeps that layout for later paints, while the shared drawer
// goes on to lay out the other blocks: a repaint must show exactly what
// the first paint showed, each block its own text, upright or turned.
TEST_F(TextDrawTest, ARepaintShowsWhatTheFirstPaintShowed) {
  AddLabel(shown, {10, 52}, {60, 78}, L"World", 12);
  DGText& turned = AddLabel(shown, {60, 52}, {110, 78}, L"Turned", 10);
  turned.GetDGAngle().SetResultFloat(0.5f);
  turned.SetTextDirty();
  shown.Paint();
  const std::vector<Gdiplus::ARGB> first = Pixels(shown);
  EXPECT_FALSE(text->IsTextDirty());
  EXPECT_FALSE(turned.IsTextDirty());
  EXPECT_GT(Ink().first, 60) << "all three labels show";
  for (int repaint = 0; repaint < 2; ++repaint) {
    shown.view.SetDirty();
    shown.Paint();
    EXPECT_EQ(Pixels(shown), first) << "repaint " << repaint;
  }
}

// What the view shows after a change made once the block was painted is
// what a page painted once with the block as it now is shows.
TEST_F(TextDrawTest, AChangeAfterTheFirstPaintShowsAsOnAFreshPage) {
  struct Case {
    const char* name;
    std::function<void(DGText&, ShownPage&)> change;
  };
  const auto resize = [](int points) {
    return [points](DGText& label, ShownPage&) {
      TextFormat format = label.GetTextFormat();
      format.m_font.lfHeight = points;
      label.SetTextFormat(format, TextFormat::kChangeSize);
    };
  };
  const Case cases[] = {
      {"new words", [](DGText& label, ShownPage&) { label.CreateTextFromPlainText(L"Goodbye"); }},
      {"a larger size", resize(22)},
      {"another face",
       [](DGText& label, ShownPage&) {
         TextFormat format = label.GetTextFormat();
         format.SetFaceName(L"DejaVu Serif");
         label.SetTextFormat(format, TextFormat::kChangeFaceName);
       }},
      {"the zoom", [](DGText&, ShownPage& page) { page.page->SetZoom(1.75f); }},
      {"a narrower box",
       [](DGText& label, ShownPage&) {
         label.GetDGWidth().SetResultFloat(30);
         label.SetTextDirty();
       }},
  };
  for (const Case& c : cases) {
    ShownPage changed(120, 80, 300, 200);
    DGText& label = AddLabel(changed, {10, 10}, {110, 50}, L"Hello there", 16);
    changed.Paint();
    const std::vector<Gdiplus::ARGB> before = Pixels(changed);
    c.change(label, changed);
    changed.view.SetDirty();
    changed.Paint();

    ShownPage fresh(120, 80, 300, 200);
    DGText& same = AddLabel(fresh, {10, 10}, {110, 50}, L"Hello there", 16);
    c.change(same, fresh);
    fresh.Paint();
    EXPECT_NE(Pixels(changed), before) << c.name;
    EXPECT_EQ(Pixels(changed), Pixels(fresh)) << c.name;
  }
}

// Exporters and the clipboard read the block's recorded picture, made
// from the layout the view draws: drawn where the view draws the block,
// it shows the same pixels.
TEST_F(TextDrawTest, TheRecordedPictureShowsWhatTheViewShows) {
  shown.Paint();
  const std::vector<Gdiplus::ARGB> direct = Pixels(shown);
  const Gdiplus::Metafile* recorded = text->GetMetaFile();
  ASSERT_NE(recorded, nullptr);
  EXPECT_EQ(text->GetMetaFile(), recorded) << "recorded once";
  // The view places the picture centred on the block's box.
  const Gdiplus::RectF outline = text->GetOutline();
  const auto w = static_cast<float>(recorded->GetWidth());
  const auto h = static_cast<float>(recorded->GetHeight());
  const float x = ShownPage::kMargin + outline.X - (w - outline.Width) / 2 - 2;
  const float y = ShownPage::kMargin + outline.Y - (h - outline.Height) / 2;
  Gdiplus::Bitmap played(300, 200, Gdiplus::PixelFormat32bppARGB);
  {
    Gdiplus::Graphics g(&played);
    g.Clear(Gdiplus::Color(0xFFFFFFFF));
    g.DrawImage(const_cast<Gdiplus::Metafile*>(recorded), Gdiplus::RectF(x, y, w, h));
  }
  // Compared over the picture's place, which lies on the white page.
  int differing = 0, dark = 0;
  for (auto py = static_cast<int>(y); py < static_cast<int>(std::ceil(y + h)); ++py)
    for (auto px = static_cast<int>(x); px < static_cast<int>(std::ceil(x + w)); ++px) {
      Gdiplus::Color color;
      played.GetPixel(px, py, &color);
      differing += color.GetValue() != direct[static_cast<size_t>(py) * 300 + px];
      dark += (color.GetValue() & 0xFF) < 128;
    }
  EXPECT_GT(dark, 30);
  EXPECT_EQ(differing, 0);
}

TEST_F(TextDrawTest, TheTextShowsCentredInItsBox) {
  shown.Paint();
  const auto [count, right] = Ink();
  EXPECT_GT(count, 30);
  EXPECT_LT(right, 20 + 110);
  // Centred: as much white box to the left of the ink as to its right.
  int left = 300;
  for (int y = 20; y < 80; ++y)
    for (int x = 0; x < 300; ++x)
      if ((shown.At(x, y) & 0xFF) < 128) left = std::min(left, x);
  EXPECT_NEAR((left + right) / 2.0, 20 + 60, 4);
  EXPECT_FALSE(text->IsTextDirty()) << "the picture was rebuilt once";
}

TEST_F(TextDrawTest, APreviewedColourShowsForOnePaintAndLeavesTheBlockAsItWas) {
  RedTextPreview preview;
  preview.host.client = {0, 0, 300, 200};
  preview.AttachDocument(&shown.document);
  shown.page->SetPageZero({ShownPage::kMargin, ShownPage::kMargin});
  const std::wstring rtf = text->GetTextRTF();
  const DGColor colour = text->GetTextFormat().m_color;
  auto redInk = [&] {
    Gdiplus::Bitmap screen(300, 200, Gdiplus::PixelFormat32bppARGB);
    Gdiplus::Graphics g(&screen);
    preview.OnDraw(g);
    int red = 0;
    Gdiplus::Color c;
    for (int y = 0; y < 200; ++y)
      for (int x = 0; x < 300; ++x)
        if (screen.GetPixel(x, y, &c) == Gdiplus::Ok && c.GetR() > 200 && c.GetG() < 100 && c.GetB() < 100) ++red;
    return red;
  };
  preview.SetPreFormat(1);
  EXPECT_GT(redInk(), 20);
  EXPECT_EQ(text->GetTextRTF(), rtf);
  EXPECT_TRUE(text->GetTextFormat().m_color == colour);
  EXPECT_EQ(text->GetTextFormat().m_previewMask, 0u);
  preview.ViewInvalidate(DGView::kRepaintPage, false, false);
  EXPECT_EQ(redInk(), 0) << "the preview lasts one paint";
}

TEST_F(TextDrawTest, ConnectorsShowTheirLabelsWithOrWithoutALine) {
  box->GetMiscSheet().HideShape.SetResultBool(true);
  auto* connector = new DGConnectLine;
  shown.layer->AppendChild(connector, true);
  connector->SetMaster();
  connector->GetDGWidth().SetResultFloat(100);
  connector->GetDGHeight().SetResultFloat(40);
  connector->GetDGLocalPin().SetResultPointF({50, 20});
  connector->GetDGParentPin().SetResultPointF({60, 30});
  connector->UpdateTransform();
  connector->GetLineFormat().m_paint.SetNone();
  auto label = std::make_unique<DGText>(connector);
  label->DefaultInit(1, 1, 1, 0.5f, 0.5f, 0);
  DGText* attached = DGText::AttachToItem(std::move(label), connector);
  TextFormat big = attached->GetTextFormat();
  big.m_font.lfHeight = 16;
  attached->SetTextFormat(big, TextFormat::kChangeSize);
  attached->CreateTextFromPlainText(L"Label");
  connector->UpdateOutline(false);
  shown.Paint();
  EXPECT_GT(Ink().first, 30) << "no line, but the label";
}

TEST_F(TextDrawTest, HiddenTextAndTheNoTextFlagDrawNothing) {
  box->GetMiscSheet().HideText.SetResultBool(true);
  shown.Paint();
  EXPECT_EQ(Ink().first, 0);
  box->GetMiscSheet().HideText.SetResultBool(false);
  Gdiplus::Bitmap bitmap(300, 200, Gdiplus::PixelFormat32bppARGB);
  Gdiplus::Graphics g(&bitmap);
  box->Draw(g, DrawFlags::kNoText);
  Gdiplus::Color c;
  int dark = 0;
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 300; ++x) dark += bitmap.GetPixel(x, y, &c) == Gdiplus::Ok && c.GetAlpha() > 0;
  EXPECT_EQ(dark, 0);
}

TEST_F(TextDrawTest, DimensionTextsFollowThePagesDisplayMode) {
  text->SetTextMode(DGText::kModeFollowWidth);
  shown.page->SetHpDispMode(0);
  shown.Paint();
  EXPECT_EQ(Ink().first, 0) << "not selected";
  shown.page->SetHpDispMode(1);
  shown.view.SetDirty();
  shown.Paint();
  EXPECT_GT(Ink().first, 30);
}

TEST_F(TextDrawTest, TheTextFieldReplacesTheContent) {
  text->GetDGTextField().SetResultStringU8("Field");
  shown.Paint();
  EXPECT_EQ(text->GetPlainText(), L"Field");
  EXPECT_GT(Ink().first, 30);
}

TEST_F(TextDrawTest, TheTextGrowsWithTheZoom) {
  shown.Paint();
  const auto [count1, right1] = Ink();
  shown.page->SetZoom(2);
  shown.view.SetDirty();
  shown.Paint();
  const auto [count2, right2] = Ink();
  EXPECT_GT(count2, count1 * 2);
  EXPECT_GT(right2, right1 + 40);
}

// The darkest channel of any pixel of a surface's pixels.
int DarkestChannel(cairo_surface_t* surface) {
  cairo_surface_flush(surface);
  int darkest = 255;
  for (int y = 0; y < cairo_image_surface_get_height(surface); ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface) +
                                                        y * cairo_image_surface_get_stride(surface));
    for (int x = 0; x < cairo_image_surface_get_width(surface); ++x)
      for (const int shift : {0, 8, 16}) darkest = std::min(darkest, static_cast<int>((row[x] >> shift) & 0xFF));
  }
  return darkest;
}

// The darkest channel of black text drawn by pango itself, with the
// surface's own font options, onto a white bitmap like the view's.
int DarkestOfPangoText(const char* text, const char* family, double emPixels, Gdiplus::PointF origin) {
  const Gdiplus::CairoSurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 300, 200));
  const Gdiplus::CairoPtr cr(cairo_create(surface.get()));
  cairo_set_source_rgb(cr.get(), 1, 1, 1);
  cairo_paint(cr.get());
  const Gdiplus::GObjectPtr<PangoContext> context(
      pango_font_map_create_context(Gdiplus::FontSystem::Instance().FontMap()));
  pango_cairo_update_context(cr.get(), context.get());
  const Gdiplus::PangoLayoutPtr layout(pango_layout_new(context.get()));
  const Gdiplus::FontDescriptionPtr font(pango_font_description_from_string(family));
  pango_font_description_set_absolute_size(font.get(), emPixels * PANGO_SCALE);
  pango_layout_set_font_description(layout.get(), font.get());
  pango_layout_set_text(layout.get(), text, -1);
  cairo_set_source_rgb(cr.get(), 0, 0, 0);
  cairo_move_to(cr.get(), origin.X, origin.Y);
  pango_cairo_show_layout(cr.get(), layout.get());
  return DarkestChannel(surface.get());
}

// The block's picture is recorded in page units: at every zoom and place
// its glyphs must come out as sharp as pango draws them at that size,
// their stems black, not a grey copy of pixels stretched or shifted.
TEST_F(TextDrawTest, BlackTextReachesBlackAsPangoDrawsIt) {
  constexpr int kNearBlack = 24;
  struct Case {
    float zoom;
    float left;  // of the box, in page units
    int points;
  };
  const Case cases[] = {
      {1, 10, 16}, {1, 10.5f, 8}, {1, 10.25f, 16}, {2, 10, 8}, {1.5f, 10, 11},
  };
  for (const Case& c : cases) {
    const std::string label =
        "zoom " + std::to_string(c.zoom) + ", left " + std::to_string(c.left) + ", " + std::to_string(c.points) + " pt";
    box->SetRectSize({c.left, 10}, {c.left + 100, 50});
    TextFormat format = text->GetTextFormat();
    format.m_font.lfHeight = c.points;
    text->SetTextFormat(format, TextFormat::kChangeSize);
    shown.page->SetZoom(c.zoom);
    shown.view.SetDirty();
    shown.Paint();
    const int ours = DarkestChannel(shown.screen->GetCairoSurface());
    const double emPixels = c.points * 96.0 / 72 * c.zoom;
    const int pango = DarkestOfPangoText("Hello", "Arial", emPixels, {c.left * c.zoom + 20, 20});
    EXPECT_LE(pango, kNearBlack) << label;
    EXPECT_LE(ours, kNearBlack) << label;
  }
}

TEST_F(TextDrawTest, UnusableSizesAndAnglesDrawNothingHarmful) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  for (const float value : {1e30f, -1e30f, nan}) {
    text->GetDGWidth().SetResultFloat(value);
    text->GetDGAngle().SetResultFloat(value);
    text->SetTextDirty();
    shown.view.SetDirty();
    shown.Paint();
    EXPECT_EQ(text->GetMetaFile(), nullptr) << value;
  }
}

}  // namespace
