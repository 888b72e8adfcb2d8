// Guide meetings and guide glue: which guide a moved box or line, or a
// dragged point, meets; guides at angles that are neither level nor
// upright are never met; the glue made at the release and let go before
// the next move.
#include <clocale>
#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "model/core/DGConnectInfo.h"
#include "model/tools/operation/DGOpeAssist.h"
#include "model/tools/tests/SnapTestSupport.h"

using Gdiplus::PointF;
using snap_test::MeetPage;

namespace {

// Places guides at known positions, asks which one a box, line or point meets, and then makes the
// glue as a release would. Meetings with upright guides are written to v and those with level
// guides to h, and a target ID or part of 0 means none. During a drag the tool keeps what it met
// in Snapped().guides, with upright first and level second. The functions run at the release turn
// that record into a connection and, for boxes, an align formula.
class GuideMeetTest : public MeetPage {
 protected:
  // Asks the page for the snap distance, so the tests set their points by it and not by a fixed
  // number.
  float Reach() const { return page->GetPickDist(ePickGuideLineSnap); }

  // Reused from call to call within a test; a call that meets nothing must clear what the last one
  // wrote.
  DGConnectInfo v, h, vEnd, hEnd;
};

// The box's left side lies exactly on the guide, so nothing but the setting can keep them from
// meeting.
TEST_F(GuideMeetTest, NothingIsMetWhileGuidesAreHidden) {
  Guide(100, true);
  DGRect& box = Box(100, 100);
  Doc().ShowGuideline = false;
  EXPECT_FALSE(tool->MeetGuideLineInfo(v, h, vEnd, hEnd, &box, PointF()));
  EXPECT_FALSE(tool->DotMeetGuideLineInfo(v, h, &box, PointF(100, 100)));
  EXPECT_EQ(v.toId, 0u);
}

// At exactly the reach a moved line's end still meets the guide, but a dragged point does not; at
// nine tenths of it the point does.
TEST_F(GuideMeetTest, AMovedEndMeetsAtTheReachAndADraggedPointOnlyWithinIt) {
  const DGGuideLine& guide = Guide(100, true);
  DGItem& line = Line(PointF(100 + Reach(), 300), PointF(400, 300));
  ASSERT_TRUE(tool->MeetGuideLineInfo(v, h, vEnd, hEnd, &line, PointF()));
  EXPECT_EQ(v.toId, guide.GetID());
  // Part 9 is the line's begin, the end near the guide; the other end is at 400.
  EXPECT_EQ(v.fromPart, 9);
  EXPECT_EQ(v.toPart, 1);
  EXPECT_FLOAT_EQ(v.toPt.X, 100);

  tool->DotMeetGuideLineInfo(v, h, &line, PointF(100 + Reach(), 300));
  EXPECT_EQ(v.toPart, 0);
  tool->DotMeetGuideLineInfo(v, h, &line, PointF(100 + Reach() * 0.9f, 300));
  EXPECT_EQ(v.toId, guide.GetID());
}

// The order in the layer decides, not the distance: the guide at 104 wins although the other lies
// exactly on the box's left side. Of the box's sides the left, part 1, is taken first, and vEnd
// stays empty.
TEST_F(GuideMeetTest, TheFirstGuideInTheLayerAndTheLeftSideWin) {
  const DGGuideLine& first = Guide(104, true);
  Guide(100, true);
  // Left 100, centre 101, right 102: all within reach of both guides.
  DGRect& box = Box(100, 200, 2, 2);
  ASSERT_TRUE(tool->MeetGuideLineInfo(v, h, vEnd, hEnd, &box, PointF()));
  EXPECT_EQ(v.toId, first.GetID());
  EXPECT_EQ(v.fromPart, 1);
  EXPECT_EQ(vEnd.fromPart, 0);
}

TEST_F(GuideMeetTest, GuidesGatheredAsADragBeginsAreMetAsTheLayersOwn) {
  const DGGuideLine& first = Guide(104, true);
  Guide(100, true);
  const DGGuideLine& level = Guide(201, false);
  DGRect& box = Box(100, 200, 2, 2);
  // The first pass reads the guides from the layer, the second from what was gathered; both must
  // give the same answers.
  for (const bool gathered : {false, true}) {
    if (gathered) {
      // The active object is set first, as it is the item whose drag the gathering prepares.
      view.tools.SetActiveObj(&box);
      view.tools.CollectAssisCenterPos();
    }
    // The offset of 1 down brings the box's top from 200 to 201, onto the level guide.
    ASSERT_TRUE(tool->MeetGuideLineInfo(v, h, vEnd, hEnd, &box, PointF(0, 1)));
    EXPECT_EQ(v.toId, first.GetID()) << gathered;
    EXPECT_EQ(v.fromPart, 1) << gathered;
    EXPECT_EQ(h.toId, level.GetID()) << gathered;
    EXPECT_FLOAT_EQ(h.toPt.Y, 201) << gathered;
  }
}

// The guide stands at the box's left side and would be met if it were upright, so the angle alone
// rules it out. A half turn in either direction counts as neither, as do a huge angle, infinity
// and a value that is no number.
TEST_F(GuideMeetTest, GuidesThatAreNeitherLevelNorUprightAreNeverMet) {
  DGRect& box = Box(100, 100);
  for (const float angle : {180.0f, -180.0f, 45.0f, 1e30f, std::numeric_limits<float>::quiet_NaN(),
                            std::numeric_limits<float>::infinity()}) {
    DGGuideLine& guide = Guide(100, true);
    guide.GetDGAngle().SetResultFloatForce(angle);
    tool->MeetGuideLineInfo(v, h, vEnd, hEnd, &box, PointF());
    EXPECT_EQ(v.toId, 0u) << angle;
    EXPECT_EQ(h.toId, 0u) << angle;
    // Taken away so that the next angle is tested with a single guide on the page.
    page->GetActiveLayer()->RemoveChild(&guide);
  }
}

TEST_F(GuideMeetTest, AMoveOntoAGuideGluesTheSideAndTheNextMoveLetsGo) {
  Snap(SnapSettings::kGuides);
  const DGGuideLine& guide = Guide(200, true);
  DGRect& box = Box(100, 100, 40, 30);
  Press(box, PointF(100, 100));
  // The left side comes 3 short of the guide.
  ASSERT_TRUE(tool->CalcMoveObject(PointF(197, 100), 0));
  // The move from 100 to 197 is lengthened to 200, which puts the left side on the guide.
  EXPECT_FLOAT_EQ(tool->GetNowPoint().X, 200);
  ASSERT_EQ(Snapped().guides[0].toId, guide.GetID());

  // The steps of a finished move, in order: undo is prepared, old glue let go, the box moved by
  // the snapped 100, and the operation closed. PostMoveAction then glues the side to the guide
  // recorded during the drag.
  DGOpeAssist::PreUndoAction(page, eMsgMove);
  DGOpeAssist::StartOperator(&box, eMsgMove);
  DGTool::PreMoveAction(&box);
  box.Move(100, 0, false);
  DGOpeAssist::UpdateOperateData();
  DGOpeAssist::FinishOperator();
  tool->PostMoveAction();
  EXPECT_TRUE(page->IsConnected(box.GetID(), 1));
  EXPECT_NE(box.GetAlignSheet().AlignLeft.GetFormula(), nullptr);

  // Starting another move drops both the connection and the formula, which would otherwise hold
  // the left side to the guide.
  DGTool::PreMoveAction(&box);
  EXPECT_FALSE(page->IsConnected(box.GetID(), 1));
  EXPECT_EQ(box.GetAlignSheet().AlignLeft.GetFormula(), nullptr);
}

// A line's end, part 12, is glued by a connection record that names the guide. The end is dragged
// to half the reach from the level guide at 200, and its y becomes 200.
TEST_F(GuideMeetTest, ADraggedLineEndGluesToTheGuideItMet) {
  const DGGuideLine& guide = Guide(200, false);
  DGItem& line = Line(PointF(100, 100), PointF(300, 150));
  tool->SelectObject(&line);
  tool->SetHitResult(DGTool::kHitEnd);
  const PointF snapped = tool->CalcSnapPoint(PointF(320, 200 - Reach() / 2));
  EXPECT_FLOAT_EQ(snapped.Y, 200);
  EXPECT_EQ(Snapped().guides[1].fromPart, 12);
  // The snapped point becomes the tool's current one before the glue is made, so both refer to the
  // same place.
  tool->SetNowPoint(snapped);
  tool->PostConnector1D();
  EXPECT_TRUE(page->IsConnected(line.GetID(), 12));
  DGConnect* record = page->GetConnectFrom(line.GetID(), 12);
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->ToShape, guide.GetID());
}

// Resizing by the right handle lets go of the glue on the left and glues the right side. The
// distance to the guide goes into a formula, where a number must be written with a point even if
// the locale uses a comma.
TEST_F(GuideMeetTest, AResizeGluesTheMovedSideAloneInAnyLocale) {
  const char* old = std::setlocale(LC_NUMERIC, nullptr);
  // Copied, because a later setlocale call may overwrite the text the returned pointer refers to.
  const std::string savedLocale = old ? old : "C";
  // Both locales write decimals with a comma. Where neither is installed the locale stays as it
  // was, and the glue is still checked.
  if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) std::setlocale(LC_NUMERIC, "fr_FR.UTF-8");
  const DGGuideLine& left = Guide(100, true);
  const DGGuideLine& right = Guide(200, true);
  DGRect& box = Box(100, 100, 40, 30);
  DGConnectInfo onLeft{box.GetID(), left.GetID(), 1, 1, {}, {}};
  DGConnectInfo none;
  box.ConnectToGuideLine(onLeft, none, true);
  ASSERT_TRUE(page->IsConnected(box.GetID(), 1));

  // The right handle was dragged to 3.5 short of the second guide.
  tool->SelectObject(&box);
  tool->SetHitResult(DGTool::kHitBoxFirst + 3);
  // Leaves the right side at 196.5, and 196.5 - 200 = -3.5 is the offset looked for in the
  // formula.
  box.SetRectSize(PointF(100, 100), PointF(196.5f, 130));
  // Stands in for the drag by recording the second guide as the upright one that was met.
  Snapped().guides[0] = DGConnectInfo{box.GetID(), right.GetID(), 0, 1, {}, {}};
  tool->PostSizeAction();
  // Put back before the checks, so the rest of the run is not left with comma decimals.
  std::setlocale(LC_NUMERIC, savedLocale.c_str());

  EXPECT_FALSE(page->IsConnected(box.GetID(), 1));
  EXPECT_TRUE(page->IsConnected(box.GetID(), 3));
  const std::string formula = box.GetAlignSheet().AlignRight.GetFormulaU8();
  EXPECT_NE(formula.find("-3.5"), std::string::npos) << formula;
  EXPECT_EQ(formula.find(','), std::string::npos) << formula;
}

}  // namespace
