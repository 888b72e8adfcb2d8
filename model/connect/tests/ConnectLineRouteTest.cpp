// The connector's route: its cells and labels when it is made, the route
// section it stores by kind, the label places along it, the labels a user
// dragged, copies, undo records and routes no one should send.
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/connect/tests/ConnectorFixture.h"
#include "model/geometry/DGPathSeg.h"
#include "model/testing/GeometryPredicates.h"
#include "model/text/DGText.h"
#include "model/undo/UndoItemData.h"
#include "platform/gdiplus/geometry/GraphicsPath.h"

namespace {

using Gdiplus::PointF;

// The base fixture supplies the page and Connector, which makes a connector from a route and, if
// given, a kind. The two helpers read back what that route produced: the label handles and the
// stored points.
class ConnectLineRouteTest : public connector_fixture::ConnectorPage {
 protected:
  // Reads the handles TxtPos1 to TxtPos3 in order. Their positions are relative to the begin
  // point, so a route starting at (100, 100) can have a label at (-20, 0).
  static std::vector<PointF> Labels(DGConnectLine& connector) {
    std::vector<PointF> labels;
    for (int n = 0; n < 3; ++n) labels.push_back(connector.GetControlSheet().GetAt(n)->Position.ResultPointF());
    return labels;
  }
  // Gives the route in page coordinates: a line starting at (5, 5) comes back starting at (5, 5),
  // although its section is stored relative to that point.
  static std::vector<PointF> Route(DGConnectLine& connector) {
    std::vector<PointF> points;
    connector.GetConLinePoints(points, true);
    return points;
  }
};

TEST_F(ConnectLineRouteTest, ANewConnectorFollowsItsEndsByFormulas) {
  DGConnectLine& connector = Connector({{0, 0}, {100, 0}, {100, 50}});
  EXPECT_STREQ(connector.GetDGWidth().GetFormula(), "EndX-BeginX");
  EXPECT_STREQ(connector.GetDGHeight().GetFormula(), "EndY-BeginY");
  EXPECT_STREQ(connector.GetDGLocalPin().X.GetFormula(), "Width*0.5");
  EXPECT_STREQ(connector.GetDGAngle().GetFormula(), "GUARD(0)");
  EXPECT_STREQ(connector.GetDGFlipX().GetFormula(), "GUARD(FALSE)");
  EXPECT_FLOAT_EQ(connector.GetWidth(), 100);
  EXPECT_FLOAT_EQ(connector.GetHeight(), 50);
  // The pin is the middle between the two ends: half of 100 and half of 50.
  EXPECT_TRUE(PointNear(connector.GetGlobalPin(), {50, 25}));
  ASSERT_EQ(connector.GetControlSheet().GetCount(), 3);
  ASSERT_EQ(connector.GetTextSheet().GetCount(), 3);
  // Names count from 1 and sheet indexes from 0. Each text takes its parent pin from the handle
  // with the same number, so moving a handle carries its label along.
  for (int n = 1; n <= 3; ++n) {
    const std::string digit = std::to_string(n);
    EXPECT_EQ(connector.GetControlSheet().GetAt(n - 1)->Name, "TxtPos" + digit);
    DGText* text = connector.GetTextSheet().GetAt(n - 1);
    EXPECT_STREQ(text->GetDGParentPin().X.GetFormula(), ("GUARD(Controls.TxtPos" + digit + ".X)").c_str());
    EXPECT_TRUE(text->IsTextMode(DGText::kModeExtend));
    EXPECT_EQ(text->GetTextFormat().m_backColor, 0xFFFEFEFEu);
  }
  // Moving an end carries the size and pin along.
  connector.GetDGEndPt().X.SetResultFloat(140);
  // The changed end has to be worked into the dependent cells before they are read. Width becomes
  // 140 - 0 and the pin's X half of that, 70.
  connector.EvaluateTransFormula();
  EXPECT_FLOAT_EQ(connector.GetWidth(), 140);
  EXPECT_FLOAT_EQ(connector.GetGlobalPin().X, 70);
}

// The first label sits 20 units from the begin, the second at half the length and the third 20
// units before the end, measured along the route. All routes here are 100 long, so the distances
// are 20, 50 and 80. In the first right-angle case 50 means 40 down and 10 across, giving (10,
// 40).
TEST_F(ConnectLineRouteTest, LabelsSitAlongTheRoute) {
  struct Case {
    const char* name;
    int type;
    std::vector<PointF> route;
    std::vector<PointF> labels;  // relative to the begin point
  };
  const Case cases[] = {
      {"straight", DGConnectLine::kStraight, {{0, 0}, {100, 0}}, {{20, 0}, {50, 0}, {80, 0}}},
      {"straight, slanted", DGConnectLine::kStraight, {{10, 10}, {70, 90}}, {{12, 16}, {30, 40}, {48, 64}}},
      {"right-angle", DGConnectLine::kRightAngle, {{0, 0}, {0, 40}, {60, 40}}, {{0, 20}, {10, 40}, {40, 40}}},
      {"right-angle, backwards",
       DGConnectLine::kRightAngle,
       {{100, 100}, {40, 100}, {40, 60}},
       {{-20, 0}, {-50, 0}, {-60, -20}}},
  };
  for (const Case& c : cases) {
    DGConnectLine& connector = Connector(c.route, c.type);
    EXPECT_TRUE(PointsNear(Labels(connector), c.labels, 1e-3)) << c.name;
  }
}

TEST_F(ConnectLineRouteTest, EachKindStoresItsRouteSection) {
  struct Case {
    const char* name;
    int type;
    std::vector<PointF> route;
    std::vector<PointF> stored;
    int rows;
  };
  // A curved piece takes a start and three more points, so four of these five fit and the last is
  // dropped. A right-angle route keeps all five.
  const std::vector<PointF> five = {{0, 0}, {10, 0}, {20, 10}, {30, 10}, {40, 40}};
  const Case cases[] = {
      {"right-angle", DGConnectLine::kRightAngle, five, five, 5},
      {"curved: one piece, the extra point dropped", DGConnectLine::kCurved, five, {five.begin(), five.end() - 1}, 2},
      {"curved of two points: a line", DGConnectLine::kCurved, {{5, 5}, {45, 25}}, {{5, 5}, {45, 25}}, 2},
      {"any other kind routes curved", 7, five, {five.begin(), five.end() - 1}, 2},
  };
  for (const Case& c : cases) {
    DGConnectLine& connector = Connector(c.route, c.type);
    ASSERT_EQ(connector.GetGeomCount(), 1) << c.name;
    // A right-angle route has one row for each point. A curve of four points needs two rows, since
    // the second row holds three of them.
    EXPECT_EQ(connector.GetPathSegListAt(0)->GetCount(), c.rows) << c.name;
    EXPECT_TRUE(PointsNear(Route(connector), c.stored)) << c.name;
    EXPECT_TRUE(PointsNear(connector.GetBackupPoints(), c.stored)) << c.name;
    // The section holds the points relative to the begin point.
    EXPECT_TRUE(PointNear(connector.GetPathSegAt(0, c.rows - 1)->GetEndPt(false), c.stored.back() - c.stored.front()))
        << c.name;
  }
}

// The measures the connector keeps to itself.
class MeasuredConnector : public DGConnectLine {
 public:
  using DGConnectLine::FindConnectLineMiddle;
  using DGConnectLine::GetConnectLineLength;
};

// The right-angle route is 40 + 60 = 100 long, so its middle lies 10 into the second segment, at
// (20, 50). The curve runs from (0, 0) to (30, 40), a chord of 50; its longer axis is Y, and 40
// less half the length, 25, gives 15.
TEST_F(ConnectLineRouteTest, LengthAndMiddleFollowTheSegmentEnds) {
  struct Case {
    const char* name;
    int type;
    std::vector<PointF> route;
    float length;
    PointF middle;  // on the page
  };
  const Case cases[] = {
      {"right-angle", DGConnectLine::kRightAngle, {{10, 10}, {10, 50}, {70, 50}}, 100, {20, 50}},
      // The chord from the begin to the end of the curved piece counts, not
      // its control points; the middle is measured back along its
      // dominant axis.
      {"curved", DGConnectLine::kCurved, {{0, 0}, {0, 90}, {30, 90}, {30, 40}}, 50, {0, 15}},
      {"no route", DGConnectLine::kRightAngle, {{5, 5}}, 0, {0, 0}},
  };
  for (const Case& c : cases) {
    // Made with new because the page's factory would give a plain DGConnectLine, without access to
    // the two measures.
    auto* connector = new MeasuredConnector;
    page->GetActiveLayer()->AppendChild(connector, true);
    // The kind comes before the points because it decides how they are stored.
    connector->SetConLineType(c.type);
    // The cases are const, so the call gets a copy of the route.
    std::vector<PointF> route = c.route;
    connector->SetConLinePoints(route, true, false);
    EXPECT_FLOAT_EQ(connector->GetConnectLineLength(), c.length) << c.name;
    EXPECT_TRUE(PointNear(connector->FindConnectLineMiddle(true), c.middle)) << c.name;
    // False asks for the middle relative to the begin point. Without a route the answer is (0, 0)
    // either way, so the begin point must not be subtracted there; that would give (-5, -5).
    EXPECT_TRUE(PointNear(connector->FindConnectLineMiddle(false), c.length > 0 ? c.middle - c.route[0] : PointF()))
        << c.name;
  }
}

TEST_F(ConnectLineRouteTest, ARebuiltRouteKeepsTheLabelsTheUserDragged) {
  DGConnectLine& connector = Connector({{0, 0}, {100, 0}, {100, 100}});
  DGControlSheet& handles = connector.GetControlSheet();
  // The label's own place on this route is (20, 0), so the drag is an offset of (0, -15). On the
  // new route the place is (0, 20), and the kept offset puts the label at (0, 5).
  handles.GetAt(0)->Position = PointF(20, -15);  // dragged 15 up
  // The guard is on X alone; Y is free to follow the route. The result is set next to the formula
  // so that the cell holds 7 from the start.
  handles.GetAt(2)->Position.X.SetFormula("GUARD(7)");
  handles.GetAt(2)->Position.X.SetFloatValue(7);
  std::vector<PointF> rerouted = {{0, 0}, {0, 50}, {100, 50}, {100, 100}};
  connector.SetConLinePoints(rerouted, false, false);
  EXPECT_TRUE(PointNear(handles.GetAt(0)->Position.ResultPointF(), {0, 5}));
  // This label was not dragged and goes to the middle of the new route: 100 of its 200 units are
  // 50 down and 50 across.
  EXPECT_TRUE(PointNear(handles.GetAt(1)->Position.ResultPointF(), {50, 50}));
  EXPECT_FLOAT_EQ(handles.GetAt(2)->Position.X.ResultFloat(), 7) << "a guarded label stays";
  // Twenty units before the end at (100, 100), not 80 percent of the length, which would give 60.
  EXPECT_FLOAT_EQ(handles.GetAt(2)->Position.Y.ResultFloat(), 80);
}

TEST_F(ConnectLineRouteTest, MovedEndsAreTakenFromTheRoute) {
  DGConnectLine& connector = Connector({{0, 0}, {100, 0}, {100, 50}});
  std::vector<PointF> points = {{10, 10}, {100, 10}, {100, 80}};
  // The last argument makes the first and last points the new ends. The height then follows from
  // them: 80 - 10 = 70.
  connector.SetConLinePoints(points, false, true);
  EXPECT_TRUE(PointNear(connector.GetBeginPt(true), {10, 10}));
  EXPECT_TRUE(PointNear(connector.GetEndPt(true), {100, 80}));
  EXPECT_FLOAT_EQ(connector.GetHeight(), 70);
  EXPECT_TRUE(PointsNear(Route(connector), points));
}

TEST_F(ConnectLineRouteTest, CopiesKeepTheirOwnBackupWhenTheSourceHasNone) {
  DGConnectLine& routed = Connector({{0, 0}, {30, 0}});
  auto* bare = static_cast<DGConnectLine*>(page->CreateObject("ConnectLine", false));
  // The bare connector was not put on a layer, so it is deleted here.
  std::unique_ptr<DGObject> owner(bare);
  const std::vector<PointF> before = routed.GetBackupPoints();
  // Assigning from a connector that has no route must not wipe the points already held. The clone
  // below then has to carry those same points.
  routed.Assign(*bare, 0);
  EXPECT_EQ(routed.GetBackupPoints(), before);
  std::unique_ptr<DGObject> copy(routed.Clone(0));
  EXPECT_EQ(copy->ObjToItem()->ObjToConnectLine()->GetBackupPoints(), before);
}

TEST_F(ConnectLineRouteTest, AFullUndoRecordCarriesTheRoutingSettings) {
  DGConnectLine& connector = Connector({{0, 0}, {30, 0}});
  // The lists are compared with each other alone, so the order is free, but all six settings must
  // be in it.
  const auto settings = [](DGConnectLine& c) {
    return std::vector<int>{c.GetJumpStyle(),       c.GetJumpCode(),        c.GetConFixedCode(),
                            c.GetConLineJumpDirX(), c.GetConLineJumpDirY(), c.GetConLineType()};
  };
  connector.SetJumpStyle(3);
  connector.SetJumpCode(6);
  connector.SetConFixedCode(1);
  connector.SetConLineJumpDirX(2);
  connector.SetConLineJumpDirY(1);
  UndoItemData full;
  connector.GetUndoVals(&full);
  const std::vector<int> saved = settings(connector);
  // Half of the settings are changed, so the comparison shows both that these return and that the
  // others are not disturbed.
  connector.SetJumpStyle(0);
  connector.SetConFixedCode(0);
  connector.SetConLineType(DGConnectLine::kStraight);
  int a = 0, b = 0, c = 0;
  connector.SetUndoVals(&full, a, b, c, false);
  EXPECT_EQ(settings(connector), saved);

  // A record of another kind, or one cut short, leaves them.
  UndoItemData outline;
  // The kind is set before GetUndoVals, which fills the record according to it.
  outline.kind = DGItem::kUndoOutline;
  connector.GetUndoVals(&outline);
  // Everything but the last integer is still there. The style in it is 3, so a partial restore
  // would show as 3 instead of 5.
  UndoItemData cut = full;
  cut.integers.pop_back();
  connector.SetJumpStyle(5);
  // The cast gives all entries one type; a bare nullptr would keep the list's type from being
  // deduced.
  for (UndoItemData* record : {&outline, &cut, static_cast<UndoItemData*>(nullptr)}) {
    // Reset for each record so that no call starts from values left by the one before.
    a = b = c = 0;
    connector.SetUndoVals(record, a, b, c, false);
    EXPECT_EQ(connector.GetJumpStyle(), 5);
  }
}

TEST_F(ConnectLineRouteTest, RoutesNoOneShouldSendLeaveAWorkingConnector) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  DGConnectLine& connector = Connector({{0, 0}, {50, 0}});
  // Two of the five points have one bad coordinate each, and the point is left out as a unit, not
  // patched.
  std::vector<PointF> withNan = {{0, 0}, {nan, 5}, {50, 0}, {50, nan}, {50, 40}};
  connector.SetConLinePoints(withNan, false, false);
  EXPECT_TRUE(PointsNear(Route(connector), {{0, 0}, {50, 0}, {50, 40}})) << "points that are no number are left out";

  // One point makes no segment, so the earlier geometry goes and the route comes back empty.
  std::vector<PointF> one = {{10, 10}};
  connector.SetConLinePoints(one, false, false);
  EXPECT_EQ(connector.GetGeomCount(), 0);
  EXPECT_TRUE(Route(connector).empty());

  // A zigzag whose every stroke crosses hundreds of others.
  std::vector<PointF> many;
  // Even points lie at X 0 and odd ones at X 1000, about 500 lower on the page: (0, 0), (1000,
  // 500.01), (0, 0.02) and so on. Each pair shifts by 0.02, which makes the strokes cross one
  // another.
  for (int i = 0; i < 100000; ++i) many.push_back(PointF(i % 2 ? 1000.f : 0.f, i * 0.01f + (i % 2) * 500));
  connector.SetConLinePoints(many, false, false);
  // The limit concerns jumps and not the route, which keeps all 100000 points.
  EXPECT_EQ(Route(connector).size(), many.size());
  // This vertical line at X 500 cuts through every stroke of the zigzag, so it would get jumps if
  // the other connector took part.
  DGConnectLine& crossing = Connector({{500, -10}, {500, 2000}});
  DGConnectLine::SpawnAllJumps(page);
  EXPECT_TRUE(connector.GetJumps().empty()) << "too many segments to take part in jumps";
  EXPECT_TRUE(crossing.GetJumps().empty());
  Gdiplus::GraphicsPath drawn;
  connector.GetPath(drawn, true);
  // With no jumps to draw, the path has one point for each point of the route.
  EXPECT_EQ(drawn.GetPointCount(), static_cast<int>(many.size()));
}

}  // namespace
