// Groups: made and dissolved without moving their members on the page,
// picking by select mode, outlines and undo snapshots.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/geometry/DGGroup.h"
#include "model/geometry/DGLine.h"
#include "model/geometry/DGRect.h"
#include "model/undo/UndoItemData.h"

using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

// Builds groups from rectangles and lines on a real page and checks what grouping, dissolving,
// shearing, picking and copying do to the group and its members. The fixture keeps one page with
// one active layer; AddRect and Group add objects to that layer, and LayerOrder reads the sibling
// order back. Group puts an empty group in the layer first and then lets InitGroupObject move the
// items into it. Positions pass through float matrices, so points are compared here to within
// 0.001 and not for equality.
void ExpectPointNear(PointF actual, PointF expected, const char* what = "") {
  EXPECT_NEAR(actual.X, expected.X, 1e-3f) << what;
  EXPECT_NEAR(actual.Y, expected.Y, 1e-3f) << what;
}

// A page with one real layer, since dissolving files members into the
// layer's area index.
class GroupTest : public ::testing::Test {
 protected:
  GroupTest() : layer(new DGLayer) {
    page.AppendChild(layer, true);
    page.SetActiveLayer(layer);
  }

  // The two points are opposite corners, so the pin falls midway: (100, 100) and (140, 120) give
  // (120, 110). The size is set after the rectangle has joined the layer.
  DGRect& AddRect(PointF a, PointF b) {
    auto* rect = new DGRect;
    layer->AppendChild(rect, true);
    rect->SetRectSize(a, b);
    return *rect;
  }

  DGGroup& Group(std::vector<DGItem*> items) {
    auto* group = new DGGroup;
    layer->AppendChild(group, true);
    group->InitGroupObject(items);
    return *group;
  }

  std::vector<DGObject*> LayerOrder() const {
    std::vector<DGObject*> order;
    for (DGObject* child = layer->GetFirstChild(); child; child = child->GetNext()) order.push_back(child);
    return order;
  }

  DGPage page{nullptr};
  DGLayer* layer;
};

TEST_F(GroupTest, GroupingKeepsPagePinsAndAngles) {
  DGRect& turned = AddRect(PointF(10, 10), PointF(50, 30));
  turned.RotateTo(30);
  // The outline has to be brought up to date after the turn, because the expected group box is the
  // union of the two outlines taken below.
  turned.UpdateOutline(false);
  DGRect& plain = AddRect(PointF(100, 100), PointF(140, 120));
  // Taken before grouping, since the member's own pin is measured from its parent and the parent
  // is about to change.
  const PointF turnedPin = turned.GetGlobalPin();
  RectF expected;
  RectF::Union(expected, turned.GetOutline(), plain.GetOutline());

  DGGroup& group = Group({&turned, &plain});
  EXPECT_EQ(turned.GetParent(), &group);
  EXPECT_EQ(plain.GetParent(), &group);
  // The group itself starts unturned even though one member stands at 30 degrees; that angle stays
  // with the member.
  EXPECT_FLOAT_EQ(group.GetDGAngle().ResultFloat(), 0);
  EXPECT_NEAR(group.GetWidth(), expected.Width, 1e-3f);
  EXPECT_NEAR(group.GetHeight(), expected.Height, 1e-3f);
  ExpectPointNear(turned.GetGlobalPin(), turnedPin, "turned pin");
  EXPECT_NEAR(turned.GetGlobalAngle(), 30, 1e-3f);
  ExpectPointNear(plain.GetGlobalPin(), PointF(120, 110), "plain pin");
  const RectF outline = group.GetOutline();
  EXPECT_NEAR(outline.X, expected.X, 1e-3f);
  EXPECT_NEAR(outline.Width, expected.Width, 1e-3f);
}

TEST_F(GroupTest, LinesKeepTheirEnds) {
  auto* line = new DGLine;
  layer->AppendChild(line, true);
  line->SetLineSize(PointF(0, 0), PointF(100, 50));
  DGRect& box = AddRect(PointF(0, 0), PointF(10, 10));
  Group({line, &box});
  // Both ends are checked, as the pin alone would not show a line that had been turned or resized
  // about its middle.
  ExpectPointNear(line->GetBeginPt(true), PointF(0, 0), "begin");
  ExpectPointNear(line->GetEndPt(true), PointF(100, 50), "end");
}

TEST_F(GroupTest, NeverHoldsItselfOrItsAncestors) {
  DGRect& box = AddRect(PointF(0, 0), PointF(10, 10));
  DGGroup& outer = Group({&box});
  auto* inner = new DGGroup;
  outer.AppendChild(inner, true);
  // The list names the group itself, its parent and a null, which must be passed over without
  // dropping the valid item after them. The box moves from the outer group to the inner one.
  std::vector<DGItem*> items = {inner, &outer, nullptr, &box};
  inner->InitGroupObject(items);
  EXPECT_EQ(inner->GetParent(), &outer);
  EXPECT_EQ(outer.GetParent(), layer);
  EXPECT_EQ(box.GetParent(), inner);
}

TEST_F(GroupTest, DissolvingPutsMembersWhereTheGroupWas) {
  DGRect& before = AddRect(PointF(0, 0), PointF(10, 10));
  DGRect& first = AddRect(PointF(20, 0), PointF(30, 10));
  DGRect& second = AddRect(PointF(40, 0), PointF(50, 10));
  DGGroup& group = Group({&first, &second});
  DGRect& after = AddRect(PointF(60, 0), PointF(70, 10));
  layer->ChangeOrder(&after, layer->GetLastChild());
  layer->ChangeOrder(&group, &before);
  // The starting order is asserted because the check after dissolving says nothing without it.
  ASSERT_EQ(LayerOrder(), (std::vector<DGObject*>{&before, &group, &after}));

  group.FreeGroupObject();
  // The members take the group's place in their own order, just ahead of it. The emptied group
  // stays in the layer, so removing it is left to the caller.
  EXPECT_EQ(LayerOrder(), (std::vector<DGObject*>{&before, &first, &second, &group, &after}));
  ExpectPointNear(first.GetGlobalPin(), PointF(25, 5), "first");
  ExpectPointNear(second.GetGlobalPin(), PointF(45, 5), "second");
  EXPECT_EQ(group.GetFirstChild(), nullptr);
}

TEST_F(GroupTest, DissolvingAFlippedGroupFlipsMembersUnlessGuarded) {
  DGRect& free = AddRect(PointF(0, 0), PointF(10, 10));
  DGRect& guarded = AddRect(PointF(20, 0), PointF(30, 10));
  DGGroup& group = Group({&free, &guarded});
  // A guarded formula must not be overwritten when the group hands its flip down to the members.
  guarded.GetDGFlipX().SetFormula("GUARD(FALSE)");
  group.SetFlipX(true);
  group.FreeGroupObject();
  EXPECT_TRUE(free.IsFlipX());
  EXPECT_FALSE(free.IsFlipY());
  EXPECT_FALSE(guarded.IsFlipX());
  EXPECT_EQ(guarded.GetDGFlipX().GetFormulaU8(), "GUARD(FALSE)");
}

TEST_F(GroupTest, ReadersOfTheGroupKeepTheirLastValues) {
  DGRect& member = AddRect(PointF(0, 0), PointF(40, 20));
  DGGroup& group = Group({&member});
  DGRect& reader = AddRect(PointF(100, 0), PointF(110, 10));
  const std::string formula = "Sheet." + std::to_string(group.GetID()) + "!Width";
  // Matches the group's width of 40, so the reader holds the right value when its formula goes.
  reader.GetDGWidth().SetResultFloatForce(40);
  reader.GetDGWidth().SetFormulaForce(formula);
  // The link is registered by hand, so that the group's width knows which cell reads it when the
  // group is dissolved.
  group.GetDGWidth().AddRelation(&reader.GetDGWidth());

  group.FreeGroupObject();
  // The formula names the group's sheet, so it is dropped on dissolving and the last result, 40,
  // remains as a plain value.
  EXPECT_TRUE(reader.GetDGWidth().IsNoFormula());
  EXPECT_FLOAT_EQ(reader.GetWidth(), 40);
}

TEST_F(GroupTest, SelectModesOrderTheHitList) {
  const struct {
    int mode;
    bool groupFirst;
    size_t count;
  } cases[] = {
      {DGGroup::kSelectGroupOnly, true, 1},
      {DGGroup::kSelectGroupFirst, true, 2},
      {DGGroup::kSelectMembersFirst, false, 2},
  };
  for (const auto& c : cases) {
    DGRect& member = AddRect(PointF(0, 0), PointF(40, 20));
    DGGroup& group = Group({&member});
    group.GetGroupSheet().SelectMode = c.mode;
    std::vector<DGItem*> hits;
    // On the member's stroke: new rectangles have no fill yet.
    EXPECT_TRUE(group.GetObjectsAt(PointF(0, 10), hits)) << c.mode;
    ASSERT_EQ(hits.size(), c.count) << c.mode;
    // With one member, the list holds the group alone in the first mode and both objects in the
    // other two; those differ in which comes first.
    EXPECT_EQ(hits.front() == &group, c.groupFirst) << c.mode;
    layer->RemoveChild(&group, true);
  }
}

TEST_F(GroupTest, ClickActionsDecideInModeThree) {
  DGRect& clickable = AddRect(PointF(0, 0), PointF(40, 20));
  clickable.GetEventSheet().EventClick.SetFormula("1");
  DGGroup& group = Group({&clickable});
  // A new group already uses this mode, so the test does not set it.
  EXPECT_EQ(group.GetGroupSheet().SelectMode, DGGroup::kSelectByClickAction);
  std::vector<DGItem*> hits;
  EXPECT_TRUE(group.GetObjectsAt(PointF(0, 10), hits));
  // Just the member has a click action at this point, so it is the one hit; once the group has one
  // too, the group alone is listed.
  EXPECT_EQ(hits, (std::vector<DGItem*>{&clickable}));

  group.GetEventSheet().EventClick.SetFormula("1");
  hits.clear();
  EXPECT_TRUE(group.GetObjectsAt(PointF(0, 10), hits));
  EXPECT_EQ(hits, (std::vector<DGItem*>{&group}));
}

TEST_F(GroupTest, FarPointsMissTheGroup) {
  DGRect& member = AddRect(PointF(0, 0), PointF(40, 20));
  DGGroup& group = Group({&member});
  std::vector<DGItem*> hits;
  // The point lies 20 to the right of the box, which ends at 40.
  EXPECT_FALSE(group.GetObjectsAt(PointF(60, 10), hits));
  EXPECT_TRUE(hits.empty());
  // A mode outside the known values gives no hit, even at a point on the member's stroke.
  group.GetGroupSheet().SelectMode = 9;
  EXPECT_FALSE(group.GetObjectsAt(PointF(0, 10), hits));
}

TEST_F(GroupTest, BoxOutlineKeepsTheGroupsOwnBox) {
  DGRect& member = AddRect(PointF(0, 0), PointF(40, 20));
  DGGroup& group = Group({&member});
  group.GetMiscSheet().AddMiscFlag(DGMiscSheet::kBoxOutline);
  // Ten times the member's width, so a group outline that still followed its members would be far
  // wider than 40. The member's formulas, transform and outline are then refreshed in that order
  // before the group's outline is rebuilt.
  member.GetDGWidth().SetResultFloat(400);
  member.EvaluateTransFormula();
  member.UpdateTransform();
  member.UpdateOutline(false);
  group.UpdateOutline(true);
  const RectF outline = group.GetOutline();
  EXPECT_NEAR(outline.X, 0, 1e-3f);
  EXPECT_NEAR(outline.Width, 40, 1e-3f);
  EXPECT_NEAR(outline.Height, 20, 1e-3f);
}

TEST_F(GroupTest, ShearRefitsTheBoxAndIgnoresFactorsThatAreNoNumbers) {
  DGRect& member = AddRect(PointF(0, 0), PointF(40, 20));
  DGGroup& group = Group({&member});
  // A factor that is not a number would spread through the matrix and stay there, so the call must
  // leave the six elements finite.
  group.Shear(std::nanf(""), 0);
  float elements[6];
  group.GetMatrix().GetElements(elements);
  for (float e : elements) EXPECT_TRUE(std::isfinite(e));

  group.Shear(0.5f, 0);
  const RectF outline = group.GetOutline();
  EXPECT_FLOAT_EQ(group.GetDGAngle().ResultFloat(), 0);
  EXPECT_FLOAT_EQ(group.GetWidth(), outline.Width);
  EXPECT_FLOAT_EQ(group.GetHeight(), outline.Height);
  // The stored pin cell and the pin worked out from the matrix have to agree after the box is
  // refitted.
  ExpectPointNear(group.GetDGParentPin().ResultPointF(), group.GetGlobalPin(), "pin");
}

TEST_F(GroupTest, CopiesAndUndoSnapshotsCarryTheSettings) {
  DGGroup group;
  group.GetGroupSheet().SelectMode = 3;
  group.GetGroupSheet().GroupShadow = true;
  // Clone hands back a raw pointer that the caller must delete.
  std::unique_ptr<DGObject> copy(group.Clone(0));
  ASSERT_NE(copy->ObjToGroup(), nullptr);
  EXPECT_EQ(copy->ObjToGroup()->GetGroupSheet().SelectMode, 3);
  EXPECT_TRUE(copy->ObjToGroup()->GetGroupSheet().GroupShadow);

  UndoItemData data;
  group.GetUndoVals(&data);
  DGGroup restored;
  // Read positions in the snapshot's three value lists. SetUndoVals takes them by reference and
  // moves them on as it reads.
  int ints = 0;
  int nums = 0;
  int strs = 0;
  restored.SetUndoVals(&data, ints, nums, strs, false);
  EXPECT_EQ(restored.GetGroupSheet().SelectMode, 3);
  EXPECT_TRUE(restored.GetGroupSheet().GroupShadow);
  // The integers must be used up exactly; a setting written but not read back, or the reverse,
  // would shift the values of whatever is read next.
  EXPECT_EQ(static_cast<size_t>(ints), data.integers.size());
}

TEST_F(GroupTest, SelectLocksAreFoundAtAnyDepth) {
  DGRect& deep = AddRect(PointF(0, 0), PointF(10, 10));
  DGGroup& inner = Group({&deep});
  DGGroup& outer = Group({&inner});
  EXPECT_FALSE(outer.IsGrpLockSelect());
  // The lock is set two levels down and after both groups were made, so the outer group has to
  // notice a change in a member's member.
  deep.GetProtectionSheet().LockFlag(DGProtectionSheetU::kLockSelect);
  EXPECT_TRUE(outer.IsGrpLockSelect());
}

}  // namespace
