// Branch edits of the tool set: expanding every collapsed branch as one
// undo step, and shapes anchored in mind-map topics.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/formula/sheet/DGVariantSheet.h"
#include "model/undo/tests/SavedStateRoundTrip.h"

namespace {

// The tests hang shapes under collapsed ones or drop them into topics on a page, run an edit of
// the tool set, then compare fields, the undo depth and the text that Snapshot gives. The
// constructor reports the page to the view's tools first, because a tool set without a page leaves
// StopToggleAll without effect. HiddenUnder and Topic build the starting states.
class ToolSetBranchesTest : public saved_state::SavedStateTest {
 protected:
  ToolSetBranchesTest() { view.tools.NotifyPageChanged(page); }

  // A shape hidden under the collapsed one.
  DGRect& HiddenUnder(DGItem& collapsed, float x) {
    DGRect& shape = Box(x, 300);
    // The link is written from both ends: the hidden shape names the collapsed one in TogglerID
    // and SuperLevel, and the collapsed one lists the shape in SubLevel.
    shape.GetMiscSheet().TogglerID = static_cast<int>(collapsed.GetID());
    collapsed.GetMiscSheet().SubLevel.push_back(static_cast<int>(shape.GetID()));
    shape.GetMiscSheet().SuperLevel = static_cast<int>(collapsed.GetID());
    return shape;
  }
  DGRect& Topic(int kind) {
    DGRect& topic = Box(100, 100, 120, 60);
    topic.GetMiscSheet().SetShapeType(kind);
    return topic;
  }
};

TEST_F(ToolSetBranchesTest, ExpandingAllIsUndoneAsOneStep) {
  DGRect& first = Box(100, 100);
  DGRect& second = Box(400, 100);
  DGRect& open = Box(600, 100);
  // The flag is what marks a shape as collapsed. The third box stays without it, to show that
  // expanding leaves an open shape open.
  for (DGRect* collapsed : {&first, &second}) collapsed->GetMiscSheet().AddMiscFlag(DGMiscSheet::kToggler);
  DGRect& a = HiddenUnder(first, 100);
  DGRect& b = HiddenUnder(second, 400);
  EXPECT_TRUE(RoundTrip("expand all", [&] { view.tools.StopToggleAll(); }));
  // The checks below look at the expanded state, so the step is done once more after the round
  // trip.
  Manager().Redo(1);
  for (DGRect* shape : {&a, &b}) EXPECT_EQ(shape->GetMiscSheet().TogglerID, 0);
  for (DGRect* shape : {&first, &second, &open}) EXPECT_FALSE(shape->IsToggler());
}

TEST_F(ToolSetBranchesTest, ExpandingAllWithNothingCollapsedStillFilesAStep) {
  Box(100, 100);
  const std::string before = Snapshot();
  view.tools.StopToggleAll();
  // The depth goes from 0 to 1 although the page's text stays the same, so callers can't take a
  // new undo step as a sign of a change.
  EXPECT_EQ(Manager().GetUndoDepth(), 1);
  EXPECT_EQ(Snapshot(), before);
}

TEST_F(ToolSetBranchesTest, ExpandingAllWithoutAPageDoesNothing) {
  DGToolSet unattached;
  unattached.StopToggleAll();
  // The depth read here is that of the fixture's own manager: a set with no page must not file a
  // step there either.
  EXPECT_EQ(Manager().GetUndoDepth(), 0);
}

TEST_F(ToolSetBranchesTest, AShapeInsertedIntoATopicIsAnchoredThere) {
  DGRect& topic = Topic(16);
  DGVariant* segments = topic.GetUserSheet().AutoAddVariant();
  segments->SetMaster(&topic);
  // The rename goes by index and expects the row just added to be the first, so no other row may
  // be added to this sheet before it. Its value starts at 2 and the insertion counts it up to 3.
  topic.GetUserSheet().ReNameVariant(0, L"SegAmout");
  segments->Value.SetResultDouble(2);
  auto* shape = static_cast<DGItem*>(page->CreateObject("Rectangle", true));
  ASSERT_TRUE(DGToolSet::InsertShapetoMM(&topic, shape));
  EXPECT_EQ(shape->GetParent(), &topic);
  EXPECT_EQ(shape->GetMiscSheet().GetShapeType(), 12);
  EXPECT_TRUE(shape->GetMiscSheet().IsMiscFlag(0x800));
  EXPECT_EQ(shape->GetDGParentPin().X.GetFormulaU8(), "GUARD(PNTX(Var.Pos))");
  EXPECT_EQ(shape->GetUserSheet().GetByName("Pos", true)->Value.GetFormulaU8(), "SHAPECMD(\"ISP\");@Parent.Var.ISize");
  EXPECT_TRUE(shape->IsLockFlag(0x4) && shape->IsLockFlag(0x8) && !shape->IsLockFlag(0x2000));
  EXPECT_FLOAT_EQ(segments->Value.ResultFloat(), 3);
}

TEST_F(ToolSetBranchesTest, OnlyPlainShapesGoIntoTopicsOnly) {
  DGRect& topic = Topic(15);
  // Kind 0 makes this an ordinary box in spite of the helper's name.
  DGRect& plain = Topic(0);
  auto* line = static_cast<DGItem*>(page->CreateObject("Line", true));
  auto* kind13 = static_cast<DGItem*>(page->CreateObject("Rectangle", true));
  kind13->GetMiscSheet().SetShapeType(13);
  auto* shape = static_cast<DGItem*>(page->CreateObject("Rectangle", true));
  const std::string before = Snapshot();
  // One side of the pair is acceptable in these calls, so the other side alone causes the refusal:
  // the topic is good for the line and for kind 13, and the rectangle is good for the plain box.
  EXPECT_FALSE(DGToolSet::InsertShapetoMM(&topic, line));
  EXPECT_FALSE(DGToolSet::InsertShapetoMM(&topic, kind13));
  EXPECT_FALSE(DGToolSet::InsertShapetoMM(&plain, shape)) << "not a topic";
  EXPECT_FALSE(DGToolSet::InsertShapetoMM(nullptr, shape));
  EXPECT_FALSE(DGToolSet::InsertShapetoMM(&topic, nullptr));
  EXPECT_EQ(Snapshot(), before);
  // The refused items got no parent to hold them, so the test gives them back itself.
  for (DGItem* loose : {line, kind13, shape}) loose->Release();
}

}  // namespace
