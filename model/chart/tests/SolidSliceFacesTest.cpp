// The faces a 3-D slice draws at each visit of the painter's order.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "model/chart/SolidSliceFaces.h"

namespace {

using chart3d::FaceKind;
using chart3d::SliceAngles;
using chart3d::SolidFace;

// The faces each slice of a slab draws, gathered over all its visits.
std::vector<std::vector<SolidFace>> FacesBySlice(const std::vector<SliceAngles>& angles, bool ring) {
  // The ring's hole has half the outer radius; a pie has an inner radius of 0.
  const chart3d::SlabShape slab = chart3d::MakeSlabShape({0, 0}, 100, 50, ring ? 50 : 0, 20, ring);
  std::vector<std::vector<SolidFace>> faces(angles.size());
  // A slice can come up more than once in the painter's order. Its faces are appended visit by
  // visit, so each list keeps the order in which that slice is drawn, but not how the slices
  // interleave.
  for (const chart3d::SliceStep& step : chart3d::SlicePaintOrder(angles)) {
    const SliceAngles& a = angles[step.index];
    const chart3d::SliceSolid solid = chart3d::MakeSliceSolid(slab, a.start, a.sweep, {-100, -50, 200, 100}, false);
    const auto visit = ring ? chart3d::RingFaces(step.visit, solid) : chart3d::PieFaces(step.visit, solid);
    faces[step.index].insert(faces[step.index].end(), visit.begin(), visit.end());
  }
  return faces;
}

// Kinds and fills exactly, band angles within a thousandth of a degree.
::testing::AssertionResult FacesNear(const std::vector<SolidFace>& actual, const std::vector<SolidFace>& expected) {
  // The sizes are compared first, so the loop can index both lists with the same number.
  if (actual.size() != expected.size())
    return ::testing::AssertionFailure() << actual.size() << " faces, expected " << expected.size();
  for (size_t i = 0; i < actual.size(); ++i) {
    const SolidFace& a = actual[i];
    const SolidFace& e = expected[i];
    if (a.kind != e.kind || a.filled != e.filled || std::abs(a.from - e.from) > 1e-3 || std::abs(a.to - e.to) > 1e-3)
      return ::testing::AssertionFailure() << "face " << i << " is kind " << int(a.kind) << " from " << a.from << " to "
                                           << a.to << (a.filled ? " filled" : " outlined");
  }
  return ::testing::AssertionSuccess();
}

// A face counts whether it is filled or only outlined.
bool Has(const std::vector<SolidFace>& faces, FaceKind kind) {
  for (const SolidFace& face : faces)
    if (face.kind == kind) return true;
  return false;
}

TEST(SolidSliceFacesTest, AWholePieShowsItsTopStartWallAndNearRim) {
  const auto faces = FacesBySlice({{true, 0, 360}}, false);
  // The single slice is visited twice, as the back and then as the front, and the list joins both
  // visits. The rim band is cut to 0 to 180, the half turned to the viewer, and the bottom is the
  // one face drawn only as an outline.
  const std::vector<SolidFace> expected{{FaceKind::kBottom, 0, 0, false},
                                        {FaceKind::kEndWall, 0, 0, true},
                                        {FaceKind::kStartWall, 0, 0, true},
                                        {FaceKind::kTop, 0, 0, true},
                                        {FaceKind::kOuterBand, 0, 180, true}};
  EXPECT_TRUE(FacesNear(faces[0], expected));
}

TEST(SolidSliceFacesTest, TheThirdOfFourSlicesIsTheFront) {
  // 30, 60, 90 and 180 degrees from 0: the front slice (90 to 180) draws
  // both walls, its top and its rim from 90 to 180.
  const auto faces = FacesBySlice({{true, 0, 30}, {true, 30, 60}, {true, 90, 90}, {true, 180, 180}}, false);
  // The sweeps add up to the starts 0, 30, 90 and 180, so index 2 covers 90 to 180, and its band
  // needs no cutting because it lies within the near half.
  const std::vector<SolidFace> front{{FaceKind::kBottom, 0, 0, false},
                                     {FaceKind::kEndWall, 0, 0, true},
                                     {FaceKind::kStartWall, 0, 0, true},
                                     {FaceKind::kTop, 0, 0, true},
                                     {FaceKind::kOuterBand, 90, 180, true}};
  EXPECT_TRUE(FacesNear(faces[2], front));
  // The back slice is drawn twice: no rim at all, its top in phase 2.
  EXPECT_FALSE(Has(faces[3], FaceKind::kOuterBand));
  // Only the presence of the top is checked here, not the visit that draws it.
  EXPECT_TRUE(Has(faces[3], FaceKind::kTop));
}

TEST(SolidSliceFacesTest, RingShowsTheHoleWallOnlyOnTheFarSide) {
  // The quarters from 0 to 180 face the viewer and show their outer rim. Those from 180 to 360 lie
  // behind the hole, where its wall is seen and the outer rim is hidden; the first and last
  // quarter stand for the two sides.
  const auto faces = FacesBySlice({{true, 0, 90}, {true, 90, 90}, {true, 180, 90}, {true, 270, 90}}, true);
  EXPECT_FALSE(Has(faces[0], FaceKind::kInnerBand));
  EXPECT_TRUE(Has(faces[0], FaceKind::kOuterBand));
  EXPECT_TRUE(Has(faces[3], FaceKind::kInnerBand));
  EXPECT_FALSE(Has(faces[3], FaceKind::kOuterBand));
}

TEST(SolidSliceFacesTest, AWholeRingShowsTheFarHalfOfItsHole) {
  const auto faces = FacesBySlice({{true, 0, 360}}, true);
  ASSERT_FALSE(faces[0].empty());
  // The wall of the hole is expected as the second face, ahead of the ones that may cover it, and
  // it takes only the far half, 180 to 360, although the slice makes a full turn.
  const SolidFace& hole = faces[0][1];
  EXPECT_EQ(hole.kind, FaceKind::kInnerBand);
  EXPECT_FLOAT_EQ(hole.from, 180);
  EXPECT_NEAR(hole.to, 360, 1e-3);
}

}  // namespace
