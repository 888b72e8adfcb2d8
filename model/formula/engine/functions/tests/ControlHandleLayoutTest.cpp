/*
 * Checks the commands that create, delete and place a shape's control handles and tie its segments
 * to them by formula. The fixture holds one owner of 100 by 100, so positions read directly as
 * percentages of its size. A test sets "SegAmout", adds handles and segments, runs a command
 * through Code, and then compares the return code, the number of handles, and both the formulas
 * and their results. Formulas name handles from C1 on, while Handle counts from 0.
 */
#include <string>

#include "model/formula/engine/functions/ControlCommands.h"
#include "model/formula/engine/functions/tests/FunctionTestPage.h"
#include "model/testing/GeometryPredicates.h"

namespace {

// A segmented shape 100 by 100 whose children are its segments.
class ControlHandleLayoutTest : public FunctionTest {
 protected:
  ControlHandleLayoutTest() : owner(&page.AddSized(100, 100, nullptr, eObjGroup)) {}

  TestItem& Segment(float width, float height, int kind = 0) {
    TestItem& segment = page.AddSized(width, height, owner);
    segment.GetMiscSheet().SetShapeType(kind);
    return segment;
  }
  DGControlSheet& Handles() { return owner->GetControlSheet(); }
  DGControl& Handle(int index) { return *Handles().GetAt(index); }
  // The position is stored as a bare result without a formula. Tests rely on this to tell a handle
  // the command has rewritten from one it left alone.
  DGControl& AddHandleAt(float x, float y) {
    DGControl& handle = *Handles().AutoAddControl();
    handle.SetMaster(owner);
    handle.Position.X.SetResultFloatForce(x);
    handle.Position.Y.SetResultFloatForce(y);
    return handle;
  }
  int Code(const std::string& command, std::initializer_list<double> numbers = {}) {
    return ControlCommand(*owner, command, numbers);
  }

  TestItem* owner;
};

TEST_F(ControlHandleLayoutTest, StackAddsHandlesAndTiesSegmentsToThem) {
  AddUserNumber(*owner, "SegAmout", 3);
  TestItem& first = Segment(100, 20);
  TestItem& second = Segment(100, 30);
  Segment(100, 10);
  // With 0 the segments are stacked along y and get heights; the next test passes 1 and gets
  // widths from the handles' x.
  ASSERT_EQ(Code("cpSS", {0}), 1);
  ASSERT_EQ(Handles().GetCount(), 3);
  EXPECT_EQ(Handle(0).Name, "C1");
  EXPECT_EQ(Handle(0).XBehaviour.ResultFloat(), 2);
  EXPECT_EQ(Handle(0).YBehaviour.ResultFloat(), 5);
  // The first handle is anchored to the shape's height and every later one to the handle before
  // it. Their x, however, comes from C1 in each case, so the whole column follows the first
  // handle.
  EXPECT_EQ(Handle(0).Anchor.Y.GetFormulaU8(), "Height*1");
  EXPECT_EQ(Handle(1).Anchor.Y.GetFormulaU8(), "Controls.C1.Y");
  EXPECT_EQ(Handle(1).Position.X.GetFormulaU8(), "GUARD(Controls.C1.X)");
  EXPECT_EQ(Handle(2).Anchor.Y.GetFormulaU8(), "Controls.C2.Y");
  EXPECT_EQ(Handle(2).Position.X.GetFormulaU8(), "GUARD(Controls.C1.X)");
  // The first segment reaches from 0 to C1, the second from C1 to C2. Moving C1 therefore resizes
  // both, and they stay joined without a gap.
  EXPECT_EQ(first.GetDGHeight().GetFormulaU8(), "GUARD(Parent.Controls.C1.Y)");
  EXPECT_EQ(first.GetDGParentPin().Y.GetFormulaU8(), "GUARD(0)");
  EXPECT_EQ(second.GetDGParentPin().Y.GetFormulaU8(), "GUARD(Parent.Controls.C1.Y)");
  EXPECT_EQ(second.GetDGHeight().GetFormulaU8(), "GUARD(Parent.Controls.C2.Y-Parent.Controls.C1.Y)");
  EXPECT_EQ(Handle(1).Position.Y.GetFormulaU8(), "Controls.C2.DynY+Height");
  EXPECT_FLOAT_EQ(Handle(0).Position.Y.ResultFloat(), 20);  // the first segment's height
}

TEST_F(ControlHandleLayoutTest, StackDeletesSurplusHandlesAndSkipsChildrenThatAreNotItems) {
  DGVariant& count = AddUserNumber(*owner, "SegAmout", 1);
  // Three handles stand against one wanted segment, so two have to go.
  for (int i = 0; i < 3; ++i) AddHandleAt(0, 10);
  Segment(100, 20);
  ASSERT_EQ(Code("cpSS", {1}), 1);
  EXPECT_EQ(Handles().GetCount(), 1);
  // The child after one that is not an item takes the next handle.
  count.Value.SetResultDoubleForce(2);
  AddPlainChild(*owner);
  TestItem& second = Segment(30, 20);
  ASSERT_EQ(Code("cpSS", {1}), 1);
  EXPECT_EQ(second.GetDGWidth().GetFormulaU8(), "GUARD(Parent.Controls.C2.X-Parent.Controls.C1.X)");
  owner->GetUserSheet().DeleteVariant(0);
  EXPECT_EQ(Code("cpSS"), 1);  // without SegAmout: nothing to do
  EXPECT_EQ(Handles().GetCount(), 2);
}

// A segment count outside 0 to 256 is refused before anything changes;
// so a billion handles are never added and no deletion loop chases a
// negative target.
TEST_F(ControlHandleLayoutTest, CountsOutsideTheBoundAreRefused) {
  DGVariant& count = AddUserNumber(*owner, "SegAmout", 2);
  AddHandleAt(0, 50);
  Segment(100, 20);
  Segment(100, 20);
  // The last value is the first count past the upper bound. The single handle added above must
  // survive every refusal.
  for (double hostile : {1e9, -1.0, -1e9, ControlCommands::kMaxSegments + 1.0}) {
    count.Value.SetResultDoubleForce(hostile);
    for (const char* command : {"cpSS", "cpCSCB", "cpCSP"}) {
      EXPECT_EQ(Code(command, {0}), 7) << command << " " << hostile;
      EXPECT_EQ(Handles().GetCount(), 1) << command << " " << hostile;
    }
  }
  // The row is valid again, so the next two refusals come from the number passed with the command.
  count.Value.SetResultDoubleForce(2);
  EXPECT_EQ(Code("cpCSP", {1e9}), 7);
  EXPECT_EQ(Code("cpCSP", {-3}), 7);
  EXPECT_EQ(Handles().GetCount(), 1);
  // An unknown command returns the same code as a refused count.
  EXPECT_EQ(Code("cpXX"), 7);
}

TEST_F(ControlHandleLayoutTest, DividersAddOneAtFourFifths) {
  // Three segments need two dividers, one fewer than segments. One handle exists, so one is added.
  AddUserNumber(*owner, "SegAmout", 3);
  AddHandleAt(0, 50);
  Segment(100, 40);
  Segment(100, 40);
  Segment(100, 20);
  ASSERT_EQ(Code("cpCSCB", {0}), 1);
  ASSERT_EQ(Handles().GetCount(), 2);
  DGControl& added = Handle(1);
  EXPECT_FLOAT_EQ(added.Position.Y.ResultFloat(), 80);
  EXPECT_EQ(added.Position.Y.GetFormulaU8(), "Height*0.8");
  // A divider's anchor holds its neighbours: X the one before, here C1 at 40, and Y the one after,
  // here the shape's edge at 100.
  EXPECT_FLOAT_EQ(added.Anchor.X.ResultFloat(), 40);
  EXPECT_EQ(added.Anchor.X.GetFormulaU8(), "Controls.C1.Y");
  EXPECT_FLOAT_EQ(added.Anchor.Y.ResultFloat(), 100);
  EXPECT_EQ(added.Anchor.Y.GetFormulaU8(), "Height*1");
  EXPECT_EQ(added.Flags, 5u);
  // The old divider ends at 40, four fifths of its former 50. Its formula stores the share 40 /
  // 100, so it keeps its place in proportion when the shape is resized.
  EXPECT_FLOAT_EQ(Handle(0).Position.Y.ResultFloat(), 40);
  EXPECT_EQ(Handle(0).Position.Y.GetFormulaU8(), "Height*0.4");
  EXPECT_EQ(Handle(0).Anchor.Y.GetFormulaU8(), "Controls.C2.Y");
  // The second segment spans from C1 to C2, the third from C2 to the edge.
  TestItem& second = *static_cast<TestItem*>(owner->GetChildAt(1));
  // MAX keeps the height from turning negative if C2 is moved above C1. Here it is 80 - 40 = 40,
  // and for the third segment 100 - 80 = 20.
  EXPECT_EQ(second.GetDGHeight().GetFormulaU8(), "MAX(0,Parent.Controls.C2.Y-Parent.Controls.C1.Y)");
  EXPECT_FLOAT_EQ(second.GetHeight(), 40);
  TestItem& third = *static_cast<TestItem*>(owner->GetChildAt(2));
  EXPECT_EQ(third.GetDGHeight().GetFormulaU8(), "MAX(0,Parent.Height-Parent.Controls.C2.Y)");
  EXPECT_FLOAT_EQ(third.GetHeight(), 20);
}

TEST_F(ControlHandleLayoutTest, DeletedDividersRescaleTheRest) {
  AddUserNumber(*owner, "SegAmout", 2);
  // Two segments need one divider, so three of these four are deleted. The remaining segments fill
  // 30 + 20 = 50 of the height 100, which gives the factor 100 / 50 for the divider left at 20.
  for (float y : {20.0f, 40.0f, 60.0f, 80.0f}) AddHandleAt(0, y);
  Segment(100, 30);
  Segment(100, 20);
  ASSERT_EQ(Code("cpCSCB", {0}), 1);
  ASSERT_EQ(Handles().GetCount(), 1);
  EXPECT_FLOAT_EQ(Handle(0).Position.Y.ResultFloat(), 40);  // 20 * 100 / 50
  EXPECT_EQ(Handle(0).Position.Y.GetFormulaU8(), "Height*0.4");
  EXPECT_FLOAT_EQ(Handle(0).Anchor.Y.ResultFloat(), 100);
  EXPECT_EQ(Handle(0).Anchor.Y.GetFormulaU8(), "Height*1");
  // The first divider has none before it, so its lower limit is a plain 0 without a formula.
  EXPECT_FLOAT_EQ(Handle(0).Anchor.X.ResultFloat(), 0);
  EXPECT_TRUE(Handle(0).Anchor.X.IsNoFormula());
}

// The index of a divider counts every child, items or not.
TEST_F(ControlHandleLayoutTest, DividersCountChildrenThatAreNotItems) {
  AddUserNumber(*owner, "SegAmout", 3);
  AddHandleAt(0, 40);
  AddHandleAt(0, 80);
  Segment(100, 40);
  AddPlainChild(*owner);
  TestItem& third = Segment(100, 20);
  ASSERT_EQ(Code("cpCSCB", {0}), 1);
  // The third child is measured from C2 to the edge. Were only items counted, it would be the
  // second segment and would lie between C1 and C2.
  EXPECT_EQ(third.GetDGHeight().GetFormulaU8(), "MAX(0,Parent.Height-Parent.Controls.C2.Y)");
}

// Segments of no height would scale the dividers by 100 / 0: they stay.
TEST_F(ControlHandleLayoutTest, DividersStayWhenTheSegmentsHaveNoSize) {
  AddUserNumber(*owner, "SegAmout", 2);
  for (float y : {20.0f, 40.0f}) AddHandleAt(0, y);
  Segment(100, 0);
  Segment(100, 0);
  ASSERT_EQ(Code("cpCSCB", {0}), 1);
  ASSERT_EQ(Handles().GetCount(), 1);
  // One of the two handles is surplus and still deleted; the other keeps its 20 and its missing
  // formula.
  EXPECT_FLOAT_EQ(Handle(0).Position.Y.ResultFloat(), 20);
  EXPECT_TRUE(Handle(0).Position.Y.IsNoFormula());
}

// SegAmout 0 leaves no divider; the deletion ends at an empty section.
TEST_F(ControlHandleLayoutTest, NoSegmentsLeaveNoDividers) {
  // One divider fewer than segments would be -1 here, a count the deletion can never reach.
  AddUserNumber(*owner, "SegAmout", 0);
  for (float y : {20.0f, 40.0f}) AddHandleAt(0, y);
  ASSERT_EQ(Code("cpCSCB", {0}), 1);
  EXPECT_EQ(Handles().GetCount(), 0);
}

TEST_F(ControlHandleLayoutTest, PinnedSegmentsFollowTheirHandles) {
  AddUserNumber(*owner, "SegAmout", 1);
  TestItem& first = Segment(10, 10, 50);
  Segment(10, 10, 50);
  // The number passed sets how many handles there are, 4, although SegAmout is 1.
  ASSERT_EQ(Code("cpCSP", {4}), 1);
  ASSERT_EQ(Handles().GetCount(), 4);
  EXPECT_TRUE(PointNear(Handle(0).Position, {50, 50}));
  EXPECT_TRUE(PointNear(Handle(1).Position, {80, 50}));
  EXPECT_EQ(Handle(1).Position.X.GetFormulaU8(), "Width*0.8");
  EXPECT_EQ(Handle(0).Flags, 1u);
  EXPECT_EQ(first.GetDGParentPin().X.GetFormulaU8(), "GUARD(Parent.Controls.C1.X)");
  EXPECT_FLOAT_EQ(first.GetDGParentPin().Y.ResultFloat(), 50);
  // Without a number the count comes from SegAmout, so three handles are deleted. Once that row is
  // gone too, the command has no count and returns 2.
  ASSERT_EQ(Code("cpCSP"), 1);
  EXPECT_EQ(Handles().GetCount(), 1);
  owner->GetUserSheet().DeleteVariant(0);
  EXPECT_EQ(Code("cpCSP"), 2);
}

}  // namespace
