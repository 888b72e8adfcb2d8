// Windows metafiles converted to enhanced ones and drawn.
#include "model/render/emf/tests/EmfTestSupport.h"

namespace EmfTest {
namespace {

using MetafileBytes::RedLeftHalfWmf;

// The placeable box is left, top, right, bottom and units per inch, so 1000 by 500 units at 1000
// an inch make 1 by 0.5 inch, or 2540 by 1270 hundredths of a millimetre. The header's frame has
// inclusive edges, hence the + 1.
TEST(WmfConverter, PlaceableBoxGivesThePictureSize) {
  const std::vector<BYTE> wmf = RedLeftHalfWmf().Bytes(std::array<int16_t, 5>{0, 0, 1000, 500, 1000});
  const std::vector<BYTE> emf = Emf::EmfParser::ConvertWMFtoEMF(wmf.size(), wmf.data());
  // The fixed part of an EMF header takes 88 bytes; the frame is read from bytes 24 to 39, so a
  // shorter result has to stop the test here.
  ASSERT_GE(emf.size(), 88u);
  const Emf::EmfRecord header(emf);
  EXPECT_EQ(Emf::EMR_HEADER, header.Type());
  EXPECT_EQ(2540, header.I32(32) - header.I32(24) + 1);  // 1 inch in 1/100 mm
  EXPECT_EQ(1270, header.I32(36) - header.I32(28) + 1);
}

// The 1000 by 500 box fills the 100 by 50 target, so its red half ends at x = 50. The last probe
// lies below the target, where the canvas must stay untouched.
TEST(WmfConverter, WindowsMetafilesDrawThroughThePlayer) {
  const std::vector<BYTE> wmf = RedLeftHalfWmf().Bytes(std::array<int16_t, 5>{0, 0, 1000, 500, 1000});
  Gdiplus::Metafile metafile(wmf.data(), wmf.size());
  Canvas canvas(100);
  ASSERT_EQ(Gdiplus::Ok, canvas.G().DrawImage(&metafile, Gdiplus::RectF(0, 0, 100, 50)));
  EXPECT_EQ(kRed, canvas.At(25, 25));
  EXPECT_EQ(kWhite, canvas.At(75, 25));
  EXPECT_EQ(kWhite, canvas.At(25, 75));
}

// A created object takes the lowest free slot: after the pen in slot 0 is
// deleted, the green brush takes slot 0.
TEST(WmfConverter, CreatedObjectsTakeTheLowestFreeSlot) {
  Wmf wmf;
  wmf.Record(Emf::META_SETWINDOWEXT, {100, 100});
  wmf.Record(Emf::META_CREATEPENINDIRECT, {5, 0, 0, 0, 0});
  // This red brush holds slot 1 and is not selected, so a converter that put the next brush in
  // slot 2 would leave the last selection without green.
  wmf.Record(Emf::META_CREATEBRUSHINDIRECT, {0, 0x00FF, 0, 0});
  wmf.Record(Emf::META_SELECTOBJECT, {0});
  wmf.Record(Emf::META_DELETEOBJECT, {0});
  wmf.Record(Emf::META_CREATEBRUSHINDIRECT, {0, 0xFF00, 0, 0});
  wmf.Record(Emf::META_SELECTOBJECT, {0});
  wmf.Record(Emf::META_RECTANGLE, {100, 100, 0, 0});
  const std::vector<BYTE> bytes = wmf.Bytes(std::nullopt);
  const std::vector<BYTE> emf = Emf::EmfParser::ConvertWMFtoEMF(bytes.size(), bytes.data());
  Canvas canvas(100);
  canvas.Play(emf);
  EXPECT_EQ(kGreen, canvas.At(50, 50));
}

TEST(WmfConverter, TextAndFiguresConvert) {
  Wmf wmf;
  wmf.Record(Emf::META_SETWINDOWEXT, {100, 100});
  wmf.Record(Emf::META_SETBKMODE, {1});
  // The font record has 18 bytes of fixed fields and a 32-byte face name, which the zero fill also
  // ends. The height -20 is stored low byte first, and its minus sign asks for a 20-unit em
  // instead of a cell height.
  std::vector<BYTE> font(50, 0);
  font[0] = BYTE(-20 & 0xFF);
  font[1] = 0xFF;
  const char face[] = "Liberation Sans";
  std::copy(face, face + sizeof face - 1, font.begin() + 18);
  wmf.Raw(Emf::META_CREATEFONTINDIRECT, font);
  wmf.Record(Emf::META_SELECTOBJECT, {0});
  wmf.Raw(Emf::META_TEXTOUT, {2, 0, 'I', 'I', 40, 0, 10, 0});                   // count, text, y, x
  wmf.Record(Emf::META_CREATEPENINDIRECT, {0, 4, 0, 0xFF0000 & 0xFFFF, 0xFF});  // blue
  wmf.Record(Emf::META_SELECTOBJECT, {1});
  // Move and line records give y before x, but polyline points give x first: the strokes run at y
  // = 90 and y = 70, both from x = 10 to 90.
  wmf.Record(Emf::META_MOVETO, {90, 10});
  wmf.Record(Emf::META_LINETO, {90, 90});
  wmf.Record(Emf::META_POLYLINE, {2, 10, 70, 90, 70});
  const std::vector<BYTE> bytes = wmf.Bytes(std::nullopt);
  Canvas canvas(100);
  canvas.Play(Emf::EmfParser::ConvertWMFtoEMF(bytes.size(), bytes.data()));
  // Glyph pixels depend on the rasteriser, so one dark pixel in the text's area is enough. The
  // area ends at y = 64, above the blue strokes, whose zero green would count as dark too.
  int dark = 0;
  for (int x = 5; x < 40; ++x)
    for (int y = 20; y < 65; ++y) dark += Gdiplus::Color(canvas.At(x, y)).GetG() < 128;
  EXPECT_GT(dark, 0);
  EXPECT_EQ(kBlue, canvas.At(50, 90));
  EXPECT_EQ(kBlue, canvas.At(50, 70));
}

// Blits without a bitmap paint the selected brush (PATCOPY) onto the
// destination (left 10, top 20, 30 wide, 40 high) wherever each form
// keeps it among its words.
TEST(WmfConverter, BlitsWithoutBitmapPaintTheirDestination) {
  // The raster operation 0x00F00021 travels as two words, the low one first.
  constexpr int32_t PatCopyLow = 0x0021, PatCopyHigh = 0x00F0;
  const struct {
    const char* name;
    uint16_t function;
    std::initializer_list<int32_t> words;
  } cases[] = {
      {"PATBLT", Emf::META_PATBLT, {PatCopyLow, PatCopyHigh, 40, 30, 20, 10}},
      {"DIBBITBLT", Emf::META_DIBBITBLT, {PatCopyLow, PatCopyHigh, 0, 0, 0, 40, 30, 20, 10}},
      {"DIBSTRETCHBLT", Emf::META_DIBSTRETCHBLT, {PatCopyLow, PatCopyHigh, 5, 5, 0, 0, 0, 40, 30, 20, 10}},
  };
  for (const auto& c : cases) {
    Wmf wmf;
    wmf.Record(Emf::META_SETWINDOWEXT, {100, 100});
    wmf.Record(Emf::META_CREATEBRUSHINDIRECT, {0, 0xFF00, 0, 0});  // solid green
    wmf.Record(Emf::META_SELECTOBJECT, {0});
    wmf.Record(c.function, c.words);
    const std::vector<BYTE> bytes = wmf.Bytes(std::nullopt);
    Canvas canvas(100);
    canvas.Play(Emf::EmfParser::ConvertWMFtoEMF(bytes.size(), bytes.data()));
    // The destination covers x 10 to 39 and y 20 to 59. Swapped sizes would show: 40 wide and 30
    // high would paint (42, 40) and miss (38, 58).
    EXPECT_EQ(kGreen, canvas.At(11, 21)) << c.name;
    EXPECT_EQ(kGreen, canvas.At(38, 58)) << c.name;
    EXPECT_EQ(kWhite, canvas.At(8, 40)) << c.name;
    EXPECT_EQ(kWhite, canvas.At(42, 40)) << c.name;
    EXPECT_EQ(kWhite, canvas.At(25, 62)) << c.name;
  }
}

// A plain metafile whose window extent turns the y axis over (its origin
// at the bottom left) is as tall as the extent says, drawn upright.
TEST(WmfConverter, NegativeExtentsTurnThePictureOver) {
  // Both window records give y before x. Device y becomes 100 - y, so the rectangle from 0 to 40
  // lands on rows 60 to 100.
  Wmf wmf;
  wmf.Record(Emf::META_SETWINDOWORG, {100, 0});
  wmf.Record(Emf::META_SETWINDOWEXT, {-100, 100});
  wmf.Record(Emf::META_CREATEBRUSHINDIRECT, {0, 0x00FF, 0x0000, 0});  // solid red
  wmf.Record(Emf::META_SELECTOBJECT, {0});
  wmf.Record(Emf::META_RECTANGLE, {40, 100, 0, 0});  // the lowest 40 units
  const std::vector<BYTE> bytes = wmf.Bytes(std::nullopt);
  const std::vector<BYTE> emf = Emf::EmfParser::ConvertWMFtoEMF(bytes.size(), bytes.data());
  const Emf::EmfRecord header(emf);
  // At 96 DPI, 100 / 96 * 2540 = 2645.8, rounded to 2646.
  EXPECT_EQ(2646, header.I32(36) - header.I32(28) + 1);  // 100 pixels in 1/100 mm
  Canvas canvas(100);
  canvas.Play(emf);
  EXPECT_EQ(kRed, canvas.At(50, 80));
  EXPECT_EQ(kWhite, canvas.At(50, 20));
}

// The junk is as long as a metafile header but gives a header size of 7 words where the format has
// 9. Three bytes cannot hold a header, and the empty input comes with a null pointer that must not
// be read.
TEST(WmfConverter, OtherBytesGiveNothing) {
  const BYTE junk[] = {1, 0, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_TRUE(Emf::EmfParser::ConvertWMFtoEMF(sizeof junk, junk).empty());
  EXPECT_TRUE(Emf::EmfParser::ConvertWMFtoEMF(3, junk).empty());
  EXPECT_TRUE(Emf::EmfParser::ConvertWMFtoEMF(0, nullptr).empty());
}

}  // namespace
}  // namespace EmfTest
