// The connectors a layer keeps listed, against what its children hold:
// connectors on the layer and directly inside its groups, kept through
// removals, restacking, members moving in and out of groups, and copies.
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "model/connect/DGConnectLine.h"
#include "model/document/page/tests/PageTestSupport.h"

using page_test::Box;

namespace {

using Lines = std::vector<DGConnectLine*>;

// The list holds no order; compared as sets.
Lines Sorted(Lines lines) {
  // Addresses have no meaning as an order, but both sides of a comparison get the same one, so
  // only membership and duplicates can make them differ.
  std::sort(lines.begin(), lines.end());
  return lines;
}

// Takes a snapshot at the moment of the call, so each expectation asks again after a change.
Lines Kept(const DGLayer& layer) {
  Lines lines;
  layer.GetConLine(lines);
  return Sorted(lines);
}

Box* Group() { return new Box({0, 0, 1, 1}, eObjGroup); }

TEST(LayerConnectorsTest, ConnectorsOfTheLayerAndOfItsGroups) {
  DGLayer layer;
  auto* line = new DGConnectLine;
  auto* group = Group();
  auto* inner = new DGConnectLine;
  auto* nested = Group();
  auto* deep = new DGConnectLine;
  auto* shape = new Box({0, 0, 1, 1});
  auto* held = new DGConnectLine;
  layer.AppendChild(line, false);
  layer.AppendChild(shape, false);
  layer.AppendChild(group, false);
  // The group is already on the layer here, so the list has to pick up a member that arrives
  // later. The next test starts with a group that arrives filled.
  group->AppendChild(inner, false);
  group->AppendChild(nested, false);
  nested->AppendChild(deep, false);
  shape->AppendChild(held, false);
  EXPECT_EQ(Kept(layer), Sorted({line, inner})) << "neither a nested group's nor a plain item's";
}

TEST(LayerConnectorsTest, KeptThroughRemovalsRestackingAndMoves) {
  DGLayer layer;
  auto* line = new DGConnectLine;
  auto* other = new DGConnectLine;
  auto* group = Group();
  auto* member = new DGConnectLine;
  group->AppendChild(member, false);  // a group that comes with its connectors
  layer.AppendChild(line, false);
  layer.AppendChild(group, false);
  layer.AppendChild(other, false);
  const Lines all = Sorted({line, member, other});
  EXPECT_EQ(Kept(layer), all);

  layer.ChangeOrder(other, nullptr);
  layer.ChangeOrder(line, other);
  EXPECT_EQ(Kept(layer), all) << "restacked";
  // A connector counts in either place, so a move that failed to drop or add an entry would show
  // as a duplicate or a gap.
  group->MoveChildTo(member, &layer);
  EXPECT_EQ(Kept(layer), all) << "out of the group onto the layer";
  layer.MoveChildTo(line, group);
  EXPECT_EQ(Kept(layer), all) << "from the layer into the group";

  // After the two moves the group holds line and the layer holds member, so line is the one that
  // leaves the list. The group itself stays alive and is used again below.
  layer.RemoveChild(group, false);
  EXPECT_EQ(Kept(layer), Sorted({member, other})) << "the group went with its member";
  auto* added = new DGConnectLine;
  group->AppendChild(added, false);
  EXPECT_EQ(Kept(layer), Sorted({member, other})) << "a group off the layer";
  layer.AddChild(group, nullptr, false);
  EXPECT_EQ(Kept(layer), Sorted({line, member, other, added})) << "back with both members";
  group->RemoveChild(line);
  layer.RemoveChild(other);
  EXPECT_EQ(Kept(layer), Sorted({member, added}));
}

TEST(LayerConnectorsTest, ACopyOfTheLayerListsItsOwnConnectors) {
  DGLayer layer;
  auto* line = new DGConnectLine;
  layer.AppendChild(line, false);
  layer.AppendChild(new Box({0, 0, 1, 1}), false);
  // The clone belongs to the test, which deletes it at the end. A list copied pointer by pointer
  // would still name line, whose parent is the original layer.
  DGObject* copy = layer.Clone(DGObject::kCopyChildren);
  ASSERT_NE(copy->ObjToLayer(), nullptr);
  const Lines copied = Kept(*copy->ObjToLayer());
  ASSERT_EQ(copied.size(), 1u);
  EXPECT_NE(copied.front(), line);
  EXPECT_EQ(copied.front()->GetParent(), copy);
  delete copy;
}

}  // namespace
