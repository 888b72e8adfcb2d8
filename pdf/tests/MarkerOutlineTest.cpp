// Line-end markers: their unit, where their points land when turned along
// the line, and which of them are filled.
#include <gtest/gtest.h>

#include <vector>

#include "pdf/MarkerOutlines.h"
#include "platform/gdiplus/CHandles.h"

namespace {

struct Point {
  double x, y;
};

// The points of the marker's path as cairo holds it.
std::vector<Point> PathOf(int kind, MarkerOutlines::Tip tip, double angle, double unit) {
  const Gdiplus::CairoSurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1));
  const Gdiplus::CairoPtr cr(cairo_create(surface.get()));
  MarkerOutlines::Append(cr.get(), kind, tip, angle, unit, nullptr);
  const Gdiplus::CairoPathPtr path(cairo_copy_path(cr.get()));
  std::vector<Point> points;
  for (int i = 0; i < path->num_data; i += path->data[i].header.length)
    for (int j = 1; j < path->data[i].header.length; ++j)
      points.push_back({path->data[i + j].point.x, path->data[i + j].point.y});
  return points;
}

TEST(MarkerOutlines, TheUnitAddsTheWeightExceptForTheSevenFilledHeads) {
  EXPECT_EQ(MarkerOutlines::UnitOf(1, 4, 2), 6);
  EXPECT_EQ(MarkerOutlines::UnitOf(2, 4, 2), 4);
  EXPECT_EQ(MarkerOutlines::UnitOf(17, 4, 2), 4);
  EXPECT_EQ(MarkerOutlines::UnitOf(1, 4, 1), 4);
}

TEST(MarkerOutlines, AnOpenArrowsWingsLieOneUnitBackAndAside) {
  const std::vector<Point> wings = PathOf(1, {100, 50}, 0, MarkerOutlines::UnitOf(1, 4, 2));
  ASSERT_EQ(wings.size(), 3u);
  EXPECT_NEAR(wings[0].x, 94, 1e-9);
  EXPECT_NEAR(wings[0].y, 44, 1e-9);
  EXPECT_NEAR(wings[1].x, 100, 1e-9);
  EXPECT_NEAR(wings[2].y, 56, 1e-9);
}

TEST(MarkerOutlines, AMarkerTurnsWithItsLine) {
  // A line pointing down ends at (0, 100): its wings stand above the tip.
  const std::vector<Point> wings = PathOf(1, {0, 100}, 3.14159265358979 / 2, 10);
  ASSERT_EQ(wings.size(), 3u);
  EXPECT_NEAR(wings[0].x, 10, 1e-6);
  EXPECT_NEAR(wings[0].y, 90, 1e-6);
  EXPECT_NEAR(wings[2].x, -10, 1e-6);
  EXPECT_NEAR(wings[2].y, 90, 1e-6);
}

TEST(MarkerOutlines, EveryKindHasAnOutlineAndOthersNone) {
  for (int kind = MarkerOutlines::kFirst; kind <= MarkerOutlines::kLast; ++kind)
    EXPECT_FALSE(PathOf(kind, {0, 0}, 0, 4).empty()) << kind;
  EXPECT_TRUE(PathOf(0, {0, 0}, 0, 4).empty());
  EXPECT_TRUE(PathOf(50, {0, 0}, 0, 4).empty());
}

}  // namespace
