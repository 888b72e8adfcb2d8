// Damaged and hostile metafiles: records shorter than their fields, sizes
// that lie, counts far beyond the bytes, impossible objects. None may
// crash, hang or read outside the bytes; a bad record is skipped and the
// rest plays.
#include <random>

#include "model/render/emf/tests/EmfTestSupport.h"
#include "platform/testing/RepeatCount.h"

namespace EmfTest {
namespace {

using Emf::EmfRecordWriter;

// One damaged record between two red squares: both squares still draw.
struct BadRecord {
  const char* name;
  uint32_t type;
  // Written as 32-bit values right after the record's type and size. For the drawing records the
  // first four are the bounds, so the lie usually starts at the fifth.
  std::vector<int32_t> fields;
};

class SkippedRecord : public ::testing::TestWithParam<BadRecord> {};

// The first square shows that earlier drawing survives, the second that the walk found the next
// record. Brush and pen are set again after the damaged record, so the second square does not rely
// on the objects selected before it.
TEST_P(SkippedRecord, LeavesTheRestPlaying) {
  EmfRecordWriter w;
  SolidBrush(w, 1, kRefRed);
  NullPen(w);
  w.Record(Emf::EMR_RECTANGLE, {0, 0, 40, 40});
  Fields f;
  for (int32_t v : GetParam().fields) f.I32(v);
  w.Record(GetParam().type, f);
  SolidBrush(w, 2, kRefRed);
  NullPen(w);
  w.Record(Emf::EMR_RECTANGLE, {60, 60, 100, 100});
  Canvas canvas;
  EXPECT_EQ(1u, canvas.Play(Finish(w)));
  EXPECT_EQ(kRed, canvas.At(20, 20));
  EXPECT_EQ(kRed, canvas.At(80, 80));
}

// Large enough to break careless arithmetic: as a count of 8-byte points it needs 0x3FFFFFFF8
// bytes, which 32 bits cut to 0xFFFFFFF8, and as an offset any added size passes the signed range.
constexpr int32_t kHuge = 0x7FFFFFFF;

// Many cases contradict themselves rather than just being short. PolyPolygonCountsDisagree
// announces 3 points for figures of 2 and 2. StretchDibitsHugeBitmap has a well-placed header at
// 80 and bits at 120, but claims a kHuge by kHuge bitmap at 32 bits from 4 bytes.
// GradientBadIndices uses vertices 5 and 7 of one. WorldTransformNotFinite holds the bit patterns
// of NaN and infinity, RestoreBeyondTheStack the one negative number that cannot be negated in 32
// bits, and AngleArcHugeRadius reads -1 as the unsigned radius 0xFFFFFFFF.
INSTANTIATE_TEST_SUITE_P(
    Records, SkippedRecord,
    ::testing::Values(
        BadRecord{"PolygonCountBeyondRecord", Emf::EMR_POLYGON, {0, 0, 0, 0, kHuge, 1, 2}},
        BadRecord{"PolygonTooShort", Emf::EMR_POLYGON, {0}},
        BadRecord{"PolyPolygonCountsDisagree", Emf::EMR_POLYPOLYGON, {0, 0, 0, 0, 2, 3, 2, 2, 1, 1, 2, 2}},
        BadRecord{"PolyPolygonHugeFigures", Emf::EMR_POLYPOLYGON16, {0, 0, 0, 0, kHuge, kHuge}},
        BadRecord{"PolyDrawWithoutTypes", Emf::EMR_POLYDRAW, {0, 0, 0, 0, 2, 1, 1, 5, 5}},
        BadRecord{"StretchDibitsOffsetsOutside",
                  Emf::EMR_STRETCHDIBITS,
                  {0, 0, 0, 0, 0, 0, 0, 0, 10, 10, kHuge, 40, kHuge, 400, 0, 0xCC0020, 10, 10}},
        BadRecord{"StretchDibitsHugeBitmap",
                  Emf::EMR_STRETCHDIBITS,
                  {0,        0,  0,  0,  0,     0,     0,        0, 10, 10, 80, 40, 120, 4, 0,
                   0xCC0020, 10, 10, 40, kHuge, kHuge, 0x200001, 0, 0,  0,  0,  0,  0,   0}},
        BadRecord{"MaskBltTruncated", Emf::EMR_MASKBLT, {0, 0, 0, 0, 0, 0, 10, 10, 0x330008}},
        BadRecord{
            "TextCountBeyondRecord", Emf::EMR_EXTTEXTOUTW, {0, 0, 0, 0, 1, 0, 0, 10, 10, kHuge, 76, 0, 0, 0, 0, 0, 0}},
        BadRecord{
            "TextStringOutside", Emf::EMR_EXTTEXTOUTW, {0, 0, 0, 0, 1, 0, 0, 10, 10, 3, kHuge, 0, 0, 0, 0, 0, kHuge}},
        BadRecord{"RegionCountBeyondData", Emf::EMR_EXTSELECTCLIPRGN, {48, 2, 32, 1, kHuge, 16, 0, 0, 1, 1}},
        BadRecord{"RegionSizeBeyondRecord", Emf::EMR_EXTSELECTCLIPRGN, {kHuge, 1}},
        BadRecord{"GradientVerticesBeyondRecord", Emf::EMR_GRADIENTFILL, {0, 0, 0, 0, kHuge, 1, 0}},
        BadRecord{"GradientBadIndices", Emf::EMR_GRADIENTFILL, {0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 5, 7}},
        BadRecord{"WorldTransformNotFinite", Emf::EMR_SETWORLDTRANSFORM, {0x7FC00000, 0, 0, 0x7F800000, 0, 0}},
        BadRecord{"RestoreBeyondTheStack", Emf::EMR_RESTOREDC, {int32_t(0x80000000)}},
        BadRecord{"ScaleByZero", Emf::EMR_SCALEWINDOWEXTEX, {1, 0, 1, 0}},
        BadRecord{"FontTruncated", Emf::EMR_EXTCREATEFONTINDIRECTW, {3, -20}},
        BadRecord{"PatternBrushWithoutBitmap", Emf::EMR_CREATEDIBPATTERNBRUSHPT, {4, 0, kHuge, 40, 0, 0}},
        BadRecord{"AngleArcHugeRadius", Emf::EMR_ANGLEARC, {0, 0, -1, 0, 0x43B40000}},
        BadRecord{"UnknownType", 250, {1, 2, 3}}),
    [](const auto& test) { return std::string(test.param.name); });

// A record whose size runs past the end ends the walk: what came before
// has drawn.
TEST(EmfHostile, SizesThatLieStopTheWalk) {
  EmfRecordWriter w;
  SolidBrush(w, 1, kRefRed);
  NullPen(w);
  w.Record(Emf::EMR_RECTANGLE, {0, 0, 40, 40});
  std::vector<BYTE> bytes = Finish(w);
  // A size below 8 does not even cover the type and size fields, and 0 would keep a walk on the
  // same record forever. The last value reaches far past the end.
  for (uint32_t size : {0u, 4u, 6u, 0x7FFFFFF0u}) {
    std::vector<BYTE> damaged = bytes;
    // The closing record is the last 20 bytes, with its size in the second four. The loop below
    // overwrites that size in little-endian order: 0x7FFFFFF0 becomes F0 FF FF 7F.
    const size_t eof = damaged.size() - 20;
    for (int i = 0; i < 4; ++i) damaged[eof + 4 + size_t(i)] = BYTE(size >> (8 * i));
    Canvas canvas;
    canvas.Play(damaged);
    EXPECT_EQ(kRed, canvas.At(20, 20)) << size;
  }
  // Cut in the middle of a record.
  Canvas cut;
  // This removes the 20-byte closing record and 10 of the rectangle's 24 bytes, leaving its type,
  // its size and part of its fields. No pixel is checked; playing only has to return.
  cut.Play(std::vector<BYTE>(bytes.begin(), bytes.end() - 30));
}

TEST(EmfHostile, DeepSavesAreBounded) {
  EmfRecordWriter w;
  for (int i = 0; i < 5000; ++i) w.Record(Emf::EMR_SAVEDC, {});
  // Each restore goes back one level. If the player keeps fewer levels than were saved, the
  // surplus restores find nothing and must do no harm.
  for (int i = 0; i < 5000; ++i) w.Record(Emf::EMR_RESTOREDC, {-1});
  // The brush is selected after the restores, because a restore would bring back the brush of the
  // saved state.
  SolidBrush(w, 1, kRefRed);
  w.Record(Emf::EMR_RECTANGLE, {0, 0, 40, 40});
  Canvas canvas;
  canvas.Play(Finish(w));
  EXPECT_EQ(kRed, canvas.At(20, 20));
}

// Emulated raster operations work on a bitmap of bounded size, however
// large the destination.
TEST(EmfHostile, EmulatedOperationsOnHugeDestinationsStayBounded) {
  // The operation inverts the source, so red turns to cyan and blue to yellow. Neither is white,
  // so whichever column lands on the canvas makes the last check hold.
  const Dib wide = MakeDib(1000, 1, [](int x, int) { return x % 2 ? 0xFF0000 : 0x0000FF; });
  EmfRecordWriter w;
  // A bitmap as large as the destination would have 10,000,000,000 pixels, about 40 GB at four
  // bytes each. Four records make any cost per record add up.
  for (int i = 0; i < 4; ++i)
    StretchDibits(w, wide, Gdiplus::Rect(-50000, -50000, 100000, 100000), Gdiplus::Rect(0, 0, 1000, 1), 0x330008);
  Canvas canvas;
  EXPECT_EQ(1u, canvas.Play(Finish(w)));
  EXPECT_FALSE(canvas.AllWhite());
}

// A metafile with a record of every family the player draws.
std::vector<BYTE> Everything() {
  EmfRecordWriter w;
  // Mode 8 is the anisotropic one, in which the window and viewport extents set the scale. Here
  // 200 logical units map to 100, so the coordinates below run up to about 200.
  w.Record(Emf::EMR_SETMAPMODE, {8});
  w.Record(Emf::EMR_SETWINDOWEXTEX, {200, 200});
  w.Record(Emf::EMR_SETVIEWPORTEXTEX, {100, 100});
  // Paired with the restore at the end, so clipping, objects and the extents all pass through a
  // save and a restore.
  w.Record(Emf::EMR_SAVEDC, {});
  SolidBrush(w, 1, kRefRed);
  SolidPen(w, 2, kRefBlue, 3, 1);
  w.Record(Emf::EMR_INTERSECTCLIPRECT, {0, 0, 180, 180});
  Poly(w, Emf::EMR_POLYGON, {10, 10, 90, 10, 50, 90});
  Fields pp = NoBounds();
  pp.U32(2).U32(6).U32(3).U32(3);
  for (int32_t v : {0, 0, 50, 0, 0, 50, 100, 100, 150, 100, 100, 150}) pp.I32(v);
  w.Record(Emf::EMR_POLYPOLYGON, pp);
  w.Record(Emf::EMR_ELLIPSE, {100, 100, 180, 160});
  w.Record(Emf::EMR_ROUNDRECT, {20, 120, 80, 180, 10, 10});
  w.Record(Emf::EMR_PIE, {10, 10, 100, 100, 100, 50, 50, 10});
  w.Record(Emf::EMR_ARC, {10, 10, 100, 100, 100, 50, 50, 10});
  // Between these records figures are collected, not drawn; the stroke-and-fill record has to
  // follow the end of the path to use them.
  w.Record(Emf::EMR_BEGINPATH, {});
  w.Record(Emf::EMR_MOVETOEX, {5, 5});
  Poly(w, Emf::EMR_POLYBEZIERTO, {30, 5, 60, 60, 90, 5});
  w.Record(Emf::EMR_CLOSEFIGURE, {});
  w.Record(Emf::EMR_ENDPATH, {});
  w.Record(Emf::EMR_STROKEANDFILLPATH, {0, 0, 0, 0});
  Fields font;
  // Weight 700 with italic, underline and strike-out all set, so the text below also goes through
  // the drawing of decorations.
  font.I32(3).I32(-16).I32(0).I32(0).I32(0).I32(700).U8(1).U8(1).U8(1).U8(0).U32(0);
  for (int i = 0; i < 32; ++i) font.U16(i < 5 ? uint16_t(u"Arial"[i]) : 0);
  w.Record(Emf::EMR_EXTCREATEFONTINDIRECTW, font);
  w.Record(Emf::EMR_SELECTOBJECT, {3});
  Fields text = NoBounds();
  // The string starts at 76, and three 16-bit characters plus one of padding take 8 bytes, which
  // puts the advances at 84. Option 4 clips the text to the rectangle that follows.
  text.I32(1).F32(1).F32(2).I32(20).I32(60).U32(3).U32(76).U32(4).I32(0).I32(0).I32(150).I32(150).U32(84);
  text.U16('A').U16('b').U16('c').U16(0).I32(10).I32(12).I32(14);
  w.Record(Emf::EMR_EXTTEXTOUTW, text);
  const Dib dib = MakeDib(4, 4, [](int x, int y) { return (x * 60) << 16 | (y * 60); });
  StretchDibits(w, dib, Gdiplus::Rect(120, 20, 60, 60), Gdiplus::Rect(0, 0, 4, 4), 0x8800C6);
  Fields gradient = NoBounds();
  gradient.U32(3).U32(1).U32(2);
  // A vertex is 16 bytes: x, y, then four 16-bit colour channels, written here as two zero words.
  // The three corners are therefore black.
  for (int32_t v : {0, 150, 0, 0, 0, 180, 0, 0, 150, 180, 0, 0}) gradient.I32(v);
  gradient.U32(0).U32(1).U32(2);
  w.Record(Emf::EMR_GRADIENTFILL, gradient);
  w.Record(Emf::EMR_EXCLUDECLIPRECT, {0, 0, 10, 10});
  w.Record(Emf::EMR_SETPIXELV, {150, 150, kRefGreen});
  w.Record(Emf::EMR_RESTOREDC, {-1});
  return Finish(w);
}

// A placeable Windows metafile with objects, figures, text and a bitmap.
std::vector<BYTE> WindowsMetafile() {
  Wmf wmf;
  wmf.Record(Emf::META_SETWINDOWORG, {0, 0});
  wmf.Record(Emf::META_SETWINDOWEXT, {200, 200});
  wmf.Record(Emf::META_CREATEBRUSHINDIRECT, {0, 0x00FF, 0, 0});
  // Creation records carry no index; an object takes the lowest free slot. The brush is 0, the pen
  // 1 and the font 2, so changing the order of creation changes what the selections mean.
  wmf.Record(Emf::META_SELECTOBJECT, {0});
  wmf.Record(Emf::META_CREATEPENINDIRECT, {0, 2, 0, 0, 0xFF});
  wmf.Record(Emf::META_SELECTOBJECT, {1});
  wmf.Record(Emf::META_SAVEDC, {});
  // Windows metafiles store most parameters last to first: this is bottom, right, top, left.
  // Likewise the rounded rectangle below spans (20, 120) to (80, 180), as in the other fixture.
  wmf.Record(Emf::META_INTERSECTCLIPRECT, {180, 180, 0, 0});
  wmf.Record(Emf::META_POLYGON, {3, 10, 10, 90, 10, 50, 90});
  wmf.Record(Emf::META_POLYPOLYGON, {2, 3, 3, 0, 0, 50, 0, 0, 50, 100, 100, 150, 100, 100, 150});
  wmf.Record(Emf::META_ROUNDRECT, {10, 10, 180, 80, 120, 20});
  wmf.Record(Emf::META_PIE, {10, 50, 50, 100, 100, 100, 10, 10});
  wmf.Record(Emf::META_RESTOREDC, {-1});
  // The record has 18 bytes of fixed fields and 32 for the face name, which stays empty. The first
  // two bytes are the height, 0xFFF0 or -16.
  std::vector<BYTE> font(50, 0);
  font[0] = 0xF0;
  font[1] = 0xFF;
  wmf.Raw(Emf::META_CREATEFONTINDIRECT, font);
  wmf.Record(Emf::META_SELECTOBJECT, {2});
  wmf.Raw(Emf::META_EXTTEXTOUT, {60, 0, 20, 0, 3, 0, 0, 0, 'A', 'b', 'c', 0, 10, 0, 12, 0, 14, 0});
  const Dib dib = MakeDib(4, 4, [](int x, int y) { return (x * 60) << 16 | (y * 60); });
  Fields f;
  // Operation and usage, then again reversed: source height and width, source y and x, destination
  // height and width, and y and x. The 4 by 4 bitmap is drawn 60 by 60 at (120, 20).
  f.U32(0xCC0020).U16(0).I16(4).I16(4).I16(0).I16(0).I16(60).I16(60).I16(20).I16(120).Bytes(dib.info).Bytes(dib.bits);
  wmf.Raw(Emf::META_STRETCHDIB, f.Data());
  // The brush is still selected here, so the player also has to cope with deleting an object in
  // use.
  wmf.Record(Emf::META_DELETEOBJECT, {0});
  return wmf.Bytes(std::array<int16_t, 5>{0, 0, 200, 200, 1440});
}

// 10,000 copies; the sanitizer build plays fewer unless
// QUILLO_DAMAGED_COPIES in the environment asks for another count.
#ifndef QUILLO_DAMAGED_COPIES
#define QUILLO_DAMAGED_COPIES 10000
#endif

// Damaged copies: bytes overwritten, runs of bytes shifted, or the end
// cut off, drawn from a fixed seed so that a failure repeats.
TEST(EmfHostile, DamagedCopiesPlaySafely) {
  const std::vector<std::vector<BYTE>> fixtures = {Everything(), WindowsMetafile()};
  for (const std::vector<BYTE>& fixture : fixtures) {
    Gdiplus::Metafile whole(fixture.data(), fixture.size());
    // Both fixtures must draw something while intact; otherwise the damaged copies would be
    // refused early and the test would pass without reaching the player.
    Canvas undamaged(48);
    ASSERT_EQ(Gdiplus::Ok, undamaged.G().DrawImage(&whole, Gdiplus::RectF(0, 0, 48, 48)));
    ASSERT_FALSE(undamaged.AllWhite());
  }
  std::mt19937 random(20261214);
  Canvas canvas(48);
  const int copies = RepeatCount("QUILLO_DAMAGED_COPIES", QUILLO_DAMAGED_COPIES);
  for (int copy = 0; copy < copies; ++copy) {
    // Copies alternate between the two fixtures, and each starts from intact bytes, so damage does
    // not build up from one copy to the next.
    std::vector<BYTE> bytes = fixtures[size_t(copy) % fixtures.size()];
    const int damage = 1 + int(random() % 8);
    for (int i = 0; i < damage; ++i) {
      // The position is drawn again for each damage from the current length, which an earlier cut
      // may have reduced.
      const size_t at = random() % bytes.size();
      switch (random() % 4) {
        case 0:
          bytes[at] = BYTE(random());
          break;
        case 1:
          bytes[at] = BYTE(0xFF);
          break;
        case 2:
          // Rounding down to a multiple of four hits the low byte of a 32-bit value: position 13
          // changes byte 12. In an enhanced metafile that may be a record's type or one of its
          // fields.
          bytes[at & ~size_t(3)] = BYTE(random() % 120);  // another record type
          break;
        default:
          // At least 8 bytes remain, so the remainder taken above never divides by zero. As the
          // position lies below the current length, this does not lengthen the data.
          bytes.resize(std::max<size_t>(at, 8));
          break;
      }
    }
    Gdiplus::Metafile metafile(bytes.data(), bytes.size());
    // The status is ignored because a damaged copy may rightly be refused. What counts is that the
    // call returns, so reaching the end of the loop is the result.
    canvas.G().DrawImage(&metafile, Gdiplus::RectF(0, 0, 48, 48));
  }
  SUCCEED();
}

}  // namespace
}  // namespace EmfTest
