/*
 * Checks the state and geometry of Shadow without drawing anything. Presets write mode, offset,
 * scale, angle and blur in one step, and later setters change single fields on top, so the order
 * of calls matters. The outline and matrix tests then derive bounds and point positions from those
 * fields.
 */
#include <gtest/gtest.h>

#include "model/render/EffectFormat.h"
#include "model/render/LineFormat.h"
#include "model/testing/GeometryPredicates.h"
#include "platform/gdiplus/geometry/GraphicsPath.h"
#include "platform/gdiplus/geometry/Matrix.h"

namespace {

using Gdiplus::Color;
using Gdiplus::PointF;
using Gdiplus::RectF;

// The state a shadow must have after SetPreShadow. For alpha this is either the value set
// beforehand or the one the preset writes.
struct PresetCase {
  int preset;
  int mode;
  float offsetX, offsetY, scale, angle, blur;
  unsigned char alpha;
};

TEST(ShadowTest, PresetsSetGeometryAndOnlyInnerOnesTheAlpha) {
  // 0x33 is 51 and differs from the 102 of the inner presets, so an alpha that was overwritten can
  // be told from one that was kept.
  constexpr unsigned char kKept = 0x33;
  const PresetCase cases[] = {
      {1, Shadow::kOuter, 2, 2, 1, 0, 0, kKept},
      {5, Shadow::kOuter, 0, 0, 1.02f, 0, 0, kKept},
      {9, Shadow::kOuter, -2, -2, 1, 0, 0, kKept},
      {10, Shadow::kInner, 2, 2, 1, 0, 4, 102},
      {14, Shadow::kInner, 0, 0, 1, 0, 4, 102},
      {18, Shadow::kInner, -2, -2, 1, 0, 4, 102},
      {19, Shadow::kPerspective, 0, 0, 0.6f, 315, 4, kKept},
      {21, Shadow::kPerspective, 0, 20, 0.5f, 180, 4, kKept},
      {23, Shadow::kPerspective, 0, 0, 0.6f, 135, 4, kKept},
  };
  for (const PresetCase& c : cases) {
    Shadow shadow;
    // The colour is set before the preset, since the point is what the preset leaves of it.
    shadow.SetColor(DGColor(Color(kKept, 10, 20, 30), 40, 5));
    shadow.SetPreShadow(c.preset);
    EXPECT_EQ(shadow.GetMode(), c.mode) << c.preset;
    EXPECT_EQ(shadow.GetOffset().X, c.offsetX) << c.preset;
    EXPECT_EQ(shadow.GetOffset().Y, c.offsetY) << c.preset;
    EXPECT_FLOAT_EQ(shadow.GetScale(), c.scale) << c.preset;
    EXPECT_EQ(shadow.GetAngle(), c.angle) << c.preset;
    EXPECT_EQ(shadow.GetBlur(), c.blur) << c.preset;
    EXPECT_EQ(shadow.GetAlpha(), c.alpha) << c.preset;
    // No preset touches the colour itself.
    EXPECT_EQ(shadow.GetColor().GetR(), 10) << c.preset;
    EXPECT_EQ(shadow.GetColor().ColorIndex(), 5) << c.preset;
    EXPECT_EQ(shadow.GetColor().GetTint(), 40) << c.preset;
  }
}

TEST(ShadowTest, PresetZeroTurnsOffAndKeepsTheGeometry) {
  Shadow shadow;
  shadow.SetPreShadow(21);
  const Shadow before = shadow;
  shadow.SetPreShadow(0);
  EXPECT_EQ(shadow.GetMode(), Shadow::kNone);
  // Putting the mode back must restore equality with the copy, which shows that preset 0 changed
  // nothing but the mode.
  shadow.SetMode(Shadow::kPerspective);
  EXPECT_EQ(shadow, before);
  // Valid presets run from 0 to 23, so -1 and 24 are the nearest values outside; they are ignored
  // and do not turn the shadow off.
  for (const int outside : {-1, 24, 1000}) {
    shadow.SetPreShadow(outside);
    EXPECT_EQ(shadow, before) << outside;
  }
}

TEST(ShadowTest, EqualityToleratesOnlyScaleAndAngle) {
  Shadow base;
  base.SetPreShadow(19);
  Shadow near = base;
  // Scale and angle compare with a small tolerance, so tiny rounding differences do not make two
  // shadows unequal. Blur and offset have none: a difference of 0.0001 already counts.
  near.SetScale(base.GetScale() + 0.000001f);
  near.SetAngle(base.GetAngle() + 0.00001f);
  EXPECT_EQ(near, base);
  Shadow blur = base;
  blur.SetBlur(base.GetBlur() + 0.0001f);
  EXPECT_NE(blur, base);
  Shadow offset = base;
  offset.SetOffset(0.0001f, 0);
  EXPECT_NE(offset, base);
  Shadow colour = base;
  colour.SetAlpha(0x34);
  EXPECT_NE(colour, base);
}

TEST(ShadowTest, ColourSettersKeepWhatTheyPromise) {
  Shadow shadow;
  shadow.SetColor(DGColor(Color(0x80102030), 20, 4));
  shadow.SetAlpha(0x40);
  EXPECT_EQ(shadow.GetColor(), DGColor(Color(0x40102030), 20, 4));
  // SetColor2 takes over the RGB value, tint and theme index but keeps the shadow's alpha: the
  // 0xFF passed in is dropped and 0x40 stays.
  shadow.SetColor2(DGColor(Color(0xFFAABBCC), -30, 6));
  EXPECT_EQ(shadow.GetColor(), DGColor(Color(0x40AABBCC), -30, 6));

  Shadow effect;
  effect.SetPreShadow(12);
  Shadow target;
  target.SetColor(DGColor(Color(0xFF00FF00)));
  // AssignEffect copies the mode and blur but leaves the target's colour alone, alpha included.
  target.AssignEffect(effect);
  EXPECT_EQ(target.GetMode(), Shadow::kInner);
  EXPECT_EQ(target.GetBlur(), 4);
  EXPECT_EQ(target.GetColor(), DGColor(Color(0xFF00FF00)));
}

TEST(ShadowTest, OutlineOfAPath) {
  Gdiplus::GraphicsPath path;
  path.AddRectangle(RectF(10, 20, 100, 50));
  LineFormat line;
  line.m_weight = 3;
  Shadow shadow;
  shadow.SetMode(Shadow::kOuter);
  shadow.SetOffset(5, -4);
  // The offset moves the path to (15, 16). The line then widens it by its full weight of 3 on
  // every side, to (12, 13) with a size of 106 by 56.
  EXPECT_TRUE(RectNear(shadow.GetOutline(path, &line), RectF(12, 13, 106, 56)));
  EXPECT_TRUE(RectNear(shadow.GetOutline(path, nullptr), RectF(15, 16, 100, 50)));
  shadow.SetMode(Shadow::kInner);
  // An inner shadow stays inside the shape, so neither offset nor line weight changes the bounds.
  EXPECT_TRUE(RectNear(shadow.GetOutline(path, &line), RectF(10, 20, 100, 50)));
  // Flattened to 60 % towards the bottom edge; at 180 degrees mirrored
  // below it and then moved down.
  shadow.SetPreShadow(19);
  shadow.SetAngle(0);
  // The height of 50 shrinks to 30 while the bottom edge stays at 70, so the top moves to 40.
  EXPECT_TRUE(RectNear(shadow.GetOutline(path, nullptr), RectF(10, 40, 100, 30)));
  shadow.SetPreShadow(21);
  // Half of 50 is 25. Mirrored below the bottom edge it covers 70 to 95, and the preset's offset
  // of 20 moves it to 90 to 115.
  EXPECT_TRUE(RectNear(shadow.GetOutline(path, nullptr), RectF(10, 90, 100, 25)));
}

TEST(ShadowTest, ShadowMatrixOnlyForOuterShadows) {
  Shadow shadow;
  shadow.SetPreShadow(5);
  shadow.SetOffset(3, 4);
  Gdiplus::Matrix m;
  shadow.GetShadowMatrix(m);
  // Preset 5 scales by 1.02, and scaling comes before the offset: 100 * 1.02 + 3 = 105 and 10 *
  // 1.02 + 4 = 14.2.
  PointF point(100, 10);
  m.TransformPoints(&point, 1);
  EXPECT_TRUE(PointNear(point, PointF(105, 14.2f)));
  shadow.SetMode(Shadow::kPerspective);
  Gdiplus::Matrix untouched;
  shadow.GetShadowMatrix(untouched);
  EXPECT_TRUE(untouched.IsIdentity());
}

}  // namespace
