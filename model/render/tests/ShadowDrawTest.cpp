// Shadow passes drawn into small bitmaps and checked pixel by pixel. The
// items lie on no page, so no page factor scales them.
#include <tuple>

#include <gtest/gtest.h>

#include "model/geometry/DGRect.h"
#include "model/render/EffectFormat.h"
#include "model/render/LineFormat.h"
#include "model/testing/TestItem.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/geometry/GraphicsPath.h"
#include "platform/gdiplus/imaging/Bitmap.h"

namespace {

using Gdiplus::Color;
using Gdiplus::PointF;
using Gdiplus::RectF;

constexpr Gdiplus::ARGB kWhite = 0xFFFFFFFF;
constexpr Gdiplus::ARGB kRed = 0xFFFF0000;

// A white canvas, 60 by 60 pixels.
class Canvas {
 public:
  Canvas() : m_graphics(&m_bitmap) { m_graphics.Clear(Color(kWhite)); }
  Gdiplus::Graphics& G() { return m_graphics; }
  Gdiplus::ARGB At(int x, int y) const {
    Color color;
    m_bitmap.GetPixel(x, y, &color);
    return color.GetValue();
  }
  // How much a pixel is darkened toward the red shadow: 0 untouched.
  int Shade(int x, int y) const { return 255 - Color(At(x, y)).GetG(); }

 private:
  // The bitmap is declared before the graphics that draws on it, because members are built in this
  // order and destroyed in reverse.
  Gdiplus::Bitmap m_bitmap{60, 60, Gdiplus::PixelFormat32bppARGB};
  Gdiplus::Graphics m_graphics;
};

// An opaque red shadow of a preset on a filled box from (10, 10) to (30, 30).
struct ShadowedBox {
  explicit ShadowedBox(int preset) {
    box.SetRectSize(PointF(10, 10), PointF(30, 30));
    box.GetFillFormat().SetSolidColor(DGColor(Color(0xFF00FF00)));
    // The preset comes before the colour: inner presets set an alpha of 102, and the colour set
    // afterwards makes the shadow opaque again.
    shadow.SetPreShadow(preset);
    shadow.SetColor(DGColor(Color(kRed)));
  }
  // Draws the shadow pass alone, not the box, so a pixel the shadow misses stays white even inside
  // the green box.
  void Draw(Canvas& canvas, unsigned flags) { shadow.Draw(&box, canvas.G(), flags); }
  DGRect box;
  Shadow shadow;
};

TEST(ShadowDrawTest, NothingIsDrawnWithoutAVisibleShadow) {
  struct Case {
    const char* name;
    int mode;
    unsigned char alpha;
    unsigned flags;
  };
  const Case cases[] = {
      {"no shadow", Shadow::kNone, 255, Shadow::kDrawFilled},
      {"transparent outer", Shadow::kOuter, 0, Shadow::kDrawFilled},
      {"transparent inner", Shadow::kInner, 0, Shadow::kDrawInner},
      {"transparent group", Shadow::kOuter, 0, Shadow::kDrawGroup},
      {"switched off", Shadow::kOuter, 255, Shadow::kDrawFilled | Shadow::kDrawNoShadow},
      {"unknown kind", 7, 255, Shadow::kDrawFilled},
      {"inner in the outer pass", Shadow::kInner, 255, Shadow::kDrawFilled},
      {"outer in the inner pass", Shadow::kOuter, 255, Shadow::kDrawInner},
      {"group pass of a box", Shadow::kOuter, 255, Shadow::kDrawGroup},
  };
  for (const Case& c : cases) {
    // Preset 1 supplies the offset (2, 2) and only the mode is replaced afterwards, so all cases
    // share one geometry and differ in mode, alpha and flags.
    ShadowedBox item(1);
    item.shadow.SetMode(c.mode);
    item.shadow.SetBlur(0);
    item.shadow.SetAlpha(c.alpha);
    Canvas canvas;
    item.Draw(canvas, c.flags);
    // The box moved by (2, 2) covers 12 to 32, so a sharp outer shadow drawn by mistake would
    // colour all three points.
    for (const int at : {12, 20, 31}) EXPECT_EQ(canvas.At(at, at), kWhite) << c.name;
  }
  Canvas canvas;
  // A null item is accepted and draws nothing.
  ShadowedBox(1).shadow.Draw(nullptr, canvas.G(), Shadow::kDrawFilled);
  EXPECT_EQ(canvas.At(20, 20), kWhite);
}

TEST(ShadowDrawTest, SharpOuterShadowIsTheOffsetFill) {
  ShadowedBox item(1);  // offset (2, 2)
  Canvas canvas;
  item.Draw(canvas, Shadow::kDrawFilled);
  // The shadow fills 12 to 32 in both directions. (20, 20) and (31, 31) lie in it, (11, 11) lies
  // in the box but before the shadow, and (33, 20) is past its right side.
  EXPECT_EQ(canvas.At(20, 20), kRed);
  EXPECT_EQ(canvas.At(31, 31), kRed);
  EXPECT_EQ(canvas.At(11, 11), kWhite);
  EXPECT_EQ(canvas.At(33, 20), kWhite);
}

TEST(ShadowDrawTest, StrokedOuterShadowFollowsTheLine) {
  ShadowedBox item(1);
  item.box.GetLineFormat().m_weight = 2;
  Canvas canvas;
  // Without kDrawFilled the shadow is cast by the outline alone, although the box has a fill. The
  // line of weight 2 covers 31 to 33 around the moved right side and 11 to 13 around the moved
  // top, and the middle stays white.
  item.Draw(canvas, 0);
  EXPECT_EQ(canvas.At(32, 20), kRed);  // the right side, moved by 2
  EXPECT_EQ(canvas.At(20, 12), kRed);  // the top side
  EXPECT_EQ(canvas.At(20, 20), kWhite);
}

// A line's shadow carries the line's arrow head: without the marker no
// shadow pixel lies more than the pen's half width off the shadow's axis.
TEST(ShadowDrawTest, StrokedShadowOfALineCarriesItsArrowHead) {
  Gdiplus::GraphicsPath path;
  path.AddLine(PointF(5, 20), PointF(50, 20));
  Shadow shadow;
  shadow.SetPreShadow(1);  // offset (2, 2): the shadow's axis is y = 22
  shadow.SetColor(DGColor(Color(kRed)));
  const auto pixelsOffTheAxis = [&](const LineFormat& line) {
    // Each line gets a fresh canvas, so the two counts do not add up.
    Canvas canvas;
    shadow.Draw(path, canvas.G(), &line, nullptr, nullptr);
    int count = 0;
    // The pen of weight 2 covers y from 21 to 23. Rows 19 to 25 are left out so that its soft
    // edges do not count, and a pixel must be more than half darkened to count.
    for (int y = 0; y < 60; ++y)
      for (int x = 0; x < 60; ++x)
        if ((y < 19 || y > 25) && canvas.Shade(x, y) > 128) ++count;
    return count;
  };
  LineFormat plain;
  plain.m_weight = 2;
  LineFormat arrowed = plain;
  arrowed.m_endMarker.Set(2, 9);
  EXPECT_EQ(pixelsOffTheAxis(plain), 0);
  EXPECT_GT(pixelsOffTheAxis(arrowed), 20);
}

TEST(ShadowDrawTest, PerspectiveShadowIsFlattenedTowardTheBottomEdge) {
  ShadowedBox item(19);
  item.shadow.SetAngle(0);
  item.shadow.SetScale(0.5f);
  item.shadow.SetBlur(0);
  Canvas canvas;
  // At angle 0 the scale of 0.5 halves the height of 20 and holds the bottom edge at 30, so the
  // shadow covers y from 20 to 30: 15 is above it, 25 inside and 32 below.
  item.Draw(canvas, Shadow::kDrawFilled);
  EXPECT_EQ(canvas.At(20, 15), kWhite);
  EXPECT_EQ(canvas.At(20, 25), kRed);
  EXPECT_EQ(canvas.At(20, 32), kWhite);
}

TEST(ShadowDrawTest, BlurredOuterShadowFadesOutsideTheShape) {
  ShadowedBox item(1);
  item.shadow.SetBlur(4);
  Canvas canvas;
  item.Draw(canvas, Shadow::kDrawFilled);
  EXPECT_EQ(canvas.Shade(21, 21), 255);   // well inside
  const int edge = canvas.Shade(32, 21);  // on the shifted edge
  // On the edge the blur should leave about half of the full 255; the limits 40 and 215 lie evenly
  // around that value.
  EXPECT_GT(edge, 40);
  EXPECT_LT(edge, 215);
  EXPECT_GT(canvas.Shade(34, 21), 0);  // soft margin beyond the edge
  EXPECT_LT(canvas.Shade(34, 21), edge);
  EXPECT_EQ(canvas.Shade(45, 21), 0);
}

TEST(ShadowDrawTest, SharpInnerShadowShadesTheSideAwayFromTheOffset) {
  ShadowedBox item(10);  // offset (2, 2)
  item.shadow.SetBlur(0);
  item.shadow.SetAlpha(255);
  Canvas canvas;
  item.Draw(canvas, Shadow::kDrawInner);
  // The shadow colours the part of the box that its copy moved by (2, 2) leaves bare, the bands
  // from 10 to 12 on the left and top. (29, 29) is still under the copy, and (8, 20) is outside
  // the outline.
  EXPECT_EQ(canvas.At(10, 20), kRed);
  EXPECT_EQ(canvas.At(20, 10), kRed);
  EXPECT_EQ(canvas.At(20, 20), kWhite);
  EXPECT_EQ(canvas.At(29, 29), kWhite);
  EXPECT_EQ(canvas.At(8, 20), kWhite);

  // An inner shadow needs a fill to fall on: once it is removed, the same pass leaves the left
  // band white.
  item.box.GetFillFormat().SetNone();
  Canvas unfilled;
  item.Draw(unfilled, Shadow::kDrawInner);
  EXPECT_EQ(unfilled.At(10, 20), kWhite);
}

TEST(ShadowDrawTest, BlurredInnerShadowWithoutOffsetIsAnEvenGlowInside) {
  ShadowedBox item(14);  // no offset, blur 4
  item.shadow.SetAlpha(255);
  Canvas canvas;
  item.Draw(canvas, Shadow::kDrawInner);
  const int left = canvas.Shade(10, 20);
  EXPECT_GT(left, 40);
  // Pixels 10 and 29 are the first and last inside the box, so without an offset the sides are
  // mirror images and must match exactly.
  EXPECT_EQ(canvas.Shade(20, 10), left);
  EXPECT_EQ(canvas.Shade(29, 20), left);
  EXPECT_LT(canvas.Shade(20, 20), left / 4);
  EXPECT_EQ(canvas.Shade(8, 20), 0);  // clipped to the outline
  EXPECT_EQ(canvas.Shade(20, 32), 0);
}

TEST(ShadowDrawTest, InnerPassGivesTheCallersClipBack) {
  ShadowedBox item(14);
  Canvas canvas;
  // The inner pass clips to the outline while it draws, so it has to restore the clip it found,
  // not just reset it.
  canvas.G().SetClip(RectF(0, 0, 40, 40));
  item.Draw(canvas, Shadow::kDrawInner);
  RectF clip;
  canvas.G().GetClipBounds(&clip);
  EXPECT_EQ(clip, RectF(0, 0, 40, 40));
}

TEST(ShadowDrawTest, GroupShadowUnitesItsShapesAtFullSize) {
  // Wider than 100 units: collected at reduced scale, drawn at full size.
  TestItem group(eObjGroup);
  group.SetOutline(RectF(0, 0, 150, 50));
  for (const float x : {2.0f, 140.0f}) {
    auto* member = new DGRect;
    member->SetRectSize(PointF(x, 10), PointF(x + 8, 40));
    group.AppendChild(member, false);
  }
  Shadow shadow;
  shadow.SetPreShadow(4);  // offset (2, 0), sharp
  shadow.SetColor(DGColor(Color(kRed)));
  Gdiplus::Bitmap bitmap(160, 60, Gdiplus::PixelFormat32bppARGB);
  Gdiplus::Graphics g(&bitmap);
  g.Clear(Color(kWhite));
  shadow.Draw(&group, g, Shadow::kDrawGroup);
  Color color;
  // The members cover x from 2 to 10 and from 140 to 148, and the offset moves them to 4 to 12 and
  // 142 to 150. x = 70 falls in the gap between them, and y = 50 lies below their bottom edge at
  // 40.
  for (const auto& [x, y, expected] :
       {std::tuple{7, 25, kRed}, std::tuple{145, 25, kRed}, std::tuple{70, 25, kWhite}, std::tuple{7, 50, kWhite}}) {
    bitmap.GetPixel(x, y, &color);
    EXPECT_EQ(color.GetValue(), expected) << x << "," << y;
  }
}

TEST(ShadowDrawTest, PathShadowsOutsideTheModel) {
  Gdiplus::GraphicsPath path;
  path.AddRectangle(RectF(10, 10, 20, 20));
  Paint fill;
  fill.SetSolidColor(DGColor(Color(0xFF00FF00)));
  Shadow shadow;
  shadow.SetPreShadow(1);
  shadow.SetColor(DGColor(Color(kRed)));

  Canvas outer;
  // The outer shadow is drawn without the fill itself: (11, 11) is inside the path but before the
  // shadow, which starts at 12, and stays white.
  shadow.Draw(path, outer.G(), nullptr, &fill, nullptr);
  EXPECT_EQ(outer.At(31, 31), kRed);
  EXPECT_EQ(outer.At(11, 11), kWhite);

  // The shadow colour shows where the moved fill leaves the outline bare.
  shadow.SetMode(Shadow::kInner);
  Canvas inner;
  // In inner mode the call paints the fill as well. Moved to 12 to 32 and held inside the outline,
  // it makes (20, 20) green, leaves the band at x = 10 in the shadow colour and does not reach
  // (31, 31).
  shadow.Draw(path, inner.G(), nullptr, &fill, nullptr);
  EXPECT_EQ(inner.At(10, 20), kRed);
  EXPECT_EQ(inner.At(20, 20), 0xFF00FF00);
  EXPECT_EQ(inner.At(31, 31), kWhite);

  Canvas unfilled;
  // The mode is still inner; with neither a line nor a fill there is nothing to cast or receive a
  // shadow.
  shadow.Draw(path, unfilled.G(), nullptr, nullptr, nullptr);
  EXPECT_EQ(unfilled.At(10, 20), kWhite);
}

}  // namespace
