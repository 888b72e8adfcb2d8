// Where the handles of a selection stand and which of them show: corners
// of small boxes, the rotation handle's distance, locks, guide glue, the
// edges a resize handle moves, route and control handles, and items whose
// cells are unusable.
#include <cmath>
#include <limits>
#include <set>

#include "model/core/DGConnectTo.h"
#include "model/document/page/DGConnect.h"
#include "model/tools/operation/DGMulSel.h"
#include "model/tools/tests/ToolHandleTestSupport.h"

using Gdiplus::PointF;
using Lock = DGProtectionSheetU;

namespace tool_handles {
namespace {

// Checks the handles a tool lays out for the current selection against worked positions and
// styles. Selecting an item builds its layout, while UpdateOperatingCpts refreshes it for an
// unchanged selection after the zoom or the glue records change. Tests then read the box, end,
// route and control handles back from the tool, where HandlesWith turns one style question into a
// set of box handle indices. Table tests that expect handle styles or positions deselect before
// selecting the same box again, so that a case does not lean on the previous layout.
std::set<int> HandlesWith(DGTool& tool, unsigned bits) {
  std::set<int> found;
  // Indices 0 to 7 run clockwise from the top left corner, so even ones are corners and odd ones
  // sides: 4 is the bottom right, 7 the left side. Index 8 answers to the rotation lock. Hit codes
  // are the index plus 10.
  for (int i = 0; i < DGTool::kBoxHandleCount; ++i)
    if (tool.GetBoxCpt(i).IsCptStyle(bits)) found.insert(i);
  return found;
}

const std::set<int> kCorners{0, 2, 4, 6};

// The size that counts is in pixels: 15 units at zoom 1 are 15 pixels and hide the corners, while
// 15 * 1.4 = 21 pixels show them. Handle 9 stays hidden at either zoom.
TEST_F(ToolPage, CornersOfABoxSmallOnScreenHideUntilZoomedIn) {
  DGRect& box = Box(100, 100, 15, 15);
  tool.SelectObject(&box);
  EXPECT_EQ(HandlesWith(tool, DGCtrlPoint::kHidden), (std::set<int>{0, 2, 4, 6, 9}));
  EXPECT_FALSE(tool.GetBoxCpt(1).IsCptStyle(DGCtrlPoint::kPutAway));
  page->SetZoom(1.4f);  // 21 pixels
  // The box stays selected across the zoom change, so the layout is requested directly instead of
  // through a new selection.
  tool.UpdateOperatingCpts(false);
  EXPECT_EQ(HandlesWith(tool, DGCtrlPoint::kHidden), (std::set<int>{9}));
  page->SetZoom(1);
  tool.UpdateOperatingCpts(false);
  EXPECT_EQ(HandlesWith(tool, DGCtrlPoint::kHidden), (std::set<int>{0, 2, 4, 6, 9}));
}

// The figures fit a distance of 25 page units held between 15 and 25 pixels. At zoom 0.5, 25 units
// would be 12.5 pixels, so 15 pixels apply, which is 30 units; at 0.8 they are 20 pixels and stay;
// at 2 they would be 50, so 25 pixels apply, which is 12.5 units.
TEST_F(ToolPage, RotationHandleStandsFifteenToTwentyFivePixelsAboveTheBox) {
  DGRect& box = Box(100, 100, 60, 40);
  const struct {
    float zoom;
    float pageUnits;
  } cases[] = {{0.5f, 30}, {0.8f, 25}, {1, 25}, {2, 12.5f}};
  for (const auto& c : cases) {
    page->SetZoom(c.zoom);
    tool.SelectObject(nullptr);
    tool.SelectObject(&box);
    EXPECT_NEAR(tool.GetBoxCpt(DGTool::kRotateHandle).GetPos().Y, 100 - c.pageUnits, 1e-4) << c.zoom;
    // The handle stands over the middle of the top side: 100 + 60 / 2 = 130.
    EXPECT_NEAR(tool.GetBoxCpt(DGTool::kRotateHandle).GetPos().X, 130, 1e-4) << c.zoom;
  }
}

// A width lock takes the corners as well as sides 3 and 7, since dragging a corner changes the
// width too; a height lock does the same with sides 1 and 5. Adding kLockCalcWH to the width lock
// greys all eight resize handles.
TEST_F(ToolPage, LocksGreyTheHandlesTheyForbidAndTakeThemOutOfHitTests) {
  DGRect& box = Box(100, 100, 60, 40);
  const struct {
    unsigned lockWord;
    std::set<int> locked;
  } cases[] = {
      {0, {}},
      {Lock::kLockWidth, {0, 2, 3, 4, 6, 7}},
      {Lock::kLockWidth | Lock::kLockCalcWH, {0, 1, 2, 3, 4, 5, 6, 7}},
      {Lock::kLockHeight, {0, 1, 2, 4, 5, 6}},
      {Lock::kLockRotate, {8}},
  };
  for (const auto& c : cases) {
    // The word replaces the locks of the case before: the height case expects sides 3 and 7 free
    // again.
    box.GetProtectionSheet().SetLockFlag(c.lockWord);
    tool.SelectObject(nullptr);
    tool.SelectObject(&box);
    EXPECT_EQ(HandlesWith(tool, DGCtrlPoint::kLocked), c.locked) << c.lockWord;
    std::vector<DGSHitCtrlPoint> hits;
    tool.GetCtrlPointsAt(tool.GetBoxCpt(3).GetPos(), hits);
    // The probe sits exactly on the right side handle. The neighbouring corners are 20 units away,
    // too far to answer for it, so an empty list means that handle 3 itself is out of the hit
    // test.
    EXPECT_EQ(hits.empty(), c.locked.count(3) == 1) << c.lockWord;
  }
}

// The part names an edge of the page, not of the box, so the angle decides which handles lie
// there. Part 1 is the left: unturned that is 0, 6 and 7, but after a quarter turn clockwise the
// bottom side, 4, 5 and 6, faces left. Part 5 is the horizontal middle line and marks two opposite
// sides. At 30 degrees the right side still counts as facing right.
TEST_F(ToolPage, GuideGlueMarksTheSideFacingTheGuide) {
  DGRect& box = Box(100, 100, 60, 40);
  const struct {
    float angle;
    int part;
    std::set<int> glued;  // handle indices
  } cases[] = {
      {0, 1, {0, 6, 7}}, {90, 1, {4, 5, 6}}, {180, 6, {4, 5, 6}}, {-90, 5, {1, 5}}, {30, 3, {2, 3, 4}},
  };
  for (const auto& c : cases) {
    // The cases share one box, so records left from earlier cases would keep their own sides
    // marked.
    page->GetConnects().clear();
    DGConnect record;
    record.FromShape = box.GetID();
    record.FromPart = c.part;
    page->GetConnects().push_back(record);
    box.GetDGAngle().SetResultFloat(c.angle);
    tool.SelectObject(nullptr);
    tool.SelectObject(&box);
    EXPECT_EQ(HandlesWith(tool, DGCtrlPoint::kRed), c.glued) << c.angle << " part " << c.part;
  }
}

// The pair holds a horizontal part from 1 to 3 and a vertical part from 4 to 6. Code 10 is the top
// left corner: unturned it moves left and top, {1, 6}, and at 180 degrees right and bottom, {3,
// 4}. A side handle gives the middle part for the direction it leaves alone. Codes 18 and 22 are
// outside the resize range 10 to 17 and give zeros.
TEST_F(ToolPage, DraggedResizeHandleNamesThePageEdgesItMoves) {
  DGRect& box = Box(100, 100, 60, 40);
  tool.SelectObject(&box);
  const struct {
    float angle;
    int hit;
    std::pair<int, int> edges;
  } cases[] = {
      {0, 10, {1, 6}}, {180, 10, {3, 4}}, {90, 11, {3, 5}}, {-90, 17, {2, 4}}, {0, 18, {0, 0}}, {0, 22, {0, 0}},
  };
  for (const auto& c : cases) {
    box.GetDGAngle().SetResultFloat(c.angle);
    EXPECT_EQ(tool.CalcHandleEdge(c.hit), c.edges) << c.angle << " " << c.hit;
  }
}

TEST_F(ToolPage, StraightLineShowsOnlyItsEndHandles) {
  DGLine& line = Line({10, 10}, {90, 10});
  tool.SelectObject(&line);
  EXPECT_TRUE(tool.IsEndCptsShown());
  EXPECT_FALSE(tool.IsBoxCptsShown());
  EXPECT_TRUE(PointNear(tool.GetBeginCpt().GetPos(), {10, 10}));
  EXPECT_TRUE(PointNear(tool.GetEndCpt().GetPos(), {90, 10}));
  EXPECT_EQ(tool.GetEndCpt().GetCptType(), eCptSquarePlus);
  // The ten box handles still exist for a line and can be read by index; they just carry the
  // hidden style.
  EXPECT_EQ(HandlesWith(tool, DGCtrlPoint::kHidden).size(), 10u);
}

struct RouteHandle {
  PointF pos;
  DGCpt_Type type;
  unsigned style;
};

::testing::AssertionResult SameHandles(const DGTool& tool, const std::vector<RouteHandle>& expected) {
  const auto& made = tool.GetConLineCpts();
  // Comparing the sizes first keeps expected[i] within range in the loop below.
  if (made.size() != expected.size()) return ::testing::AssertionFailure() << made.size() << " handles";
  size_t i = 0;
  for (const auto& handle : made) {
    const RouteHandle& e = expected[i];
    // The style word must match as a whole, so one extra bit fails here, unlike in HandlesWith,
    // which asks for given bits.
    if (!PointNear(handle->GetPos(), e.pos) || handle->GetCptType() != e.type || handle->GetCptStyle() != e.style)
      return ::testing::AssertionFailure()
             << "handle " << i << " at " << handle->GetPos().X << "," << handle->GetPos().Y << " type "
             << handle->GetCptType() << " style " << std::hex << handle->GetCptStyle();
    ++i;
  }
  return ::testing::AssertionSuccess();
}

// Three route points give two segment handles at the midpoints and one corner handle between them,
// in route order. The style tells the vertical segment from the horizontal one, and the corner has
// no style bits.
TEST_F(ToolPage, RightAngleRouteGetsSegmentAndCornerHandles) {
  DGConnectLine& connector = Connector(2, {{0, 0}, {0, 10}, {20, 10}});
  tool.SelectObject(&connector);
  EXPECT_TRUE(SameHandles(
      tool,
      {{{0, 5}, eCptDiamondSmall, 0x10000000}, {{0, 10}, eCptDiamond, 0}, {{10, 10}, eCptDiamondSmall, 0x20000000}}));
  DGSHitCtrlPoint hit;
  ASSERT_TRUE(tool.GetCtrlPointAt(PointF(10, 11), hit, false, false));
  // The press is one unit below the third handle; the code counts route handles from zero.
  EXPECT_EQ(hit.hit, DGTool::kHitConLineFirst + 2);
}

TEST_F(ToolPage, StraightRouteHandlesFollowItsFirstSegmentsDirection) {
  DGConnectLine& connector = Connector(0, {{0, 0}, {10, 10}, {0, 20}});
  tool.SelectObject(&connector);
  const auto& made = tool.GetConLineCpts();
  // Stopping on a wrong count protects the front and std::next reads below from a list that is too
  // short.
  ASSERT_EQ(made.size(), 3u);
  EXPECT_TRUE(PointNear(made.front()->GetPos(), {5, 5}));
  EXPECT_TRUE(PointNear((*std::next(made.begin()))->GetPos(), {10, 10}));
}

// Seven points are two cubic curves joined at {30, 0}. The levers at 10 and 50 belong to the outer
// ends and show, as does the joint, while the two levers around the joint carry the extra 0x3.
// Note that 0x1000000 has one zero fewer than the 0x10000000 of the right-angle route, so they are
// different bits.
TEST_F(ToolPage, CurvedRouteShowsTheLeversNextToItsEnds) {
  constexpr unsigned kHiddenFirst = 0x1000000 | 0x3;
  constexpr unsigned kHiddenSecond = 0x80000000 | 0x3;
  DGConnectLine& two = Connector(1, {{0, 0}, {50, 0}});
  tool.SelectObject(&two);
  EXPECT_TRUE(tool.GetConLineCpts().empty());
  DGConnectLine& seven = Connector(1, {{0, 0}, {10, 0}, {20, 0}, {30, 0}, {40, 0}, {50, 0}, {60, 0}});
  tool.SelectObject(&seven);
  EXPECT_TRUE(SameHandles(tool, {{{10, 0}, eCptCircleCross, 0x1000000},
                                 {{20, 0}, eCptCircleCross, kHiddenSecond},
                                 {{30, 0}, eCptCircleCross, 0x40000000},
                                 {{40, 0}, eCptCircleCross, kHiddenFirst},
                                 {{50, 0}, eCptCircleCross, 0x80000000}}));
}

TEST_F(ToolPage, ControlRowsGetDiamondsMarkedWhenGlued) {
  DGRect& box = Box(100, 100, 60, 40);
  DGControl* row = box.GetControlSheet().AutoAddControl();
  row->Position.X.SetResultFloat(30);
  row->Position.Y.SetResultFloat(10);
  row->CanGlue.SetResultBool(true);
  tool.SelectObject(&box);
  ASSERT_EQ(tool.GetControlCpts().size(), 1u);
  const DGCtrlPoint& handle = *tool.GetControlCpts().front();
  EXPECT_EQ(handle.GetCptType(), eCptDiamond);
  EXPECT_EQ(handle.GetCptStyle(), DGCtrlPoint::kControl);
  // The row's position counts from the box's corner: 100 + 30 and 100 + 10.
  EXPECT_TRUE(PointNear(handle.GetPos(), {130, 110}));
  DGConnect record;
  record.FromShape = box.GetID();
  // Glue to a control row is recorded as a base plus the row's ID, so the record must use the ID
  // and not the handle's index. CanGlue alone does not mark the handle, as the style check above
  // shows.
  record.FromPart = DGConnectTo::kPartInwardBase + row->ID;
  page->GetConnects().push_back(record);
  tool.UpdateOperatingCpts(false);
  EXPECT_EQ(tool.GetControlCpts().front()->GetCptStyle(), DGCtrlPoint::kControl | DGCtrlPoint::kRed);
  DGSHitCtrlPoint hit;
  ASSERT_TRUE(tool.GetCtrlPointAt(PointF(131, 111), hit, false, false));
  EXPECT_EQ(hit.hit, DGTool::kHitControlFirst);
}

TEST_F(ToolPage, ChangingTheSelectionPutsEveryHandleAway) {
  DGConnectLine& connector = Connector(2, {{0, 0}, {0, 10}, {20, 10}});
  tool.SelectObject(&connector);
  // A route handle is selected on purpose: the tool's route list is emptied by the next selection,
  // so a selected pointer kept past that would dangle.
  tool.SelectCpt(tool.GetConLineCpts().front().get());
  DGRect& box = Box(100, 100, 60, 40);
  tool.SelectObject(&box);
  EXPECT_TRUE(tool.GetConLineCpts().empty());
  EXPECT_EQ(tool.GetSelectedCpt(), nullptr);
  EXPECT_FALSE(tool.IsEndCptsShown());
  EXPECT_TRUE(tool.GetBeginCpt().IsCptStyle(DGCtrlPoint::kPutAway));
  tool.SelectObject(nullptr);
  EXPECT_EQ(HandlesWith(tool, DGCtrlPoint::kPutAway).size(), 10u);
}

bool AllHandlesFinite(DGTool& tool) {
  // Covers the box handles and the two line ends, but not route or control handles.
  for (int i = 0; i < DGTool::kBoxHandleCount; ++i) {
    const PointF p = tool.GetBoxCpt(i).GetPos();
    if (!std::isfinite(p.X) || !std::isfinite(p.Y)) return false;
  }
  for (const DGCtrlPoint* p : {&tool.GetBeginCpt(), &tool.GetEndCpt()})
    if (!std::isfinite(p->GetPos().X) || !std::isfinite(p->GetPos().Y)) return false;
  return true;
}

// The huge case is finite by itself, but 3e38 is close to the largest float, about 3.4e38, so
// turning it by 45 degrees can overflow on the way. Boxes from earlier cases stay on the page, so
// later hit tests also run among them.
TEST_F(ToolPage, UnusableCellsGiveFiniteHandlesAndHitTestsStillAnswer) {
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  constexpr float kInf = std::numeric_limits<float>::infinity();
  const struct {
    const char* name;
    float width;
    float height;
    float angle;
  } cases[] = {
      {"not a number", kNaN, 40, 0},   {"infinite", kInf, kInf, 0}, {"huge", 3e38f, 3e38f, 45}, {"zero", 0, 0, 0},
      {"turned by NaN", 60, 40, kNaN},
  };
  for (const auto& c : cases) {
    DGRect& box = Box(100, 100, 60, 40);
    box.GetDGWidth().SetResultFloat(c.width);
    box.GetDGHeight().SetResultFloat(c.height);
    box.GetDGAngle().SetResultFloat(c.angle);
    tool.SelectObject(&box);
    EXPECT_TRUE(AllHandlesFinite(tool)) << c.name;
    DGSHitCtrlPoint hit;
    // The answers are ignored, since the test only asks that both calls return.
    tool.GetCtrlPointAt(PointF(100, 100), hit, false, false);
    tool.GetObjectAt(PointF(100, 100), false, false);
    tool.SelectObject(nullptr);
  }
}

TEST_F(ToolPage, MemberOfGroupsNestedTwoHundredDeepIsLaidOutAndPicked) {
  DGRect& inner = Box(100, 100, 60, 40);
  DGItem* outer = &inner;
  // Each pass wraps the previous group in a new one, so inner ends up 200 levels down.
  for (int depth = 0; depth < 200; ++depth) outer = &Group({outer});
  tool.SelectObject(&inner);
  EXPECT_TRUE(AllHandlesFinite(tool));
  EXPECT_TRUE(PointNear(tool.GetBoxCpt(4).GetPos(), {160, 140}));
  EXPECT_TRUE(tool.GetBoxCpt(4).IsCptStyle(DGCtrlPoint::kSubSelected));
  // Only some item has to be found; which level answers is left open.
  EXPECT_NE(tool.GetObjectAt(PointF(120, 120), false, false), nullptr);
}

TEST_F(ToolPage, SelectionOfTenThousandItemsIsLaidOutAndPicked) {
  std::vector<DGItem*> items;
  for (int i = 0; i < 10000; ++i)
    items.push_back(&Box(static_cast<float>(i % 100) * 8, static_cast<float>(i / 100) * 6, 6, 4));
  tool.SelectObjects(items);
  ASSERT_NE(tool.GetActiveObj()->ObjToMultiSel(), nullptr);
  EXPECT_TRUE(AllHandlesFinite(tool));
  EXPECT_EQ(tool.GetObjectAt(PointF(3, 2), false, false), tool.GetActiveObj());
  EXPECT_EQ(tool.GetObjectAt(PointF(3, 2), true, false), items.front());
}

}  // namespace
}  // namespace tool_handles
