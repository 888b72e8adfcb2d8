// Metafiles: a recording replays exactly as drawing directly would at the
// same transform; EMF and WMF bytes are kept unchanged and their headers
// read; damaged bytes are kept and never break anything.
#include <gtest/gtest.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/gdiplus/CHandles.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/drawing/LinearGradientBrush.h"
#include "platform/gdiplus/drawing/SolidBrush.h"
#include "platform/gdiplus/emf/Metafile.h"
#include "platform/gdiplus/emf/tests/MetafileBytes.h"
#include "platform/gdiplus/imaging/Bitmap.h"
#include "platform/gdiplus/text/TextLayoutCache.h"

using namespace Gdiplus;

namespace {

constexpr int kSide = 120;

// Text that pango lays out and draws on the graphics' context, as rich
// text is drawn.
void DrawTextOnContext(Graphics& g) {
  g.DrawWithContext([](cairo_t* cr) {
    const PangoLayoutPtr layout(pango_layout_new(TextLayoutCache::Context(false, true)));
    const FontDescriptionPtr font(pango_font_description_from_string("Sans 8px"));
    pango_layout_set_font_description(layout.get(), font.get());
    pango_layout_set_text(layout.get(), "Hello, text", -1);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_move_to(cr, 8.3, 40.7);
    pango_cairo_show_layout(cr, layout.get());
  });
}

// Anti-aliased shapes, a translucent fill, a gradient and a dashed curve:
// what cached pictures hold.
void DrawMetafileScene(Graphics& g) {
  g.SetSmoothingMode(SmoothingModeAntiAlias);
  SolidBrush blue(Color(255, 30, 60, 200));
  g.FillRectangle(&blue, 10, 10, 40, 30);
  SolidBrush veil(Color(128, 220, 40, 40));
  g.FillEllipse(&veil, 30.5F, 20.25F, 50, 35);
  LinearGradientBrush gradient(PointF(10, 60), PointF(90, 60), Color(255, 0, 160, 0), Color(255, 250, 220, 0));
  g.FillRectangle(&gradient, 10, 60, 80, 20);
  Pen pen(Color(255, 0, 0, 0), 2.5F);
  pen.SetDashStyle(DashStyleDash);
  const PointF curve[4] = {PointF(5, 95), PointF(40, 70), PointF(70, 110), PointF(100, 90)};
  g.DrawCurve(&pen, curve, 4);
}

// The scene recorded into a metafile framed by the whole test picture.
std::unique_ptr<Metafile> RecordedScene() {
  auto metafile = std::make_unique<Metafile>(RectF(0, 0, kSide, kSide), MetafileFrameUnitPixel);
  Graphics recorder(metafile.get());
  EXPECT_EQ(Ok, recorder.GetLastStatus());
  DrawMetafileScene(recorder);
  return metafile;
}

std::vector<uint32_t> PixelsOf(Bitmap& bitmap) {
  cairo_surface_t* surface = bitmap.GetCairoSurface();
  cairo_surface_flush(surface);
  std::vector<uint32_t> pixels;
  for (int y = 0; y < kSide; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface) +
                                                        y * cairo_image_surface_get_stride(surface));
    pixels.insert(pixels.end(), row, row + kSide);
  }
  return pixels;
}

// A white picture drawn on by `draw` under the transform.
template <typename Draw>
std::vector<uint32_t> Render(const Matrix& transform, Draw draw) {
  Bitmap bitmap(kSide, kSide);
  {
    Graphics g(&bitmap);
    g.Clear(Color(255, 255, 255));
    g.SetTransform(&transform);
    draw(g);
  }
  return PixelsOf(bitmap);
}

struct TransformCase {
  const char* name;
  Matrix transform;
};

class MetafileReplay : public ::testing::TestWithParam<TransformCase> {};

TEST_P(MetafileReplay, MatchesDirectDrawingPixelForPixel) {
  const std::unique_ptr<Metafile> metafile = RecordedScene();
  const std::vector<uint32_t> direct = Render(GetParam().transform, DrawMetafileScene);
  const std::vector<uint32_t> replayed = Render(GetParam().transform, [&](Graphics& g) {
    ASSERT_EQ(Ok, g.DrawImage(metafile.get(), RectF(0, 0, kSide, kSide)));
  });
  // The replay makes the recorded calls again under the destination's
  // transform: the very same pixels.
  EXPECT_EQ(direct, replayed);
  EXPECT_NE(Render(GetParam().transform, [](Graphics&) {}), replayed);  // something was drawn
}

const TransformCase kTransforms[] = {
    {"Identity", Matrix()},
    {"Translated", Matrix(1, 0, 0, 1, 7, -3)},
    {"FractionallyTranslated", Matrix(1, 0, 0, 1, 2.25F, 1.5F)},
    {"Scaled", Matrix(0.75F, 0, 0, 1.25F, 4, 2)},
    {"Doubled", Matrix(2, 0, 0, 2, -10, -20)},
    {"Rotated", Matrix(0.866F, 0.5F, -0.5F, 0.866F, 60, -20)},
};

std::string TransformName(const ::testing::TestParamInfo<TransformCase>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Transforms, MetafileReplay, ::testing::ValuesIn(kTransforms), TransformName);

// The darkest channel of a picture's pixels and its ink: the darkness of
// every channel summed.
struct Ink {
  int darkest = 255;
  long total = 0;
};

Ink InkOf(const std::vector<uint32_t>& pixels) {
  Ink ink;
  for (const uint32_t pixel : pixels)
    for (const int shift : {0, 8, 16}) {
      const int channel = static_cast<int>((pixel >> shift) & 0xFF);
      ink.darkest = std::min(ink.darkest, channel);
      ink.total += 255 - channel;
    }
  return ink;
}

class ContextTextReplay : public ::testing::TestWithParam<TransformCase> {};

// What a caller draws on the context is kept as drawing calls, not as
// pixels of the recording's resolution: under any transform the glyphs are
// drawn anew where they land, as dark and sharp as drawn directly. Cairo
// may place a glyph a fraction of a pixel apart on a replay, so the
// pictures are compared by their ink rather than pixel for pixel.
TEST_P(ContextTextReplay, IsAsSharpAsDrawnDirectly) {
  Metafile metafile(RectF(0, 0, kSide, kSide), MetafileFrameUnitPixel);
  {
    Graphics recorder(&metafile);
    DrawTextOnContext(recorder);
  }
  const Ink direct = InkOf(Render(GetParam().transform, DrawTextOnContext));
  const Ink replayed = InkOf(Render(
      GetParam().transform, [&](Graphics& g) { ASSERT_EQ(Ok, g.DrawImage(&metafile, RectF(0, 0, kSide, kSide))); }));
  ASSERT_GT(direct.total, 0);
  EXPECT_NEAR(replayed.darkest, direct.darkest, 12);
  EXPECT_NEAR(replayed.total, direct.total, direct.total / 25);
}

INSTANTIATE_TEST_SUITE_P(Transforms, ContextTextReplay, ::testing::ValuesIn(kTransforms), TransformName);

TEST(Metafile, ReplaysAtPhysicalSizeAndWithoutItsFrameFollowsTheDrawing) {
  const std::unique_ptr<Metafile> framed = RecordedScene();
  EXPECT_EQ(Render(Matrix(), [&](Graphics& g) { g.DrawImage(framed.get(), RectF(0, 0, kSide, kSide)); }),
            Render(Matrix(), [&](Graphics& g) { g.DrawImage(framed.get(), 0, 0); }));

  Metafile frameless;
  {
    Graphics g(&frameless);
    SolidBrush brush(Color(255, 0, 0, 0));
    g.FillRectangle(&brush, 12, 20, 30, 10);
  }
  RectF bounds;
  Unit unit = UnitWorld;
  ASSERT_EQ(Ok, frameless.GetBounds(&bounds, &unit));
  EXPECT_EQ(UnitPixel, unit);
  // Whole pixels around what was drawn, at most one more on each side.
  EXPECT_TRUE(bounds.Contains(RectF(12, 20, 30, 10)));
  EXPECT_TRUE(RectF(11, 19, 32, 12).Contains(bounds));
  EXPECT_EQ(static_cast<UINT>(bounds.Width), frameless.GetWidth());
  EXPECT_EQ(static_cast<UINT>(bounds.Height), frameless.GetHeight());
  MetafileHeader header;
  ASSERT_EQ(Ok, frameless.GetMetafileHeader(&header));
  EXPECT_EQ(MetafileTypeEmfPlusDual, header.GetType());
  Rect box;
  header.GetBounds(&box);
  EXPECT_EQ(Rect(static_cast<INT>(bounds.X), static_cast<INT>(bounds.Y), static_cast<INT>(bounds.Width),
                 static_cast<INT>(bounds.Height)),
            box);
  EXPECT_EQ(96, header.GetDpiX());
}

// What the caller draws on the context inks the recording within its
// frame, not a filter's reach beyond: a replay of a picture that stays in
// its frame then needs no clip.
TEST(Metafile, ContextDrawingInksWithinTheFrame) {
  Metafile framed(RectF(0, 0, kSide, kSide), MetafileFrameUnitPixel);
  {
    Graphics g(&framed);
    g.DrawWithContext([](cairo_t* cr) {
      cairo_rectangle(cr, 12, 20, 30, 10);
      cairo_fill(cr);
    });
  }
  const RectF ink = framed.InkExtents();
  EXPECT_TRUE(ink.Contains(RectF(12, 20, 30, 10)));
  EXPECT_TRUE(RectF(0, 0, kSide, kSide).Contains(ink));
}

TEST(Metafile, FrameUnitsConvertToPixelsAtTheScreenResolution) {
  struct Case {
    MetafileFrameUnit unit;
    REAL side;
  };
  for (const Case& c : {Case{MetafileFrameUnitPixel, 96}, Case{MetafileFrameUnitPoint, 72},
                        Case{MetafileFrameUnitInch, 1}, Case{MetafileFrameUnitDocument, 300},
                        Case{MetafileFrameUnitMillimeter, 25.4F}, Case{MetafileFrameUnitGdi, 2540}}) {
    Metafile metafile(RectF(0, 0, c.side, c.side * 2), c.unit);
    EXPECT_EQ(96u, metafile.GetWidth()) << c.unit;
    EXPECT_EQ(192u, metafile.GetHeight()) << c.unit;
  }
  Metafile bad(RectF(0, 0, 10, 10), static_cast<MetafileFrameUnit>(1));
  EXPECT_EQ(InvalidParameter, bad.GetLastStatus());
}

TEST(Metafile, CloneReplaysTheSameDrawing) {
  const std::unique_ptr<Metafile> original = RecordedScene();
  const std::unique_ptr<Metafile> copy(original->Clone());
  EXPECT_EQ(Render(Matrix(), [&](Graphics& g) { g.DrawImage(original.get(), 0, 0); }),
            Render(Matrix(), [&](Graphics& g) { g.DrawImage(copy.get(), 0, 0); }));
  EXPECT_EQ(ImageTypeMetafile, copy->GetType());
}

TEST(Metafile, DrawingIntoItselfIsRefused) {
  Metafile metafile(RectF(0, 0, 10, 10), MetafileFrameUnitPixel);
  Graphics g(&metafile);
  EXPECT_EQ(ObjectBusy, g.DrawImage(&metafile, 0, 0));
}

// --- bytes

void Put32(std::vector<BYTE>& bytes, size_t at, int32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<BYTE>(uint32_t(value) >> (8 * i));
}
void Put16(std::vector<BYTE>& bytes, size_t at, int16_t value) {
  bytes[at] = static_cast<BYTE>(value & 0xFF);
  bytes[at + 1] = static_cast<BYTE>(uint16_t(value) >> 8);
}

using MetafileBytes::EmptyEmf;
using MetafileBytes::EmptyPlaceableWmf;

// The same with an EMF+ header comment (dual: GDI records follow).
std::vector<BYTE> EmfPlusDualBytes() {
  std::vector<BYTE> bytes = EmptyEmf();
  std::vector<BYTE> comment(28, 0);
  Put32(comment, 0, 70);
  Put32(comment, 4, 28);
  Put32(comment, 8, 16);
  std::memcpy(&comment[12], "EMF+", 4);
  Put16(comment, 16, 0x4001);
  Put16(comment, 18, 1);
  bytes.insert(bytes.begin() + 88, comment.begin(), comment.end());
  return bytes;
}

TEST(MetafileBytes, HeadersGiveKindBoundsAndResolution) {
  struct Case {
    const char* name;
    std::vector<BYTE> bytes;
    MetafileType type;
    Rect bounds;
    REAL dpi;
    const GUID* rawFormat;
  };
  const Case cases[] = {
      {"emf", EmptyEmf(), MetafileTypeEmf, Rect(10, 19, 96, 48), 96, &ImageFormatEMF},
      {"emf+ dual", EmfPlusDualBytes(), MetafileTypeEmfPlusDual, Rect(10, 19, 96, 48), 96, &ImageFormatEMF},
      {"placeable wmf", EmptyPlaceableWmf(), MetafileTypeWmfPlaceable, Rect(0, 0, 2880, 1440), 1440, &ImageFormatWMF},
  };
  for (const Case& c : cases) {
    Metafile metafile(c.bytes.data(), c.bytes.size());
    EXPECT_EQ(Ok, metafile.GetLastStatus()) << c.name;
    MetafileHeader header;
    ASSERT_EQ(Ok, metafile.GetMetafileHeader(&header)) << c.name;
    EXPECT_EQ(c.type, header.GetType()) << c.name;
    Rect bounds;
    header.GetBounds(&bounds);
    EXPECT_EQ(c.bounds, bounds) << c.name;
    EXPECT_FLOAT_EQ(c.dpi, header.GetDpiX()) << c.name;
    EXPECT_EQ(c.bytes.size(), header.GetMetafileSize()) << c.name;
    EXPECT_EQ(UINT(c.bounds.Width), metafile.GetWidth()) << c.name;
    EXPECT_FLOAT_EQ(c.dpi, metafile.GetHorizontalResolution()) << c.name;
    GUID format;
    metafile.GetRawFormat(&format);
    EXPECT_EQ(*c.rawFormat, format) << c.name;
  }
}

// Whatever the bytes, they come back unchanged, also from a copy, and the
// metafile neither draws nor records.
TEST(MetafileBytes, AreKeptExactlyWhateverTheyHold) {
  std::vector<BYTE> truncated = EmptyEmf();
  truncated.resize(60);
  std::vector<BYTE> absurd = EmptyEmf();
  Put32(absurd, 24, INT32_MAX);  // reversed frame
  Put32(absurd, 32, INT32_MIN);
  Put32(absurd, 72, INT32_MAX);  // a resolution no device has
  Put32(absurd, 80, 1);
  Put32(absurd, 4, -1);  // a header larger than the file
  std::vector<BYTE> shortWmf = EmptyPlaceableWmf();
  shortWmf.resize(10);
  const std::vector<std::vector<BYTE>> inputs = {EmptyEmf(), EmptyPlaceableWmf(), truncated, absurd,
                                                 shortWmf,   {1, 2, 3, 4, 5},     {}};
  for (const std::vector<BYTE>& input : inputs) {
    Metafile metafile(input.data(), input.size());
    std::vector<BYTE> back{9};
    ASSERT_EQ(Ok, metafile.GetBytes(&back));
    EXPECT_EQ(input, back);
    const std::unique_ptr<Metafile> copy(metafile.Clone());
    ASSERT_EQ(Ok, copy->GetBytes(&back));
    EXPECT_EQ(input, back);

    MetafileHeader header;
    EXPECT_EQ(Ok, metafile.GetMetafileHeader(&header));
    EXPECT_GE(header.Width, 0);
    EXPECT_GE(header.Height, 0);
    const std::vector<uint32_t> blank = Render(Matrix(), [](Graphics&) {});
    EXPECT_EQ(blank,
              Render(Matrix(), [&](Graphics& g) { EXPECT_NE(Ok, g.DrawImage(&metafile, RectF(0, 0, 50, 50))); }));
    Graphics recorder(&metafile);
    EXPECT_EQ(WrongState, recorder.GetLastStatus());
  }
  Metafile unknown(inputs[5].data(), inputs[5].size());
  EXPECT_EQ(UnknownImageFormat, unknown.GetLastStatus());
}

TEST(MetafileBytes, PicturesFromMetafileBytesAreMetafiles) {
  const std::vector<BYTE> bytes = EmptyEmf();
  const std::unique_ptr<Image> image(Image::FromMemory(bytes.data(), bytes.size()));
  ASSERT_EQ(ImageTypeMetafile, image->GetType());
  std::vector<BYTE> back;
  ASSERT_EQ(Ok, static_cast<Metafile*>(image.get())->GetBytes(&back));
  EXPECT_EQ(bytes, back);

  // A recording gives its EMF once no graphics object records into it.
  Metafile recorded(RectF(0, 0, 10, 10), MetafileFrameUnitPixel);
  {
    Graphics g(&recorded);
    EXPECT_EQ(WrongState, recorded.GetBytes(&back));
    Graphics second(&recorded);
    EXPECT_EQ(ObjectBusy, second.GetLastStatus());
  }
  ASSERT_EQ(Ok, recorded.GetBytes(&back));
  MetafileHeader header;
  Metafile reread(back.data(), back.size());
  ASSERT_EQ(Ok, reread.GetMetafileHeader(&header));
  EXPECT_EQ(MetafileTypeEmf, header.GetType());
  Rect bounds;
  header.GetBounds(&bounds);
  EXPECT_EQ(Rect(0, 0, 10, 10), bounds);
}

}  // namespace
