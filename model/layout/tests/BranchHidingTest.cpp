// Collapse, expand, drill and end of drill on a small mind map: what each
// hides and shows, the layout after it, the undo steps, the selection left,
// files that keep the hidden branches, and damaged hierarchies that loop.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/core/ForEachChildItem.h"
#include "model/core/ShapeKinds.h"
#include "model/document/DGDocument.h"
#include "model/layout/DGLayout.h"
#include "model/layout/tests/MindMapPage.h"
#include "model/testing/GeometryPredicates.h"
#include "model/tools/operation/DGMulSel.h"
#include "model/tools/operation/DGOpeAssist.h"
#include "model/undo/StepNames.h"
#include "model/undo/tests/SavedStateRoundTrip.h"
#include "platform/testing/TestFolder.h"

namespace {

using namespace mm_test;
using Gdiplus::PointF;
using Gdiplus::RectF;

class BranchHidingTest : public saved_state::SavedStateTest {
 protected:
  BranchHidingTest() { view.tools.NotifyPageChanged(page); }

  // Layout 0 means that the topic names no layout of its own; BuildMap sets one on the root alone.
  DGRect& Topic(int kind, RectF box, int layout = 0) {
    DGRect& topic = Box(box.X, box.Y, box.Width, box.Height);
    topic.GetMiscSheet().SetShapeType(kind);
    topic.GetMiscSheet().Layout = layout;
    return topic;
  }
  unsigned long Join(DGItem& super, DGItem& sub) { return JoinTopics(*page->GetActiveLayer(), super, sub).GetID(); }

  // A root laid out to the right with main topics a, b and c; a has the
  // sub-topics a1 and a2. The map starts laid out.
  void BuildMap() {
    // The fixture keeps IDs and not pointers. At() looks the item up each time, so a check after
    // an undo or redo does not depend on the same object coming back.
    root = Topic(kCentral, RectF(60, 85, 80, 30), mmLytTreeRight).GetID();
    // The boxes are only starting places, since the layout at the end of BuildMap moves the
    // topics. Index i in mains and in toMains belongs to the same topic.
    for (const float y : {0.f, 200.f, 400.f}) {
      mains.push_back(Topic(kMain, RectF(300, y, 60, 20)).GetID());
      toMains.push_back(Join(At(root), At(mains.back())));
    }
    // Only the first main topic gets sub-topics, so the other two are leaves with nothing to
    // collapse, though each can still be drilled into.
    for (const float y : {0.f, 50.f}) {
      subs.push_back(Topic(kSub, RectF(500, y, 50, 20)).GetID());
      toSubs.push_back(Join(At(mains[0]), At(subs.back())));
    }
    // The map is settled before a test begins, so that a topic that moves later was moved by the
    // edit under test and not by a late first layout.
    mmManager::ReLayoutMindMap(&At(root), false);
    Manager().EmptyRedoStack();
  }

  DGItem& At(unsigned long id) const {
    DGItem* item = Item(id);
    EXPECT_NE(item, nullptr) << "no item " << id;
    return *item;
  }
  int TogglerOf(unsigned long id) const { return At(id).GetMiscSheet().TogglerID; }
  int DrillerOf(unsigned long id) const { return At(id).GetMiscSheet().DrillerID; }
  PointF Pin(unsigned long id) const { return At(id).GetDGParentPin().ResultPointF(); }
  std::map<unsigned long, PointF> Pins() const {
    std::map<unsigned long, PointF> pins;
    // Connectors are left out, so the comparison is about where the topics stand.
    for (DGItem* item : Items())
      if (!item->IsConnector()) pins[item->GetID()] = item->GetDGParentPin().ResultPointF();
    return pins;
  }

  // Every shown topic of the map stands on the target the engine gives it.
  ::testing::AssertionResult LaidOut() const {
    // The targets are computed without moving a shape, so they can be held against the present
    // pins. A difference of up to 1 on each axis passes: a pin at 300.6 meets a target of 300, one
    // at 301.5 does not.
    for (const sLytShapeTarPos& target : Engine::Targets(At(root))) {
      const PointF pin = target.m_pShape->GetDGParentPin().ResultPointF();
      if (std::fabs(pin.X - target.m_fX) > 1 || std::fabs(pin.Y - target.m_fY) > 1)
        return ::testing::AssertionFailure() << "item " << target.m_pShape->GetID() << " at (" << pin.X << ", " << pin.Y
                                             << "), target (" << target.m_fX << ", " << target.m_fY << ")";
    }
    return ::testing::AssertionSuccess();
  }

  unsigned long root = 0;
  std::vector<unsigned long> mains, toMains, subs, toSubs;
};

TEST_F(BranchHidingTest, CollapseHidesTheBranchBelowAndClosesTheMapUp) {
  BuildMap();
  // Copied before the edit, because a collapse may only hide the branch: the parent's sub list
  // must keep its entries and their order, or an expand could not bring the same branch back.
  const std::vector<int> subList = At(mains[0]).GetMiscSheet().SubLevel;
  EXPECT_TRUE(RoundTrip("collapse", [&] { DGLayout::Toggle(&At(mains[0])); }));
  // RoundTrip leaves the edit undone, so the collapsed state inspected from here on is the one
  // that redo restores.
  Manager().Redo(1);
  EXPECT_TRUE(At(mains[0]).IsToggler());
  // A hidden shape carries the ID of the topic that hid it, and 0 means that no collapse hides it.
  // The connectors inside the branch are hidden along with the sub-topics.
  for (const unsigned long hidden : {subs[0], subs[1], toSubs[0], toSubs[1]})
    EXPECT_EQ(TogglerOf(hidden), static_cast<int>(mains[0])) << hidden;
  // The connector from the root into the collapsed topic stays.
  for (const unsigned long shown : {root, mains[0], mains[1], mains[2], toMains[0], toMains[1], toMains[2]})
    EXPECT_EQ(TogglerOf(shown), 0) << shown;
  EXPECT_EQ(At(mains[0]).GetMiscSheet().SubLevel, subList);
  EXPECT_TRUE(LaidOut());
  EXPECT_EQ(Manager().GetLastUndoAction()->GetText(), StepNames::Load(2394));
}

TEST_F(BranchHidingTest, DrillHidesTheRestOfTheMapWhereItStands) {
  BuildMap();
  // Taken before the drill and compared exactly afterwards, for hidden and shown topics alike:
  // unlike a collapse, a drill must not close the map up.
  const std::map<unsigned long, PointF> before = Pins();
  EXPECT_TRUE(RoundTrip("drill", [&] { DGLayout::Drill(&At(mains[0])); }));
  Manager().Redo(1);
  EXPECT_TRUE(At(mains[0]).IsDriller());
  // The connector from the root into the drilled topic is hidden here, whereas a collapse of the
  // same topic leaves it shown: it lies outside the branch, and its other end is gone from view.
  for (const unsigned long hidden : {root, mains[1], mains[2], toMains[0], toMains[1], toMains[2]})
    EXPECT_EQ(DrillerOf(hidden), static_cast<int>(mains[0])) << hidden;
  for (const unsigned long shown : {mains[0], subs[0], subs[1], toSubs[0], toSubs[1]})
    EXPECT_EQ(DrillerOf(shown), 0) << shown;
  EXPECT_EQ(Pins(), before);
}

TEST_F(BranchHidingTest, EachStepOfASessionIsUndoneAndRedoneInTurn) {
  BuildMap();
  const std::string start = Snapshot();
  // The edits are nested: the drill on the second main topic begins and ends while the first one
  // stays collapsed, so ending the drill must not open the collapse.
  const struct {
    const char* name;
    void (*edit)(DGItem*);
    size_t topic;
  } steps[] = {{"collapse", DGLayout::Toggle, 0},
               {"drill", DGLayout::Drill, 1},
               {"end drill", DGLayout::StopDrill, 1},
               {"expand", DGLayout::StopToggle, 0}};
  // states[i] is the map after i edits, so steps[i - 1] leads from states[i - 1] to states[i];
  // four steps give five states.
  std::vector<std::string> states{start};
  for (const auto& step : steps) {
    step.edit(&At(mains[step.topic]));
    states.push_back(Snapshot());
    // An edit that changed nothing would let the undo and redo checks below pass without proving
    // anything.
    EXPECT_NE(states.back(), states[states.size() - 2]) << step.name;
    EXPECT_TRUE(LaidOut()) << step.name;
  }
  // Everything is shown again, where it stood at the start.
  for (const DGItem* item : Items()) EXPECT_TRUE(item->GetMiscSheet().IsNosHidden()) << item->GetID();
  // The whole snapshot is compared, so hiding and showing again may leave no trace in the saved
  // state, beyond the shapes merely being visible.
  EXPECT_EQ(states.back(), start);
  // This runs backwards from the last state: with i at 4 the expand is undone and states[3], the
  // map after the end of the drill, must come back.
  for (size_t i = states.size() - 1; i > 0; --i) {
    Manager().Undo(1);
    EXPECT_EQ(Snapshot(), states[i - 1]) << "undo of " << steps[i - 1].name;
  }
  for (size_t i = 1; i < states.size(); ++i) {
    Manager().Redo(1);
    EXPECT_EQ(Snapshot(), states[i]) << "redo of " << steps[i - 1].name;
  }
}

TEST_F(BranchHidingTest, ACollapsedBranchInsideADrillKeepsItsOwnCollapse) {
  BuildMap();
  DGLayout::Toggle(&At(mains[0]));
  DGLayout::Drill(&At(mains[1]));
  // Hidden by the collapse already: the drill leaves their toggler ID.
  for (const unsigned long id : {subs[0], subs[1]}) {
    EXPECT_EQ(TogglerOf(id), static_cast<int>(mains[0]));
    EXPECT_EQ(DrillerOf(id), 0);
  }
  // The collapsed topic lies outside the drilled branch, so the drill hides it while it goes on
  // hiding its own sub-topics.
  EXPECT_EQ(DrillerOf(mains[0]), static_cast<int>(mains[1]));
  // Ending the drill clears driller IDs only. The sub-topics stay hidden because their toggler ID
  // still names the first main topic.
  DGLayout::StopDrill(&At(mains[1]));
  EXPECT_EQ(DrillerOf(mains[0]), 0);
  EXPECT_TRUE(At(mains[0]).IsToggler());
  EXPECT_EQ(TogglerOf(subs[0]), static_cast<int>(mains[0]));
}

TEST_F(BranchHidingTest, SavedAndReopenedMapsKeepTheirHiddenBranches) {
  BuildMap();
  // One collapse and one drill, on different topics, put both kinds of hiding into the file.
  DGLayout::Toggle(&At(mains[0]));
  DGLayout::Drill(&At(mains[2]));
  const std::vector<DGItem*> saved = Items();
  TestFolder folder;
  const std::filesystem::path file = folder.Path() / "hidden.dgdx";
  ASSERT_TRUE(document.SaveToZEV(file.wstring(), true));
  DGDocument reopened;
  unsigned flags = 0;
  ASSERT_EQ(reopened.LoadPackage(file.wstring(), flags), DocumentLoadResult::kLoaded);
  std::vector<DGItem*> loaded;
  ForEachChildItem(*reopened.GetPageByIndex(0)->GetActiveLayer(), [&](DGItem& item) { loaded.push_back(&item); });
  // Saved and loaded shapes are paired by their position in the layer, so the loops below may
  // index both lists only once the counts agree.
  ASSERT_EQ(loaded.size(), saved.size());
  // The same shapes hide behind the same shapes, whatever IDs they got.
  std::map<int, size_t> savedPlace, loadedPlace;
  for (size_t i = 0; i < saved.size(); ++i) {
    savedPlace[static_cast<int>(saved[i]->GetID())] = i;
    loadedPlace[static_cast<int>(loaded[i]->GetID())] = i;
  }
  // IDs are turned into positions before they are compared: a toggler with ID 12 before and 40
  // after, but fourth in both lists, gives 3 both times. ID 0 gives -1, and an ID that names no
  // shape makes at() throw, which fails the test.
  auto placeOf = [](const std::map<int, size_t>& places, int id) { return id == 0 ? -1 : int(places.at(id)); };
  for (size_t i = 0; i < saved.size(); ++i) {
    const DGMiscSheet& before = saved[i]->GetMiscSheet();
    const DGMiscSheet& after = loaded[i]->GetMiscSheet();
    EXPECT_EQ(placeOf(loadedPlace, after.TogglerID), placeOf(savedPlace, before.TogglerID)) << i;
    EXPECT_EQ(placeOf(loadedPlace, after.DrillerID), placeOf(savedPlace, before.DrillerID)) << i;
    EXPECT_EQ(loaded[i]->IsToggler(), saved[i]->IsToggler()) << i;
    EXPECT_EQ(loaded[i]->IsDriller(), saved[i]->IsDriller()) << i;
  }
  // The pairwise checks would also pass if nothing were hidden on either side, so one shape hidden
  // by the collapse and one hidden by the drill are checked outright.
  EXPECT_TRUE(loaded[savedPlace.at(static_cast<int>(subs[0]))]->GetMiscSheet().IsHidden());
  EXPECT_TRUE(loaded[savedPlace.at(static_cast<int>(root))]->GetMiscSheet().IsHidden());
}

TEST_F(BranchHidingTest, TheCommandsApplyToShapesOfAHierarchyOnly) {
  BuildMap();
  DGRect& freeShape = Box(700, 300);
  DGRect& target = Box(800, 300);
  JoinTopics(*page->GetActiveLayer(), freeShape, target);
  DGRect& icon = Topic(ShapeKinds::kTopicIcon, RectF(700, 500, 20, 20));
  // The icon gets a sub list entry so that its refusal to collapse comes from its kind and not
  // from having nothing below it.
  icon.GetMiscSheet().SubLevel.push_back(static_cast<int>(subs[0]));
  // Collapsing needs something below the shape and drilling needs something outside its branch. So
  // the root toggles but does not drill, and a leaf does the reverse. For free shapes the
  // connector's direction decides which end is the upper one.
  const struct {
    const char* what;
    DGItem& item;
    bool toggles;
    bool drills;
  } cases[] = {
      {"root", At(root), true, false},
      {"main topic with sub-topics", At(mains[0]), true, true},
      {"leaf", At(subs[0]), false, true},
      {"connector", At(toMains[0]), false, false},
      {"topic icon", icon, false, false},
      {"free shape a connector begins at", freeShape, true, false},
      {"free shape a connector ends at", target, false, true},
      {"lone shape", Box(900, 900), false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.item.CanToggle(), c.toggles) << c.what;
    EXPECT_EQ(c.item.CanDrill(), c.drills) << c.what;
  }
}

TEST_F(BranchHidingTest, TheSelectionKeepsOnlyShownMembers) {
  BuildMap();
  // One member is about to be hidden and the other stays shown; after the collapse the shown one
  // alone must be the active object.
  view.tool.SelectObjects({&At(subs[0]), &At(mains[1])});
  DGLayout::Toggle(&At(mains[0]));
  EXPECT_EQ(view.GetActiveObj(), &At(mains[1]));
  DGLayout::StopToggle(&At(mains[0]));
  view.tool.SelectObject(&At(subs[1]));
  // This time the whole selection is hidden, so none may be left that would let a command act on a
  // shape out of view.
  DGLayout::Toggle(&At(mains[0]));
  EXPECT_EQ(view.GetActiveObj(), nullptr);
}

TEST_F(BranchHidingTest, NothingToHideFilesNoStep) {
  BuildMap();
  // A leaf has nothing below it to collapse, and neither a collapse nor a drill to end.
  for (void (*edit)(DGItem*) : {DGLayout::Toggle, DGLayout::StopToggle, DGLayout::StopDrill}) edit(&At(subs[0]));
  // No shape lies outside the root's branch, so there is nothing to drill away.
  DGLayout::Drill(&At(root));
  DGLayout::Toggle(nullptr);
  EXPECT_EQ(Manager().GetUndoDepth(), 0);
}

// A drill that would hide a single shape does nothing, as a collapse of
// the item alone does: a main topic tied to its root without a connector
// has the root alone outside its branch.
TEST_F(BranchHidingTest, ADrillOfOneShapeOutsideTheBranchDoesNothing) {
  const unsigned long top = Topic(kCentral, RectF(60, 85, 80, 30), mmLytTreeRight).GetID();
  const unsigned long main = Topic(kMain, RectF(300, 0, 60, 20)).GetID();
  // Both directions of the tie are written by hand, since joining through a connector would put a
  // second shape outside the branch.
  At(top).GetMiscSheet().SubLevel = {static_cast<int>(main)};
  At(main).GetMiscSheet().SuperLevel = static_cast<int>(top);
  std::vector<DGItem*> outside;
  DGItem::VisitedIDs visited;
  At(main).GetPreDrillShapes(outside, visited);
  // Asserted first, because the drill below proves the rule only if exactly one shape lies
  // outside.
  ASSERT_EQ(outside, std::vector<DGItem*>{&At(top)});
  DGLayout::Drill(&At(main));
  EXPECT_EQ(Manager().GetUndoDepth(), 0);
  EXPECT_FALSE(At(main).IsDriller());
  EXPECT_EQ(DrillerOf(top), 0);
}

TEST_F(BranchHidingTest, ExpandingInsideARecordedEditJoinsThatEdit) {
  BuildMap();
  // On a topic that is not collapsed the call shows nothing and reports an empty area.
  EXPECT_TRUE(DGLayout::StopToggleIn(&At(mains[0])).IsEmptyArea());
  DGLayout::Toggle(&At(mains[0]));
  // Taken after the collapse: this is the state that undoing the later edit must restore, not the
  // fully shown map.
  const std::string collapsed = Snapshot();
  DGOpeAssist::PreUndoAction(page, L"Dock");
  // Runs between the opening of the step and its filing, so its changes go into the caller's step.
  // The returned area tells the caller which part of the page has changed.
  const RectF shown = DGLayout::StopToggleIn(&At(mains[0]));
  DGOpeAssist::AddUndoAction();
  EXPECT_GT(shown.Width, 0);
  EXPECT_FALSE(At(mains[0]).IsToggler());
  EXPECT_EQ(TogglerOf(subs[0]), 0);
  Manager().Undo(1);
  EXPECT_EQ(Snapshot(), collapsed);
}

TEST_F(BranchHidingTest, ATopicsCloudHoldsItsBranchWithWhatItHid) {
  BuildMap();
  // The branch takes in the connectors to the sub-topics but not the one that leads from the root
  // into the topic.
  const std::set<unsigned long> branch{mains[0], subs[0], subs[1], toSubs[0], toSubs[1]};
  // The caller owns the cloud, so the helper deletes it once the IDs are read; the shapes in it
  // live on. A null cloud gives an empty set.
  auto membersOf = [](DGMulSel* cloud) {
    std::set<unsigned long> ids;
    if (!cloud) return ids;
    std::vector<DGItem*> members;
    cloud->GetObjectVector(members);
    for (const DGItem* member : members) ids.insert(member->GetID());
    delete cloud;
    return ids;
  };
  EXPECT_EQ(membersOf(At(mains[0]).GetToggleCloud(true)), branch);
  EXPECT_EQ(membersOf(At(mains[0]).GetToggleCloud(false)), branch);
  EXPECT_EQ(At(subs[0]).GetToggleCloud(true), nullptr);
  DGLayout::Toggle(&At(mains[0]));
  EXPECT_EQ(membersOf(At(mains[0]).GetToggleCloud(false)), branch);
  // The hidden branch travels with the shape that hides it.
  const PointF before = Pin(subs[0]);
  // The hidden sub-topic must shift by the same 40 and 25 as its parent, or it would reappear out
  // of place when expanded.
  DGOpeAssist::MoveShape2(&At(mains[0]), 40, 25, true);
  EXPECT_TRUE(PointNear(Pin(subs[0]), PointF(before.X + 40, before.Y + 25)));
}

// A selection's cloud joins its members' branches, each shape once; leaves
// alone carry nothing along.
TEST_F(BranchHidingTest, ASelectionsCloudJoinsItsMembersBranches) {
  BuildMap();
  // The IDs go into a sorted vector and not a set, so that a shape collected twice shows up as an
  // extra entry instead of vanishing.
  const auto cloudOf = [this](std::vector<unsigned long> ids, bool all) {
    DGMulSel selection(page, true);
    for (const unsigned long id : ids) selection.AddSubObj(&At(id));
    std::vector<unsigned long> members;
    if (const std::unique_ptr<DGMulSel> cloud(selection.GetToggleCloud(all)); cloud) {
      std::vector<DGItem*> items;
      cloud->GetObjectVector(items);
      for (const DGItem* item : items) members.push_back(item->GetID());
    }
    std::sort(members.begin(), members.end());
    return members;
  };
  const auto sorted = [](std::vector<unsigned long> ids) {
    std::sort(ids.begin(), ids.end());
    return ids;
  };
  const std::vector<unsigned long> branch = sorted({mains[0], subs[0], subs[1], toSubs[0], toSubs[1]});
  EXPECT_EQ(cloudOf({subs[0], subs[1]}, false), std::vector<unsigned long>{}) << "two leaves";
  // The sub-topic is both a member itself and part of the main topic's branch, yet the cloud holds
  // five shapes and not six.
  EXPECT_EQ(cloudOf({mains[0], subs[0]}, false), branch);
  EXPECT_EQ(cloudOf({subs[1], mains[0]}, true), branch);
  // The second main topic is a leaf that adds only itself, which it does because another member
  // has a branch; six shapes in all.
  EXPECT_EQ(cloudOf({mains[0], mains[1]}, false), sorted({mains[0], mains[1], subs[0], subs[1], toSubs[0], toSubs[1]}));
  DGLayout::Toggle(&At(mains[0]));
  EXPECT_EQ(cloudOf({mains[0], mains[2]}, false), sorted({mains[0], mains[2], subs[0], subs[1], toSubs[0], toSubs[1]}))
      << "a collapsed member brings what it hid";
  // The mark must not outlive the walk: mmManager::Disconnect, for one, would take a shape still
  // carrying it for a topic being detached and leave its sub-topics joined.
  for (DGItem* item : Items()) EXPECT_FALSE(item->IsSelFlag(DGItem::kSelCollected)) << item->GetID();
}

// An org chart closes up after a collapse only when the document asks for
// its automatic layout.
TEST_F(BranchHidingTest, OrgChartsAreLaidOutAgainWhenTheDocumentAsksForIt) {
  for (const bool autoLayout : {true, false}) {
    // Clears the chart of the previous turn, so that each setting starts from an empty page.
    for (DGItem* item : Items()) page->DeleteObject(item);
    document.GetDocConfig().OrgAutoLayout = autoLayout;
    DGRect& top = Topic(ShapeKinds::kOrgChartShape, RectF(300, 50, 80, 30));
    std::vector<DGRect*> members;
    for (const float x : {100.f, 300.f, 500.f}) {
      members.push_back(&Topic(ShapeKinds::kOrgChartShape, RectF(x, 150, 80, 30)));
      Join(top, *members.back());
    }
    // Both rows below the first two members are wider than the members:
    // the second branch stands clear of the first one's row.
    for (DGRect* member : {members[0], members[1]})
      for (const float x : {50.f, 150.f, 250.f})
        Join(*member, Topic(ShapeKinds::kOrgChartShape, RectF(x, 250, 80, 30)));
    // Laid out explicitly, whatever the setting, so both turns start from a settled chart and a
    // later move comes from the collapse.
    DGLayout::ReLayoutOrgChart(&top, false);
    const PointF before = Pin(members[2]->GetID());
    DGLayout::Toggle(members[0]);
    EXPECT_TRUE(members[0]->IsToggler()) << autoLayout;
    // The third member stands beyond the collapsed branch, so it moves across when the freed width
    // is closed up. With automatic layout off it must stay exactly where it was.
    EXPECT_EQ(Pin(members[2]->GetID()).X != before.X, autoLayout) << autoLayout;
    // A second layout tells whether the collapse already ran one: if it did, nothing is left to
    // move and the area is empty; if not, this call does the moving and reports an area.
    EXPECT_EQ(DGLayout::ReLayoutOrgChart(&top, false).IsEmptyArea(), autoLayout) << autoLayout;
  }
}

// A damaged file: sub lists that name their own shape, lead back up or name
// no shape, a super ID of no shape, toggler and driller IDs that name each
// other. Every walk ends and takes each shape once.
TEST_F(BranchHidingTest, HierarchiesThatLoopAreWalkedOnce) {
  BuildMap();
  document.GetDocConfig().mmAutoLayout = false;
  DGMiscSheet& leaf = At(subs[0]).GetMiscSheet();
  // With the real hierarchy this makes loops of one, two and three steps: the sub-topic to itself,
  // to its main topic and back, and by way of the root.
  leaf.SubLevel = {static_cast<int>(subs[0]), static_cast<int>(mains[0]), static_cast<int>(root), -5, 999999};
  At(subs[1]).GetMiscSheet().SuperLevel = 999999;
  // Going up from the sub-topic now leads to the main topic, the root and the sub-topic again, so
  // a search for the top of the map finds no natural end.
  At(root).GetMiscSheet().SuperLevel = static_cast<int>(subs[0]);
  for (const auto& [one, other] : {std::pair{mains[1], mains[2]}, std::pair{mains[2], mains[1]}}) {
    DGMiscSheet& misc = At(one).GetMiscSheet();
    misc.TogglerID = misc.DrillerID = static_cast<int>(other);
    misc.AddMiscFlag(DGMiscSheet::kToggler | DGMiscSheet::kDriller);
  }
  // A set drops repeats, so the sizes differ if a shape was taken twice: the list a, b, a has
  // three entries but a set of two.
  auto once = [](const std::vector<DGItem*>& items) {
    return std::set<DGItem*>(items.begin(), items.end()).size() == items.size();
  };
  std::vector<DGItem*> walked;
  At(mains[0]).GetSubAndTogShapes(walked);
  EXPECT_TRUE(once(walked));
  walked.clear();
  // The other topic is reached both as toggler and as driller and leads straight back, yet the
  // result names it once and leaves out the starting shape.
  At(mains[1]).GetTogDriShapes(walked, true);
  EXPECT_EQ(walked, std::vector<DGItem*>{&At(mains[2])});
  // These calls are checked only for coming to an end on the looped map; what they hide or show
  // there is not asserted.
  for (void (*edit)(DGItem*) : {DGLayout::Toggle, DGLayout::StopToggle, DGLayout::Drill, DGLayout::StopDrill})
    for (const unsigned long id : {root, mains[0], subs[0]}) edit(&At(id));
  for (DGItem* item : Items()) EXPECT_FALSE(item->IsSelFlag(DGItem::kSelCollected | DGItem::kSelQueued));
}

}  // namespace
