// The branch commands in the drawing view: collapse, expand, drill and end
// drill run on the selected shape of a mind map, each one undo step, and
// are enabled only where they change something.
#include <gtest/gtest.h>

#include "app/shell/CommandIds.h"
#include "app/view/tests/ShownViewFixture.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/geometry/DGRect.h"
#include "model/layout/tests/MindMapPage.h"
#include "model/tools/operation/DGOpeAssist.h"
#include "model/undo/ActionManager.h"

namespace {

// The smallest map on which the four commands differ: the root has a branch to collapse, while the
// sub-topic has none but can be drilled into. Hidden items carry the ID of the topic that hid
// them, in TogglerID after a collapse and in DrillerID after a drill, and the tests follow those
// two fields.
class BranchCommandsTest : public ShownViewFixture {
 protected:
  // A root with one sub-topic, shown.
  BranchCommandsTest() {
    page = document.AppendPage(L"Page-1");
    root = &Topic(mm_test::kCentral, 100);
    sub = &Topic(mm_test::kSub, 300);
    root->GetMiscSheet().Layout = mmLytTreeRight;
    connector = &mm_test::JoinTopics(*page->GetActiveLayer(), *root, *sub);
    Show("branches");
  }
  // These are static calls, so what they clear belongs to no single fixture and would otherwise
  // still be there for the next test.
  ~BranchCommandsTest() override {
    DGOpeAssist::ClearUndoAction();
    DGOpeAssist::ClearOpeData(false);
  }

  // Makes a topic of 80 by 40 at height 200. With x at 100 and 300 the two topics stand side by
  // side, 120 apart.
  DGRect& Topic(int kind, float x) {
    auto* topic = new DGRect;
    page->GetActiveLayer()->AppendChild(topic, true);
    topic->SetRectSize({x, 200}, {x + 80, 240});
    topic->GetMiscSheet().SetShapeType(kind);
    return *topic;
  }
  // Which of collapse, expand, drill and end drill are enabled now.
  std::vector<bool> Enabled() {
    // The results keep the order of the list below, so {true, false, false, false} means that only
    // collapse is enabled.
    std::vector<bool> enabled;
    for (const int id :
         {CommandIds::kCollapseBranch, CommandIds::kExpandBranch, CommandIds::kDrillBranch, CommandIds::kEndDrill})
      enabled.push_back(State(id).GetEnabled());
    return enabled;
  }

  DGPage* page = nullptr;
  DGRect* root = nullptr;
  DGRect* sub = nullptr;
  DGItem* connector = nullptr;
};

TEST_F(BranchCommandsTest, CollapseAndExpandTheSelectedTopicsBranch) {
  Select({root});
  // The root's branch is the whole map, so a drill into it would hide nothing and stays disabled.
  EXPECT_EQ(Enabled(), (std::vector<bool>{true, false, false, false}));
  Run(CommandIds::kCollapseBranch);
  EXPECT_TRUE(root->IsToggler());
  // The sub-topic and the connector both name the root as the topic that collapsed them.
  EXPECT_EQ(sub->GetMiscSheet().TogglerID, static_cast<int>(root->GetID()));
  EXPECT_EQ(connector->GetMiscSheet().TogglerID, static_cast<int>(root->GetID()));
  EXPECT_EQ(Enabled(), (std::vector<bool>{false, true, false, false}));
  Run(CommandIds::kExpandBranch);
  EXPECT_TRUE(sub->GetMiscSheet().IsNosHidden());
  // One step for the collapse and one for the expand.
  EXPECT_EQ(document.GetActionManager().GetUndoDepth(), 2);
}

TEST_F(BranchCommandsTest, DrillIntoTheSelectedTopicAndEndTheDrill) {
  Select({sub});
  // The sub-topic has nothing below it to collapse, but a drill into it would hide the root.
  EXPECT_EQ(Enabled(), (std::vector<bool>{false, false, true, false}));
  Run(CommandIds::kDrillBranch);
  // The root lies outside the drilled branch, so it is the item that gets marked, with the ID of
  // the sub-topic.
  EXPECT_EQ(root->GetMiscSheet().DrillerID, static_cast<int>(sub->GetID()));
  EXPECT_EQ(Enabled(), (std::vector<bool>{false, false, false, true}));
  Run(CommandIds::kEndDrill);
  EXPECT_TRUE(root->GetMiscSheet().IsNosHidden());
  // Takes back only the end of the drill, so the root is marked as hidden by the sub-topic again.
  document.GetActionManager().Undo(1);
  EXPECT_EQ(root->GetMiscSheet().DrillerID, static_cast<int>(sub->GetID()));
}

TEST_F(BranchCommandsTest, NothingSelectedOrSeveralSelectedLeavesTheCommandsDisabled) {
  EXPECT_EQ(Enabled(), (std::vector<bool>(4, false)));
  Select({root, sub});
  EXPECT_EQ(Enabled(), (std::vector<bool>(4, false)));
  // Run in spite of the disabled state: with two topics selected the command must leave the map
  // alone and file no step.
  Run(CommandIds::kCollapseBranch);
  EXPECT_FALSE(root->IsToggler());
  EXPECT_EQ(document.GetActionManager().GetUndoDepth(), 0);
}

}  // namespace
