// Guide lines: built along a page edge's length, held level or upright by
// their guarded angle, and hit through a band one device pixel wide.
#include <gtest/gtest.h>

#include <vector>

#include "model/document/page/DGPage.h"
#include "model/geometry/DGGuideLine.h"
#include "model/geometry/DGPathSegInfiniteLine.h"
#include "model/testing/PageWithLayer.h"
#include "platform/gdiplus/geometry/GraphicsPath.h"

using Gdiplus::PointF;

namespace {

// Puts guides on a real page and reads back their cells, path segment, line format and tool
// outline. AddGuide appends each guide to the page's layer before giving it a size, and Band turns
// the outline into plain points so that corners can be compared one by one. The length is held as
// the width with a height of zero, and direction comes only from the angle. Tests that need a
// guide without a page build one on the stack.
class GuideLineTest : public ::testing::Test {
 protected:
  DGGuideLine& AddGuide(PointF position, float length, bool vertical) {
    auto* guide = new DGGuideLine;
    // Nothing in the fixture deletes the guide, so the returned reference is good only while the
    // page and its layer live.
    page.Layer().AppendChild(guide, true);
    guide->InitGuideLine(position, length, vertical);
    return *guide;
  }

  std::vector<PointF> Band(DGGuideLine& guide) {
    Gdiplus::GraphicsPath path;
    guide.GetSelectedRectForTools(path, 5);
    std::vector<PointF> points(static_cast<size_t>(path.GetPointCount()));
    // An empty path skips the call and gives an empty vector, which is how a missing band shows in
    // the tests.
    if (!points.empty()) path.GetPathPoints(points.data(), static_cast<int>(points.size()));
    return points;
  }

  PageWithLayer page;
};

TEST_F(GuideLineTest, NewGuidesAreLockedAndKeptOutOfTheExtent) {
  DGGuideLine guide;
  EXPECT_EQ(guide.GetObjectType(), eObjGuideLine);
  EXPECT_NE(guide.GetMiscSheet().Flags & DGMiscSheet::kIgnoreExtend, 0u);
  EXPECT_NE(guide.GetLockFlag() & DGProtectionSheetU::kLockConnector, 0u);
  EXPECT_EQ(guide.ObjToGuideLine(), &guide);
}

TEST_F(GuideLineTest, VerticalGuideRunsThePageHeight) {
  DGGuideLine& guide = AddGuide(PointF(50, 120), 297, true);
  EXPECT_FLOAT_EQ(guide.GetWidth(), 297);
  EXPECT_FLOAT_EQ(guide.GetHeight(), 0);
  EXPECT_EQ(guide.GetDGParentPin().ResultPointF(), PointF(50, 120));
  EXPECT_EQ(guide.GetDGAngle().GetFormulaU8(), "GUARD(90)");
  EXPECT_TRUE(guide.IsVertical());
  EXPECT_FALSE(guide.IsHorizontal());
  EXPECT_FALSE(guide.IsSelFlag(DGShape::kSelFrozen));
  // Comparing with the whole mask demands both locks; a test against zero would pass with just one
  // of them set.
  const unsigned locks = DGProtectionSheetU::kLockFormat | DGProtectionSheetU::kLockRotate;
  EXPECT_EQ(guide.GetLockFlag() & locks, locks);

  const DGPathSegList* section = guide.GetPathSegListAt(0);
  ASSERT_NE(section, nullptr);
  EXPECT_FALSE(section->IsGeometryClosed());
  EXPECT_TRUE(section->IsGeometryNoFill());
  EXPECT_FALSE(section->IsGeometryNoLine());
  ASSERT_EQ(section->GetCount(), 1);
  DGPathSegInfiniteLine* line = section->GetAt(0)->ToInfiniteLine();
  ASSERT_NE(line, nullptr);
  // The end takes its Y from Geometry1.Y1 instead of repeating Height*0.5, so both points share
  // one Y and the line stays level in local coordinates.
  EXPECT_EQ(line->GetDGStartPt().Y.GetFormulaU8(), "Height*0.5");
  EXPECT_EQ(line->GetDGEndPt().X.GetFormulaU8(), "Width");
  EXPECT_EQ(line->GetDGEndPt().Y.GetFormulaU8(), "Geometry1.Y1");
  EXPECT_FLOAT_EQ(line->GetStartPt(false).X, 0);
  EXPECT_FLOAT_EQ(line->GetEndPt(false).X, 297);

  const LineFormat& format = guide.GetLineFormat();
  // GDI+ packs colours as ARGB, so this value is opaque blue.
  EXPECT_EQ(format.m_paint.GetColorAt(0).ToColor().GetValue(), 0xFF0000FFu);
  EXPECT_FLOAT_EQ(format.m_weight, 1);
  EXPECT_EQ(format.m_dash.GetID(), 10);
  EXPECT_EQ(guide.GetFillFormat().GetType(), Paint::ePaintNone);
}

TEST_F(GuideLineTest, OrdinaryAngleSettersLeaveTheGuardedAngle) {
  DGGuideLine& guide = AddGuide(PointF(0, 40), 210, false);
  EXPECT_TRUE(guide.IsHorizontal());
  // The write of 30 meets GUARD(0); evaluating afterwards shows that neither the setter nor a new
  // pass turns the guide.
  guide.GetDGAngle().SetResultFloat(30);
  guide.EvaluateTransFormula();
  EXPECT_TRUE(guide.IsHorizontal());
  EXPECT_EQ(guide.GetDGAngle().GetFormulaU8(), "GUARD(0)");
}

TEST_F(GuideLineTest, ToolBandIsOneDevicePixelEachSide) {
  DGGuideLine& guide = AddGuide(PointF(100, 40), 200, false);
  // The pin is the middle of the guide: 100 - 200 / 2 = 0 and 100 + 200 / 2 = 200 give the X
  // range, and 40 - 1 and 40 + 1 the Y range.
  std::vector<PointF> band = Band(guide);
  ASSERT_EQ(band.size(), 4u);
  EXPECT_EQ(band[0], PointF(0, 39));
  EXPECT_EQ(band[1], PointF(200, 39));
  EXPECT_EQ(band[2], PointF(200, 41));
  EXPECT_EQ(band[3], PointF(0, 41));

  // At zoom 2 the position doubles but the margin does not: Y becomes 80 - 1 and 80 + 1, and the
  // right end 200 * 2 = 400.
  page.Page().SetZoom(2);
  band = Band(guide);
  ASSERT_EQ(band.size(), 4u);
  EXPECT_EQ(band[0], PointF(0, 79));
  EXPECT_EQ(band[2], PointF(400, 81));
}

TEST_F(GuideLineTest, NoToolBandForAZeroLengthGuideOrOffAPage) {
  EXPECT_TRUE(Band(AddGuide(PointF(10, 10), 0, false)).empty());
  // This guide has a proper length, so the missing page is the only reason for its empty band.
  DGGuideLine loose;
  loose.InitGuideLine(PointF(10, 10), 100, false);
  EXPECT_TRUE(Band(loose).empty());
}

TEST_F(GuideLineTest, FlagSettersKeepGuardedFormulas) {
  DGGuideLine& guide = AddGuide(PointF(0, 40), 210, false);
  DGPathSegList* section = guide.GetPathSegListAt(0);
  section->GetDGNoLine().SetFormula("GUARD(0)");
  // Evaluating first makes the cell's value match its new formula before the setter is tried.
  section->EvaluateDataFormula();
  section->SetGeometryNoLine(true);
  EXPECT_FALSE(section->IsGeometryNoLine());
  // An unguarded formula gives way: 1>2 would yield false, but the setter stores true and drops
  // the formula.
  section->GetDGNoSnap().SetFormula("1>2");
  section->SetGeometryNoSnap(true);
  EXPECT_TRUE(section->IsGeometryNoSnap());
  EXPECT_TRUE(section->GetDGNoSnap().IsNoFormula());
}

}  // namespace
