// The bitmap records: stretching, raster operations, masks, parallelograms,
// transparent colours, and the bitmap forms the decoder reads.
#include "model/render/emf/EmfDib.h"
#include "model/render/emf/EmfRasterOp.h"
#include "model/render/emf/tests/EmfTestSupport.h"

namespace EmfTest {
namespace {

using Emf::EmfRecordWriter;
using Gdiplus::Rect;

// Red on the left half, blue on the right.
Dib Halves(int size) {
  // Integer division puts the colour change at size / 2: for size 10, columns 0 to 4 are red and 5
  // to 9 blue.
  return MakeDib(size, size, [size](int x, int) { return x < size / 2 ? 0xFF0000 : 0x0000FF; });
}

TEST(EmfBitmap, StretchDibitsScalesTheSource) {
  EmfRecordWriter w;
  // Each source pixel becomes 10 units wide, so the colours meet at x = 50. The probes at 45 and
  // 55 lie in the two source columns next to that edge and must still show pure colours.
  StretchDibits(w, Halves(10), Rect(0, 0, 100, 100), Rect(0, 0, 10, 10));
  Canvas canvas;
  canvas.Play(Finish(w));
  EXPECT_EQ(kRed, canvas.At(25, 50));
  EXPECT_EQ(kRed, canvas.At(45, 90));
  EXPECT_EQ(kBlue, canvas.At(55, 10));
  EXPECT_EQ(kBlue, canvas.At(95, 95));
}

TEST(EmfBitmap, NegativeDestinationSizesMirror) {
  EmfRecordWriter w;
  // The destination starts at x = 100 and runs left for 100 units, so it covers 0 to 100 with
  // source column 0 at 90 to 100. Red therefore ends up on the right.
  StretchDibits(w, Halves(10), Rect(100, 0, -100, 100), Rect(0, 0, 10, 10));
  Canvas canvas;
  canvas.Play(Finish(w));
  EXPECT_EQ(kBlue, canvas.At(25, 50));
  EXPECT_EQ(kRed, canvas.At(75, 50));
}

// SourceInvert shows the limit of these expectations: black source pixels leave the green field
// visible, but blue ones show plain blue, where a true XOR would have mixed in the green beneath.
struct RopCase {
  const char* name;
  uint32_t rop;
  uint32_t left, right;        // the source's two halves (RGB)
  ARGB leftShown, rightShown;  // what is seen over a green field
};

class RasterOperation : public ::testing::TestWithParam<RopCase> {};

// The green rectangle must come before the bitmap, as it is the field underneath. Its brush stays
// selected and is also the pattern, which is why PatternCopy expects green on both halves.
TEST_P(RasterOperation, CombinesSourceAndPattern) {
  const RopCase& c = GetParam();
  EmfRecordWriter w;
  SolidBrush(w, 1, kRefGreen);
  NullPen(w);
  w.Record(Emf::EMR_RECTANGLE, {0, 0, 100, 100});
  const Dib dib = MakeDib(10, 10, [&](int x, int) { return x < 5 ? c.left : c.right; });
  StretchDibits(w, dib, Rect(0, 0, 100, 100), Rect(0, 0, 10, 10), c.rop);
  Canvas canvas;
  canvas.Play(Finish(w));
  EXPECT_EQ(c.leftShown, canvas.At(25, 50));
  EXPECT_EQ(c.rightShown, canvas.At(75, 50));
}

// The destination cannot be read back: pixels an operation would leave
// unchanged show what lies underneath, the others its result.
INSTANTIATE_TEST_SUITE_P(
    Operations, RasterOperation,
    ::testing::Values(RopCase{"SourceCopy", 0xCC0020, 0xFF0000, 0x0000FF, kRed, kBlue},
                      RopCase{"Blackness", 0x000042, 0xFF0000, 0x0000FF, kBlack, kBlack},
                      RopCase{"Whiteness", 0xFF0062, 0xFF0000, 0x0000FF, kWhite, kWhite},
                      RopCase{"PatternCopy", 0xF00021, 0xFF0000, 0x0000FF, kGreen, kGreen},
                      RopCase{"NotSourceCopy", 0x330008, 0xFF0000, 0x0000FF, 0xFF00FFFF, 0xFFFFFF00},
                      RopCase{"SourceAndMasksWithBlack", 0x8800C6, 0xFFFFFF, 0x000000, kGreen, kBlack},
                      RopCase{"SourcePaintOverBlack", 0xEE0086, 0x000000, 0xFF0000, kGreen, kRed},
                      RopCase{"SourceInvert", 0x660046, 0x000000, 0x0000FF, kGreen, kBlue}),
    [](const auto& test) { return std::string(test.param.name); });

// Mask blit: destination, operation, source, transform, colours, source
// bitmap, then the mask's position and bitmap.
void MaskBlt(EmfRecordWriter& w, const Dib& source, const Dib* mask, uint32_t rop = 0xCC0020) {
  // Offsets count from the start of the record: 8 bytes of type and size, 16 of bounds, then 104
  // of fixed fields make 128. Adding or dropping a field below shifts the bitmaps and makes every
  // offset wrong.
  const uint32_t sourceAt = 128, sourceBitsAt = sourceAt + uint32_t(source.info.size());
  const uint32_t maskAt = sourceBitsAt + uint32_t(source.bits.size());
  Fields f = NoBounds();
  f.I32(0).I32(0).I32(100).I32(100).U32(rop).I32(0).I32(0);
  // An identity source transform, followed by the source's background colour and colour usage,
  // both zero.
  f.F32(1).F32(0).F32(0).F32(1).F32(0).F32(0).U32(0).U32(0);
  f.U32(sourceAt).U32(uint32_t(source.info.size())).U32(sourceBitsAt).U32(uint32_t(source.bits.size()));
  f.I32(0).I32(0).U32(0);
  if (mask) {
    f.U32(maskAt).U32(uint32_t(mask->info.size())).U32(maskAt + uint32_t(mask->info.size()));
    f.U32(uint32_t(mask->bits.size()));
  } else {
    // The four zeros say there is no mask, but they must still be written: without them the source
    // would start at 112 instead of 128.
    f.U32(0).U32(0).U32(0).U32(0);
  }
  // The order has to match the offsets computed above: source header, source bits, mask header,
  // mask bits.
  f.Bytes(source.info).Bytes(source.bits);
  if (mask) f.Bytes(mask->info).Bytes(mask->bits);
  w.Record(Emf::EMR_MASKBLT, f);
}

TEST(EmfBitmap, MaskBitsDecideWhereTheSourceShows) {
  // The record gives a source position but no source size, so the bitmap needs the full 100 by 100
  // of the destination to cover it.
  const Dib source = Halves(100);
  const Dib none = MakeDib(100, 100, [](int, int) { return 0; });
  const Dib top = MakeDib(100, 100, [](int, int y) { return y < 50 ? 0xFFFFFF : 0; });
  Canvas hidden, half;
  EmfRecordWriter w1, w2;
  // Each record plays on a canvas of its own, since drawings on one canvas would pile up and the
  // hidden case could no longer be told apart.
  MaskBlt(w1, source, &none);
  MaskBlt(w2, source, &top);
  hidden.Play(Finish(w1));
  half.Play(Finish(w2));
  EXPECT_TRUE(hidden.AllWhite());
  EXPECT_EQ(kRed, half.At(25, 25));
  EXPECT_EQ(kBlue, half.At(75, 25));
  EXPECT_EQ(kWhite, half.At(25, 75));
}

TEST(EmfBitmap, MaskBltWithoutMaskUsesTheOperation) {
  EmfRecordWriter w;
  // The operation inverts the source, so red 0xFF0000 must come out as cyan 0x00FFFF with full
  // alpha.
  MaskBlt(w, Halves(100), nullptr, 0x330008);
  Canvas canvas;
  canvas.Play(Finish(w));
  EXPECT_EQ(0xFF00FFFF, canvas.At(25, 50));
}

TEST(EmfBitmap, TransparentBltDropsItsColour) {
  const Dib dib = Halves(10);
  // The fixed part is 108 bytes: 24 of header and bounds, 28 up to the source position, 32 of
  // transform, colour and usage, 16 of offsets and sizes, and 8 for the source's width and height.
  const uint32_t infoAt = 108, bitsAt = infoAt + uint32_t(dib.info.size());
  Fields f = NoBounds();
  // The slot that holds the raster operation in the other blits carries the transparent colour
  // here. It is a COLORREF with red in the low byte, while the bitmap's own red is 0xFF0000, so
  // the player has to match across the two orders.
  f.I32(0).I32(0).I32(100).I32(100).U32(kRefRed).I32(0).I32(0);
  f.F32(1).F32(0).F32(0).F32(1).F32(0).F32(0).U32(0).U32(0);
  f.U32(infoAt).U32(uint32_t(dib.info.size())).U32(bitsAt).U32(uint32_t(dib.bits.size())).I32(10).I32(10);
  f.Bytes(dib.info).Bytes(dib.bits);
  EmfRecordWriter w;
  w.Record(Emf::EMR_TRANSPARENTBLT, f);
  Canvas canvas;
  canvas.Play(Finish(w));
  EXPECT_EQ(kWhite, canvas.At(25, 50));
  EXPECT_EQ(kBlue, canvas.At(75, 50));
}

TEST(EmfBitmap, PlgBltDrawsOntoTheParallelogram) {
  const Dib dib = Halves(10);
  // Three corner points (24 bytes) and a source rectangle (16) replace the usual destination
  // fields, and seven mask fields (28) close the fixed part: 24 + 24 + 16 + 32 + 16 + 28 = 140.
  const uint32_t infoAt = 140, bitsAt = infoAt + uint32_t(dib.info.size());
  Fields f = NoBounds();
  // The points receive the source's upper left, upper right and lower left corners. Upper left
  // goes to (100, 0) and upper right to (0, 0), so the red half lands on x 50 to 100.
  f.I32(100).I32(0).I32(0).I32(0).I32(100).I32(100);  // corners swapped: mirrored
  f.I32(0).I32(0).I32(10).I32(10);
  f.F32(1).F32(0).F32(0).F32(1).F32(0).F32(0).U32(0).U32(0);
  f.U32(infoAt).U32(uint32_t(dib.info.size())).U32(bitsAt).U32(uint32_t(dib.bits.size()));
  f.I32(0).I32(0).U32(0).U32(0).U32(0).U32(0).U32(0);
  f.Bytes(dib.info).Bytes(dib.bits);
  EmfRecordWriter w;
  w.Record(Emf::EMR_PLGBLT, f);
  Canvas canvas;
  canvas.Play(Finish(w));
  EXPECT_EQ(kBlue, canvas.At(25, 50));
  EXPECT_EQ(kRed, canvas.At(75, 50));
}

TEST(EmfBitmap, BitBltWithoutBitmapFillsWithTheBrush) {
  EmfRecordWriter w;
  SolidBrush(w, 1, kRefBlue);
  Fields f = NoBounds();
  f.I32(10).I32(10).I32(30).I32(30).U32(0xF00021);
  // Source position, transform, colour, usage and the bitmap's offsets and sizes are all zero.
  // With no bitmap, only an operation that ignores the source, such as this pattern copy, can
  // draw.
  for (int i = 0; i < 14; ++i) f.U32(0);
  w.Record(Emf::EMR_BITBLT, f);
  Canvas canvas;
  canvas.Play(Finish(w));
  EXPECT_EQ(kBlue, canvas.At(20, 20));
  EXPECT_EQ(kWhite, canvas.At(50, 50));
}

TEST(EmfBitmap, SetDibitsToDeviceCopiesAtTheSameSize) {
  const Dib dib = Halves(20);
  const uint32_t infoAt = 76, bitsAt = infoAt + uint32_t(dib.info.size());
  Fields f = NoBounds();
  // Destination corner, source corner, then one size that serves both sides, so nothing is scaled:
  // the bitmap covers 30 to 50 and its colours meet at 40.
  f.I32(30).I32(30).I32(0).I32(0).I32(20).I32(20);
  // The last three values are the colour usage, the first scan line and the number of scan lines
  // supplied, here all 20.
  f.U32(infoAt).U32(uint32_t(dib.info.size())).U32(bitsAt).U32(uint32_t(dib.bits.size())).U32(0).U32(0).U32(20);
  f.Bytes(dib.info).Bytes(dib.bits);
  EmfRecordWriter w;
  w.Record(Emf::EMR_SETDIBITSTODEVICE, f);
  Canvas canvas;
  canvas.Play(Finish(w));
  EXPECT_EQ(kRed, canvas.At(35, 40));
  EXPECT_EQ(kBlue, canvas.At(45, 40));
  EXPECT_EQ(kWhite, canvas.At(55, 40));
}

// --- the decoder

std::vector<BYTE> InfoHeader(int32_t width, int32_t height, uint16_t bits, uint32_t compression,
                             std::vector<uint32_t> table) {
  Fields f;
  // The 40-byte header leaves the image size at zero, so the decoder has to work out the row
  // length and total from width, height and depth.
  f.U32(40).I32(width).I32(height).U16(1).U16(bits).U32(compression).U32(0).U32(0).U32(0);
  f.U32(uint32_t(table.size())).U32(0);
  // Written little-endian, 0xRRGGBB becomes the bytes blue, green, red, zero, which is the order
  // of a colour table entry.
  for (uint32_t c : table) f.U32(c);
  return f.Data();
}

TEST(EmfDib, PalettedAndPackedFormsDecode) {
  // 1 bit, 2 by 2, bottom-up: rows 0b10 and 0b01.
  const auto info = InfoHeader(2, 2, 1, 0, {0x000000, 0xFFFFFF});
  // Every row is padded to four bytes and the highest bit is the leftmost pixel. The first byte,
  // 0x40, is the bottom row, black then white; 0x80 is the top row, white then black. Pixels lists
  // the top row first.
  const std::vector<BYTE> bits = {0x40, 0, 0, 0, 0x80, 0, 0, 0};
  const auto image = Emf::DecodeDib(info, bits);
  ASSERT_TRUE(image);
  EXPECT_EQ((std::vector<uint32_t>{0xFFFFFFFF, 0xFF000000, 0xFF000000, 0xFFFFFFFF}), image->Pixels);
  // Top-down 24-bit rows.
  const auto info24 = InfoHeader(1, -2, 24, 0, {});
  // The negative height makes the first row the top one. One pixel takes three bytes in blue,
  // green, red order plus one of padding, so 0, 0, 255 is red.
  const std::vector<BYTE> bits24 = {0, 0, 255, 0, 0, 255, 0, 0};
  const auto image24 = Emf::DecodeDib(info24, bits24);
  ASSERT_TRUE(image24);
  EXPECT_EQ((std::vector<uint32_t>{0xFFFF0000, 0xFF00FF00}), image24->Pixels);
}

TEST(EmfDib, RunLengthEncodedRowsDecode) {
  const auto info = InfoHeader(4, 2, 8, 1, {0x0000FF, 0x00FF00});
  // Row 0 (bottom): four of colour 1; row 1: a literal run 0 1 0 1; end.
  const std::vector<BYTE> bits = {4, 1, 0, 0, 0, 4, 0, 1, 0, 1, 0, 1};
  const auto image = Emf::DecodeDib(info, bits);
  ASSERT_TRUE(image);
  EXPECT_EQ(0xFF0000FFu, image->Pixels[0]);
  EXPECT_EQ(0xFF00FF00u, image->Pixels[1]);
  EXPECT_EQ(0xFF00FF00u, image->Pixels[4]);
  EXPECT_EQ(0xFF00FF00u, image->Pixels[7]);
}

TEST(EmfDib, ImpossibleHeadersGiveNoImage) {
  EXPECT_FALSE(Emf::DecodeDib(InfoHeader(0, 10, 24, 0, {}), std::vector<BYTE>(100)));
  // Width times height is 10,000,000,000, more than 32 bits hold, so a product taken in 32 bits
  // would wrap to a smaller size.
  EXPECT_FALSE(Emf::DecodeDib(InfoHeader(100000, 100000, 24, 0, {}), std::vector<BYTE>(100)));
  EXPECT_FALSE(Emf::DecodeDib(InfoHeader(2, 2, 7, 0, {}), std::vector<BYTE>(100)));
  EXPECT_FALSE(Emf::DecodeDib(InfoHeader(2, 2, 24, 9, {}), std::vector<BYTE>(100)));
  EXPECT_FALSE(Emf::DecodeDib(std::vector<BYTE>(10), std::vector<BYTE>(100)));
  // Bits shorter than the rows, or than any run-length coding could make.
  EXPECT_FALSE(Emf::DecodeDib(InfoHeader(1, 2, 24, 0, {}), std::vector<BYTE>{0, 0, 255, 0}));
  // Two bytes code a run of at most 255 pixels, so these four cannot account for 16,000,000;
  // refusing them avoids a huge allocation for almost no data.
  EXPECT_FALSE(Emf::DecodeDib(InfoHeader(4000, 4000, 8, 1, {}), std::vector<BYTE>{255, 1, 0, 1}));
}

}  // namespace
}  // namespace EmfTest
