// The connector commands' edits: a route's kind, reset, fix and jump style
// are each one undo step between the saved pages, and the document's jump
// mode one step that clears or brings back every page's jumps.
#include "model/connect/ConnectorEdit.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "model/connect/tests/ConnectorFixture.h"
#include "model/document/settings/DocConfig.h"
#include "model/undo/tests/SavedStateRoundTrip.h"

namespace {

using Gdiplus::PointF;

// Runs connector edits through undo and redo on a live document. The fixture glues one fixed
// connector between two boxes. Single-connector edits are compared across a saved-state round
// trip, then redone to check their effect. The jump mode test instead builds crossings on two
// pages and counts the undo depth.
constexpr int kModeNoJumps = 5;
constexpr int kModeHorizontalJumps = 7;

class ConnectorEditTest : public saved_state::SavedStateTest {
 protected:
  // A right-angled connector glued between two boxes, fixed.
  ConnectorEditTest() {
    DGRect& from = Box(100, 100, 100, 80);
    DGRect& to = Box(400, 300, 100, 80);
    DGConnectLine& joined = connector_fixture::Joined(*page, from, to);
    // Starting from a fixed route gives the reset and freed cases a change to show, since both
    // expect kRouteAutomatic afterwards.
    joined.SetConFixedCode(DGConnectLine::kRouteFixed);
    connectorID = joined.GetID();
  }
  // Looked up by ID on each call, because undo and redo can put a recorded item in place of the
  // one a reference was taken to.
  DGConnectLine& Connector() { return *Item(connectorID)->ObjToConnectLine(); }
  // Two connectors crossing on the page.
  static void Crossing(DGPage& on) {
    // The two runs meet at (750, 500), at least 100 from any end, so the crossing is not dropped
    // as too near a segment end.
    connector_fixture::Place(on, {{600, 500}, {900, 500}});
    connector_fixture::Place(on, {{750, 400}, {750, 600}});
    // Placing connectors makes no jumps by itself; this pass lays them.
    DGConnectLine::SpawnAllJumps(&on);
  }

  unsigned long connectorID = 0;
};

TEST_F(ConnectorEditTest, EachEditOfTheConnectorIsOneStepBetweenTheSavedPages) {
  const struct {
    const char* name;
    std::function<void(DGConnectLine&)> edit;
    std::function<bool(DGConnectLine&)> done;
  } cases[] = {
      {"straight", [](DGConnectLine& c) { ConnectorEdit::SetRouteKind(c, eConLineStraight); },
       [](DGConnectLine& c) { return c.GetConLineType() == eConLineStraight; }},
      {"curved", [](DGConnectLine& c) { ConnectorEdit::SetRouteKind(c, eConLineCurve); },
       [](DGConnectLine& c) { return c.GetConLineType() == eConLineCurve; }},
      {"reset", [](DGConnectLine& c) { ConnectorEdit::ResetRoute(c); },
       [](DGConnectLine& c) { return c.GetConFixedCode() == DGConnectLine::kRouteAutomatic; }},
      {"freed", [](DGConnectLine& c) { ConnectorEdit::FixRoute(c, false); },
       [](DGConnectLine& c) { return c.GetConFixedCode() == DGConnectLine::kRouteAutomatic; }},
      {"jump style", [](DGConnectLine& c) { ConnectorEdit::SetJumpStyle(c, 2); },
       [](DGConnectLine& c) { return c.GetJumpStyle() == 2; }},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(RoundTrip(c.name, [&] { c.edit(Connector()); }));
    // The round trip leaves the edit undone, so it is redone before its effect is checked.
    Manager().Redo(1);
    EXPECT_TRUE(c.done(Connector())) << c.name;
    // Returns to the fixed right-angled connector, so the next case does not build on this one.
    Manager().Undo(1);
  }
}

TEST_F(ConnectorEditTest, ANewRouteRepaintsTheConnectorBeforeAndAfter) {
  // Taken before the edit, as the old outline can't be read from the connector once its route has
  // changed.
  const Gdiplus::RectF before = Connector().GetOutline2(DGItem::kOutlinePainted);
  const Gdiplus::RectF dirty = ConnectorEdit::SetRouteKind(Connector(), eConLineStraight);
  EXPECT_TRUE(dirty.Contains(before));
  EXPECT_TRUE(dirty.Contains(Connector().GetOutline2(DGItem::kOutlinePainted)));
}

TEST_F(ConnectorEditTest, TheJumpModeIsOneStepOverEveryPage) {
  DGPage* second = document.AppendPage(L"Two");
  for (DGPage* each : {page, second}) Crossing(*each);
  const Gdiplus::RectF jumps = DGConnectLine::GetAllJumpsRect(page);
  // With no jumps at the start, the later checks for cleared pages would prove nothing.
  ASSERT_FALSE(jumps.IsEmptyArea());
  const int depth = Manager().GetUndoDepth();
  EXPECT_TRUE(ConnectorEdit::SetJumpMode(document, *page, kModeNoJumps).Contains(jumps));
  // Two pages change, yet the depth grows by one.
  EXPECT_EQ(Manager().GetUndoDepth(), depth + 1);
  EXPECT_EQ(document.GetDocConfig().ConLineJumpCode, kModeNoJumps);
  for (DGPage* each : {page, second}) EXPECT_TRUE(DGConnectLine::GetAllJumpsRect(each).IsEmptyArea());
  Manager().Undo(1);
  EXPECT_EQ(document.GetDocConfig().ConLineJumpCode, kModeHorizontalJumps);
  for (DGPage* each : {page, second}) EXPECT_FALSE(DGConnectLine::GetAllJumpsRect(each).IsEmptyArea());
  Manager().Redo(1);
  for (DGPage* each : {page, second}) EXPECT_TRUE(DGConnectLine::GetAllJumpsRect(each).IsEmptyArea());
}

}  // namespace
