// A connector under the tools: its hit test, its selection outline, its
// mirrored ends, the messages it follows, and moves and flips undone and
// redone to what the page saves.
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "model/connect/tests/ConnectorFixture.h"
#include "model/core/DGConnectTo.h"
#include "model/document/page/DGConnect.h"
#include "model/testing/GeometryPredicates.h"
#include "model/undo/tests/SavedStateRoundTrip.h"
#include "platform/gdiplus/geometry/GraphicsPath.h"

namespace {

using Gdiplus::PointF;

// Each test places connectors straight from corner points on the inherited page, then calls what a
// tool would call and reads the result back. Glue only adds a glue record, so an end counts as
// glued without the shape having been touched. Operation wraps an edit for RoundTrip, which runs
// it and compares what the page saves.
class ConnectLineEditTest : public saved_state::SavedStateTest {
 protected:
  DGConnectLine& Connector(std::vector<PointF> points) { return connector_fixture::Place(*page, std::move(points)); }
  // Glues the connector's end (part 9 or 12) to the box's whole shape.
  void Glue(DGConnectLine& connector, int part, const DGItem& box) {
    page->AddConnect({connector.GetID(), box.GetID(), "", "", part, DGConnectTo::kPartWholeShape});
  }
  // An edit bracketed by the operation assistant as a command brackets it.
  static std::function<void()> Operation(DGPage* page, DGItem& item, DGMessage_Type type,
                                         std::function<void()> change) {
    // The item is held by reference and must outlive the returned function; the change is copied
    // in. The undo step is opened before the operator starts and filed after it finishes, so the
    // change and the updates that follow from it fall inside one step.
    return [page, &item, type, change] {
      DGOpeAssist::PreUndoAction(page, L"edit");
      DGOpeAssist::StartOperator(&item, type);
      change();
      DGOpeAssist::UpdateOperateData();
      DGOpeAssist::FinishOperator();
      DGOpeAssist::AddUndoAction();
    };
  }
};

TEST_F(ConnectLineEditTest, TheRouteIsHitButNotItsJumpGapsNorALineThatIsNotDrawn) {
  DGConnectLine& across = Connector({{10, 50}, {60, 50}, {60, 90}});
  // This vertical line crosses the first leg at (40, 50), which is where the jump asserted below
  // opens its gap.
  Connector({{40, 0}, {40, 100}});
  document.GetDocConfig().ConLineJumpStyle = 2;
  DGConnectLine::SpawnAllJumps(page);
  // One unit below the leg at y = 50: a hit needs only to be near the line, not on it.
  EXPECT_TRUE(across.IsPtOnObj({20, 51}, false));
  EXPECT_TRUE(across.IsPtOnObj({60, 80}, false));
  EXPECT_FALSE(across.IsPtOnObj({40, 50}, false)) << "the gap of its jump";
  // Twenty units from the first leg and forty from the second, so inside the route's bounds but
  // near neither leg.
  EXPECT_FALSE(across.IsPtOnObj({20, 70}, false));
  EXPECT_FALSE(across.IsPtOnObj({0, 50}, false)) << "more than six outside";
  across.GetLineFormat().m_paint.SetType(Paint::ePaintNone);
  EXPECT_FALSE(across.IsPtOnObj({20, 50}, false));
}

TEST_F(ConnectLineEditTest, TheSelectionOutlineIsTheRouteInDevicePixels) {
  DGConnectLine& connector = Connector({{10.4f, 20}, {30, 20}, {30, 40.6f}});
  Gdiplus::GraphicsPath outline;
  connector.GetSelectedRectForTools(outline, 3);
  // The outline is compared after scaling and then rounding. Rounding 10.4 before the scale is
  // applied could land on another pixel.
  const float scale = page->GetDZFactor();
  std::vector<PointF> points(static_cast<size_t>(outline.GetPointCount()));
  outline.GetPathPoints(points.data(), outline.GetPointCount());
  ASSERT_FALSE(points.empty());
  EXPECT_TRUE(PointNear(points.front(), {std::round(10.4f * scale), std::round(20 * scale)}));
  EXPECT_TRUE(PointNear(points.back(), {std::round(30 * scale), std::round(40.6f * scale)}));
}

TEST_F(ConnectLineEditTest, MirroringMovesOnlyFreeEnds) {
  DGRect& box = Box(0, 0);
  struct Case {
    const char* name;
    std::vector<int> glued;
    PointF begin, end;
  };
  // From (10, 10) to (50, 30) mirrored about x = 30.
  const Case cases[] = {
      {"free", {}, {50, 10}, {10, 30}},
      {"glued at its begin", {DGConnectTo::kPartBegin}, {10, 10}, {10, 30}},
      {"glued at both ends", {DGConnectTo::kPartBegin, DGConnectTo::kPartEnd}, {10, 10}, {50, 30}},
  };
  for (const Case& c : cases) {
    DGConnectLine& connector = Connector({{10, 10}, {50, 10}, {50, 30}});
    for (int part : c.glued) Glue(connector, part, box);
    // The mirror line is the middle of 10 and 50, so a free x of 10 becomes 60 - 10 = 50, and 50
    // becomes 10. A glued end keeps its point while the other still crosses over.
    connector.FlipX();
    EXPECT_TRUE(PointNear(connector.GetBeginPt(true), c.begin)) << c.name;
    EXPECT_TRUE(PointNear(connector.GetEndPt(true), c.end)) << c.name;
    EXPECT_FALSE(connector.IsFlipX()) << c.name << ": the cell stays";
  }
  // For this two-point connector FlipY does set its flag, and the begin goes from y = 10 to 30,
  // mirrored about y = 20.
  DGConnectLine& flipped = Connector({{10, 10}, {50, 30}});
  flipped.FlipY();
  EXPECT_TRUE(flipped.IsFlipY());
  EXPECT_TRUE(PointNear(flipped.GetBeginPt(true), {10, 30}));
}

TEST_F(ConnectLineEditTest, DeletionDropsTheGlueBothWaysAndOtherMessagesPassBy) {
  DGRect& box = Box(0, 0);
  DGConnectLine& connector = Connector({{10, 10}, {50, 10}});
  Glue(connector, DGConnectTo::kPartEnd, box);
  // The connector is the target of this record and the source of the one before, so the deletion
  // has to look for its id on both sides.
  page->AddConnect({box.GetID(), connector.GetID(), "", "", 1, DGConnectTo::kPartInwardBase + 1});
  // Three calls vary one thing at a time: the right message in the wrong pass, the wrong message
  // in the right pass, then both right. Only the last may remove the records.
  connector.ProcessEvents(eMsgDeleting, kMsgShapesPass);
  EXPECT_EQ(page->GetConnects().size(), 2u) << "the shapes' pass is not the connector's";
  connector.ProcessEvents(eMsgHandleResize, kMsgConnectorsPass);
  EXPECT_EQ(page->GetConnects().size(), 2u);
  connector.ProcessEvents(eMsgDeleting, kMsgConnectorsPass);
  EXPECT_TRUE(page->GetConnects().empty());
}

TEST_F(ConnectLineEditTest, MovesAndFlipsAreUndoneToTheSavedPage) {
  struct Case {
    const char* name;
    DGMessage_Type type;
    std::function<void(DGConnectLine&)> change;
  };
  const Case cases[] = {
      {"move", eMsgMove, [](DGConnectLine& c) { c.Move(25, -10, false); }},
      {"flip across", eMsgFlipX, [](DGConnectLine& c) { c.FlipX(); }},
      {"flip over", eMsgFlipY, [](DGConnectLine& c) { c.FlipY(); }},
  };
  for (const Case& c : cases) {
    DGConnectLine& connector = Connector({{10, 10}, {60, 10}, {60, 40}});
    connector.SetConFixedCode(1);
    // The handle is placed before the edit is bracketed, so this position belongs to the state
    // that undo has to return to.
    connector.GetControlSheet().GetAt(1)->Position = PointF(30, -8);
    EXPECT_TRUE(RoundTrip(c.name, Operation(page, connector, c.type, [&] { c.change(connector); })));
  }
}

}  // namespace
