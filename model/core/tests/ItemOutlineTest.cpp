/*
 * Checks the rectangles that items report: the outline, whose parts are chosen by flags passed to
 * GetOutline2, and the box from GetAvoidBox. The tests build fresh pages, place items by numbers,
 * change a few fields and compare the answers through RectNear. Expected values follow from the
 * placement, where an item's left and top edges are its pin minus its local pin, before line
 * weight, arrow heads, shadows or children are added. Containers are covered by nesting items,
 * both for merged outlines and for the list of boxes gathered from their children.
 */
#include <gtest/gtest.h>

#include "model/connect/DGConnectLine.h"
#include "model/core/tests/ItemGeometrySupport.h"
#include "model/testing/GeometryPredicates.h"

using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

// Width, height, local pin, then the pin in the parent. Angle and the two flips may follow. The
// left edge is 200 - 50 = 150 and the top is 100 - 25 = 75, which gives kBoxOutline.
const Placement kBox = {100, 50, 50, 25, 200, 100};
const RectF kBoxOutline(150, 75, 100, 50);
// The usual request without the line weight, which would widen every shape.
constexpr unsigned kTextsAndShadow = DGItem::kOutlineTexts | DGItem::kOutlineShadow;

// A grow value is added on all four sides, so the larger of weight and arrow head allowance
// decides nothing alone: they add up. An end head of size 3 under weight 2 gives 2 + 8 = 10.
TEST(ItemOutlineTest, LineWeightAndArrowHeadsWidenShapesOnly) {
  struct Case {
    DGObject_Type type;
    int beginArrow;
    int endArrow;
    int endSize;
    float grow;
  } const cases[] = {
      {eObjShape, 0, 0, 3, 2},       // weight only
      {eObjShape, 0, 5, 3, 10},      // weight, then 2 x 3 + 2 for the head
      {eObjShape, 5, 0, 3, 2 + 10},  // the begin head has the default size 4
      {eObjShape, -1, 0, 3, 2},      // no head below number 1
      {eObjImage, 0, 5, 3, 0},       // no geometry: the box as it is
  };
  for (const Case& c : cases) {
    PageWithLayer page;
    TestItem& item = AddPlaced(page, kBox, nullptr, c.type);
    item.GetLineFormat().m_weight = 2;
    item.GetLineFormat().m_beginMarker.SetID(c.beginArrow);
    item.GetLineFormat().m_endMarker.SetID(c.endArrow);
    item.GetLineFormat().m_endMarker.SetSize(c.endSize);
    RectF expected = kBoxOutline;
    expected.Inflate(c.grow, c.grow);
    EXPECT_TRUE(RectNear(item.GetOutline2(DGItem::kOutlineLine), expected));
    // Without flags neither the weight nor the heads count, whatever the case sets.
    EXPECT_TRUE(RectNear(item.GetOutline2(0), kBoxOutline));
  }
}

// The outer shadow spans x 159 to 261 and y 94 to 146, the box moved by (10, 20) and grown by 1.
// United with the box this gives 150 to 261 and 75 to 146, so 111 by 71. An inner shadow adds
// nothing.
TEST(ItemOutlineTest, ShadowsAreUnitedWithTheBox) {
  PageWithLayer page;
  TestItem& item = AddPlaced(page, kBox);
  item.GetLineFormat().m_weight = 1;
  Shadow& shadow = item.GetEffectFormat();
  EXPECT_TRUE(RectNear(item.GetOutline2(DGItem::kOutlineShadow), kBoxOutline));  // no shadow
  shadow.Mode = Shadow::kOuter;
  shadow.OffsetX = 10;
  shadow.OffsetY = 20;
  // Moved by the offset and grown by the line weight.
  EXPECT_TRUE(RectNear(item.GetOutline2(DGItem::kOutlineShadow), RectF(150, 75, 111, 71)));
  shadow.Mode = Shadow::kInner;
  EXPECT_TRUE(RectNear(item.GetOutline2(DGItem::kOutlineShadow), kBoxOutline));
}

// The two masks differ only in bit 0x40, which makes an item hidden by its TogglerID count.
// HideShape instead goes through UpdateOutline, which leaves an empty rectangle at the pin.
TEST(ItemOutlineTest, HiddenItemsCountOnlyWhenAsked) {
  PageWithLayer page;
  TestItem& item = AddPlaced(page, kBox);
  item.GetMiscSheet().TogglerID = 9;
  EXPECT_TRUE(RectNear(item.GetOutline2(0xB), RectF(0, 0, 0, 0)));
  // With the default line weight of 1 on every side.
  EXPECT_TRUE(RectNear(item.GetOutline2(0x4B), RectF(149, 74, 102, 52)));
  item.GetMiscSheet().TogglerID = 0;
  item.GetMiscSheet().HideShape.SetResultBool(true);
  item.UpdateOutline(false);
  EXPECT_TRUE(RectNear(item.GetOutline(), RectF(200, 100, 0, 0)));
}

TEST(ItemOutlineTest, ContainersMergeTheirChildren) {
  PageWithLayer page;
  TestItem& group = page.Add(nullptr, eObjGroup);  // no extent of its own
  AddPlaced(page, {10, 10, 5, 5, 105, 105}, &group);
  EXPECT_TRUE(RectNear(group.GetOutline2(kTextsAndShadow), RectF(100, 100, 10, 10)));
  TestItem& guide = AddPlaced(page, {1000, 0, 0, 0, 0, 0}, &group, eObjGuideLine);
  // The guide's outline is set directly, since its placement has no height to derive it from.
  guide.SetOutline(RectF(0, 50, 1000, 1));
  EXPECT_TRUE(RectNear(group.GetOutline2(kTextsAndShadow), RectF(100, 100, 10, 10)));
  EXPECT_TRUE(RectNear(group.GetOutline2(kTextsAndShadow | DGItem::kOutlineGuides), RectF(0, 50, 1000, 60)));

  PageWithLayer guidesOnly;
  // A guide alone leaves the layer's outline empty even with kOutlineGuides; in the group above,
  // the flag widens an outline that a shape had already started.
  guidesOnly.Add(nullptr, eObjGuideLine).SetOutline(RectF(0, 50, 1000, 1));
  EXPECT_TRUE(RectNear(guidesOnly.Layer().GetOutline2(kTextsAndShadow | DGItem::kOutlineGuides), RectF(0, 0, 0, 0)));

  PageWithLayer layer;
  AddPlaced(layer, {10, 10, 5, 5, 5, 5});
  TestItem& far = AddPlaced(layer, {10, 10, 5, 5, 505, 505});
  // The flag alone changes nothing; the far item drops out only when the request also carries
  // kOutlineSkipIgnoreExtend.
  far.GetMiscSheet().AddMiscFlag(DGMiscSheet::kIgnoreExtend);
  EXPECT_TRUE(RectNear(layer.Layer().GetOutline2(kTextsAndShadow), RectF(0, 0, 510, 510)));
  EXPECT_TRUE(
      RectNear(layer.Layer().GetOutline2(kTextsAndShadow | DGItem::kOutlineSkipIgnoreExtend), RectF(0, 0, 10, 10)));
}

// The boxes are upright and in page coordinates. A quarter turn about the centre (200, 100) swaps
// the sides to 50 by 100, a negative width counts by its size, and flips about a centred pin
// change nothing.
TEST(ItemOutlineTest, AvoidBoxes) {
  PageWithLayer page;
  TestItem& turned = AddPlaced(page, {100, 50, 50, 25, 200, 100, 90});
  EXPECT_TRUE(RectNear(turned.GetAvoidBox(), RectF(175, 50, 50, 100)));
  TestItem& negative = AddPlaced(page, {100, 50, 50, 25, 200, 100});
  negative.GetDGWidth().SetResultFloatForce(-100);
  EXPECT_TRUE(RectNear(negative.GetAvoidBox(), RectF(150, 75, 100, 50)));
  TestItem& flipped = AddPlaced(page, {100, 50, 50, 25, 200, 100, 0, true, true});
  EXPECT_TRUE(RectNear(flipped.GetAvoidBox(), RectF(150, 75, 100, 50)));
  TestItem& group = AddPlaced(page, {200, 100, 100, 50, 300, 300}, nullptr, eObjGroup);
  // The group's corner is at (200, 250), so the member's pin (100, 50) lies at page point (300,
  // 300) and its box starts at (290, 295).
  TestItem& member = AddPlaced(page, {20, 10, 10, 5, 100, 50}, &group);
  EXPECT_TRUE(RectNear(member.GetAvoidBox(), RectF(290, 295, 20, 10)));
}

// An unnamed group is replaced by its children, while a named one is reported as a single box and
// its own child is not listed. The connector, the item locked against connectors, the toggled one
// and the one with flag 0x1000 are left out.
TEST(ItemOutlineTest, SubAvoidInfoOpensUnnamedContainers) {
  PageWithLayer page;
  TestItem& group = page.Add(nullptr, eObjGroup);
  auto* connector = new DGConnectLine;
  group.AppendChild(connector, true);
  TestItem& unnamed = page.Add(&group, eObjGroup);
  TestItem& first = AddPlaced(page, {10, 10, 5, 5, 5, 5}, &unnamed);
  TestItem& second = AddPlaced(page, {10, 10, 5, 5, 25, 5}, &unnamed);
  TestItem& named = AddPlaced(page, {10, 10, 5, 5, 45, 5}, &group, eObjGroup);
  named.SetNameU8("Legend");
  page.Add(&named);
  AddPlaced(page, {10, 10, 5, 5, 65, 5}, &group).SetLockFlag(DGProtectionSheetU::kLockConnector);
  AddPlaced(page, {10, 10, 5, 5, 85, 5}, &group).GetMiscSheet().TogglerID = 3;
  AddPlaced(page, {10, 10, 5, 5, 105, 5}, &group).GetMiscSheet().AddMiscFlag(0x1000);
  std::vector<RectF> boxes;
  std::vector<DGItem*> items;
  group.GetSubAvoidInfo(boxes, items);
  // Boxes and items run in parallel, in child order, so boxes[1] belongs to second.
  ASSERT_EQ(items, (std::vector<DGItem*>{&first, &second, &named}));
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_TRUE(RectNear(boxes[1], RectF(20, 0, 10, 10)));
  EXPECT_TRUE(RectNear(boxes[2], RectF(40, 0, 10, 10)));
}

}  // namespace
