// What a press picks: overlapping items and handles walked through press by
// press, click actions, multiple selections and the pick radius of handles.
#include <limits>
#include <memory>

#include "model/text/DGText.h"
#include "model/tools/operation/DGMulSel.h"
#include "model/tools/tests/ToolHandleTestSupport.h"

using Gdiplus::PointF;

namespace tool_handles {
namespace {

// Presses on known spots and compares the picked item, text or handle with the one expected for
// the current selection. The answer depends on what is already selected as well as on the point,
// so tests set the selection first and then ask. HitTestTest provides two overlapping boxes for
// item picks, and HandleOrderTest a tiny selected box for handle picks; other tests work on the
// plain page. Where the second argument of GetObjectAt is true, a multiple selection gives way to
// its members, and the third asks for the next item regardless of click actions.
class HitTestTest : public ToolPage {
 protected:
  HitTestTest() : lower(Box(0, 0, 100, 100)), upper(Box(50, 50, 100, 100)) {}

  // Fields are initialised in the order they are declared, so lower is created first and ends up
  // underneath. Swapping these two lines would swap the stacking that the tests rely on.
  DGRect& lower;
  DGRect& upper;
  const PointF overlap{75, 75};
};

// With the upper selected a press moves down to the lower, and from the lower it wraps round to
// the top. A click action keeps the press only when the selected item is the topmost one there,
// and alwaysNext overrides even that.
TEST_F(HitTestTest, PressesOnOverlappingItemsWalkThroughThem) {
  struct Case {
    const char* name;
    DGItem* selected;
    bool clickFormula;
    bool alwaysNext;
    DGItem* picked;
  } cases[] = {
      {"nothing selected: the upper", nullptr, false, false, &upper},
      {"the upper selected: the lower", &upper, false, false, &lower},
      {"the lower selected: the upper again", &lower, false, false, &upper},
      {"a clicking upper keeps the press", &upper, true, false, &upper},
      {"unless always the next", &upper, true, true, &lower},
      {"a clicking lower passes on", &lower, true, false, &upper},
  };
  for (const Case& c : cases) {
    // A case with clickFormula set must name a selected item, because it is used here without a
    // null check.
    if (c.clickFormula)
      c.selected->GetEventSheet().EventClick.SetFormula("1");
    else if (c.selected)
      c.selected->GetEventSheet().EventClick.SetFormula("");
    tool.SelectObject(c.selected);
    EXPECT_EQ(tool.GetObjectAt(overlap, false, c.alwaysNext), c.picked) << c.name;
  }
}

TEST_F(HitTestTest, SpotCoveredOnlyByTheSelectionPicksItAgain) {
  tool.SelectObject(&lower);
  EXPECT_EQ(tool.GetObjectAt(PointF(10, 10), false, false), &lower);
  EXPECT_EQ(tool.GetObjectAt(PointF(500, 500), false, false), nullptr);
}

// With the second argument false, the selection object answers for its members. With it true, the
// spot at {10, 10} has one item and gives that member again.
TEST_F(HitTestTest, MultipleSelectionAnswersForItsMembersUnlessMembersArePicked) {
  DGRect& aside = Box(300, 0, 50, 50);
  tool.SelectObjects({&lower, &aside});
  DGItem* selection = tool.GetActiveObj();
  ASSERT_NE(selection->ObjToMultiSel(), nullptr);
  EXPECT_EQ(tool.GetObjectAt(PointF(10, 10), false, false), selection);
  EXPECT_EQ(tool.GetObjectAt(PointF(10, 10), true, false), &lower);
  // On the overlap the member's next is the upper box, not a member.
  EXPECT_EQ(tool.GetObjectAt(overlap, true, false), &upper);
}

TEST_F(HitTestTest, LastingSelectionIsFoundThroughTheItemsFiledNearThePoint) {
  DGRect& inner = Box(400, 400, 40, 40);
  Group({&inner});
  DGRect& aside = Box(600, 100, 50, 50);
  // The test owns this selection and lets go of it with Release at the end.
  auto* lasting = new DGMulSel(page, false);
  lasting->SetParent(layer);
  lasting->AddSubObjs({&inner, &aside});
  tool.SelectObject(lasting);
  // The first two points lie in aside and in inner, the latter being inside a group. The next two
  // lie on boxes that are not members, and the last on empty page.
  const struct {
    PointF point;
    bool onSelection;
  } cases[] = {{{620, 120}, true}, {{420, 420}, true}, {{10, 10}, false}, {{75, 75}, false}, {{700, 500}, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(lasting->IsPtOnObj(c.point, false), c.onSelection) << c.point.X;
    EXPECT_EQ(tool.GetObjectAt(c.point, false, false) == lasting, c.onSelection) << c.point.X;
  }
  // Deselecting comes before Release so that the tool does not hold on to a selection that is
  // going away.
  tool.SelectObject(nullptr);
  lasting->Release();
}

TEST_F(HitTestTest, PressOnTheGroupOfTheSelectionStepsPastTheGroup) {
  DGRect& under = Box(380, 380, 100, 100);
  DGRect& inner = Box(400, 400, 40, 40);
  DGGroup& group = Group({&inner});
  // In this mode the group is picked in place of inner, as the second half shows. With inner
  // selected, the group counts as already picked and the press goes on to the box beneath.
  group.GetGroupSheet().SelectMode = DGGroup::kSelectGroupOnly;
  tool.SelectObject(&inner);
  EXPECT_EQ(tool.GetObjectAt(PointF(420, 420), false, false), &under);
  tool.SelectObject(&under);
  EXPECT_EQ(tool.GetObjectAt(PointF(420, 420), false, false), &group);
}

TEST_F(HitTestTest, TextUnderThePointIsTheTopmostOrTheSelectedOne) {
  const auto label = [](DGRect& box, float w, float h) {
    DGText* text = DGText::AttachToItem(std::make_unique<DGText>(&box), &box);
    text->GetDGWidth().SetResultFloatForce(w);
    text->GetDGHeight().SetResultFloatForce(h);
    // Both pins are set to the text's centre, so a 100 by 100 text covers its box of the same size
    // exactly and can be hit wherever the box can.
    text->GetDGParentPin().SetResultPointF({w / 2, h / 2});
    text->GetDGLocalPin().SetResultPointF({w / 2, h / 2});
    text->CreateTextFromPlainText(L"Label");
    return text;
  };
  DGText* below = label(lower, 100, 100);
  DGText* above = label(upper, 100, 100);
  EXPECT_EQ(tool.GetTextAt(overlap), above);
  EXPECT_EQ(tool.GetTextAt(PointF(10, 10)), below);
  EXPECT_EQ(tool.GetTextAt(PointF(500, 500)), nullptr);
  tool.SelectText(below);
  EXPECT_EQ(tool.GetTextAt(overlap), below);
  tool.SelectText(nullptr);
}

// An item must lie wholly inside. The first rectangle reaches 110 and holds lower, which ends at
// 100, but not upper, which ends at 150; the second only cuts a corner of lower.
TEST_F(HitTestTest, ItemsInsideARectangleAreTheTopLevelOnes) {
  std::vector<DGItem*> inside;
  EXPECT_TRUE(tool.GetObjectsIn(Gdiplus::RectF(-10, -10, 120, 120), inside));
  EXPECT_EQ(inside, std::vector<DGItem*>{&lower});
  inside.clear();
  EXPECT_FALSE(tool.GetObjectsIn(Gdiplus::RectF(-10, -10, 20, 20), inside));
}

// A small box whose side handles overlap around its centre.
class HandleOrderTest : public ToolPage {
 protected:
  // The side handles are 2 units from the centre, within the halved pick radius of 3, so all four
  // answer there. Corners, at about 2.83 units, would answer too if they were not hidden.
  HandleOrderTest() : box(Box(100, 100, 4, 4)) { tool.SelectObject(&box); }

  DGRect& box;
  const PointF centre{102, 102};
};

TEST_F(HandleOrderTest, OverlappingHandlesAreFoundFromTheRotationCentreDown) {
  std::vector<DGSHitCtrlPoint> hits;
  ASSERT_TRUE(tool.GetCtrlPointsAt(centre, hits));
  std::vector<int> codes;
  for (const DGSHitCtrlPoint& hit : hits) codes.push_back(hit.hit);
  // The corners of a box this small are hidden and out of hit tests.
  EXPECT_EQ(codes, (std::vector<int>{17, 15, 13, 11}));
}

// The walk runs 17, 15, 13, 11 and wraps. With handle 5 selected, code 15 is kept, or 13 comes
// next when asked for; after handle 1, the last, it starts again at 17. firstOnly wins over the
// selected handle.
TEST_F(HandleOrderTest, RepeatedReleasesWalkThroughOverlappingHandles) {
  struct Case {
    int selectedIndex;  // -1: no selected handle
    bool firstOnly;
    bool nextAfterCurrent;
    int code;
  } cases[] = {
      {-1, false, false, 17}, {-1, false, true, 17}, {5, false, false, 15},
      {5, false, true, 13},   {1, false, true, 17},  {5, true, true, 17},
  };
  for (const Case& c : cases) {
    // Two successive cases use handle 5, and selecting a selected handle again would deselect it.
    tool.SelectCpt(nullptr);
    if (c.selectedIndex >= 0) tool.SelectCpt(&tool.GetBoxCpt(c.selectedIndex));
    DGSHitCtrlPoint hit;
    ASSERT_TRUE(tool.GetCtrlPointAt(centre, hit, c.firstOnly, c.nextAfterCurrent));
    EXPECT_EQ(hit.hit, c.code) << c.selectedIndex << " " << c.firstOnly << c.nextAfterCurrent;
    EXPECT_EQ(hit.cpt, &tool.GetBoxCpt(c.code - DGTool::kHitBoxFirst));
  }
}

TEST_F(HandleOrderTest, SelectingTheSelectedHandleAgainDeselectsIt) {
  DGCtrlPoint& side = tool.GetBoxCpt(3);
  tool.SelectCpt(&side);
  EXPECT_EQ(tool.GetSelectedCpt(), &side);
  EXPECT_TRUE(side.IsCptStyle(DGCtrlPoint::kSelected));
  tool.SelectCpt(&side);
  EXPECT_EQ(tool.GetSelectedCpt(), nullptr);
  EXPECT_FALSE(side.IsCptStyle(DGCtrlPoint::kSelected));
}

// The radius is 6 pixels in page units, halved when either side is short on screen. At zoom 0.5, 6
// pixels are 12 units, and a box of 7.5 pixels halves that to 6.
TEST_F(ToolPage, PickRadiusIsHalvedWhileTheSelectionIsSmallOnScreen) {
  struct Case {
    float width;
    float height;
    float zoom;
    float radius;
  } cases[] = {
      {100, 100, 1, 6},  {15, 100, 1, 3},
      {100, 15, 1, 3},   {15, 15, 2, 3},  // 30 pixels: whole radius, 6 pixels are 3 units
      {15, 15, 0.5f, 6},                  // 7.5 pixels: half of 12 units
  };
  for (const Case& c : cases) {
    page->SetZoom(c.zoom);
    DGRect& box = Box(0, 0, c.width, c.height);
    tool.SelectObject(&box);
    EXPECT_FLOAT_EQ(tool.GetCtrlPointPickRadius(), c.radius) << c.width << "x" << c.height << " at " << c.zoom;
  }
}

TEST_F(ToolPage, HandlesOfAShortLineArePickedWithHalfTheRadius) {
  DGLine& shortLine = Line({0, 0}, {15, 0});
  tool.SelectObject(&shortLine);
  EXPECT_FLOAT_EQ(tool.GetCtrlPointPickRadius(), 3);
  // This line is as flat as the short one and still gets the full radius, so its length counts and
  // not its zero height.
  DGLine& longLine = Line({0, 100}, {50, 100});
  tool.SelectObject(&longLine);
  EXPECT_FLOAT_EQ(tool.GetCtrlPointPickRadius(), 6);
  DGSHitCtrlPoint hit;
  // The press is about 5.1 units from the end, inside a radius of 6 but outside the halved 3.
  ASSERT_TRUE(tool.GetCtrlPointAt(PointF(49, 105), hit, false, false));
  EXPECT_EQ(hit.hit, DGTool::kHitEnd);
}

TEST_F(ToolPage, WithoutPageOrSelectionNothingIsHit) {
  // Declared before the tool that takes its address, so it outlives that tool.
  DGToolSet bare;
  HandleTool alone(&bare);
  // The made-up entry shows that a failed search leaves the caller's list as it was.
  std::vector<DGSHitCtrlPoint> hits{{nullptr, 99}};
  EXPECT_FALSE(alone.GetCtrlPointsAt(PointF(), hits));
  EXPECT_EQ(hits.size(), 1u);
  EXPECT_EQ(alone.GetObjectAt(PointF(), false, false), nullptr);
  EXPECT_EQ(alone.GetTextAt(PointF()), nullptr);
  DGSHitCtrlPoint hit;
  EXPECT_FALSE(tool.GetCtrlPointAt(PointF(), hit, false, false));
}

}  // namespace
}  // namespace tool_handles
