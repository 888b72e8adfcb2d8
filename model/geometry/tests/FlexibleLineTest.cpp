// Flexible lines in their seven styles and two orientations.
#include <gtest/gtest.h>

#include <vector>

#include "model/geometry/DGFlexibleLine.h"
#include "model/geometry/DGPathSeg.h"
#include "model/geometry/DGPathSegCurveTo.h"
#include "model/testing/GeometryPredicates.h"

using Gdiplus::PointF;

namespace {

// The end points of the first section's segments, in the line's frame.
std::vector<PointF> Vertices(const DGFlexibleLine& line) {
  std::vector<PointF> points;
  // A missing section yields an empty list, so the comparison fails instead of the loop reading
  // through null.
  const DGPathSegList* section = line.GetPathSegListAt(0);
  for (int k = 0; section && k < section->GetCount(); ++k) points.push_back(section->GetAt(k)->GetEndPt(false));
  return points;
}

float UserValue(DGFlexibleLine& line, const char* name) {
  DGVariant* row = line.GetUserSheet().GetByName(name, true);
  // The radii expected in these tests are positive, so -1 for a missing row can't pass as a match.
  return row ? row->Value.ResultFloat() : -1;
}

TEST(FlexibleLine, NewLinesAreNamedAndLocked) {
  DGFlexibleLine line;
  EXPECT_EQ(line.GetName8(), "FlexibleLine");
  EXPECT_EQ(line.GetObjectType(), eObjFlexibleLine);
  for (unsigned lock : {DGProtectionSheetU::kLockBegin, DGProtectionSheetU::kLockEnd, DGProtectionSheetU::kLockDelete})
    EXPECT_TRUE(line.IsLockFlag(lock)) << lock;
  // Never initialised: restyling does nothing.
  line.SetFlexiStyle(eFlexoElbow, true);
  // Without InitFlexoData there is no geometry section, and the style still reads 0 after the
  // attempt to set it.
  EXPECT_EQ(line.GetGeomCount(), 0);
  EXPECT_EQ(line.GetFlexo(), 0);
}

// The vertices of every style between (0, 0) and (100, 60): horizontal,
// then vertical.
TEST(FlexibleLine, EveryStyleInBothOrientations) {
  // The Z styles turn at 0.4 of the size: x = 40 of 100, or y = 24 of 60 when vertical. Rounding
  // replaces a corner with two points, each R1 away from it: corner (100, 0) with radius 10
  // becomes (90, 0) and (100, 10). The rounded Z rounds only its second corner, so (40, 60) with
  // radius 14 becomes (40, 46) and (54, 60), while (40, 0) stays sharp.
  const struct {
    eFlexoStyle style;
    std::vector<PointF> horizontal;
    std::vector<PointF> vertical;
  } cases[] = {
      {eFlexoStraight, {{0, 0}, {100, 60}}, {{0, 0}, {100, 60}}},
      {eFlexoCurve, {{0, 0}, {100, 60}}, {{0, 0}, {100, 60}}},
      {eFlexoSCurve, {{0, 0}, {100, 60}}, {{0, 0}, {100, 60}}},
      {eFlexoElbow, {{0, 0}, {100, 0}, {100, 60}}, {{0, 0}, {0, 60}, {100, 60}}},
      {eFlexoZ, {{0, 0}, {40, 0}, {40, 60}, {100, 60}}, {{0, 0}, {0, 24}, {100, 24}, {100, 60}}},
      // R1 = CEIL(MIN(60, 20) * 0.5) = 10
      {eFlexoRoundElbow, {{0, 0}, {90, 0}, {100, 10}, {100, 60}}, {{0, 0}, {0, 50}, {10, 60}, {100, 60}}},
      // R1 = CEIL(20 * 0.7) = 14
      {eFlexoRoundZ,
       {{0, 0}, {40, 0}, {40, 46}, {54, 60}, {100, 60}},
       {{0, 0}, {0, 24}, {86, 24}, {100, 38}, {100, 60}}},
  };
  for (const auto& c : cases)
    for (bool vertical : {false, true}) {
      // A new line for each case keeps the result free of what an earlier style left behind. The
      // two curved styles show only their end points here; their control points have their own
      // test.
      DGFlexibleLine line;
      line.InitFlexoData(PointF(0, 0), PointF(100, 60), c.style, vertical);
      EXPECT_EQ(line.GetFlexo(), c.style);
      EXPECT_EQ(line.IsVertical(), vertical);
      EXPECT_TRUE(PointsNear(Vertices(line), vertical ? c.vertical : c.horizontal))
          << (vertical ? "vertical" : "horizontal");
    }
}

// Style 2 leaves the begin point along 0.55 of the width, or in its
// vertical form along 0.45 of the height: no mirror image.
TEST(FlexibleLine, CurvedStylesControlPoints) {
  // The S curve's control points mirror each other through the centre (50, 30): 55 + 45 = 100 and
  // 4.8 + 55.2 = 60. In the horizontal form the first lies at 0.55 of the width and 0.08 of the
  // height; the vertical form swaps these shares, giving (8, 33).
  const struct {
    eFlexoStyle style;
    bool vertical;
    PointF first;
    PointF second;
  } cases[] = {
      {eFlexoCurve, false, {55, 0}, {100, 27}},
      {eFlexoCurve, true, {0, 27}, {55, 60}},
      {eFlexoSCurve, false, {55, 4.8f}, {45, 55.2f}},
      {eFlexoSCurve, true, {8, 33}, {92, 27}},
  };
  for (const auto& c : cases) {
    DGFlexibleLine line;
    line.InitFlexoData(PointF(0, 0), PointF(100, 60), c.style, c.vertical);
    // Segment 0 holds the start point, so the curve is segment 1. The conversion must be checked
    // before use, since the expectations below read through the pointer.
    DGPathSegCurveTo* curve = line.GetPathSegAt(0, 1)->ToCurveTo();
    ASSERT_NE(curve, nullptr);
    EXPECT_NEAR(curve->GetFirstCtrlPt(false).X, c.first.X, 1e-3) << c.style << c.vertical;
    EXPECT_NEAR(curve->GetFirstCtrlPt(false).Y, c.first.Y, 1e-3) << c.style << c.vertical;
    EXPECT_NEAR(curve->GetSecondCtrlPt(false).X, c.second.X, 1e-3) << c.style << c.vertical;
    EXPECT_NEAR(curve->GetSecondCtrlPt(false).Y, c.second.Y, 1e-3) << c.style << c.vertical;
  }
}

TEST(FlexibleLine, CellsFollowTheEnds) {
  DGFlexibleLine line;
  // The begin point is away from the origin, so that line and page coordinates differ and a mix-up
  // between them would show.
  line.InitFlexoData(PointF(10, 20), PointF(110, 80), eFlexoElbow, false);
  // The sizes are signed differences of the ends and the flips stay false, so direction is carried
  // by the sign of the width and height.
  EXPECT_EQ(line.GetDGWidth().GetFormulaU8(), "EndX-BeginX");
  EXPECT_EQ(line.GetDGHeight().GetFormulaU8(), "EndY-BeginY");
  EXPECT_EQ(line.GetDGAngle().GetFormulaU8(), "GUARD(0)");
  EXPECT_EQ(line.GetDGFlipX().GetFormulaU8(), "GUARD(FALSE)");
  EXPECT_FLOAT_EQ(line.GetWidth(), 100);
  EXPECT_FLOAT_EQ(line.GetHeight(), 60);
  // Passing true asks for page coordinates: the local end (100, 60) plus the begin point (10, 20)
  // gives (110, 80). Vertices passes false and gets local ones.
  EXPECT_EQ(line.GetPathSegListAt(0)->GetAt(2)->GetEndPt(true), PointF(110, 80));
}

// With the end left of and above the begin the sizes are negative, and the
// rounded corner still bends towards the end.
TEST(FlexibleLine, BackwardsEndsRoundOnTheRightSide) {
  DGFlexibleLine line;
  line.InitFlexoData(PointF(100, 60), PointF(0, 0), eFlexoRoundElbow, false);
  EXPECT_FLOAT_EQ(line.GetWidth(), -100);
  EXPECT_FLOAT_EQ(line.GetHeight(), -60);
  // The radius stays positive although both sizes are negative; only the offsets from the corner
  // (-100, 0) change sign, giving (-90, 0) and (-100, -10).
  EXPECT_FLOAT_EQ(UserValue(line, "R1"), 10);
  EXPECT_TRUE(PointsNear(Vertices(line), {{0, 0}, {-90, 0}, {-100, -10}, {-100, -60}})) << "backwards";
}

TEST(FlexibleLine, RadiusFromTheShorterLegWithACap) {
  // For the end (100, 3) the shorter leg decides: 3 * 0.5 = 1.5, rounded up to 2. For (300, 300)
  // the leg is capped at 20, which gives 10. R2 is 0.4 of R1 in both cases: 0.8 and 4.
  const struct {
    PointF end;
    float r1;
    float r2;
  } cases[] = {{{100, 3}, 2, 0.8f}, {{300, 300}, 10, 4}};
  for (const auto& c : cases) {
    DGFlexibleLine line;
    line.InitFlexoData(PointF(0, 0), c.end, eFlexoRoundElbow, false);
    EXPECT_FLOAT_EQ(UserValue(line, "R1"), c.r1);
    EXPECT_NEAR(UserValue(line, "R2"), c.r2, 1e-5);
  }
}

TEST(FlexibleLine, RestylingRebuildsOnlyOnChange) {
  DGFlexibleLine line;
  line.InitFlexoData(PointF(0, 0), PointF(100, 60), eFlexoRoundElbow, false);
  // The address of the section stands in for a rebuild check: setting the style and orientation
  // the line already has must leave the same list in place.
  DGPathSegList* before = line.GetPathSegListAt(0);
  line.SetFlexo(eFlexoRoundElbow);
  line.SetOritation(false);
  line.SetFlexiStyle(eFlexoRoundElbow, false);
  EXPECT_EQ(line.GetPathSegListAt(0), before);  // untouched

  // This pointer is read again after three restylings, so the row must outlive styles that have no
  // rounded corner.
  DGVariant* r2 = line.GetUserSheet().GetByName("R2", true);
  // A factor other than the usual 0.4 makes an overwritten formula visible.
  r2->Value.SetFormula("Var.R1*0.1");
  line.SetFlexo(eFlexoElbow);
  EXPECT_TRUE(PointsNear(Vertices(line), {{0, 0}, {100, 0}, {100, 60}})) << "elbow";
  // Changing the orientation alone swaps the order of the legs: down first, then across.
  line.SetOritation(true);
  EXPECT_TRUE(PointsNear(Vertices(line), {{0, 0}, {0, 60}, {100, 60}})) << "vertical elbow";
  line.SetFlexiStyle(eFlexoRoundZ, false);
  EXPECT_EQ(r2->Value.GetFormulaU8(), "Var.R1*0.1");  // the user's formula survives
  // R1, unlike R2, is rewritten to suit the new style: the factor is now 0.7 and the width counts
  // at 0.4, the length of the first leg.
  EXPECT_EQ(line.GetUserSheet().GetByName("R1", true)->Value.GetFormulaU8(),
            "CEIL(MIN(MIN(ABS(Width*0.4),ABS(Height)),20)*0.7)");
  // Still just R1 and R2: going through the elbow and back to a rounded style adds no duplicate
  // rows.
  EXPECT_EQ(line.GetUserSheet().GetCount(), 2);
}

// A line away from the page's origin still starts at its own begin point
// once restyled: the figure's start is in the line's frame, not the page's.
TEST(FlexibleLine, ARestyledLineStartsAtItsBeginPoint) {
  DGFlexibleLine line;
  line.InitFlexoData(PointF(594, 420), PointF(714, 480), eFlexoRoundZ, false);
  // The local end is (714 - 594, 480 - 420) = (120, 60). A start taken in page units would show up
  // as (594, 420) in place of (0, 0).
  line.SetFlexiStyle(eFlexoSCurve, false);
  EXPECT_TRUE(PointsNear(Vertices(line), {{0, 0}, {120, 60}}));
}

TEST(FlexibleLine, UnknownStylesDrawNothing) {
  // Both values lie outside the seven styles, so the cast is needed to pass them in.
  for (int style : {0, 8}) {
    DGFlexibleLine line;
    line.InitFlexoData(PointF(0, 0), PointF(100, 60), static_cast<eFlexoStyle>(style), false);
    // The section itself must exist, though empty, because the next line reads through it.
    ASSERT_EQ(line.GetGeomCount(), 1);
    EXPECT_TRUE(line.GetPathSegListAt(0)->IsEmpty()) << style;
  }
}

}  // namespace
