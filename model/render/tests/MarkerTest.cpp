#include <gtest/gtest.h>

#include <vector>

#include "model/formula/engine/ProcessSwitches.h"
#include "model/render/Marker.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/drawing/LineCaps.h"
#include "platform/gdiplus/drawing/Pen.h"
#include "platform/gdiplus/geometry/GraphicsPath.h"
#include "platform/gdiplus/imaging/Bitmap.h"

namespace {

using namespace Gdiplus;

struct Outline {
  std::vector<PointF> points;
  std::vector<BYTE> types;
  int stroked = 1;
  float inset = 0;
};

Outline OutlineOf(int id, int size, float penWidth, float scale = 1) {
  Marker marker;
  marker.Set(id, size);
  GraphicsPath path;
  Outline out;
  marker.GetMarkerPath(path, out.stroked, out.inset, penWidth, scale);
  out.points.resize(path.GetPointCount());
  out.types.resize(path.GetPointCount());
  if (!out.points.empty()) {
    path.GetPathPoints(out.points.data(), path.GetPointCount());
    path.GetPathTypes(out.types.data(), path.GetPointCount());
  }
  return out;
}

::testing::AssertionResult SamePoints(const std::vector<PointF>& actual, const std::vector<PointF>& expected) {
  if (actual.size() != expected.size())
    return ::testing::AssertionFailure() << actual.size() << " points, expected " << expected.size();
  for (size_t i = 0; i < actual.size(); ++i)
    if (std::abs(actual[i].X - expected[i].X) > 1e-4f || std::abs(actual[i].Y - expected[i].Y) > 1e-4f)
      return ::testing::AssertionFailure() << "point " << i << " is (" << actual[i].X << ", " << actual[i].Y
                                           << "), expected (" << expected[i].X << ", " << expected[i].Y << ")";
  return ::testing::AssertionSuccess();
}

bool IsClosed(const Outline& outline) {
  return !outline.types.empty() && (outline.types.back() & PathPointTypeCloseSubpath);
}

// The straight symbols, point by point, in units of L worked out by hand
// from the size and the pen: the thin unit (s + w) / 2 for filled symbols
// on screen lines up to 2 wide, s / w + 2 otherwise.
TEST(MarkerTest, StraightOutlinesFollowTheCoordinateTable) {
  struct Case {
    int id;
    float width;
    float unit;
    std::vector<PointF> points;  // in units of L
    int stroked;
    float inset;  // in units of L
  };
  const float r = 1.732f;
  const Case cases[] = {
      {1, 1, 6, {{0, 0}, {-1, -1}, {0, 0}, {1, -1}}, 1, 0},
      {2, 1, 2.5f, {{0, 0}, {-1, -1}, {1, -1}}, 0, 1},
      {2, 3, 4.0f / 3 + 2, {{0, 0}, {-1, -1}, {1, -1}}, 0, 1},
      {4, 2, 3, {{0, 0}, {-1, -2}, {1, -2}}, 0, 2},
      {8, 1, 2.5f, {{0, 0}, {-1, -2 * r}, {0, -r}, {1, -2 * r}}, 0, 2},
      {9, 2, 4, {{0, 0}, {-1, -2}, {1, -2}, {0, 0}}, 1, 2},
      {11, 1, 6, {{0, 0}, {-1, -r}, {1, -r}}, 1, r},
      {15, 1, 6, {{0, 0}, {-1, -r}, {1, -r}, {0, -r}, {-1, -2 * r}, {1, -2 * r}}, 1, 2 * r},
      {16, 1, 2.5f, {{0, 0}, {-1 / 1.5f, -4 / 1.5f}, {1 / 1.5f, -4 / 1.5f}}, 0, 2 / 1.5f},
      {21, 1, 2.5f, {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}, 0, 0},
      {22, 1, 6, {{0, 0}, {-1 / 1.5f, -r / 1.5f}, {0, -2 * r / 1.5f}, {1 / 1.5f, -r / 1.5f}}, 1, 2 * r / 1.5f},
      {25, 1, 6, {{1, -1}, {-1, -1}, {1, -2}, {-1, -2}, {1, -3}, {-1, -3}}, 1, 0},
      {31, 1, 2.5f, {{0, 0}, {-1, -2}, {0, -3}, {1, -2}}, 0, 1},
      {35, 1, 6, {{0, -2}, {1, 0}, {0, -2}, {-1, 0}}, 1, 0},
      {40, 1, 6, {{0, -2}, {-1, -3}, {0, -2}, {1, -1}}, 1, 0},
      {46, 1, 6, {{0, 0}, {-1, -2 * r}, {0, -2 * r}}, 1, 0},
      {49, 1, 6, {{-1, 2.5f}, {0, 1}, {1, 2.5f}}, 1, 0},
  };
  for (const Case& c : cases) {
    const Outline outline = OutlineOf(c.id, 4, c.width);
    std::vector<PointF> expected;
    for (const PointF& p : c.points) expected.push_back(PointF(p.X * c.unit, p.Y * c.unit));
    EXPECT_TRUE(SamePoints(outline.points, expected)) << "marker " << c.id;
    EXPECT_EQ(outline.stroked, c.stroked) << "marker " << c.id;
    EXPECT_NEAR(outline.inset, c.inset * c.unit, 1e-4f) << "marker " << c.id;
  }
}

TEST(MarkerTest, FiguresStartAndCloseWhereTheTableSays) {
  EXPECT_TRUE(IsClosed(OutlineOf(2, 4, 1)));
  EXPECT_FALSE(IsClosed(OutlineOf(1, 4, 1)));
  // Three separate cross bars.
  const Outline bars = OutlineOf(25, 4, 1);
  EXPECT_EQ(std::count(bars.types.begin(), bars.types.end(), PathPointTypeStart), 3);
}

TEST(MarkerTest, CurvedSymbolsSpanTheirBoxes) {
  struct Case {
    int id;
    RectF box;  // in units of L = 6 (size 4, pen 1, thick)
  };
  const float r = 1.732f;
  const Case cases[] = {
      {18, RectF(-1, -1, 2, 2)},
      {26, RectF(-1, -3, 2, 3)},
      {29, RectF(-1, -(2 + 2 * r), 2, 2 + 2 * r)},
      {38, RectF(-1, -4, 2, 3)},
  };
  for (const Case& c : cases) {
    Marker marker;
    marker.SetID(c.id);
    GraphicsPath path;
    int stroked = 1;
    float inset = 0;
    marker.GetMarkerPath(path, stroked, inset, 1, 1);
    RectF bounds;
    path.GetBounds(&bounds);
    EXPECT_NEAR(bounds.X, c.box.X * 6, 1e-3f) << c.id;
    EXPECT_NEAR(bounds.Y, c.box.Y * 6, 1e-3f) << c.id;
    EXPECT_NEAR(bounds.Width, c.box.Width * 6, 1e-3f) << c.id;
    EXPECT_NEAR(bounds.Height, c.box.Height * 6, 1e-3f) << c.id;
  }
}

TEST(MarkerTest, ConcaveAndConvexHeadsTakeTheirOwnInsets) {
  // Concave head 5: 1.464 L times 2 on pens up to 1, 3.2 - w up to 2, 1 above.
  EXPECT_NEAR(OutlineOf(5, 4, 1).inset, 1.464f * 2 * 2.5f, 1e-4f);
  EXPECT_NEAR(OutlineOf(5, 4, 1.5f).inset, 1.464f * 1.7f * 2.75f, 1e-4f);
  EXPECT_NEAR(OutlineOf(5, 4, 3).inset, 1.464f * 1 * (4.0f / 3 + 2), 1e-4f);
  // Convex head 6 is L squared; its outlined twin 13 is 2 L.
  EXPECT_NEAR(OutlineOf(6, 4, 1).inset, 6.25f, 1e-4f);
  EXPECT_NEAR(OutlineOf(13, 4, 1).inset, 12, 1e-4f);
  // The concave head ends at its tip and at the corner (L, -1.732 L).
  const Outline concave = OutlineOf(5, 4, 1);
  ASSERT_GE(concave.points.size(), 2u);
  EXPECT_TRUE(SamePoints({concave.points[0], concave.points[1]}, {PointF(0, 0), PointF(2.5f, -1.732f * 2.5f)}));
}

TEST(MarkerTest, CrossbarBeyondTheEndLiesAtAWholeDistance) {
  // Size 4 on a 3-unit pen: L = 10/3, the bar at y = 3, not 10/3.
  const float unit = 4.0f / 3 + 2;
  const Outline outline = OutlineOf(48, 4, 3);
  EXPECT_TRUE(SamePoints(outline.points, {PointF(-1.5f * unit, 3), PointF(1.5f * unit, 3), PointF(0, 0),
                                          PointF(-unit, -1.5f * unit), PointF(0, 0), PointF(unit, -1.5f * unit)}));
}

TEST(MarkerTest, PrintingAndScaleChangeTheUnit) {
  SetEspecialForArrow(true);
  const Outline printed = OutlineOf(2, 4, 1);
  SetEspecialForArrow(false);
  EXPECT_NEAR(printed.inset, 6, 1e-4f);  // thick unit 4 / 1 + 2
  // The scale multiplies the size: thin unit (2 * 4 + 1) / 2.
  EXPECT_NEAR(OutlineOf(2, 4, 1, 2).inset, 4.5f, 1e-4f);
}

TEST(MarkerTest, UnknownSymbolsAndUnusablePensGiveNoOutline) {
  for (const int id : {0, 50, -3}) {
    const Outline outline = OutlineOf(id, 4, 1);
    EXPECT_TRUE(outline.points.empty()) << id;
    EXPECT_EQ(outline.stroked, 1) << id;
    EXPECT_EQ(outline.inset, 0) << id;
  }
  // A thick symbol on a pen of width 0 would lie at infinity.
  const Outline zeroPen = OutlineOf(1, 4, 0);
  EXPECT_TRUE(zeroPen.points.empty());
  EXPECT_EQ(zeroPen.inset, 0);
}

TEST(MarkerTest, SizesFieldsAndOldElements) {
  const std::pair<int, int> sizes[] = {{2, 0}, {3, 1}, {4, 2}, {6, 3}, {9, 4}, {12, 5}, {14, 6}, {5, 7}, {-1, 7}};
  for (const auto& [size, index] : sizes) EXPECT_EQ(Marker::GetSizeIndex(size), index) << size;

  Marker marker;
  marker.Set(7, 2);
  marker.Set(-1, 9);
  EXPECT_EQ(marker.GetID(), 7);
  EXPECT_EQ(marker.GetSize(), 9);
  marker.Clear();
  EXPECT_EQ(marker, Marker());
  EXPECT_EQ(marker.GetSize(), 4);

  rapidxml::xml_document<> doc;
  char text[] = "<m><a size=\"9\">12</a><b size=\"\">x</b></m>";
  doc.parse<0>(text);
  const auto* root = doc.first_node();
  Marker old;
  EXPECT_TRUE(old.Parse3(root->first_node("a")));
  EXPECT_EQ(old.GetID(), 12);
  EXPECT_EQ(old.GetSize(), 9);
  // Unreadable text and an empty size keep the fields.
  EXPECT_TRUE(old.Parse3(root->first_node("b")));
  EXPECT_EQ(old.GetID(), 12);
  EXPECT_EQ(old.GetSize(), 9);
  EXPECT_FALSE(old.Parse3(nullptr));
}

TEST(MarkerTest, PensTakeTheMarkerAsACustomCap) {
  Pen pen(Color(0xFF000000), 2);
  Marker none;
  none.ApplyToPen(pen, false, 1);
  EXPECT_EQ(pen.GetEndCap(), LineCapFlat);

  Marker filled;
  filled.Set(2, 4);
  filled.ApplyToPen(pen, false, 1);
  ASSERT_NE(pen.CustomEndCap(), nullptr);
  EXPECT_EQ(pen.CustomStartCap(), nullptr);
  EXPECT_GT(pen.CustomEndCap()->FillPath().GetPointCount(), 0);
  EXPECT_EQ(pen.CustomEndCap()->StrokePath().GetPointCount(), 0);
  EXPECT_FLOAT_EQ(pen.CustomEndCap()->GetBaseInset(), 3);  // thin unit (4 + 2) / 2
  EXPECT_FLOAT_EQ(pen.CustomEndCap()->GetWidthScale(), 0.8f);

  Marker open;
  open.Set(1, 4);
  open.ApplyToPen(pen, true, 1);
  ASSERT_NE(pen.CustomStartCap(), nullptr);
  EXPECT_GT(pen.CustomStartCap()->StrokePath().GetPointCount(), 0);
  EXPECT_EQ(pen.CustomStartCap()->FillPath().GetPointCount(), 0);
}

// A horizontal line ending in an outlined triangle (marker 9, inset 2 L):
// the shaft stops at the triangle's base, so the inside of the head stays
// clear, while the tip sits on the line's end.
TEST(MarkerTest, ArrowedLinesStopAtTheHeadsBase) {
  Bitmap target(200, 100, PixelFormat32bppARGB);
  Graphics g(&target);
  g.Clear(Color(0xFFFFFFFF));
  Pen pen(Color(0xFF000000), 2);
  Marker head;
  head.Set(9, 9);
  head.ApplyToPen(pen, false, 1);
  g.DrawLine(&pen, 10.0f, 50.0f, 190.0f, 50.0f);
  // L = 9 / 2 + 2 = 6.5 cap units, 6.5 * 2 * 0.8 = 10.4 pixels: the base at
  // x = 190 - 20.8, 10.4 pixels either side of the line.
  const auto ink = [&](int x, int y) {
    Color color;
    target.GetPixel(x, y, &color);
    return color.GetR() < 128;
  };
  EXPECT_TRUE(ink(120, 50));   // the shaft
  EXPECT_TRUE(ink(160, 50));   // the shaft just before the base
  EXPECT_FALSE(ink(178, 50));  // inside the head: no shaft
  EXPECT_TRUE(ink(188, 50));   // the tip
  EXPECT_FALSE(ink(194, 50));  // nothing beyond the end
  EXPECT_TRUE(ink(170, 59));   // the base's corner
  EXPECT_FALSE(ink(120, 55));  // the shaft is 2 wide
}

}  // namespace

namespace {

struct SvgOutline {
  std::vector<PointF> points;
  bool filled;
};

// The flag starts at the value given, so that a case can see it left alone.
SvgOutline SvgOutlineOf(int id, int size, float penWidth, bool filledBefore) {
  Marker marker;
  marker.Set(id, size);
  GraphicsPath path;
  SvgOutline out{{}, filledBefore};
  RectF rect(7, 7, 7, 7);
  PointF point(9, 9);
  marker.GetMarkerPathForSvg(path, out.filled, rect, point, penWidth);
  EXPECT_TRUE(rect.Equals(RectF(7, 7, 7, 7)));
  EXPECT_TRUE(point.Equals(PointF(9, 9)));
  out.points.resize(path.GetPointCount());
  if (!out.points.empty()) path.GetPathPoints(out.points.data(), path.GetPointCount());
  return out;
}

TEST(MarkerSvgTest, TheSimpleArrowIsTwoWholeUnitStrokes) {
  const SvgOutline arrow = SvgOutlineOf(1, 4, 1, true);
  EXPECT_FALSE(arrow.filled);
  ASSERT_GE(arrow.points.size(), 3u);
  EXPECT_TRUE(arrow.points.front().Equals(PointF(1, 1)));
  EXPECT_TRUE(arrow.points[1].Equals(PointF(0, 0)));
  EXPECT_TRUE(arrow.points.back().Equals(PointF(1, -1)));
}

// Other symbols follow the marker's own outline at scale 1, whatever the
// scale a pen would pass.
TEST(MarkerSvgTest, OtherSymbolsTakeTheOutlineWithoutScaleOrInset) {
  for (const int id : {2, 5, 13, 21, 48}) {
    const SvgOutline svg = SvgOutlineOf(id, 4, 1, id % 2 == 0);
    const Outline pen = OutlineOf(id, 4, 1, 1);
    EXPECT_EQ(svg.filled, pen.stroked == 0) << id;
    EXPECT_TRUE(SamePoints(svg.points, pen.points)) << id;
  }
}

TEST(MarkerSvgTest, NoSymbolLeavesThePathEmptyAndTheFlagAlone) {
  for (const int id : {0, 50}) {
    const SvgOutline none = SvgOutlineOf(id, 4, 1, true);
    EXPECT_TRUE(none.points.empty());
    EXPECT_TRUE(none.filled);
  }
}

}  // namespace
