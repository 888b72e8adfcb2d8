/*
 * Checks half-open containment, intersection, union, inflation and emptiness of rectangles, and
 * the packing of colours into 32-bit ARGB values. Expected values are small literals worked out by
 * hand, and the tests share no state, so they can run in any order.
 */
#include "platform/gdiplus/drawing/Color.h"
#include "platform/gdiplus/geometry/GdiplusTypes.h"

#include <gtest/gtest.h>

namespace {

using Gdiplus::PointF;
using Gdiplus::Rect;
using Gdiplus::RectF;

struct ContainsCase {
  float x;
  float y;
  bool inside;
};

TEST(GdiplusTypes, ContainsTakesLeftAndTopEdgesButNotRightAndBottom) {
  const RectF r(0, 0, 10, 5);
  const Rect ri(0, 0, 10, 5);
  const ContainsCase cases[] = {{0, 0, true},   {9.999f, 4.999f, true}, {10, 0, false},      {0, 5, false},
                                {10, 5, false}, {-0.001f, 2, false},    {5, -0.001f, false}, {5, 2, true}};
  for (const ContainsCase& c : cases) {
    EXPECT_EQ(r.Contains(c.x, c.y), c.inside) << c.x << "," << c.y;
    // Only whole-number points also go to the integer rectangle: the cast would turn -0.001 into
    // 0, a point inside, and contradict the expected false.
    if (c.x == int(c.x) && c.y == int(c.y)) {
      EXPECT_EQ(ri.Contains(int(c.x), int(c.y)), c.inside);
    }
  }
  EXPECT_TRUE(r.Contains(RectF(0, 0, 10, 5)));
  EXPECT_FALSE(r.Contains(RectF(0, 0, 10.5f, 5)));
}

TEST(GdiplusTypes, IntersectUnionInflate) {
  const RectF a(0, 0, 10, 10), b(5, 5, 10, 10), c(10, 0, 5, 5);
  RectF out;
  EXPECT_TRUE(RectF::Intersect(out, a, b));
  EXPECT_EQ(out, RectF(5, 5, 5, 5));
  EXPECT_FALSE(RectF::Intersect(out, a, c));  // touching rectangles share no area
  EXPECT_FALSE(a.IntersectsWith(c));
  EXPECT_TRUE(a.IntersectsWith(b));
  EXPECT_TRUE(RectF::Union(out, a, c));
  // The union is the enclosing rectangle, so it also covers points in neither operand, such as
  // (12, 7).
  EXPECT_EQ(out, RectF(0, 0, 15, 10));

  RectF grown = a;
  grown.Inflate(2, 1);
  // Inflate moves both opposite sides: the width grows by 2 * 2 to 14, the height by 2 * 1 to 12.
  EXPECT_EQ(grown, RectF(-2, -1, 14, 12));
  RectF kept = a;
  EXPECT_TRUE(kept.Intersect(b));
  EXPECT_EQ(kept, RectF(5, 5, 5, 5));

  EXPECT_TRUE(RectF(0, 0, 1.1920929e-7f, 5).IsEmptyArea());
  EXPECT_FALSE(RectF(0, 0, 2e-7f, 5).IsEmptyArea());
  EXPECT_TRUE(RectF(0, 0, -1, 5).IsEmptyArea());
  EXPECT_TRUE(Rect(0, 0, 0, 5).IsEmptyArea());
  EXPECT_EQ(PointF(1, 2) + PointF(3, 4), PointF(4, 6));
}

TEST(GdiplusTypes, ColorPacksArgb) {
  EXPECT_EQ(Gdiplus::Color().GetValue(), 0xFF000000u);
  const Gdiplus::Color c(0x80, 0x12, 0x34, 0x56);
  EXPECT_EQ(c.GetValue(), 0x80123456u);
  EXPECT_EQ(c.GetA(), 0x80);
  EXPECT_EQ(c.GetR(), 0x12);
  EXPECT_EQ(c.GetG(), 0x34);
  EXPECT_EQ(c.GetB(), 0x56);
  // Without an alpha argument the colour is opaque.
  EXPECT_EQ(Gdiplus::Color(1, 2, 3).GetValue(), 0xFF010203u);
  EXPECT_EQ(Gdiplus::Color::MakeARGB(0, 255, 0, 0), 0x00FF0000u);
}

}  // namespace
