// A connector following its ends: glued shapes moved, resized, turned and
// deleted re-route it, a hand-shaped route keeps its inner points, the
// route kind switched asks for a new route, and every edit is undone to
// the page as it was saved.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <rapidxml/rapidxml.hpp>

#include "base/XmlPrinter.h"
#include "model/connect/tests/ConnectorFixture.h"
#include "model/core/DGConnectTo.h"
#include "model/core/XmlFlags.h"
#include "model/document/DocumentFiles.h"
#include "model/document/page/DGConnect.h"
#include "model/formula/sheet/DGControlSheet.h"
#include "model/formula/sheet/DGTextSheet.h"
#include "model/testing/GeometryPredicates.h"
#include "model/text/DGText.h"
#include "model/tools/operation/DGOpeAssist.h"
#include "model/undo/tests/SavedStateRoundTrip.h"
#include "platform/testing/TestFolder.h"

namespace {

using Gdiplus::PointF;

// The tests join boxes or place loose connectors, change an end or a glued shape, and compare the
// corner points that Route reads back. Edits that must be undoable go through Operation, which
// files them as one step for RoundTrip or the undo manager to take back. After an undo, redo or
// deletion the connector is looked up again by its id instead of through the earlier reference.
class ConnectLineReRouteTest : public saved_state::SavedStateTest {
 protected:
  DGConnectLine& Connector(std::vector<PointF> points, int type = DGConnectLine::kRightAngle) {
    return connector_fixture::Place(*page, std::move(points), type);
  }
  static std::vector<PointF> Route(DGConnectLine& connector) {
    std::vector<PointF> points;
    connector.GetConLinePoints(points, true);
    return points;
  }
  // A box with a connection point at the middle of each side.
  DGRect& PointedBox(float x, float y) {
    DGRect& box = Box(x, y);
    box.AutoSpawnCPoints(false);
    return box;
  }
  DGConnectLine& Joined(DGItem& from, DGItem& to) { return connector_fixture::Joined(*page, from, to); }
  // An edit of the item bracketed by the operation assistant and filed as
  // one step, as the tools and commands file it.
  std::function<void()> Operation(DGItem& item, DGMessage_Type type, std::function<void()> change) {
    // The item is held by reference and the page is read from the fixture when the function runs,
    // so both must still exist then. UpdateOperateData comes after the change and before the
    // operator finishes: that is when connectors glued to the item can follow it, still inside the
    // step being filed.
    return [this, &item, type, change] {
      DGOpeAssist::PreUndoAction(page, L"edit");
      DGOpeAssist::StartOperator(&item, type);
      change();
      DGOpeAssist::UpdateOperateData();
      DGOpeAssist::FinishOperator();
      DGOpeAssist::AddUndoAction();
    };
  }
  // Every leg horizontal or vertical.
  static bool Orthogonal(const std::vector<PointF>& route) {
    // The comparison is exact, so a leg that slants by a rounding error fails. A route of fewer
    // than two points passes, which is why callers assert the size first.
    for (size_t i = 1; i < route.size(); ++i)
      if (route[i].X != route[i - 1].X && route[i].Y != route[i - 1].Y) return false;
    return true;
  }
};

// A route of the kind with its ends moved, and the route expected after.
struct RouteCase {
  const char* name;
  int type;
  std::vector<PointF> route;
  // Where the ends go, not where the route has them: the route's own first and last points are the
  // old ends.
  PointF begin, end;
  // The whole route after the move, both ends included.
  std::vector<PointF> expected;
};

TEST_F(ConnectLineReRouteTest, EditsOfAGluedShapeReRouteItsConnectorAndAreUndoneExactly) {
  struct Case {
    const char* name;
    DGMessage_Type type;
    std::function<void(DGRect&)> change;
  };
  const Case cases[] = {
      {"moved", eMsgMove, [](DGRect& box) { box.Move(60, 140, false); }},
      {"resized", eMsgSize,
       [](DGRect& box) {
         const Gdiplus::RectF r = box.GetOutline();
         // The two corners span 80 by 120, starting 40 below the old top, so the middle of the
         // left side ends up at r.Y + 100 and a connector glued there must follow.
         box.SetRectSize(PointF(r.X, r.Y + 40), PointF(r.X + 80, r.Y + 160));
       }},
      {"turned", eMsgRotate, [](DGRect& box) { box.Rotate(90); }},
  };
  // Each case on its own stretch of the page, out of the others' way.
  float top = 0;
  // Every case gets new boxes and a new connector, since the ones before it have already been
  // changed, undone and redone.
  for (const Case& c : cases) {
    DGRect& from = PointedBox(0, top);
    DGRect& to = PointedBox(300, top);
    top += 1000;
    DGConnectLine& connector = Joined(from, to);
    const std::vector<PointF> before = Route(connector);
    const unsigned long id = connector.GetID();
    ASSERT_TRUE(RoundTrip(c.name, Operation(to, c.type, [&] { c.change(to); })));
    // The checks below are about the route after the edit, so the step is brought back before the
    // route is read.
    Manager().Redo(1);
    DGConnectLine& rerouted = *Item(id)->ObjToConnectLine();
    const std::vector<PointF> after = Route(rerouted);
    // Without this check an edit that never reached the connector would still pass the round trip.
    EXPECT_NE(after, before) << c.name;
    ASSERT_GE(after.size(), 2u) << c.name;
    EXPECT_TRUE(PointNear(after.front(), rerouted.GetBeginPt(true))) << c.name;
    EXPECT_TRUE(PointNear(after.back(), rerouted.GetEndPt(true))) << c.name;
    EXPECT_TRUE(Orthogonal(after)) << c.name;
    EXPECT_TRUE(rerouted.IsConnected(DGConnectTo::kPartEnd)) << c.name;
  }
}

// The step kind of a connector change the view files.
constexpr int kConnectorChange = 74;

// What places a connector's label: its pins, size and outline, its
// handle, and the route it sits on.
std::vector<float> LabelPlace(DGConnectLine& connector) {
  // Everything goes into one flat list: ten numbers for a label, two for a handle, two for a route
  // point. Two lists are equal only if every number matches exactly, and a route that gains or
  // loses a point changes the length as well.
  std::vector<float> values;
  for (DGText* label : connector.GetTextSheet()) {
    const Gdiplus::RectF outline = label->GetOutline();
    values.insert(values.end(), {label->GetDGParentPin().X.ResultFloat(), label->GetDGParentPin().Y.ResultFloat(),
                                 label->GetDGLocalPin().X.ResultFloat(), label->GetDGLocalPin().Y.ResultFloat(),
                                 label->GetDGWidth().ResultFloat(), label->GetDGHeight().ResultFloat(), outline.X,
                                 outline.Y, outline.Width, outline.Height});
  }
  for (const DGControl* handle : connector.GetControlSheet())
    values.insert(values.end(), {handle->Position.X.ResultFloat(), handle->Position.Y.ResultFloat()});
  std::vector<PointF> route;
  connector.GetConLinePoints(route, true);
  for (PointF p : route) values.insert(values.end(), {p.X, p.Y});
  return values;
}

// The saved page rounds what the undo must not: undo and redo bring the
// label back exactly where the edit found and left it, whether a glued
// shape's move re-routed the connector or the route was reset.
TEST_F(ConnectLineReRouteTest, UndoAndRedoOfAReRouteGiveTheLabelItsExactPlace) {
  struct Case {
    const char* name;
    std::function<void(DGRect& to, DGConnectLine& connector)> edit;
  };
  const Case cases[] = {
      {"glued shape moved",
       [this](DGRect& to, DGConnectLine&) { Operation(to, eMsgMove, [&] { to.Move(61.321f, 143.77f, false); })(); }},
      {"route point dragged",
       [this](DGRect&, DGConnectLine& connector) {
         // Points 2 and 3 are the two ends of the detour's long horizontal leg. Moving both by the
         // same amount keeps it horizontal and takes it from 213.642 to 245 below the begin.
         Operation(connector, eMsgConnectorEdit, [&] {
           std::vector<PointF> route = Route(connector);
           route[2].Y += 31.358f;
           route[3].Y += 31.358f;
           connector.SetConLinePoints(route, true, false);
           connector.SetConFixedCode(DGConnectLine::kRouteFixed);
         })();
       }},
      {"route reset",
       [](DGRect&, DGConnectLine& connector) {
         // The step is filed before anything changes, so that it holds the hand-shaped route. This
         // case uses no operator bracket, unlike the other two.
         DGOpeAssist::AddAction(&connector, kConnectorChange, L"Reset");
         // The code has to change before ReRoute runs: with the fixed code still set, the route
         // would keep its hand-shaped inner points instead of being found anew.
         connector.SetConFixedCode(DGConnectLine::kRouteAutomatic);
         connector.ReRoute();
       }},
  };
  float top = 0;
  for (const Case& c : cases) {
    // Fractions such as 0.37 and 300.29 put the ends off whole units, so a place restored from
    // rounded values would not compare equal.
    DGRect& from = PointedBox(0.37f, top);
    DGRect& to = PointedBox(300.29f, top + 37.3f);
    top += 1000;
    DGConnectLine& connector = Joined(from, to);
    // A detour shaped by hand, off the whole units.
    const PointF begin = connector.GetBeginPt(true);
    const PointF end = connector.GetEndPt(true);
    // Out 20 from the begin, down 213.642, across to 20 short of the end, then back to the end's
    // height: six points and five legs, each horizontal or vertical.
    std::vector<PointF> shaped{begin,
                               {begin.X + 20, begin.Y},
                               {begin.X + 20, begin.Y + 213.642f},
                               {end.X - 20, begin.Y + 213.642f},
                               {end.X - 20, end.Y},
                               end};
    connector.SetConLinePoints(shaped, false, false);
    // Marks the route as shaped by hand, so that moving the glued shape carries the detour along
    // instead of replacing it.
    connector.SetConFixedCode(DGConnectLine::kRouteFixed);
    DGText* label = connector.GetTextSheet().GetAt(0);
    ASSERT_NE(label, nullptr);
    label->CreateTextFromPlainText(L"label");
    // Formulas are evaluated before the first reading, so the values in the list are settled ones
    // and a late evaluation cannot pass for an effect of the edit.
    label->EvaluateFormula();
    const unsigned long id = connector.GetID();
    const std::vector<float> before = LabelPlace(connector);
    c.edit(to, connector);
    const std::vector<float> after = LabelPlace(*Item(id)->ObjToConnectLine());
    // If the edit moved nothing, the undo and redo checks below would hold trivially, so the case
    // stops here.
    ASSERT_NE(after, before) << c.name;
    Manager().Undo(1);
    EXPECT_EQ(LabelPlace(*Item(id)->ObjToConnectLine()), before) << c.name;
    Manager().Redo(1);
    EXPECT_EQ(LabelPlace(*Item(id)->ObjToConnectLine()), after) << c.name;
  }
}

TEST_F(ConnectLineReRouteTest, DeletingAGluedShapeLeavesItsConnectorRoutedToAFreeEnd) {
  DGRect& from = PointedBox(0, 0);
  DGRect& to = PointedBox(300, 200);
  DGConnectLine& connector = Joined(from, to);
  const unsigned long id = connector.GetID();
  // Taken before the deletion, because afterwards there is no glue left to tell where this end
  // was.
  const PointF end = connector.GetEndPt(true);
  DGOpeAssist::DeleteShape(&to, false);
  // Looked up by id again: the deletion must remove the box but leave the connector on the page.
  DGConnectLine& left = *Item(id)->ObjToConnectLine();
  EXPECT_FALSE(left.IsConnected(DGConnectTo::kPartEnd));
  EXPECT_TRUE(left.IsConnected(DGConnectTo::kPartBegin));
  const std::vector<PointF> route = Route(left);
  ASSERT_GE(route.size(), 2u);
  EXPECT_TRUE(PointNear(route.back(), end)) << "the free end stays where it was";
  EXPECT_TRUE(PointNear(route.front(), left.GetBeginPt(true)));
}

TEST_F(ConnectLineReRouteTest, AHandShapedRouteKeepsItsInnerLegsWhenAGluedShapeMoves) {
  DGItem& from = PointedBox(0, 0);
  DGItem& to = PointedBox(300, 200);
  DGConnectLine& connector = Joined(from, to);
  const PointF begin = connector.GetBeginPt(true);
  const PointF end = connector.GetEndPt(true);
  // The next-to-last point shares its x with the vertical leg at 250 and its y with the end. It is
  // the only inner point that may change when the end moves vertically.
  std::vector<PointF> shaped = {begin, {120, begin.Y}, {120, 400}, {250, 400}, {250, end.Y}, end};
  connector.SetConLinePoints(shaped, false, false);
  connector.SetConFixedCode(DGConnectLine::kRouteFixed);
  const unsigned long id = connector.GetID();
  ASSERT_TRUE(RoundTrip("moved", Operation(to, eMsgMove, [&] { to.Move(0, 50, false); })));
  Manager().Redo(1);
  DGConnectLine& moved = *Item(id)->ObjToConnectLine();
  const PointF newEnd = moved.GetEndPt(true);
  EXPECT_FLOAT_EQ(newEnd.Y, end.Y + 50);
  // The box moves by (0, 50), so the last leg goes down with it and the vertical leg at 250
  // changes length. The points at y = 400 and the leg at x = 120 stay as drawn.
  const std::vector<PointF> expected = {begin, {120, begin.Y}, {120, 400}, {250, 400}, {250, newEnd.Y}, newEnd};
  EXPECT_TRUE(PointsNear(Route(moved), expected));
}

TEST_F(ConnectLineReRouteTest, AFixedRouteFollowsItsEndsByKind) {
  // A two-point right-angle route gets its elbow halfway along the longer extent: ends 100 apart
  // in x and 40 in y turn at x = 50, ends 40 by 100 turn at y = 50. In the four-point case the
  // begin moves by (10, -10), which takes the middle leg from y = 50 to 40, and the end, now at x
  // = 90, slides the last leg sideways.
  const RouteCase cases[] = {
      {"elbow across",
       DGConnectLine::kRightAngle,
       {{0, 0}, {10, 0}},
       {0, 0},
       {100, 40},
       {{0, 0}, {50, 0}, {50, 40}, {100, 40}}},
      {"elbow down",
       DGConnectLine::kRightAngle,
       {{0, 0}, {10, 0}},
       {0, 0},
       {40, 100},
       {{0, 0}, {0, 50}, {40, 50}, {40, 100}}},
      {"end legs follow",
       DGConnectLine::kRightAngle,
       {{0, 0}, {0, 50}, {100, 50}, {100, 100}},
       {10, -10},
       {90, 120},
       {{10, -10}, {10, 40}, {90, 40}, {90, 120}}},
      {"straight", DGConnectLine::kStraight, {{0, 0}, {10, 0}}, {5, 5}, {80, 30}, {{5, 5}, {80, 30}}},
      {"curved ends",
       DGConnectLine::kCurved,
       {{0, 0}, {30, 0}, {70, 40}, {100, 40}},
       {0, 10},
       {120, 60},
       {{0, 10}, {30, 10}, {70, 50}, {120, 60}}},
  };
  for (const RouteCase& c : cases) {
    DGConnectLine& connector = Connector(c.route, c.type);
    // The code is set before the ends move, so that ReRoute adapts the stored points rather than
    // searching for a new route.
    connector.SetConFixedCode(DGConnectLine::kRouteFixed);
    connector.SetBeginPt(c.begin);
    connector.SetEndPt(c.end);
    // Nothing is glued here, so the two points just set are all that the route has to follow.
    connector.ReRoute();
    EXPECT_TRUE(PointsNear(Route(connector), c.expected)) << c.name;
  }
}

TEST_F(ConnectLineReRouteTest, AnyOtherFixedCodeLeavesTheRouteAlone) {
  DGConnectLine& connector = Connector({{0, 0}, {0, 50}, {100, 50}, {100, 100}});
  connector.SetConFixedCode(2);
  const std::vector<PointF> before = Route(connector);
  connector.SetEndPt({200, 200});
  // The end now lies at (200, 200), yet the route must still finish at its stored (100, 100):
  // under code 2 the two may differ.
  connector.ReRoute();
  EXPECT_TRUE(PointsNear(Route(connector), before));
}

TEST_F(ConnectLineReRouteTest, SpawnedFixedPointsCarryTheRouteToNewEnds) {
  // Right-angle inner points slide with the ends: the begin going from y = 0 to 20 and the end
  // from 100 to 90 move both corners, while x = 50 stays. Curved inner points stay exactly where
  // they were, unlike in ReRoute, where they shift as well.
  const RouteCase cases[] = {
      {"elbow",
       DGConnectLine::kRightAngle,
       {{0, 0}, {10, 0}},
       {0, 0},
       {100, 40},
       {{0, 0}, {50, 0}, {50, 40}, {100, 40}}},
      {"right angle",
       DGConnectLine::kRightAngle,
       {{0, 0}, {50, 0}, {50, 100}, {100, 100}},
       {0, 20},
       {100, 90},
       {{0, 20}, {50, 20}, {50, 90}, {100, 90}}},
      {"curved",
       DGConnectLine::kCurved,
       {{0, 0}, {30, 0}, {70, 40}, {100, 40}},
       {5, 5},
       {90, 50},
       {{5, 5}, {30, 0}, {70, 40}, {90, 50}}},
      {"straight", DGConnectLine::kStraight, {{0, 0}, {60, 0}}, {10, 10}, {90, 20}, {{10, 10}, {90, 20}}},
      // The whole route moved by (0, 30): the chords are parallel, the legs
      // keep their shape.
      {"straight moved",
       DGConnectLine::kStraight,
       {{0, 0}, {50, 40}, {100, 0}},
       {0, 30},
       {100, 30},
       {{0, 30}, {50, 70}, {100, 30}}},
      // The end carried along the chord: the route is laid along the longer
      // chord, the middle point kept off it.
      {"straight stretched",
       DGConnectLine::kStraight,
       {{0, 0}, {50, 40}, {100, 0}},
       {0, 0},
       {200, 0},
       {{0, 0}, {50, 40}, {200, 0}}},
  };
  for (const RouteCase& c : cases) {
    DGConnectLine& connector = Connector(c.route, c.type);
    // Only the points of the two ends are filled in; no shape is named, so the result depends on
    // the old route and these two positions alone.
    DGConnectTo begin;
    begin.m_pt = c.begin;
    DGConnectTo end;
    end.m_pt = c.end;
    std::vector<PointF> points;
    // The connector's own ends are never set to the new positions: they go in as arguments and the
    // adapted route comes back in the list.
    connector.SpawnFixedRoutePoints(begin, end, points);
    EXPECT_TRUE(PointsNear(points, c.expected)) << c.name;
  }
}

TEST_F(ConnectLineReRouteTest, SwitchingTheKindAsksForANewRouteAndKeepsTheFixedCode) {
  DGItem& from = PointedBox(0, 0);
  DGItem& to = PointedBox(300, 200);
  DGConnectLine& connector = Joined(from, to);
  // With this code ReRoute alone would keep the inner points, so the two-point route expected
  // below shows that a change of kind overrides it.
  connector.SetConFixedCode(DGConnectLine::kRouteFixed);
  connector.ChangeConLineType(eConLineStraight);
  EXPECT_EQ(connector.GetConLineType(), DGConnectLine::kStraight);
  EXPECT_TRUE(PointsNear(Route(connector), {connector.GetBeginPt(true), connector.GetEndPt(true)}));
  // The code outlives the switch, so the new route is treated as a fixed one from now on.
  EXPECT_EQ(connector.GetConFixedCode(), DGConnectLine::kRouteFixed);
  connector.ChangeConLineType(eConLineCurve);
  EXPECT_GT(Route(connector).size(), 2u);
  // Each Bezier piece adds three points to a shared start: one piece has 4 points, two have 7, and
  // all such counts leave 1 when divided by 3.
  EXPECT_EQ(Route(connector).size() % 3, 1u) << "whole Bezier pieces";
  const std::vector<PointF> curved = Route(connector);
  // Asking for the kind it already has must not route it again.
  connector.ChangeConLineType(eConLineCurve);
  EXPECT_TRUE(PointsNear(Route(connector), curved)) << "the same kind changes nothing";
}

TEST_F(ConnectLineReRouteTest, AHiddenConnectorIsNotRoutedWhenItsEndsMove) {
  DGConnectLine& connector = Connector({{0, 0}, {0, 50}, {100, 50}, {100, 100}});
  connector.GetMiscSheet().HideShape = true;
  const std::vector<PointF> before = Route(connector);
  // The connector itself has not changed; only the message is sent. A move leaves a hidden
  // connector's route as it is, while the size message below does route it, hidden or not.
  connector.ProcessEvents(eMsgMove, kMsgConnectorsPass);
  EXPECT_TRUE(PointsNear(Route(connector), before));
  connector.ProcessEvents(eMsgSize, kMsgConnectorsPass);
  EXPECT_FALSE(PointsNear(Route(connector), before)) << "other changes route it";
}

TEST_F(ConnectLineReRouteTest, DamagedRoutesAndGlueAreFollowedWithoutHarm) {
  DGConnectLine& lone = Connector({{0, 0}, {100, 0}});
  lone.SetConFixedCode(DGConnectLine::kRouteFixed);
  // One point makes no leg, so there is nothing for a fixed route to adapt, and the route reads
  // back empty after ReRoute.
  std::vector<PointF> single = {{5, 5}};
  lone.SetConLinePoints(single, false, false);
  lone.ReRoute();
  EXPECT_TRUE(Route(lone).empty()) << "no route to follow";
  DGConnectLine& orphan = Connector({{0, 0}, {0, 50}, {100, 50}, {100, 100}});
  orphan.SetConFixedCode(DGConnectLine::kRouteFixed);
  // The glue names a shape id that the page does not have, so no position can be taken from it and
  // the begin has to stay at its own point.
  page->AddConnect({orphan.GetID(), 999999, "", "", DGConnectTo::kPartBegin, DGConnectTo::kPartInwardBase + 7});
  orphan.ReRoute();
  EXPECT_TRUE(PointNear(Route(orphan).front(), orphan.GetBeginPt(true))) << "a missing shape keeps the end";
}

// What the page saves of itself.
std::string SavedPage(DGPage& page) {
  // The nodes live in the document's memory, so the text is printed to a string before the
  // document goes out of scope.
  rapidxml::xml_document<> xml;
  auto* root = xml.allocate_node(rapidxml::node_element, "Saved");
  xml.append_node(root);
  // The current version is written into the flags, the same for every page, so two saved texts
  // differ only where the pages do.
  page.SaveTo(root, XmlFlags::WithVersion(0, XmlFlags::kCurrentMajor, XmlFlags::kCurrentMinor));
  return PrintXml(*root, true);
}

TEST_F(ConnectLineReRouteTest, RoutedConnectorsAreReadBackEqualAndKeepFollowing) {
  // Layers carry their universal names, as those of pages read from files do.
  for (DGObject* child = page->GetFirstChild(); child; child = child->GetNext())
    if (DGLayer* layer = child->ObjToLayer()) layer->SetNameU8(layer->GetName8());
  // Three connectors of different kinds share these boxes: one routed automatically, one shaped by
  // hand and one with a super level, so that a single file carries all of them.
  DGRect& from = PointedBox(0, 0);
  DGRect& to = PointedBox(300, 200);
  DGRect& other = PointedBox(0, 400);
  DGConnectLine& automatic = Joined(from, to);
  automatic.GetControlSheet().GetAt(1)->Position = PointF(180, 60);
  DGConnectLine& shaped = Joined(from, other);
  std::vector<PointF> byHand = {shaped.GetBeginPt(true), {120, 15}, {120, 300}, {-40, 300}, {-40, 415},
                                shaped.GetEndPt(true)};
  shaped.SetConLinePoints(byHand, false, false);
  shaped.SetConFixedCode(DGConnectLine::kRouteFixed);
  DGConnectLine& hierarchy = Joined(to, other);
  // The id of a shape is stored as a plain number here, so it has to name the same shape after the
  // file is read.
  hierarchy.GetMiscSheet().SuperLevel = static_cast<int>(to.GetID());
  // A tall vertical line at x = 150, between the boxes at 0 and 300, for the automatic route to
  // cross and so give the file jumps to keep.
  Connector({{150, -50}, {150, 500}});
  document.GetDocConfig().ConLineJumpStyle = 2;
  DGConnectLine::SpawnAllJumps(page);
  // Without a single jump the comparison below would say nothing about how jumps are saved.
  ASSERT_FALSE(DGConnectLine::GetAllJumpsRect(page).IsEmptyArea());

  TestFolder folder;
  std::wstring file = (folder.Path() / "routes.dgx").wstring();
  ASSERT_TRUE(DocumentFiles::Save(document, file));
  ModifiedDocument loaded;
  unsigned flags = 0;
  ASSERT_EQ(DocumentFiles::Open(loaded, file, flags), DocumentLoadResult::kLoaded);
  DGPage& read = *loaded.GetPageByIndex(0);
  const std::string readBack = SavedPage(read);
  const std::string saved = SavedPage(*page);
  // Glue is compared separately from the text, record by record, so that a lost connection is
  // reported as such.
  EXPECT_EQ(readBack, saved) << Difference(readBack, saved);
  EXPECT_EQ(read.GetConnects(), page->GetConnects());

  // Moved on the page read back, the shapes still pull their connectors.
  DGItem& readTo = *DGItem::LookUpShape(read, static_cast<int>(to.GetID()));
  // No undo step is opened or filed for this move, and the operator's data is simply cleared at
  // the end: only the following of the connector matters here.
  DGOpeAssist::StartOperator(&readTo, eMsgMove);
  readTo.Move(0, 60, false);
  DGOpeAssist::UpdateOperateData();
  DGOpeAssist::FinishOperator();
  DGOpeAssist::ClearOpeData(false);
  // Found by the id it had on the first page, which works because ids are kept in the file.
  auto& readAutomatic = *DGItem::LookUpShape(read, static_cast<int>(automatic.GetID()))->ObjToConnectLine();
  const std::vector<PointF> route = Route(readAutomatic);
  ASSERT_GE(route.size(), 2u);
  // The end must meet the middle of the left side where the box stands now, 60 lower than in the
  // file. A route that merely kept its stored points would miss it.
  EXPECT_TRUE(PointNear(route.back(), connector_fixture::LeftMiddle(readTo)));
  EXPECT_TRUE(Orthogonal(route));
}

}  // namespace
