// Floor-plan joints written into and erased from the walls' joint cells:
// every joint kind, the cells pointing back cleared with the freed end,
// damaged and missing cells, and the edit as one undo step.
#include <gtest/gtest.h>

#include "model/layout/DGLayout.h"
#include "model/testing/FloorPlanWalls.h"
#include "model/undo/DGItemChangeAction.h"
#include "model/undo/UndoBpShape.h"
#include "model/undo/tests/SavedStateRoundTrip.h"

using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

using floor_plan::JoinedTo;
using floor_plan::Joint;
using floor_plan::JointAt;
using floor_plan::kFree;

// Checks which of the four joint cells hpFillWallEPSI writes for a pair of walls, and that
// hpClearWallEPSI empties them again on both. The fixture's two walls serve all the tests: a joint
// is written from first, read back through JointAt as a code and the ID of the other wall, then
// freed from first's side. The returned rectangle is compared too, as it covers the other wall
// when that one needs repainting. The undo tests run the same calls between PreUndoAction2 and
// AddUndoAction.
constexpr unsigned kStepName = 342;

class WallJointRecordTest : public saved_state::SavedStateTest {
 protected:
  // first ends at (300, 100), where second begins, so kind 11 is the joint the drawing shows.
  // Kinds 1, 2 and 12 pair ends that lie apart, as kind 1 does with (100, 100) and (300, 300), and
  // are still expected in the cells: what counts is the record, not walls that touch.
  DGItem& first = floor_plan::AddWall(*page, PointF(100, 100), PointF(300, 100));
  DGItem& second = floor_plan::AddWall(*page, PointF(300, 100), PointF(300, 300), 20);

  void ExpectAllFree() {
    for (DGItem* wall : {&first, &second})
      for (const bool begin : {true, false}) EXPECT_EQ(JointAt(*wall, begin), kFree) << wall->GetID() << begin;
  }
};

TEST_F(WallJointRecordTest, EachKindJoinsOneEndOfEachWall) {
  const struct {
    // Kinds 1 to 3 join first's begin and 11 to 13 its end, while the cell keeps only the last
    // digit. Code 1 links opposite ends, 2 like ends, and 3 the side of second, which gets no cell
    // of its own. So 12 puts code 2 at the end of both walls. The remaining rows, such as 4 and
    // 10, write nothing.
    int kind;
    Joint firstBegin, firstEnd, secondBegin, secondEnd;
    bool secondChanged;
  } cases[] = {
      {1, JoinedTo(second, 1), kFree, kFree, JoinedTo(first, 1), true},
      {2, JoinedTo(second, 2), kFree, JoinedTo(first, 2), kFree, true},
      {3, JoinedTo(second, 3), kFree, kFree, kFree, false},
      {11, kFree, JoinedTo(second, 1), JoinedTo(first, 1), kFree, true},
      {12, kFree, JoinedTo(second, 2), kFree, JoinedTo(first, 2), true},
      {13, kFree, JoinedTo(second, 3), kFree, kFree, false},
      {0, kFree, kFree, kFree, kFree, false},
      {4, kFree, kFree, kFree, kFree, false},
      {10, kFree, kFree, kFree, kFree, false},
      {14, kFree, kFree, kFree, kFree, false},
      {-1, kFree, kFree, kFree, kFree, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    const RectF outline = second.GetOutline2(DGItem::kOutlinePainted);
    const RectF area = DGLayout::hpFillWallEPSI(&first, &second, c.kind);
    EXPECT_EQ(JointAt(first, true), c.firstBegin);
    EXPECT_EQ(JointAt(first, false), c.firstEnd);
    EXPECT_EQ(JointAt(second, true), c.secondBegin);
    EXPECT_EQ(JointAt(second, false), c.secondEnd);
    // An area comes back only when second's cells change; kinds 3 and 13 write to first alone and
    // return an empty one.
    EXPECT_TRUE(c.secondChanged ? area.Equals(outline) : area.IsEmptyArea());
    // Both ends are freed so that the next row starts from unjoined walls.
    DGLayout::hpClearWallEPSI(page, &first, true, true);
    ExpectAllFree();
  }
}

TEST_F(WallJointRecordTest, TheReferenceFollowsTheOtherWallsThickness) {
  DGLayout::hpFillWallEPSI(&first, &second, 11);
  FVariant& reference = first.GetUserSheet().GetByName("EP", true)->Value;
  const std::string id = std::to_string(second.GetID());
  EXPECT_EQ(reference.GetFormulaU8(), "Shape" + id + ".Height;@Shape" + id + ".XTrans");
  // 20 is the thickness second got in the fixture, so the cell holds the evaluated Height and not
  // just the formula text.
  EXPECT_FLOAT_EQ(static_cast<float>(reference.ResultDouble()), 20);
}

TEST_F(WallJointRecordTest, FreeingAnEndFreesTheCellsThatPointBack) {
  const struct {
    const char* name;
    int kind;
    bool clearBegin;
  } cases[] = {
      {"begin to end", 1, true}, {"begin to begin", 2, true}, {"end to begin", 11, false}, {"end to end", 12, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DGLayout::hpFillWallEPSI(&first, &second, c.kind);
    const RectF outline = second.GetOutline2(DGItem::kOutlinePainted);
    // Only first's joined end is named; the matching cell on second has to be found from first's
    // reference and code. With kind 11, freeing first's end must also empty second's begin.
    const RectF area = DGLayout::hpClearWallEPSI(page, &first, c.clearBegin, !c.clearBegin);
    ExpectAllFree();
    EXPECT_TRUE(area.Equals(outline));
    for (const char* name : {"BP", "EP"}) {
      for (DGItem* wall : {&first, &second}) {
        const FVariant& cell = wall->GetUserSheet().GetByName(name, true)->Value;
        EXPECT_EQ(cell.GetFormula(), nullptr) << name;
        EXPECT_EQ(cell.ResultDouble(), 0) << name;
      }
    }
  }
}

TEST_F(WallJointRecordTest, FreeingASideJointLeavesTheOtherWallButRepaintsIt) {
  DGLayout::hpFillWallEPSI(&first, &second, 3);
  // Filling kind 3 gives an empty area, yet freeing it gives second's outline, although no cell of
  // second changes either time.
  const RectF area = DGLayout::hpClearWallEPSI(page, &first, true, false);
  ExpectAllFree();
  EXPECT_TRUE(area.Equals(second.GetOutline2(DGItem::kOutlinePainted)));
}

TEST_F(WallJointRecordTest, OnlyTheAskedEndIsFreed) {
  // third ends where first begins, so kind 1 gives first a second joint, with a different wall at
  // each end.
  DGItem& third = floor_plan::AddWall(*page, PointF(100, 300), PointF(100, 100));
  DGLayout::hpFillWallEPSI(&first, &second, 11);
  DGLayout::hpFillWallEPSI(&first, &third, 1);
  DGLayout::hpClearWallEPSI(page, &first, false, true);
  EXPECT_EQ(JointAt(first, true), JoinedTo(third, 1));
  EXPECT_EQ(JointAt(third, false), JoinedTo(first, 1));
  EXPECT_EQ(JointAt(first, false), kFree);
  EXPECT_EQ(JointAt(second, true), kFree);
}

TEST_F(WallJointRecordTest, DamagedPlansAreClearedWithoutHarm) {
  FVariant& reference = first.GetUserSheet().GetByName("BP", true)->Value;
  FVariant& code = first.GetUserSheet().GetByName("BXM", true)->Value;
  const struct {
    const char* name;
    const char* formula;
    double code;
    bool freed;
  } cases[] = {
      {"a wall gone", "Shape9999.Height;@Shape9999.XTrans", 1, true},
      {"no wall named", "1+1", 2, true},
      {"itself", "Shape1.Height", 2, true},
      {"a code beyond the kinds", "Shape9999.Height", 1e300, true},
      {"a code that is no number, read as free", "Shape9999.Height", std::nan(""), false},
  };
  // The cells are not reset between rows; each row overwrites both formula and code, so nothing
  // carries over from the row before.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    reference.SetFormulaForce(c.formula);
    code.SetResultDoubleForce(c.code);
    EXPECT_TRUE(DGLayout::hpClearWallEPSI(page, &first, true, true).IsEmptyArea());
    // An end whose code reads as free is passed over, which is why the NaN row keeps its formula.
    // The code 1e300 is not read as free, so that reference is erased.
    EXPECT_EQ(reference.GetFormula() == nullptr, c.freed);
    if (c.freed) {
      EXPECT_EQ(reference.ResultDouble(), 0);
    }
  }
  EXPECT_TRUE(DGLayout::hpClearWallEPSI(nullptr, &first, true, true).IsEmptyArea());
  EXPECT_TRUE(DGLayout::hpClearWallEPSI(page, nullptr, true, true).IsEmptyArea());
  EXPECT_TRUE(DGLayout::hpFillWallEPSI(nullptr, &second, 1).IsEmptyArea());
  EXPECT_TRUE(DGLayout::hpFillWallEPSI(&first, nullptr, 1).IsEmptyArea());
}

TEST_F(WallJointRecordTest, AMissingCodeCellLeavesItsEndAlone) {
  DGLayout::hpFillWallEPSI(&first, &second, 2);
  DGVariantSheet& cells = first.GetUserSheet();
  cells.DeleteVariantByID(cells.GetByName("BXM", true)->ID);
  // Without its code cell, first's begin does not count as joined, so neither its reference nor
  // second's cell pointing back is touched, even though both ends are asked for.
  DGLayout::hpClearWallEPSI(page, &first, true, true);
  EXPECT_EQ(JointAt(first, true), (Joint{0, static_cast<int>(second.GetID())})) << "its reference stays";
  EXPECT_EQ(JointAt(second, true), JoinedTo(first, 2));
}

TEST_F(WallJointRecordTest, JoiningIsOneUndoStep) {
  EXPECT_TRUE(RoundTrip("join", [&] {
    DGOpeAssist::PreUndoAction2(page, kStepName);
    // The backup of first must come before the fill, so that it holds the unjoined wall. second is
    // not added here, although kind 12 changes it too.
    DGOpeAssist::s_pUndoAction->AddBackupItem(&first, UndoBpShape::kReplaced);
    DGLayout::hpFillWallEPSI(&first, &second, 12);
    DGOpeAssist::AddUndoAction();
  }));
}

TEST_F(WallJointRecordTest, FreeingIsOneUndoStep) {
  DGLayout::hpFillWallEPSI(&first, &second, 12);
  EXPECT_TRUE(RoundTrip("free", [&] {
    DGOpeAssist::PreUndoAction2(page, kStepName);
    // Unlike in the joining test, no wall is backed up before the call, so the step depends on
    // hpClearWallEPSI to record what it changes.
    DGLayout::hpClearWallEPSI(page, &first, false, true);
    DGOpeAssist::AddUndoAction();
  }));
}

}  // namespace
