// Glue made, moved and freed inside an edit's step: undo brings back the
// page as it was saved before, redo as after, connection points added for
// the glue and the page's records included.
#include <vector>

#include <gtest/gtest.h>

#include "model/core/DGConnectTo.h"
#include "model/tools/operation/DGOpeAssist.h"
#include "model/undo/DGItemChangeAction.h"
#include "model/undo/tests/SavedStateRoundTrip.h"

namespace {

// Two boxes with a point at each side's middle and a free connector. Undo
// and redo exchange items for their recorded images, so the items are
// looked up by ID at every use.
class GlueStepsTest : public saved_state::SavedStateTest {
 protected:
  GlueStepsTest() {
    Box(100, 100).AutoSpawnCPoints(false);
    Box(300, 200).AutoSpawnCPoints(false);
    DGItem* line = page->CreateObject("ConnectLine", true)->ObjToItem();
    page->GetActiveLayer()->AppendChild(line, true);
    line->SetMaster();
    line->SetBeginPt(Gdiplus::PointF(10, 10));
    line->SetEndPt(Gdiplus::PointF(400, 10));
    const std::vector<DGItem*> items = Items();
    from = items[0]->GetID();
    to = items[1]->GetID();
    connector = line->GetID();
  }
  // One edit of the glue, filed as its own step.
  void Glue(unsigned long target, int part, bool begin, Gdiplus::PointF at = Gdiplus::PointF()) {
    DGOpeAssist::PreUndoAction(page, L"Glue");
    DGConnectTo goal;
    goal.m_nShapeID = target;
    goal.m_nPart = part;
    goal.m_pt = at;
    Item(connector)->ConnectToCPoint(goal, begin);
    DGOpeAssist::AddUndoAction();
  }
  void GlueUndone(const char* name, unsigned long target, int part, bool begin, Gdiplus::PointF at = {}) {
    EXPECT_TRUE(RoundTrip(name, [&] { Glue(target, part, begin, at); })) << name;
    Manager().Redo(1);  // the next edit starts from this one's result
  }
  int PointCount(unsigned long id) const { return Item(id)->GetCPointsSheet().GetCount(); }

  unsigned long from = 0;
  unsigned long to = 0;
  unsigned long connector = 0;
};

TEST_F(GlueStepsTest, EveryKindOfGlueIsUndoneAndRedone) {
  GlueUndone("to a connection point", from, 102, true);
  GlueUndone("to a whole shape", to, DGConnectTo::kPartWholeShape, false);
  GlueUndone("moved to another point", from, 103, true);
  GlueUndone("to a point added for it", to, 5, false, Gdiplus::PointF(310, 215));
  GlueUndone("moved off the added point", to, 101, false);
  GlueUndone("freed", from, DGConnectTo::kPartNone, true);
}

TEST_F(GlueStepsTest, AnAddedPointGoesWithTheUndoAndComesBackWithTheRedo) {
  const int points = PointCount(to);
  Glue(to, 5, false, Gdiplus::PointF(310, 215));
  EXPECT_EQ(PointCount(to), points + 1);
  Manager().Undo(1);
  EXPECT_EQ(PointCount(to), points);
  EXPECT_FALSE(Item(connector)->IsConnected(DGConnectTo::kPartEnd));
  Manager().Redo(1);
  EXPECT_EQ(PointCount(to), points + 1);
  EXPECT_EQ(Item(connector)->GetConnectedShape(DGConnectTo::kPartEnd), Item(to));
}

TEST_F(GlueStepsTest, GluingAgainToTheSamePointRecordsNothing) {
  Glue(from, 102, true);
  DGOpeAssist::PreUndoAction(page, L"Glue");
  DGConnectTo same;
  same.m_nShapeID = from;
  same.m_nPart = 102;
  Item(connector)->ConnectToCPoint(same, true);
  EXPECT_TRUE(DGOpeAssist::s_pUndoAction->GetStructureRecords().empty());
  EXPECT_TRUE(DGOpeAssist::s_pUndoAction->GetChangeRecords().empty());
  DGOpeAssist::ClearUndoAction();
}

// The glue tags of a connector end name the shape it is glued to: deleting
// the shape takes them, and undo brings them back with it.
TEST_F(GlueStepsTest, ADeletedGluedShapeComesBackWithTheGlue) {
  const struct {
    const char* name;
    int part;
  } cases[] = {{"glued to a point", 101}, {"glued to the whole shape", DGConnectTo::kPartWholeShape}};
  for (const auto& c : cases) {
    Glue(from, c.part, true);
    Glue(to, c.part, false);
    ASSERT_FALSE(Item(connector)->GetDGEndTag().IsNoFormula()) << c.name;
    EXPECT_TRUE(RoundTrip(c.name, [&] { DGOpeAssist::DeleteShape(Item(to), false); })) << c.name;
    EXPECT_EQ(Item(connector)->GetConnectedShape(DGConnectTo::kPartEnd), Item(to)) << c.name;
  }
}

// Both ends glued to the whole boxes, 40 x 30 with their top left corners
// at (100, 100) and (300, 200): the ends sit on the sides facing each other
// and follow every move, inside the move's own step.
TEST_F(GlueStepsTest, EndsOnWholeShapesFollowTheMovedShape) {
  Glue(from, DGConnectTo::kPartWholeShape, true);
  Glue(to, DGConnectTo::kPartWholeShape, false);
  struct Move {
    const char* name;
    float dx, dy;
    Gdiplus::PointF begin, end;
  } const moves[] = {
      {"right of it", 0, 0, {140, 115}, {300, 215}},
      {"straight below", -200, 100, {120, 130}, {120, 300}},
      {"to its left", -400, -200, {100, 115}, {-260, 115}},
      {"straight above", 400, -200, {120, 100}, {120, -70}},
      {"above it, further aside", -250, 0, {100, 115}, {-110, -85}},
  };
  for (const Move& move : moves) {
    if (move.dx != 0 || move.dy != 0) {
      EXPECT_TRUE(RoundTrip(move.name, [&] {
        DGOpeAssist::PreUndoAction(page, L"Move");
        DGOpeAssist::MoveShape2(Item(to), move.dx, move.dy, false);
        DGOpeAssist::AddUndoAction();
      }));
      Manager().Redo(1);
    } else {
      // Gluing placed nothing yet: the first evaluation places both ends.
      DGOpeAssist::UpdateSetValue(&Item(connector)->GetDGBeginTag(), false);
      DGOpeAssist::UpdateSetValue(&Item(connector)->GetDGEndTag(), false);
    }
    EXPECT_EQ(Item(connector)->GetBeginPt(true), move.begin) << move.name;
    EXPECT_EQ(Item(connector)->GetEndPt(true), move.end) << move.name;
  }
}

}  // namespace
