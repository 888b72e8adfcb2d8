// Line jumps: which of two crossing connectors jumps by the document's rule,
// jumps near segment ends, merged jumps, connectors that take no part, the
// bump of each style and side, the repaint area, and the pass rebuilt after
// a load, a deletion, undo and redo, restacking and grouping, over the
// connectors the layer keeps listed.
#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/connect/tests/ConnectorFixture.h"
#include "model/document/DGDocument.h"
#include "model/geometry/DGGroup.h"
#include "model/tools/ArrangeEdit.h"
#include "model/tools/DeleteEdit.h"
#include "model/undo/DocConfigAction.h"
#include "platform/gdiplus/drawing/Pen.h"
#include "platform/gdiplus/geometry/GraphicsPath.h"

namespace {

using Gdiplus::PointF;
using Jump = DGConnectLine::ConLineJump;

constexpr int kNoJumps = 5;
constexpr int kVerticalJumps = 6;
constexpr int kHorizontalJumps = 7;

class LineJumpsTest : public connector_fixture::ConnectorPage {
 protected:
  // A horizontal run from (10, 50) to (110, 50) and a vertical one at x.
  DGConnectLine& Across(int type = DGConnectLine::kRightAngle) { return Connector({{10, 50}, {110, 50}}, type); }
  DGConnectLine& Down(float x, int type = DGConnectLine::kRightAngle) { return Connector({{x, 0}, {x, 100}}, type); }
  // Whether the page point lies on the connector's drawn path.
  static bool Drawn(DGConnectLine& connector, PointF point) {
    Gdiplus::GraphicsPath path;
    connector.GetPath(path, true);
    const Gdiplus::Pen thin(Gdiplus::Color(), 0.5f);
    return path.IsOutlineVisible(point, &thin);
  }
  // The shapes of a saved document.
  static std::string Shapes(const std::string& saved) {
    const size_t from = saved.find("<Shape ");
    return from == std::string::npos ? "" : saved.substr(from, saved.rfind("</Shape>") - from);
  }
  // Every record of the connector, merged ones included.
  static std::string JumpText(const DGConnectLine& connector) {
    std::ostringstream text;
    for (const Jump& jump : connector.GetJumps())
      text << jump.SegmentIndex << (jump.Horizontal ? 'h' : 'v') << ' ' << jump.Begin << ".." << jump.End << "; ";
    return text.str();
  }
  // Whether the connectors the layer keeps listed are those its children
  // and its groups' members are.
  static ::testing::AssertionResult KeptAsHeld(const DGLayer& layer) {
    std::vector<DGConnectLine*> kept, held;
    layer.GetConLine(kept);
    for (DGObject* child = layer.GetFirstChild(); child; child = child->GetNext()) {
      if (DGConnectLine* connector = child->ObjToConnectLine()) held.push_back(connector);
      if (!child->ObjToGroup()) continue;
      for (DGObject* member = child->GetFirstChild(); member; member = member->GetNext())
        if (DGConnectLine* connector = member->ObjToConnectLine()) held.push_back(connector);
    }
    std::sort(kept.begin(), kept.end());
    std::sort(held.begin(), held.end());
    if (kept == held) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << kept.size() << " kept, " << held.size() << " held";
  }
  static std::vector<Jump> Live(const DGConnectLine& connector) {
    std::vector<Jump> live;
    for (const Jump& jump : connector.GetJumps())
      if (jump.SegmentIndex != -1) live.push_back(jump);
    return live;
  }
};

TEST_F(LineJumpsTest, TheDocumentsCodePicksTheSegmentThatJumps) {
  struct Case {
    const char* name;
    int code;
    int kind;
    size_t acrossJumps, downJumps;
  };
  const Case cases[] = {
      {"no jumps", kNoJumps, DGConnectLine::kRightAngle, 0, 0},
      {"the more horizontal jumps", kHorizontalJumps, DGConnectLine::kRightAngle, 1, 0},
      {"the more vertical jumps", kVerticalJumps, DGConnectLine::kRightAngle, 0, 1},
      {"straight connectors alike", kHorizontalJumps, DGConnectLine::kStraight, 1, 0},
      {"an unknown code makes none", 4, DGConnectLine::kRightAngle, 0, 0},
  };
  for (const Case& c : cases) {
    Settings().ConLineJumpCode = c.code;
    DGConnectLine& across = Across(c.kind);
    DGConnectLine& down = Down(60, c.kind);
    DGConnectLine::SpawnAllJumps(page);
    ASSERT_EQ(across.GetJumps().size(), c.acrossJumps) << c.name;
    ASSERT_EQ(down.GetJumps().size(), c.downJumps) << c.name;
    // Stored relative to the begin point along the segment: 54..66 on the
    // page from x = 10, 44..56 from y = 0.
    const Jump expected = c.acrossJumps ? Jump{44, 56, 0, true} : Jump{44, 56, 0, false};
    for (const Jump& jump : c.acrossJumps ? across.GetJumps() : down.GetJumps()) {
      EXPECT_FLOAT_EQ(jump.Begin, expected.Begin) << c.name;
      EXPECT_FLOAT_EQ(jump.End, expected.End) << c.name;
      EXPECT_EQ(jump.SegmentIndex, 0) << c.name;
      EXPECT_EQ(jump.Horizontal, expected.Horizontal) << c.name;
    }
    page->DeleteObjects({&across, &down});
  }
}

TEST_F(LineJumpsTest, CrossingsNearASegmentEndMakeNoJump) {
  DGConnectLine& across = Across();
  Down(15);                          // 5 from the begin of the horizontal run
  Down(105);                         // 5 from its end
  Connector({{40, 46}, {40, 100}});  // 4 from its own begin
  Down(70);                          // far enough: the one jump
  DGConnectLine::SpawnAllJumps(page);
  ASSERT_EQ(across.GetJumps().size(), 1u);
  EXPECT_FLOAT_EQ(across.GetJumps()[0].Begin, 54);
}

TEST_F(LineJumpsTest, OverlappingJumpsMergeIntoOne) {
  DGConnectLine& across = Across();
  Down(60);
  Down(68);
  Down(90);
  Down(90);  // the same crossing twice is drawn once
  DGConnectLine::SpawnAllJumps(page);
  const std::vector<Jump> live = Live(across);
  ASSERT_EQ(live.size(), 2u);
  EXPECT_FLOAT_EQ(live[0].Begin, 74);
  EXPECT_FLOAT_EQ(live[0].End, 86);
  EXPECT_FLOAT_EQ(live[1].Begin, 44);
  EXPECT_FLOAT_EQ(live[1].End, 64);
  EXPECT_EQ(across.GetJumps().size(), 4u) << "merged records stay, marked";
}

TEST_F(LineJumpsTest, ConnectorsFarBeyondThePageStillJump) {
  // Filed under no area of the page, they are told apart by their outlines.
  DGConnectLine& across = Connector({{9000, 9050}, {9100, 9050}});
  Connector({{9050, 9000}, {9050, 9100}});
  Connector({{9200, 9000}, {9200, 9100}});
  DGConnectLine::SpawnAllJumps(page);
  EXPECT_EQ(across.GetJumps().size(), 1u);
}

TEST_F(LineJumpsTest, CurvedAndHiddenConnectorsTakeNoPart) {
  DGConnectLine& across = Across();
  DGConnectLine& curved = Down(60, DGConnectLine::kCurved);
  DGConnectLine& hidden = Down(80);
  hidden.GetMiscSheet().HideShape.SetResultBool(true);
  Settings().ConLineJumpCode = kHorizontalJumps;
  DGConnectLine::SpawnAllJumps(page);
  EXPECT_TRUE(across.GetJumps().empty());
  Settings().ConLineJumpCode = kVerticalJumps;
  DGConnectLine::SpawnAllJumps(page);
  EXPECT_TRUE(curved.GetJumps().empty());
  EXPECT_TRUE(hidden.GetJumps().empty());
}

TEST_F(LineJumpsTest, EachStyleDrawsItsBumpOnItsSide) {
  struct Case {
    const char* name;
    int style;
    int side;
    bool peakDrawn;  // at the middle of the jump, 6 off the line
    float peakY;
  };
  const Case cases[] = {
      {"arc up", 1, 1, true, 44},
      {"arc down", 1, 2, true, 56},
      {"gap", 2, 1, false, 44},
      {"square", 3, 1, true, 44},
      {"triangle down", 4, 2, true, 56},
      {"trapezoid", 5, 1, true, 44},
      {"stepped", 6, 1, true, 44},
      {"an unknown side bumps up", 1, 3, true, 44},
      {"unknown side, square", 3, 0x7f, true, 44},
  };
  for (const Case& c : cases) {
    DGConnectLine& across = Across();
    across.SetJumpStyle(c.style);
    across.SetConLineJumpDirX(c.side);
    DGConnectLine& down = Down(60);
    DGConnectLine::SpawnAllJumps(page);
    EXPECT_FALSE(Drawn(across, {60, 50})) << c.name << ": the line is broken at the crossing";
    EXPECT_EQ(Drawn(across, {60, c.peakY}), c.peakDrawn) << c.name;
    EXPECT_TRUE(Drawn(across, {30, 50})) << c.name;
    EXPECT_TRUE(Drawn(across, {90, 50})) << c.name;
    page->DeleteObjects({&across, &down});
  }
}

TEST_F(LineJumpsTest, TheDocumentsStyleAndSidesServeConnectorsWithoutTheirOwn) {
  Settings().ConLineJumpStyle = 4;
  Settings().ConLineJumpCode = kVerticalJumps;
  Settings().ConLineJumpDirY = 2;
  Across();
  DGConnectLine& down = Down(60);
  DGConnectLine::SpawnAllJumps(page);
  EXPECT_TRUE(Drawn(down, {63, 47})) << "a triangle to the right";
  EXPECT_FALSE(Drawn(down, {57, 50}));
  down.SetJumpStyle(2);
  EXPECT_FALSE(Drawn(down, {66, 50})) << "its own style: a gap";
}

TEST_F(LineJumpsTest, AStraightConnectorJumpsAlongItsOwnDirection) {
  DGConnectLine& slanted = Connector({{10, 10}, {110, 110}}, DGConnectLine::kStraight);
  Down(60);
  DGConnectLine::SpawnAllJumps(page);
  ASSERT_EQ(slanted.GetJumps().size(), 1u);
  // Measured along the route laid level from its begin point: the crossing
  // lies 50 times the square root of 2 along.
  EXPECT_NEAR(slanted.GetJumps()[0].Begin, 50 * std::sqrt(2.f) - 6, 1e-3);
  EXPECT_FALSE(Drawn(slanted, {60, 60}));
  EXPECT_TRUE(Drawn(slanted, {60 + 6 / std::sqrt(2.f), 60 - 6 / std::sqrt(2.f)})) << "the arc's top, across the route";
  EXPECT_TRUE(Drawn(slanted, {30, 30}));
  // Its repaint area follows the route too.
  const Gdiplus::RectF area = DGConnectLine::GetAllJumpsRect(page);
  const float d = 6 / std::sqrt(2.f);
  for (const PointF p : {PointF(60 - d, 60 - d), PointF(60 + d, 60 + d), PointF(60 + d, 60 - d)})
    EXPECT_TRUE(area.Contains(p)) << p.X << ", " << p.Y;
  EXPECT_LT(area.Width, 30);
}

TEST_F(LineJumpsTest, ASegmentDrawnBackwardsEntersEachJumpAtItsEnd) {
  DGConnectLine& back = Connector({{110, 50}, {10, 50}});
  Down(30);
  Down(80);
  DGConnectLine::SpawnAllJumps(page);
  ASSERT_EQ(Live(back).size(), 2u);
  for (float x : {30.f, 80.f}) {
    EXPECT_FALSE(Drawn(back, {x, 50})) << x;
    EXPECT_TRUE(Drawn(back, {x, 44})) << x;
  }
  for (float x : {20.f, 55.f, 100.f}) EXPECT_TRUE(Drawn(back, {x, 50})) << x;
}

TEST_F(LineJumpsTest, TheRepaintAreaCoversEveryJump) {
  Across();
  Down(60);
  EXPECT_TRUE(DGConnectLine::GetAllJumpsRect(page).IsEmptyArea());
  DGConnectLine::SpawnAllJumps(page);
  const Gdiplus::RectF area = DGConnectLine::GetAllJumpsRect(page);
  EXPECT_FLOAT_EQ(area.X, 49);
  EXPECT_FLOAT_EQ(area.Width, 22);
  EXPECT_LT(area.Y, 44);
  EXPECT_GT(area.GetBottom(), 50);
}

TEST_F(LineJumpsTest, ARebuildRepaintsWhereJumpsWentAndCame) {
  Across();
  DGConnectLine& down = Down(60);
  DGConnectLine::SpawnAllJumps(page);
  const Gdiplus::RectF went = DGConnectLine::GetAllJumpsRect(page);
  std::vector<PointF> moved = {{80, 0}, {80, 100}};
  down.SetConLinePoints(moved, false, true);
  Gdiplus::RectF dirty(79, 0, 2, 100);  // where the moved connector was drawn
  DGConnectLine::RespawnAllJumps(page, dirty);
  const Gdiplus::RectF came = DGConnectLine::GetAllJumpsRect(page);
  EXPECT_TRUE(dirty.Contains(went)) << "the old jump on the crossed connector";
  EXPECT_TRUE(dirty.Contains(came));
  // An empty area stands for the whole view and stays so.
  Gdiplus::RectF whole(0, 0, 0, 0);
  DGConnectLine::RespawnAllJumps(page, whole);
  EXPECT_TRUE(whole.IsEmptyArea());
}

TEST_F(LineJumpsTest, JumpsAreRebuiltAfterALoad) {
  DGConnectLine& across = Across();
  across.SetConFixedCode(1);
  across.GetControlSheet().GetAt(1)->Position = PointF(50, -12);
  Down(60);
  DGConnectLine::SpawnAllJumps(page);
  const std::string saved = document.PrintSingleFile(true);
  DGDocument loaded;
  unsigned flags = 0;
  ASSERT_EQ(loaded.LoadXmlBuffer(saved, flags), DocumentLoadResult::kLoaded);
  std::vector<DGConnectLine*> connectors;
  const DGLayer& layer = *loaded.GetPageByIndex(0)->GetActiveLayer();
  EXPECT_TRUE(KeptAsHeld(layer));
  layer.GetConLine(connectors);
  ASSERT_EQ(connectors.size(), 2u);
  // The list holds no order: the horizontal run, begun at y 50, jumps.
  if (connectors[0]->GetBeginPt(true).Y != 50) std::swap(connectors[0], connectors[1]);
  ASSERT_EQ(connectors[0]->GetJumps().size(), 1u);
  EXPECT_FLOAT_EQ(connectors[0]->GetJumps()[0].Begin, 44);
  EXPECT_EQ(Shapes(loaded.PrintSingleFile(true)), Shapes(saved))
      << "fixed route and label offset saved and read back equal";
}

TEST_F(LineJumpsTest, JumpsAreRebuiltAfterADeletionUndoAndRedo) {
  DGConnectLine& across = Across();
  DGConnectLine& down = Down(60);
  const unsigned long downID = down.GetID();
  DGConnectLine::SpawnAllJumps(page);
  DGOpeAssist::PreUndoAction(page, L"move");
  DGOpeAssist::MoveShape2(&down, 100, 0, false);
  DGOpeAssist::AddUndoAction();
  DGConnectLine::SpawnAllJumps(page);
  EXPECT_TRUE(across.GetJumps().empty()) << "moved off";
  Manager().Undo(1);
  EXPECT_EQ(across.GetJumps().size(), 1u) << "undone";
  Manager().Redo(1);
  EXPECT_TRUE(across.GetJumps().empty()) << "redone";
  Manager().Undo(1);
  // Undo brings back the item as recorded: it is found again by its ID.
  ASSERT_EQ(across.GetJumps().size(), 1u);
  page->DeleteObject(Item(downID));
  EXPECT_TRUE(across.GetJumps().empty()) << "deleted";
}

TEST_F(LineJumpsTest, JumpsFollowUndoneAndRedoneJumpSettings) {
  DGConnectLine& across = Across();
  Down(60);
  DGConnectLine::SpawnAllJumps(page);
  Manager().AddUndoAction(new DocConfigAction(&document, L"jumps", DocConfigAction::eDocConfigLineJumps));
  Settings().ConLineJumpCode = kNoJumps;
  DGConnectLine::SpawnAllJumps(page);
  Manager().Undo(1);
  EXPECT_EQ(across.GetJumps().size(), 1u);
  Manager().Redo(1);
  EXPECT_TRUE(across.GetJumps().empty());
}

TEST_F(LineJumpsTest, JumpsFollowARemovalItsUndoAndRedo) {
  DGConnectLine& across = Across();
  Down(60);
  const unsigned long downID = Down(90).GetID();
  DGConnectLine::SpawnAllJumps(page);
  const std::string both = JumpText(across);
  ASSERT_EQ(Live(across).size(), 2u);
  DGOpeAssist::DeleteShapes({Item(downID)}, false);
  EXPECT_EQ(Live(across).size(), 1u) << "removed";
  EXPECT_TRUE(KeptAsHeld(*page->GetActiveLayer()));
  Manager().Undo(1);
  EXPECT_EQ(JumpText(across), both) << "undone";
  EXPECT_TRUE(KeptAsHeld(*page->GetActiveLayer()));
  Manager().Redo(1);
  EXPECT_EQ(Live(across).size(), 1u) << "redone";
  EXPECT_TRUE(KeptAsHeld(*page->GetActiveLayer()));
  Manager().Undo(1);
  EXPECT_EQ(JumpText(across), both) << "undone again";
}

// The Delete key's command: the connector that jumped over what went loses
// those jumps at once, as a fresh pass would lay them, with the view
// repainting where they were; undo and redo bring them back and take them
// again.
TEST_F(LineJumpsTest, TheDeleteCommandTakesAwayTheJumpsOverWhatItDeletes) {
  struct Case {
    const char* name;
    std::vector<float> downs;  // vertical runs crossing the horizontal one
    size_t deleted;            // which of them goes
    bool grouped;              // inside a group of its own
    size_t jumpsLeft;
  };
  const Case cases[] = {
      {"the one crossing", {60}, 0, false, 0},
      {"one of two jumps", {60, 90}, 0, false, 1},
      {"one of two merged jumps", {60, 68}, 1, false, 1},
      {"inside a group", {60}, 0, true, 0},
  };
  for (const Case& c : cases) {
    DGConnectLine& across = Across();
    std::vector<DGItem*> downs;
    for (float x : c.downs) downs.push_back(&Down(x));
    DGItem* deleted = downs[c.deleted];
    if (c.grouped) deleted = page->Group({deleted});
    ASSERT_NE(deleted, nullptr) << c.name;
    DGConnectLine::SpawnAllJumps(page);
    const std::string before = JumpText(across);
    const Gdiplus::RectF jumpArea = DGConnectLine::GetAllJumpsRect(page);
    // A crossing far from the deletion, which keeps its jump.
    DGConnectLine& farAcross = Connector({{10, 250}, {110, 250}});
    Connector({{60, 200}, {60, 300}});
    DGConnectLine::SpawnAllJumps(page);
    const std::string farBefore = JumpText(farAcross);
    ASSERT_FALSE(farBefore.empty()) << c.name;
    view.SetRepaintLevel(DGView::kRepaintBuffer);
    ASSERT_EQ(DeleteEdit::Delete(*deleted), DeleteEdit::Kept::kNothing) << c.name;
    const std::string after = JumpText(across);
    EXPECT_EQ(Live(across).size(), c.jumpsLeft) << c.name << ": deleted";
    EXPECT_EQ(JumpText(farAcross), farBefore) << c.name;
    EXPECT_EQ(view.GetRepaintLevel(), DGView::kRepaintRect) << c.name;
    EXPECT_TRUE(view.GetRepaintRect().Contains(jumpArea)) << c.name << ": the jumps repainted";
    DGConnectLine::SpawnAllJumps(page);
    EXPECT_EQ(JumpText(across), after) << c.name << ": as a fresh pass lays them";
    Manager().Undo(1);
    EXPECT_EQ(JumpText(across), before) << c.name << ": undone";
    Manager().Redo(1);
    EXPECT_EQ(JumpText(across), after) << c.name << ": redone";
    page->DeleteObjects(Items());
  }
}

TEST_F(LineJumpsTest, RestackingChangesNoJump) {
  // Crossings that merge and one along a slanted straight route, so that
  // every kind of record is compared, the merged ones included.
  const std::vector<unsigned long> ids = {Across().GetID(), Down(60).GetID(), Down(68).GetID(), Down(90).GetID(),
                                          Connector({{20, 20}, {100, 80}}, DGConnectLine::kStraight).GetID()};
  const auto allJumps = [&] {
    std::string text;
    for (unsigned long id : ids) text += std::to_string(id) + ": " + JumpText(*Item(id)->ObjToConnectLine()) + "\n";
    return text;
  };
  DGConnectLine::SpawnAllJumps(page);
  const std::string before = allJumps();
  for (ArrangeEdit::Restack where : {ArrangeEdit::Restack::kToFront, ArrangeEdit::Restack::kToBack}) {
    for (unsigned long id : ids) {
      ArrangeEdit::Order(Manager(), *Item(id), *page, where);
      DGConnectLine::SpawnAllJumps(page);
      EXPECT_EQ(allJumps(), before) << id << " restacked";
    }
  }
  EXPECT_TRUE(KeptAsHeld(*page->GetActiveLayer()));
}

TEST_F(LineJumpsTest, AGroupedConnectorJumpsWithItsGroupThroughRemovalAndUndo) {
  DGConnectLine& across = Across();
  DGConnectLine& down = Down(60);
  DGGroup* group = page->Group({&down});
  ASSERT_NE(group, nullptr);
  const unsigned long groupID = group->GetID();
  EXPECT_TRUE(KeptAsHeld(*page->GetActiveLayer()));
  DGConnectLine::SpawnAllJumps(page);
  EXPECT_EQ(Live(across).size(), 1u) << "a group's member makes the others jump";
  DGOpeAssist::DeleteShapes({group}, false);
  EXPECT_TRUE(across.GetJumps().empty()) << "removed with its group";
  Manager().Undo(1);
  EXPECT_EQ(Live(across).size(), 1u) << "back with its group";
  page->UnGroup(Item(groupID)->ObjToGroup());
  EXPECT_TRUE(KeptAsHeld(*page->GetActiveLayer()));
  DGConnectLine::SpawnAllJumps(page);
  EXPECT_EQ(Live(across).size(), 1u) << "ungrouped";
}

}  // namespace
