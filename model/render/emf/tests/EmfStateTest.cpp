// The state the records set: mapping modes, extents and origins, the world
// transform, the saved states, the object table and the clip.
#include "model/render/emf/tests/EmfTestSupport.h"

namespace EmfTest {
namespace {

using Emf::EmfRecordWriter;

// A red-filled rectangle without outline.
void RedRectangle(EmfRecordWriter& w, int32_t l, int32_t t, int32_t r, int32_t b) {
  // Takes object index 1 and leaves both the brush and the null pen selected. State records such
  // as mappings and clips must be written before this call to affect the rectangle, since records
  // play in order.
  SolidBrush(w, 1, kRefRed);
  NullPen(w);
  w.Record(Emf::EMR_RECTANGLE, {l, t, r, b});
}

// One mapping setup with its expected result. The rectangle is in logical units, the two probes in
// canvas pixels. The outside probe is often a point that would be red if the setup were ignored:
// 20 to 80 at half size is 10 to 40, and (60, 60) lies only in the unscaled rectangle.
struct MappingCase {
  const char* name;
  std::vector<std::pair<uint32_t, std::vector<int32_t>>> records;
  std::array<int32_t, 4> rect;
  std::pair<int, int> inside;
  std::pair<int, int> outside;
};

class Mapping : public ::testing::TestWithParam<MappingCase> {};

TEST_P(Mapping, PlacesTheRectangle) {
  const MappingCase& c = GetParam();
  EmfRecordWriter w;
  for (const auto& [type, values] : c.records) {
    // Each value is written as a raw 32-bit field, so the cases give the floats of a world
    // transform as bit patterns: 0x3F800000 is 1.0, 0x3F000000 is 0.5 and 0x42C80000 is 100.0.
    Fields f;
    for (int32_t v : values) f.I32(v);
    w.Record(type, f);
  }
  // Written after the setup so that the whole mapping is in force. With window origin 10, viewport
  // origin 20 and scale 0.5, the corners 10 and 30 become (10 - 10) * 0.5 + 20 = 20 and (30 - 10)
  // * 0.5 + 20 = 30.
  RedRectangle(w, c.rect[0], c.rect[1], c.rect[2], c.rect[3]);
  Canvas canvas;
  // The frame and the canvas are both 100 pixels, so playing adds no scale of its own and the
  // probes measure the mapping alone.
  canvas.Play(Finish(w));
  EXPECT_EQ(kRed, canvas.At(c.inside.first, c.inside.second));
  // For the world transform case, 0 to 40 is first moved to 100 to 140 and then halved to 50 to
  // 70. In the other order it would land at 100 to 120, off the canvas, and (60, 10) would stay
  // white.
  EXPECT_EQ(kWhite, canvas.At(c.outside.first, c.outside.second));
}

// The reference device has 96 pixels an inch (960 pixels on 254 mm).
INSTANTIATE_TEST_SUITE_P(
    Modes, Mapping,
    ::testing::Values(MappingCase{"AnisotropicHalfSize",
                                  {{Emf::EMR_SETMAPMODE, {8}},
                                   {Emf::EMR_SETWINDOWEXTEX, {1000, 1000}},
                                   {Emf::EMR_SETVIEWPORTEXTEX, {500, 500}}},
                                  {20, 20, 80, 80},
                                  {30, 30},
                                  {60, 60}},
                      // Tenths of a millimetre, y up: 200 units are 75.6 pixels.
                      MappingCase{"LowMetricYUp", {{Emf::EMR_SETMAPMODE, {2}}}, {0, 0, 200, -200}, {70, 70}, {85, 85}},
                      MappingCase{"HighMetric", {{Emf::EMR_SETMAPMODE, {3}}}, {0, 0, 2000, -2000}, {70, 70}, {85, 85}},
                      // Hundredths of an inch: 50 units are 48 pixels.
                      MappingCase{"LowEnglish", {{Emf::EMR_SETMAPMODE, {4}}}, {0, 0, 50, -50}, {40, 40}, {55, 55}},
                      MappingCase{"HighEnglish", {{Emf::EMR_SETMAPMODE, {5}}}, {0, 0, 500, -500}, {40, 40}, {55, 55}},
                      MappingCase{"Twips", {{Emf::EMR_SETMAPMODE, {6}}}, {0, 0, 720, -720}, {40, 40}, {55, 55}},
                      // Equal units both ways: the smaller scale wins, signs stay.
                      MappingCase{"IsotropicKeepsAspect",
                                  {{Emf::EMR_SETMAPMODE, {7}},
                                   {Emf::EMR_SETWINDOWEXTEX, {100, 100}},
                                   {Emf::EMR_SETVIEWPORTEXTEX, {50, 100}}},
                                  {10, 10, 90, 90},
                                  {40, 40},
                                  {60, 60}},
                      // (p - window origin) * scale + viewport origin.
                      MappingCase{"ViewportOriginIsNotScaled",
                                  {{Emf::EMR_SETMAPMODE, {8}},
                                   {Emf::EMR_SETWINDOWEXTEX, {100, 100}},
                                   {Emf::EMR_SETVIEWPORTEXTEX, {50, 50}},
                                   {Emf::EMR_SETVIEWPORTORGEX, {20, 20}},
                                   {Emf::EMR_SETWINDOWORGEX, {10, 10}}},
                                  {10, 10, 30, 30},
                                  {25, 25},
                                  {35, 35}},
                      MappingCase{"ScaledViewport",
                                  {{Emf::EMR_SETMAPMODE, {8}},
                                   {Emf::EMR_SETWINDOWEXTEX, {100, 100}},
                                   {Emf::EMR_SETVIEWPORTEXTEX, {100, 100}},
                                   {Emf::EMR_SCALEVIEWPORTEXTEX, {1, 2, 1, 2}}},
                                  {20, 20, 80, 80},
                                  {30, 30},
                                  {60, 60}},
                      MappingCase{"ZeroWindowExtentIsRefused",
                                  {{Emf::EMR_SETMAPMODE, {8}}, {Emf::EMR_SETWINDOWEXTEX, {0, 0}}},
                                  {10, 10, 20, 20},
                                  {15, 15},
                                  {25, 25}},
                      // The world transform applies before the mapping, not instead of it.
                      MappingCase{"WorldTransformThenMapping",
                                  {{Emf::EMR_SETMAPMODE, {8}},
                                   {Emf::EMR_SETWINDOWEXTEX, {100, 100}},
                                   {Emf::EMR_SETVIEWPORTEXTEX, {50, 50}},
                                   {Emf::EMR_SETWORLDTRANSFORM, {0x3F800000, 0, 0, 0x3F800000, 0x42C80000, 0}}},
                                  {0, 0, 40, 40},
                                  {60, 10},
                                  {10, 10}},
                      // Scaling by half before the (identity) transform, then a reset.
                      MappingCase{"ModifyWorldTransformPrepends",
                                  {{Emf::EMR_MODIFYWORLDTRANSFORM, {0x3F000000, 0, 0, 0x3F000000, 0, 0, 2}}},
                                  {20, 20, 80, 80},
                                  {30, 30},
                                  {60, 60}},
                      MappingCase{"ModifyWorldTransformResets",
                                  {{Emf::EMR_SETWORLDTRANSFORM, {0x3F800000, 0, 0, 0x3F800000, 0x42C80000, 0}},
                                   {Emf::EMR_MODIFYWORLDTRANSFORM, {0, 0, 0, 0, 0, 0, 1}}},
                                  {10, 10, 20, 20},
                                  {15, 15},
                                  {25, 25}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(EmfState, RestoringAStateBringsBackItsObjectsAndClip) {
  EmfRecordWriter w;
  SolidBrush(w, 1, kRefRed);
  NullPen(w);
  // The outer saved state: red brush, null pen and no clip.
  w.Record(Emf::EMR_SAVEDC, {});
  w.Record(Emf::EMR_INTERSECTCLIPRECT, {0, 0, 50, 100});
  // The inner saved state: still the red brush, now with the clip at 50.
  w.Record(Emf::EMR_SAVEDC, {});
  w.Record(Emf::EMR_INTERSECTCLIPRECT, {0, 0, 20, 100});
  // Selected after both saves, so green must disappear with the first restore. If objects were not
  // part of the saved state, the next rectangle would be green.
  SolidBrush(w, 2, kRefGreen);
  w.Record(Emf::EMR_RESTOREDC, {-1});  // back to the clip at 50 and the red brush
  w.Record(Emf::EMR_RECTANGLE, {0, 0, 100, 40});
  w.Record(Emf::EMR_RESTOREDC, {-1});  // no clip
  // A new brush after the last restore, so that this fill cannot be mistaken for the one before.
  SolidBrush(w, 3, kRefBlue);
  w.Record(Emf::EMR_RECTANGLE, {0, 60, 100, 100});
  Canvas canvas;
  canvas.Play(Finish(w));
  // x = 40 lies beyond the inner clip at 20 but within the outer one at 50, so red here proves
  // that both the clip and the brush came back.
  EXPECT_EQ(kRed, canvas.At(40, 20));
  EXPECT_EQ(kWhite, canvas.At(70, 20));
  // x = 70 is outside both clips, so blue needs the second restore to lift clipping altogether.
  EXPECT_EQ(kBlue, canvas.At(70, 80));
}

TEST(EmfState, UnbalancedRestoresChangeNothing) {
  EmfRecordWriter w;
  SolidBrush(w, 1, kRefRed);
  NullPen(w);
  // Negative values count back from the latest saved state and positive ones name a depth from 1.
  // Nothing is saved yet, so neither this restore nor the next has a state to go to.
  w.Record(Emf::EMR_RESTOREDC, {-1});
  w.Record(Emf::EMR_RESTOREDC, {3});
  w.Record(Emf::EMR_SAVEDC, {});
  // One state is saved, so five back does not exist, and the 0 that follows names no state at all.
  w.Record(Emf::EMR_RESTOREDC, {-5});
  w.Record(Emf::EMR_RESTOREDC, {0});
  // Red at (25, 25) shows that the red brush and null pen are still selected after four refused
  // restores.
  w.Record(Emf::EMR_RECTANGLE, {0, 0, 50, 50});
  w.Record(Emf::EMR_RESTOREDC, {1});  // by depth: the one saved state
  w.Record(Emf::EMR_RESTOREDC, {1});  // gone now
  // The valid restore returns to a state saved with the same brush and pen, so this rectangle has
  // to be red too, even after the repeated restore.
  w.Record(Emf::EMR_RECTANGLE, {50, 50, 100, 100});
  Canvas canvas;
  canvas.Play(Finish(w));
  EXPECT_EQ(kRed, canvas.At(25, 25));
  EXPECT_EQ(kRed, canvas.At(75, 75));
}

TEST(EmfState, ObjectsOutsideTheTableOrDeletedLeaveTheCurrentOne) {
  EmfRecordWriter w;
  NullPen(w);
  SolidBrush(w, 1, kRefRed);
  // Green is created but not selected, so it could show up only if selecting the deleted index 2
  // still worked.
  w.Record(Emf::EMR_CREATEBRUSHINDIRECT, {2, 0, kRefGreen, 0});
  w.Record(Emf::EMR_DELETEOBJECT, {2});
  w.Record(Emf::EMR_SELECTOBJECT, {2});                           // deleted
  w.Record(Emf::EMR_SELECTOBJECT, {999});                         // beyond the table
  // The high bit marks a stock object, and -1 has every bit set, so this takes the stock path and
  // finds no match there.
  w.Record(Emf::EMR_SELECTOBJECT, {-1});                          // no such stock object
  w.Record(Emf::EMR_CREATEBRUSHINDIRECT, {500, 0, kRefBlue, 0});  // refused
  // The creation at 500 was refused, so this select finds nothing either. Blue at (25, 25) would
  // mean that the table had taken an index past its end.
  w.Record(Emf::EMR_SELECTOBJECT, {500});
  w.Record(Emf::EMR_RECTANGLE, {0, 0, 50, 50});
  // Stock objects need no creation record. The cast is there because the field list holds signed
  // values and the constant does not fit one without it.
  w.Record(Emf::EMR_SELECTOBJECT, {int32_t(0x80000004)});  // stock black brush
  w.Record(Emf::EMR_RECTANGLE, {50, 0, 100, 50});
  w.Record(Emf::EMR_SELECTOBJECT, {int32_t(0x80000005)});  // stock null brush
  // Both the brush and the pen are null now, so this rectangle must leave the canvas as it was.
  w.Record(Emf::EMR_RECTANGLE, {0, 50, 100, 100});
  Canvas canvas;
  // The handle count of 16 is what puts 500 and 999 outside the table.
  canvas.Play(Finish(w, 100, 16));
  EXPECT_EQ(kRed, canvas.At(25, 25));
  EXPECT_EQ(kBlack, canvas.At(75, 25));
  EXPECT_EQ(kWhite, canvas.At(50, 75));
}

TEST(EmfState, ANullPenDropsOutlinesAndTheBrushStillFills) {
  EmfRecordWriter w;
  // Six pixels wide, so the outline reaches three pixels to either side of the ellipse's edge and
  // can be probed without depending on exact rounding.
  SolidPen(w, 1, kRefBlue, 6);
  SolidBrush(w, 2, kRefRed);
  w.Record(Emf::EMR_ELLIPSE, {10, 10, 40, 90});
  // Same width and colour as the first pen, so only the style can account for the missing outline.
  SolidPen(w, 3, kRefBlue, 6, 5);  // style 5: no pen
  w.Record(Emf::EMR_ELLIPSE, {60, 10, 90, 90});
  Canvas canvas;
  canvas.Play(Finish(w));
  EXPECT_EQ(kBlue, canvas.At(25, 10));
  EXPECT_EQ(kRed, canvas.At(25, 50));
  // An outline on the top edge at y = 10 would cover about 7 to 13. The probe at 8 is outside the
  // fill but inside that band, so it tells a missing outline from a drawn one.
  EXPECT_EQ(kWhite, canvas.At(75, 8));
  EXPECT_EQ(kRed, canvas.At(75, 50));
}

TEST(EmfState, HatchBrushesFollowTheBackgroundMode) {
  for (int32_t mode : {1, 2}) {
    EmfRecordWriter w;
    NullPen(w);
    // Set in both runs, but only the opaque mode 2 may paint it. In the transparent mode 1 the
    // canvas has to show between the lines.
    w.Record(Emf::EMR_SETBKCOLOR, {kRefGreen});
    w.Record(Emf::EMR_CREATEBRUSHINDIRECT, {1, 2, kRefRed, 0});  // horizontal hatch
    w.Record(Emf::EMR_SELECTOBJECT, {1});
    // Comes after the brush is created and selected, so a brush that kept the mode in force at
    // that time would fail one of the runs.
    w.Record(Emf::EMR_SETBKMODE, {mode});
    w.Record(Emf::EMR_RECTANGLE, {0, 0, 100, 100});
    Canvas canvas;
    canvas.Play(Finish(w));
    int red = 0, background = 0;
    for (int y = 0; y < 100; ++y) {
      // Going down a single column crosses every horizontal line, so the hatch shows up as a count
      // of red pixels.
      red += canvas.At(50, y) == kRed;
      background += canvas.At(50, y) == (mode == 1 ? kWhite : kGreen);
    }
    // The limits are loose on purpose: they ask for several lines and mostly background, without
    // fixing the spacing of the lines or where the first one falls.
    EXPECT_GT(red, 5) << mode;
    EXPECT_GT(background, 50) << mode;
  }
}

TEST(EmfState, DibPatternBrushesTileTheirBitmap) {
  // A checkerboard of single pixels, blue where x + y is even and red where it is odd. MakeDib
  // takes the colours as 0xRRGGBB, unlike the COLORREFs used for brushes.
  const Dib dib = MakeDib(2, 2, [](int x, int y) { return (x + y) % 2 ? 0xFF0000 : 0x0000FF; });
  Fields f;
  // Offsets count from the start of the record: 8 bytes of type and size, then six 4-byte fields,
  // give 32. The 40-byte bitmap header follows, so the pixels start at 72.
  const uint32_t infoAt = 32, bitsAt = infoAt + uint32_t(dib.info.size());
  f.I32(1).U32(0).U32(infoAt).U32(uint32_t(dib.info.size())).U32(bitsAt).U32(uint32_t(dib.bits.size()));
  f.Bytes(dib.info).Bytes(dib.bits);
  EmfRecordWriter w;
  w.Record(Emf::EMR_CREATEDIBPATTERNBRUSHPT, f);
  // Index 1 matches the first field of the creation record. The SolidBrush helper cannot be used
  // here because it writes its own creation record.
  w.Record(Emf::EMR_SELECTOBJECT, {1});
  NullPen(w);
  w.Record(Emf::EMR_RECTANGLE, {0, 0, 100, 100});
  Canvas canvas;
  canvas.Play(Finish(w));
  // On a checkerboard a step sideways changes the colour and a diagonal step keeps it. Together
  // with the next check this shows that the bitmap repeats at its own size, far from its first
  // tile.
  EXPECT_NE(canvas.At(40, 40), canvas.At(41, 40));
  EXPECT_EQ(canvas.At(40, 40), canvas.At(41, 41));
  // Either colour will do, since the test does not fix where the tiling starts, but a blend of the
  // two would mean that the tile had been smoothed or stretched.
  EXPECT_TRUE(canvas.At(40, 40) == kRed || canvas.At(40, 40) == kBlue);
}

// Region data: a 32-byte header, then rectangles.
Fields RegionData(std::initializer_list<std::array<int32_t, 4>> rects) {
  Fields f;
  // In order: the header size, the type (1 for rectangles), the count, the byte size of the
  // rectangles at 16 each, and the bounds. The bounds are the whole 100-pixel box, so they hold
  // for the rectangles of every case here.
  f.U32(32).U32(1).U32(uint32_t(rects.size())).U32(uint32_t(16 * rects.size())).I32(0).I32(0).I32(100).I32(100);
  for (const auto& r : rects) f.I32(r[0]).I32(r[1]).I32(r[2]).I32(r[3]);
  return f;
}

void ClipRegion(EmfRecordWriter& w, int32_t mode, std::initializer_list<std::array<int32_t, 4>> rects) {
  const Fields data = RegionData(rects);
  Fields f;
  // The byte size comes first and has to cover the header as well as the rectangles: two
  // rectangles give 32 + 32 = 64. The mode is 2 for union, 3 for exclusive or, 4 for difference
  // and 5 for copy.
  f.U32(uint32_t(data.Size())).I32(mode).Bytes(data.Data());
  w.Record(Emf::EMR_EXTSELECTCLIPRGN, f);
}

// One way of clipping with the points it must let through and those it must block. Either list may
// be empty, in which case its loop checks nothing.
struct ClipCase {
  const char* name;
  std::function<void(EmfRecordWriter&)> clip;
  std::vector<std::pair<int, int>> red;
  std::vector<std::pair<int, int>> white;
};

class Clip : public ::testing::TestWithParam<ClipCase> {};

TEST_P(Clip, LimitsTheFill) {
  EmfRecordWriter w;
  // The clip has to be recorded before the fill. No mapping is set, so clip coordinates are the
  // same as canvas pixels.
  GetParam().clip(w);
  RedRectangle(w, 0, 0, 100, 100);
  Canvas canvas;
  canvas.Play(Finish(w));
  // The point is added to the message because one case checks several and the colour alone would
  // not tell which failed.
  for (auto [x, y] : GetParam().red) EXPECT_EQ(kRed, canvas.At(x, y)) << x << "," << y;
  for (auto [x, y] : GetParam().white) EXPECT_EQ(kWhite, canvas.At(x, y)) << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(Modes, Clip,
                         ::testing::Values(ClipCase{"Intersect",
                                                    [](auto& w) {
                                                      w.Record(Emf::EMR_INTERSECTCLIPRECT, {10, 10, 50, 50});
                                                    },
                                                    {{30, 30}},
                                                    {{70, 70}, {5, 5}}},
                                           ClipCase{"Exclude",
                                                    [](auto& w) {
                                                      // No clip exists yet, so the rectangle is cut out of
                                                      // the whole play box and everything around it stays
                                                      // visible.
                                                      w.Record(Emf::EMR_EXCLUDECLIPRECT, {10, 10, 50, 50});
                                                    },
                                                    {{70, 70}, {5, 5}},
                                                    {{30, 30}}},
                                           ClipCase{"Offset",
                                                    [](auto& w) {
                                                      w.Record(Emf::EMR_INTERSECTCLIPRECT, {10, 10, 50, 50});
                                                      // Moves the clip from 10 to 50 onto 50 to 90, so the
                                                      // two probes swap: (30, 30) was inside before and
                                                      // (70, 70) is inside now.
                                                      w.Record(Emf::EMR_OFFSETCLIPRGN, {40, 40});
                                                    },
                                                    {{70, 70}},
                                                    {{30, 30}}},
                                           ClipCase{"RegionCopy",
                                                    [](auto& w) {
                                                      // Two separate rectangles with a gap between them.
                                                      // (40, 40) is in the gap and would be red if only
                                                      // the bounding box of the region were used.
                                                      ClipRegion(w, 5, {{0, 0, 20, 20}, {60, 60, 80, 80}});
                                                    },
                                                    {{10, 10}, {70, 70}},
                                                    {{40, 40}}},
                                           ClipCase{"RegionUnion",
                                                    [](auto& w) {
                                                      // A union needs a clip to add to. Red at (10, 10)
                                                      // shows that this one survives, and red at (70, 70)
                                                      // that the region was added.
                                                      w.Record(Emf::EMR_INTERSECTCLIPRECT, {0, 0, 20, 20});
                                                      ClipRegion(w, 2, {{60, 60, 80, 80}});
                                                    },
                                                    {{10, 10}, {70, 70}},
                                                    {{40, 40}}},
                                           ClipCase{"RegionXor",
                                                    [](auto& w) {
                                                      w.Record(Emf::EMR_INTERSECTCLIPRECT, {0, 0, 50, 50});
                                                      // The two squares overlap from 25 to 50, and that
                                                      // part drops out, so (30, 30) is white. (10, 10) and
                                                      // (60, 60) lie in one square each, (90, 90) in
                                                      // neither.
                                                      ClipRegion(w, 3, {{25, 25, 75, 75}});
                                                    },
                                                    {{10, 10}, {60, 60}},
                                                    {{30, 30}, {90, 90}}},
                                           ClipCase{"RegionDifference",
                                                    [](auto& w) {
                                                      // With no clip before it, the difference is taken
                                                      // from the whole play box, which leaves the right
                                                      // half.
                                                      ClipRegion(w, 4, {{0, 0, 50, 100}});
                                                    },
                                                    {{70, 50}},
                                                    {{30, 50}}},
                                           // No region data: drawing is visible over the whole play box again.
                                           ClipCase{"RegionResetWithoutData",
                                                    [](auto& w) {
                                                      // A small clip for the reset to remove: (50, 50)
                                                      // lies outside it and turns red only once it is
                                                      // gone.
                                                      w.Record(Emf::EMR_INTERSECTCLIPRECT, {0, 0, 10, 10});
                                                      Fields f;
                                                      // A byte size of 0 with the copy mode 5, and no
                                                      // header or rectangles after it.
                                                      f.U32(0).I32(5);
                                                      w.Record(Emf::EMR_EXTSELECTCLIPRGN, f);
                                                    },
                                                    {{50, 50}, {5, 5}},
                                                    {}},
                                           ClipCase{"MetaRegionReset",
                                                    [](auto& w) {
                                                      // (50, 50) is outside this clip, so red there needs
                                                      // the next record to lift it.
                                                      w.Record(Emf::EMR_INTERSECTCLIPRECT, {0, 0, 10, 10});
                                                      w.Record(Emf::EMR_SETMETARGN, {});
                                                    },
                                                    {{50, 50}},
                                                    {}},
                                           ClipCase{"Path",
                                                    [](auto& w) {
                                                      w.Record(Emf::EMR_BEGINPATH, {});
                                                      // Inside the path bracket the ellipse becomes an
                                                      // outline for the clip rather than a drawing of its
                                                      // own.
                                                      w.Record(Emf::EMR_ELLIPSE, {0, 0, 100, 100});
                                                      w.Record(Emf::EMR_ENDPATH, {});
                                                      // Needs the path closed by the record before it. The
                                                      // circle has radius 50 around (50, 50), and the
                                                      // corner probes lie about 66 pixels from its centre,
                                                      // so they are blocked although they are within its
                                                      // bounding box.
                                                      w.Record(Emf::EMR_SELECTCLIPPATH, {5});
                                                    },
                                                    {{50, 50}},
                                                    {{3, 3}, {97, 97}}}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace EmfTest
