// Drawing scenes compared with golden pictures at 96 DPI, and the exact
// rules behind them (pixel coverage, state, clip bounds, bad input).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "platform/gdiplus/CHandles.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/drawing/HatchBrush.h"
#include "platform/gdiplus/drawing/LinearGradientBrush.h"
#include "platform/gdiplus/drawing/PathGradientBrush.h"
#include "platform/gdiplus/drawing/SolidBrush.h"
#include "platform/gdiplus/drawing/TextureBrush.h"
#include "platform/gdiplus/drawing/tests/GoldenImage.h"
#include "platform/gdiplus/imaging/Bitmap.h"
#include "platform/gdiplus/imaging/CachedBitmap.h"
#include "platform/gdiplus/imaging/ImageAttributes.h"

using namespace Gdiplus;

namespace {

constexpr REAL kNaN = std::numeric_limits<REAL>::quiet_NaN();
constexpr REAL kInf = std::numeric_limits<REAL>::infinity();

// A white canvas with an anti-aliasing graphics object on it.
class Canvas {
 public:
  // The surface is declared before the graphics object, so it is created first and destroyed last,
  // and the drawing target outlives its user. Clearing to opaque white makes an untouched pixel
  // read 0xFFFFFFFF, which the tests below rely on.
  Canvas(int width, int height, SmoothingMode smoothing = SmoothingModeAntiAlias)
      : m_surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
        m_graphics(std::make_unique<Graphics>(m_surface.get())) {
    m_graphics->Clear(Color(255, 255, 255));
    m_graphics->SetSmoothingMode(smoothing);
  }

  Graphics& g() { return *m_graphics; }
  // Flushes pending drawing before the surface is handed out. The canvas keeps ownership, so the
  // pointer must not be destroyed by the caller or used after the canvas is gone.
  cairo_surface_t* Surface() {
    m_graphics->Flush();
    return m_surface.get();
  }
  // Returns the premultiplied 32-bit pixel with alpha in the top byte and blue in the lowest.
  // Coordinates are not checked. Where a test draws greys, the low byte alone is enough, since the
  // three colour channels are equal.
  uint32_t At(int x, int y) {
    cairo_surface_flush(m_surface.get());
    const unsigned char* row =
        cairo_image_surface_get_data(m_surface.get()) + y * cairo_image_surface_get_stride(m_surface.get());
    return reinterpret_cast<const uint32_t*>(row)[x];
  }

 private:
  CairoSurfacePtr m_surface;
  std::unique_ptr<Graphics> m_graphics;
};

// A 2 by 2 picture of four opaque colours.
std::unique_ptr<Bitmap> Quadrants() {
  // Four distinct colours make a flip, a rotation or a swapped axis visible in the result.
  auto bitmap = std::make_unique<Bitmap>(2, 2);
  bitmap->SetPixel(0, 0, Color(255, 0, 0));
  bitmap->SetPixel(1, 0, Color(0, 160, 0));
  bitmap->SetPixel(0, 1, Color(0, 0, 255));
  bitmap->SetPixel(1, 1, Color(255, 200, 0));
  return bitmap;
}

// --- brushes

struct LinearCase {
  // Ends both the golden file's name ("linear-45") and the test's name ("deg45"), so it must be
  // unique and made of characters allowed in a gtest name.
  const char* name;
  REAL angle;
};

class LinearGradientScene : public ::testing::TestWithParam<LinearCase> {};

// Two squares share one scene: the left one takes three interpolation colours in place of the
// white and black given to its constructor, the right one bends a two-colour gradient with blend
// factors.
TEST_P(LinearGradientScene, InterpolationColoursAndBlendMatchGolden) {
  Canvas canvas(96, 48);
  LinearGradientBrush preset(RectF(4, 4, 40, 40), Color(255, 255, 255), Color(0, 0, 0), GetParam().angle);
  const Color colors[3] = {Color(255, 0, 0), Color(0, 200, 0), Color(0, 0, 255)};
  const REAL positions[3] = {0, 0.3F, 1};
  ASSERT_EQ(Ok, preset.SetInterpolationColors(colors, positions, 3));
  canvas.g().FillRectangle(&preset, 4, 4, 40, 40);

  LinearGradientBrush blended(RectF(52, 4, 40, 40), Color(255, 0, 0, 128), Color(255, 255, 220, 0), GetParam().angle);
  // The factor is the share of the end colour. With 0.8 at position 0.5 most of the change falls
  // in the first half of the axis: a quarter of the way along the share is already 0.4.
  const REAL factors[3] = {0, 0.8F, 1};
  const REAL blendPositions[3] = {0, 0.5F, 1};
  ASSERT_EQ(Ok, blended.SetBlend(factors, blendPositions, 3));
  canvas.g().FillRectangle(&blended, 52, 4, 40, 40);
  EXPECT_TRUE(MatchesGolden(canvas.Surface(), std::string("linear-") + GetParam().name));
}

INSTANTIATE_TEST_SUITE_P(Angles, LinearGradientScene,
                         ::testing::Values(LinearCase{"0", 0}, LinearCase{"45", 45}, LinearCase{"90", 90}),
                         [](const auto& testParam) { return std::string("deg") + testParam.param.name; });

TEST(LinearGradientBrush, RunsFromStartColourToEndColourAndRepeats) {
  Canvas canvas(40, 4, SmoothingModeNone);
  // The axis is 20 units long and the canvas 40, so two tiles fit. Pixel 1 lies less than 8% into
  // its tile, at most about 19 of 255, and pixel 18 at least 90% in, about 230. Pixel 21 is pixel
  // 1 of the second tile.
  LinearGradientBrush brush(PointF(0, 0), PointF(20, 0), Color(255, 0, 0, 0), Color(255, 255, 255, 255));
  canvas.g().FillRectangle(&brush, 0, 0, 40, 4);
  EXPECT_LT(canvas.At(1, 1) & 0xFF, 24u);
  EXPECT_GT(canvas.At(18, 1) & 0xFF, 220u);
  EXPECT_LT(canvas.At(21, 1) & 0xFF, 24u);  // the next tile starts again
  // A linear gradient has to repeat in some way, so clamping is refused with a status.
  EXPECT_EQ(InvalidParameter, brush.SetWrapMode(WrapModeClamp));
}

TEST(LinearGradientBrush, GammaCorrectionMixesInLinearLight) {
  // Builds a new canvas and brush per call, so the two gamma settings cannot influence each other.
  auto middle = [](bool gamma) {
    Canvas canvas(64, 2, SmoothingModeNone);
    LinearGradientBrush brush(PointF(0, 0), PointF(64, 0), Color(255, 0, 0, 0), Color(255, 255, 255, 255));
    brush.SetGammaCorrection(gamma);
    canvas.g().FillRectangle(&brush, 0, 0, 64, 2);
    return canvas.At(32, 1) & 0xFF;
  };
  // One of the 64 pixels spans about four levels (255 / 64), so the tolerance allows the sample to
  // fall slightly to either side of the exact middle.
  EXPECT_NEAR(128, middle(false), 4);
  EXPECT_NEAR(186, middle(true), 6);  // 255 * 0.5^(1/2.2)
}

TEST(PathGradientBrush, TriangleAndEllipseWithFocusScalesMatchGolden) {
  Canvas canvas(96, 48);
  const PointF triangle[3] = {PointF(24, 4), PointF(44, 44), PointF(4, 44)};
  PathGradientBrush corners(triangle, 3);
  const Color surround[3] = {Color(255, 0, 0), Color(0, 200, 0), Color(0, 0, 255)};
  // The count is passed by address, hence a variable; here it gives one colour for each of the
  // three corners.
  INT count = 3;
  ASSERT_EQ(Ok, corners.SetSurroundColors(surround, &count));
  corners.SetCenterColor(Color(255, 255, 255));
  canvas.g().FillRectangle(&corners, 0, 0, 48, 48);  // nothing outside the triangle

  GraphicsPath ellipse;
  ellipse.AddEllipse(52, 4, 40, 40);
  PathGradientBrush focused(&ellipse);
  focused.SetCenterColor(Color(255, 255, 220, 0));
  const Color edge(255, 128, 0, 128);
  // Set again because the variable served the triangle's three colours. One colour now stands for
  // the whole rim of the ellipse.
  count = 1;
  focused.SetSurroundColors(&edge, &count);
  // The centre colour fills an inner area scaled from the path: half of 40 wide and a quarter of
  // 40 high, so 20 by 10. The differing factors would expose swapped axes.
  ASSERT_EQ(Ok, focused.SetFocusScales(0.5F, 0.25F));
  canvas.g().FillPath(&focused, &ellipse);
  EXPECT_TRUE(MatchesGolden(canvas.Surface(), "path-gradient"));
}

// The mean of the corners is (0 + 30 + 0) / 3 = 10 on both axes, whereas the middle of the
// bounding box would be 15, so this triangle tells the two rules apart.
TEST(PathGradientBrush, CentreDefaultsToTheCentroid) {
  const PointF triangle[3] = {PointF(0, 0), PointF(30, 0), PointF(0, 30)};
  PathGradientBrush brush(triangle, 3);
  PointF centre;
  brush.GetCenterPoint(&centre);
  EXPECT_FLOAT_EQ(10, centre.X);
  EXPECT_FLOAT_EQ(10, centre.Y);
  // Four colours for a path of three points must be refused.
  INT tooMany = 4;
  const Color colors[4];
  EXPECT_EQ(InvalidParameter, brush.SetSurroundColors(colors, &tooMany));
}

TEST(HatchBrush, SampleOfStylesMatchesGolden) {
  Canvas canvas(96, 48, SmoothingModeNone);
  const HatchStyle styles[8] = {HatchStyleHorizontal,         HatchStyleDiagonalCross, HatchStyle25Percent,
                                HatchStyleDarkUpwardDiagonal, HatchStyleZigZag,        HatchStyleWeave,
                                HatchStyleSmallCheckerBoard,  HatchStyleSolidDiamond};
  for (int i = 0; i < 8; ++i) {
    HatchBrush brush(styles[i], Color(255, 0, 0, 160), Color(255, 230, 230, 200));
    // Lays the styles out in four columns and two rows of 24-pixel cells with a one-pixel margin:
    // index 5 goes to column 1, row 1, at (25, 25).
    canvas.g().FillRectangle(&brush, (i % 4) * 24 + 1, (i / 4) * 24 + 1, 22, 22);
  }
  EXPECT_TRUE(MatchesGolden(canvas.Surface(), "hatch"));
}

TEST(HatchBrush, PatternIsFixedToDevicePixelsFromTheRenderingOrigin) {
  Canvas canvas(16, 16, SmoothingModeNone);
  HatchBrush brush(HatchStyleVertical, Color(255, 0, 0, 0), Color(255, 255, 255, 255));
  // The lines of this style are eight pixels apart. With the origin at 3 they fall on columns 3
  // and 11, and column 4 shows the background. Were the pattern tied to world coordinates, the
  // shift of 0.4 could move or blur them.
  canvas.g().SetRenderingOrigin(3, 0);
  canvas.g().TranslateTransform(0.4F, 0);  // the world moves; the pattern does not
  canvas.g().FillRectangle(&brush, 0, 0, 16, 16);
  EXPECT_EQ(0xFF000000u, canvas.At(3, 5));
  EXPECT_EQ(0xFF000000u, canvas.At(11, 5));
  EXPECT_EQ(0xFFFFFFFFu, canvas.At(4, 5));
  // A constructor returns no status, so the rejected style is read back through GetLastStatus.
  EXPECT_EQ(InvalidParameter, HatchBrush(HatchStyle(53), Color()).GetLastStatus());
}

TEST(TextureBrush, TransformAndEveryWrapModeMatchGolden) {
  Canvas canvas(100, 20, SmoothingModeNone);
  // Nearest-neighbour sampling keeps the enlarged picture pixels as flat blocks, with no mixed
  // colours at their edges to vary.
  canvas.g().SetInterpolationMode(InterpolationModeNearestNeighbor);
  auto picture = Quadrants();
  const WrapMode modes[5] = {WrapModeTile, WrapModeTileFlipX, WrapModeTileFlipY, WrapModeTileFlipXY, WrapModeClamp};
  for (int i = 0; i < 5; ++i) {
    TextureBrush brush(picture.get(), modes[i]);
    brush.ScaleTransform(3, 3);
    // Appending applies the move after the scaling, so the offset stays in canvas units: 42 for
    // the third brush. Prepended, it would be tripled to 126, beyond the 100-pixel canvas. The
    // scaled picture is 6 by 6, so an 18-pixel square has room for three repeats each way.
    brush.TranslateTransform(20.0F * i + 2, 2, MatrixOrderAppend);
    canvas.g().FillRectangle(&brush, 20 * i + 1, 1, 18, 18);
  }
  EXPECT_TRUE(MatchesGolden(canvas.Surface(), "texture"));
}

// --- pens

TEST(Pen, DashesCapsJoinsAndInsetMatchGolden) {
  Canvas canvas(128, 96);
  Pen dashed(Color(255, 0, 0, 200), 3);
  // Dash lengths and the offset count in pen widths. At width 3 the pattern is 12 on, 3 off, 3 on,
  // 3 off, and an offset of 1 starts it 3 units in.
  const REAL dashes[4] = {4, 1, 1, 1};
  dashed.SetDashPattern(dashes, 4);
  dashed.SetDashOffset(1);
  canvas.g().DrawLine(&dashed, 8, 8, 120, 8);
  Pen roundDashes(Color(255, 0, 140, 0), 4);
  roundDashes.SetDashStyle(DashStyleDot);
  roundDashes.SetDashCap(DashCapRound);
  canvas.g().DrawLine(&roundDashes, 8, 20, 120, 20);

  Pen arrows(Color(255, 60, 60, 60), 2);
  AdjustableArrowCap arrow(4, 4, true);
  arrow.SetMiddleInset(1);
  arrows.SetCustomEndCap(&arrow);
  GraphicsPath bar;
  bar.AddLine(-2, -3, 2, -3);
  // The fill path is null, so this cap consists of the stroked bar alone, which reaches two units
  // to either side of the line.
  CustomLineCap custom(nullptr, &bar, LineCapFlat, 1);
  arrows.SetCustomStartCap(&custom);
  canvas.g().DrawLine(&arrows, 12, 36, 116, 36);
  // At alpha 160 an area painted twice comes out darker, so the picture also records how the
  // anchors and the line overlap.
  Pen anchors(Color(160, 200, 0, 0), 3);
  anchors.SetLineCap(LineCapRoundAnchor, LineCapArrowAnchor, DashCapFlat);
  canvas.g().DrawLine(&anchors, 12, 50, 116, 50);

  const PointF zigzag[3] = {PointF(8, 88), PointF(20, 64), PointF(32, 88)};
  const LineJoin joins[3] = {LineJoinMiter, LineJoinBevel, LineJoinRound};
  for (int i = 0; i < 3; ++i) {
    Pen joined(Color(255, 0, 0, 0), 5);
    joined.SetLineJoin(joins[i]);
    // The moves add up, placing the three zigzags at offsets 0, 30 and 60. The transform must be
    // reset afterwards, or the rectangles at x = 100 would land at 160, off the 128-pixel canvas.
    canvas.g().TranslateTransform(i == 0 ? 0 : 30, 0);
    canvas.g().DrawLines(&joined, zigzag, 3);
  }
  canvas.g().ResetTransform();
  Pen inset(Color(200, 0, 120, 200), 6);
  inset.SetAlignment(PenAlignmentInset);
  canvas.g().DrawRectangle(&inset, 100, 64, 24, 24);
  // Drawn last over the same rectangle, this thin line marks the true outline against which the
  // inset stroke can be judged.
  Pen outline(Color(255, 0, 0, 0), 0);
  canvas.g().DrawRectangle(&outline, 100, 64, 24, 24);
  EXPECT_TRUE(MatchesGolden(canvas.Surface(), "pens"));
}

// The stroke of width 4 must take columns 10 to 13. A centred pen would take 8 to 11 instead,
// inking column 9 and leaving 13 white, so both neighbouring checks would fail.
TEST(Pen, InsetStrokeStaysInsideTheFigure) {
  Canvas canvas(40, 40, SmoothingModeNone);
  Pen inset(Color(255, 0, 0, 0), 4);
  inset.SetAlignment(PenAlignmentInset);
  canvas.g().DrawRectangle(&inset, 10, 10, 20, 20);
  EXPECT_EQ(0xFFFFFFFFu, canvas.At(9, 20));   // outside untouched
  EXPECT_EQ(0xFF000000u, canvas.At(10, 20));  // the stroke's outer edge is the outline
  EXPECT_EQ(0xFF000000u, canvas.At(13, 20));
  EXPECT_EQ(0xFFFFFFFFu, canvas.At(14, 20));
}

// A pen of a third of a pixel without smoothing: a slanted line leaves no
// column between its ends empty, a level one fills one row.
TEST(Pen, AnAliasedPenThinnerThanAPixelDrawsUnbrokenLines) {
  Canvas canvas(40, 40, SmoothingModeNone);
  Pen thin(Color(255, 0, 0, 0), 0.3f);
  canvas.g().DrawLine(&thin, 4.0f, 4.0f, 34.0f, 24.0f);
  canvas.g().DrawLine(&thin, 4.0f, 32.3f, 34.0f, 32.3f);
  // The columns at the very ends, 4 and 34, are left out because their coverage depends on how
  // line ends are rounded. Stopping the inner loop at row 28 keeps the level line in row 32 out of
  // the slanted line's count.
  for (int x = 5; x < 34; ++x) {
    int inked = 0;
    for (int y = 0; y < 28; ++y) inked += canvas.At(x, y) != 0xFFFFFFFFu;
    EXPECT_GE(inked, 1) << "column " << x;
    EXPECT_EQ(canvas.At(x, 32), 0xFF000000u) << "column " << x;
  }
}

// --- clipping

class ClipScene : public ::testing::TestWithParam<CombineMode> {};

TEST_P(ClipScene, EveryCombineModeMatchesGolden) {
  Canvas canvas(48, 48);
  GraphicsPath circle;
  circle.AddEllipse(14, 6, 30, 30);
  // The rectangle is set first because the combine mode works on the existing clip. It spans x 4
  // to 28 and the circle 14 to 44, so each has area outside the other and the modes give distinct
  // pictures.
  canvas.g().SetClip(RectF(4, 4, 24, 32));
  canvas.g().SetClip(&circle, GetParam());
  SolidBrush fill(Color(255, 30, 90, 200));
  canvas.g().FillRectangle(&fill, 0, 0, 48, 48);
  // Indexed by the CombineMode value, so the order must follow the enumeration from replace (0) to
  // complement (5). A new order would compare scenes with the wrong golden files.
  const char* names[] = {"replace", "intersect", "union", "xor", "exclude", "complement"};
  EXPECT_TRUE(MatchesGolden(canvas.Surface(), std::string("clip-") + names[GetParam()]));
}

INSTANTIATE_TEST_SUITE_P(Modes, ClipScene,
                         ::testing::Values(CombineModeReplace, CombineModeIntersect, CombineModeUnion, CombineModeXor,
                                           CombineModeExclude, CombineModeComplement));

TEST(GraphicsClip, BoundsFollowTheWorldTransformAndStayFixedOnDevice) {
  Canvas canvas(64, 64);
  // Set before the scaling, the clip stays at 10 to 30 on the device and reads as 5 to 15 in
  // doubled world units. The point (6, 6) maps to 12, inside; x = 16 maps to 32, outside.
  canvas.g().SetClip(RectF(10, 10, 20, 20));
  canvas.g().ScaleTransform(2, 2);
  RectF bounds;
  canvas.g().GetClipBounds(&bounds);
  EXPECT_FLOAT_EQ(5, bounds.X);
  EXPECT_FLOAT_EQ(10, bounds.Width);
  EXPECT_TRUE(canvas.g().IsVisible(PointF(6, 6)));
  EXPECT_FALSE(canvas.g().IsVisible(PointF(16, 6)));
  canvas.g().ResetClip();
  canvas.g().GetVisibleClipBounds(&bounds);
  EXPECT_FLOAT_EQ(32, bounds.Width);  // the canvas in world units
}

TEST(GraphicsState, RestoreBringsBackTransformClipAndModesAndDropsLaterStates) {
  Canvas canvas(32, 32);
  const GraphicsState outer = canvas.g().Save();
  canvas.g().TranslateTransform(5, 5);
  canvas.g().SetClip(RectF(0, 0, 4, 4));
  // The returned state is dropped on purpose: restoring the outer one must also undo what was
  // changed after this inner save.
  canvas.g().Save();
  canvas.g().SetSmoothingMode(SmoothingModeNone);
  canvas.g().Restore(outer);
  Matrix m;
  canvas.g().GetTransform(&m);
  EXPECT_TRUE(m.IsIdentity());
  EXPECT_EQ(SmoothingModeAntiAlias, canvas.g().GetSmoothingMode());
  EXPECT_FALSE(canvas.g().IsClipEmpty());
  RectF bounds;
  canvas.g().GetClipBounds(&bounds);
  // Tests for a width far beyond the 32-pixel canvas rather than an exact value for the unbounded
  // clip.
  EXPECT_GT(bounds.Width, 1e6F);  // infinite again
}

TEST(GraphicsState, ContainerMapsSourceOntoDestinationAndKeepsTheOuterClip) {
  Canvas canvas(40, 40, SmoothingModeNone);
  canvas.g().SetClip(RectF(0, 0, 20, 40));
  // The source's 10 units are stretched over 20 pixels from 10 on, a scale of 2. Inside the
  // container the world transform starts as identity, so that mapping does not show up in
  // GetTransform.
  const GraphicsContainer container = canvas.g().BeginContainer(RectF(10, 10, 20, 20), RectF(0, 0, 10, 10), UnitPixel);
  Matrix m;
  canvas.g().GetTransform(&m);
  EXPECT_TRUE(m.IsIdentity());
  SolidBrush black(Color(255, 0, 0, 0));
  canvas.g().FillRectangle(&black, 0, 0, 10, 10);  // lands on (10, 10, 20, 20), clipped at x = 20
  canvas.g().EndContainer(container);
  // With the outer clip ending at x = 20, (15, 25) is inside both areas, (25, 25) is in the
  // destination but clipped, and (9, 9) lies before the destination.
  EXPECT_EQ(0xFF000000u, canvas.At(15, 25));
  EXPECT_EQ(0xFFFFFFFFu, canvas.At(25, 25));
  EXPECT_EQ(0xFFFFFFFFu, canvas.At(9, 9));
}

// --- exact coverage and bad input

TEST(Graphics, AliasedFillCoversExactlyThePixelsOfTheRectangle) {
  Canvas canvas(12, 12, SmoothingModeNone);
  SolidBrush black(Color(255, 0, 0, 0));
  // Right and bottom edges are exclusive: 2 + 5 = 7, so pixels 2 to 6 are filled and 7 stays
  // white.
  canvas.g().FillRectangle(&black, 2, 2, 5, 5);
  EXPECT_EQ(0xFF000000u, canvas.At(2, 2));
  EXPECT_EQ(0xFF000000u, canvas.At(6, 6));
  EXPECT_EQ(0xFFFFFFFFu, canvas.At(7, 7));
  EXPECT_EQ(0xFFFFFFFFu, canvas.At(1, 1));
}

TEST(Graphics, NonFiniteCoordinatesAndSizesDrawNothing) {
  Canvas canvas(16, 16);
  Pen pen(Color(255, 0, 0, 0), 2);
  SolidBrush brush(Color(255, 0, 0, 0));
  // A single bad coordinate between two good points must reject the whole figure, not just the
  // segments that touch it.
  const PointF bad[3] = {PointF(1, 1), PointF(kNaN, 5), PointF(10, 10)};
  EXPECT_EQ(InvalidParameter, canvas.g().DrawLine(&pen, 0.0F, 0.0F, kInf, 8.0F));
  EXPECT_EQ(InvalidParameter, canvas.g().FillRectangle(&brush, 1.0F, 1.0F, kNaN, 8.0F));
  EXPECT_EQ(InvalidParameter, canvas.g().FillPolygon(&brush, bad, 3));
  EXPECT_EQ(InvalidParameter, canvas.g().DrawCurve(&pen, bad, 3));
  EXPECT_EQ(InvalidParameter, canvas.g().FillEllipse(&brush, kInf, 0.0F, 4.0F, 4.0F));
  EXPECT_EQ(InvalidParameter, canvas.g().TranslateTransform(kNaN, 0));
  auto picture = Quadrants();
  const PointF parallelogram[3] = {PointF(0, 0), PointF(kInf, 0), PointF(0, 8)};
  EXPECT_EQ(InvalidParameter, canvas.g().DrawImage(picture.get(), parallelogram, 3));
  // The statuses alone would not show a partly drawn figure, so the whole canvas is scanned.
  // ASSERT stops at the first stray pixel instead of reporting up to 256 of them.
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) ASSERT_EQ(0xFFFFFFFFu, canvas.At(x, y)) << x << "," << y;
}

// --- pictures

TEST(GraphicsImage, ColourMatrixColourKeyAndParallelogramMatchGolden) {
  Canvas canvas(96, 48, SmoothingModeNone);
  canvas.g().SetInterpolationMode(InterpolationModeNearestNeighbor);
  auto picture = Quadrants();
  ImageAttributes swap;
  ColorMatrix matrix;
  // Rows stand for the source channel and columns for the result. The entry of 0.5 in the alpha
  // row halves the opacity, so the white canvas shows through the swapped colours.
  matrix.m[0][2] = 1;  // red into blue
  matrix.m[1][1] = 1;
  matrix.m[2][0] = 1;  // blue into red
  matrix.m[3][3] = 0.5F;
  matrix.m[4][4] = 1;
  swap.SetColorMatrix(&matrix);
  canvas.g().DrawImage(picture.get(), RectF(2, 2, 20, 20), 0, 0, 2, 2, UnitPixel, &swap);
  ImageAttributes key;
  // A colour is keyed out when all its channels lie in the range. Green (0, 160, 0) does; red and
  // amber fail on their red of 255 and blue fails on its blue of 255.
  key.SetColorKey(Color(0, 0, 150, 0), Color(255, 10, 170, 10));  // the green quadrant
  canvas.g().DrawImage(picture.get(), RectF(26, 2, 20, 20), 0, 0, 2, 2, UnitPixel, &key);
  // The points are the top left, top right and bottom left corners. The fourth follows as (90 + 54
  // - 60, 10 + 40 - 4) = (84, 46), still on the canvas.
  const PointF parallelogram[3] = {PointF(60, 4), PointF(90, 10), PointF(54, 40)};
  canvas.g().DrawImage(picture.get(), parallelogram, 3);
  EXPECT_TRUE(MatchesGolden(canvas.Surface(), "images"));
}

TEST(GraphicsImage, UnscaledPictureLandsOnWholePixelsAndGraphicsDrawsOnABitmap) {
  auto picture = Quadrants();
  Bitmap target(4, 4);
  {
    // The inner scope ends the graphics object before the bitmap's pixels are read back.
    Graphics g(&target);
    ASSERT_EQ(Ok, g.DrawImage(picture.get(), 1, 1));
  }
  Color c;
  target.GetPixel(1, 1, &c);
  EXPECT_EQ(Color(255, 255, 0, 0).GetValue(), c.GetValue());
  target.GetPixel(2, 2, &c);
  EXPECT_EQ(Color(255, 255, 200, 0).GetValue(), c.GetValue());
  // The 2 by 2 picture at (1, 1) ends at pixel 2, so pixel 3 must keep the new bitmap's
  // transparency. Rescaling or smoothing could spill into it.
  target.GetPixel(3, 3, &c);
  EXPECT_EQ(0u, c.GetA());
}

TEST(GraphicsImage, CachedBitmapDrawsAtTranslatedDevicePixelsOnly) {
  Canvas canvas(8, 8);
  auto picture = Quadrants();
  CachedBitmap cached(picture.get(), &canvas.g());
  canvas.g().TranslateTransform(3, 2);
  // The translation (3, 2) plus the position (1, 1) puts the red corner at device pixel (4, 3).
  // Once a scale is added, the prepared pixels no longer fit and the call is refused.
  ASSERT_EQ(Ok, canvas.g().DrawCachedBitmap(&cached, 1, 1));
  EXPECT_EQ(0xFFFF0000u, canvas.At(4, 3));
  canvas.g().ScaleTransform(2, 2);
  EXPECT_EQ(WrongState, canvas.g().DrawCachedBitmap(&cached, 0, 0));
}

// --- targets

TEST(GraphicsTarget, CallersContextKeepsItsMatrixAndClip) {
  const CairoSurfacePtr owned(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 40, 40));
  cairo_surface_t* surface = owned.get();
  CairoPtr cr(cairo_create(surface));
  cairo_translate(cr.get(), 10, 0);  // the window's own origin
  // The context's origin is at 10, so this clip covers device columns 10 to 29. The fill below
  // would reach column 49 by its width, and the checks on columns 9 and 30 prove that both the
  // origin and the clip still hold.
  cairo_rectangle(cr.get(), 0, 0, 20, 40);
  cairo_clip(cr.get());
  {
    Graphics g(cr.get());
    g.ResetClip();  // cannot widen the caller's clip
    SolidBrush black(Color(255, 0, 0, 0));
    g.FillRectangle(&black, 0, 0, 40, 40);
  }
  cr.reset();
  cairo_surface_flush(surface);
  auto pixel = [&](int x, int y) {
    return reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface) +
                                       y * cairo_image_surface_get_stride(surface))[x];
  };
  // This surface was not cleared to white, so an untouched pixel is 0, fully transparent.
  EXPECT_EQ(0u, pixel(9, 5));
  EXPECT_EQ(0xFF000000u, pixel(10, 5));
  EXPECT_EQ(0xFF000000u, pixel(29, 5));
  EXPECT_EQ(0u, pixel(30, 5));
}

TEST(GraphicsTarget, VectorSurfaceClipsByTheExactShape) {
  // Null extents make the recording unbounded, so the measured ink is limited by the clip alone.
  // The fill is 100 wide; an ink width near 20 shows that the circle was applied.
  const CairoSurfacePtr recording(cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr));
  {
    Graphics g(recording.get());
    GraphicsPath circle;
    circle.AddEllipse(10, 10, 20, 20);
    g.SetClip(&circle);
    SolidBrush black(Color(255, 0, 0, 0));
    g.FillRectangle(&black, 0, 0, 100, 100);
  }
  double x = 0, y = 0, width = 0, height = 0;
  cairo_recording_surface_ink_extents(recording.get(), &x, &y, &width, &height);
  EXPECT_NEAR(10.5, x, 1);  // default pixel offset: half a unit on
  EXPECT_NEAR(20, width, 1.5);
}

TEST(GraphicsTarget, PictureWithoutPixelsGivesAGraphicsThatDrawsNothing) {
  const BYTE garbage[4] = {1, 2, 3, 4};
  // Four arbitrary bytes are no picture. The graphics object must still be constructible on the
  // result, carry the error in its status and repeat it when asked to draw.
  std::unique_ptr<Image> broken(Image::FromMemory(garbage, sizeof garbage));
  Graphics g(broken.get());
  EXPECT_EQ(WrongState, g.GetLastStatus());
  SolidBrush black(Color(255, 0, 0, 0));
  EXPECT_EQ(WrongState, g.FillRectangle(&black, 0, 0, 4, 4));
}

TEST(PathGradientBrush, TileModeRepeatsThePathsBox) {
  Canvas canvas(40, 20, SmoothingModeNone);
  const PointF square[4] = {PointF(0, 0), PointF(20, 0), PointF(20, 20), PointF(0, 20)};
  PathGradientBrush brush(square, 4, WrapModeTile);
  brush.SetCenterColor(Color(255, 0, 0, 0));
  canvas.g().FillRectangle(&brush, 0, 0, 40, 20);
  // Columns 5 and 25 are one 20-pixel tile apart, so they must match exactly. The rim colour is
  // left at its default here.
  EXPECT_EQ(canvas.At(5, 10), canvas.At(25, 10));
  EXPECT_GT(canvas.At(1, 10) & 0xFF, canvas.At(10, 10) & 0xFF);  // white rim, black centre
}

}  // namespace
