// The floating buttons the pointer tool shows as the pointer hovers: which
// items get which buttons, where, when they go, and the menu and tip of a
// hovered button.
#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "model/core/ShapeKinds.h"
#include "model/document/DGAttachment.h"
#include "model/document/DGComment.h"
#include "model/document/settings/Config.h"
#include "model/tools/tests/SelectToolTestSupport.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/imaging/Bitmap.h"

using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

// Moves the pointer over shapes on a test page and compares the floating buttons, the menu and the
// tip that result. Hover sends a mouse move through the tool, as a user would, while some tests
// call UpdateFloatButtons for a chosen point instead. Kinds and Find then read the list the update
// left, where arrows come in the order up, right, down, left. What is shown carries over from one
// update to the next, so the order of hovers within a test matters. The switch that hides the
// buttons is global and is put back when a test ends.
class FloatButtonsTest : public select_tool::SelectToolTest {
 protected:
  ~FloatButtonsTest() override { GetGlobalConfig().HideFloatButton = false; }

  // A flowchart shape from (200, 200) of 80 by 60.
  DGRect& FlowchartShape() {
    DGRect& shape = Shape(200, 200, 80, 60);
    shape.GetMiscSheet().SetShapeType(ShapeKinds::kFlowchartShape);
    return shape;
  }
  // No button flags go with the move, so the tool takes it as hovering and not as a drag.
  void Hover(PointF at) { tool->MouseMove(at, 0); }
  const std::vector<FloatButton>& Buttons() { return pointer.tools.GetFloatButtons(); }
  // Keeps the order of the list, so comparing the result also checks the order in which buttons
  // were built.
  std::vector<int> Kinds() {
    std::vector<int> kinds;
    for (const FloatButton& button : Buttons()) kinds.push_back(button.kind);
    return kinds;
  }
  // Gives the first button of the kind, or null when there is none; tests assert on it before
  // reading its rectangle.
  const FloatButton* Find(int kind) {
    for (const FloatButton& button : Buttons())
      if (button.kind == kind) return &button;
    return nullptr;
  }
  // Adds one action row. An empty menu text is allowed and makes a row the menu is expected to
  // leave out.
  static void AddAction(DGItem& item, const char* menu, bool disabled) {
    DGAction* action = item.GetActionSheet().AutoAddAction();
    action->Menu.SetResultStringU8(menu);
    action->Disabled.SetResultBool(disabled);
  }
};

// Arrows appear once the pointer is on the shape and then stay for a while outside it. The shape
// spans x 200 to 280 and y 200 to 260, so (300, 250) is 20 past its right side and keeps them. At
// x 320, 40 past, they go, and coming back to 310 does not bring them again.
TEST_F(FloatButtonsTest, AFlowchartShapeKeepsItsArrowsWhileThePointerStaysNear) {
  FlowchartShape();
  const std::vector<int> arrows{eFloatArrowUp, eFloatArrowRight, eFloatArrowDown, eFloatArrowLeft};
  struct Step {
    const char* name;
    PointF at;
    std::vector<int> kinds;
  };
  // In order: what a step shows depends on what the one before showed.
  const Step steps[] = {
      {"far from the shape", {500, 500}, {}},        {"on the shape", {240, 230}, arrows},
      {"20 pixels right of it", {300, 250}, arrows}, {"20 pixels above it", {220, 180}, arrows},
      {"40 pixels right of it", {320, 250}, {}},     {"30 pixels right of it, coming back", {310, 250}, {}},
  };
  for (const Step& step : steps) {
    Hover(step.at);
    EXPECT_EQ(Kinds(), step.kinds) << step.name;
  }
}

TEST_F(FloatButtonsTest, NoButtonsWhereTheUserHidThemOrOnABackgroundLayer) {
  DGRect& shape = FlowchartShape();
  // A comment gives the shape a marker of its own, so the checks below cover markers as well as
  // arrows.
  shape.SetComment(std::make_unique<DGComment>());
  struct Case {
    const char* name;
    bool hidden;
    bool background;
  };
  const Case cases[] = {{"hidden", true, false}, {"on a background layer", false, true}};
  // Each case turns on one condition, checks that nothing shows, then clears it and checks that
  // the buttons return. The second half proves that it was the condition, and not the shape or the
  // point, that kept them away.
  for (const Case& c : cases) {
    GetGlobalConfig().HideFloatButton = c.hidden;
    page->GetActiveLayer()->SetBackground(c.background);
    pointer.tools.UpdateFloatButtons(PointF(240, 230), false);
    EXPECT_FALSE(pointer.tools.IsDirectorsShow()) << c.name;
    // Asked for directly, the menus must stay closed too, not just the buttons.
    pointer.tools.UpdateFloatMenus();
    EXPECT_FALSE(pointer.tools.GetFloatMenu().IsOpen()) << c.name;
    // Both conditions are cleared whichever one was set, so the next case starts from a page that
    // shows buttons.
    GetGlobalConfig().HideFloatButton = false;
    page->GetActiveLayer()->SetBackground(false);
    pointer.tools.UpdateFloatButtons(PointF(240, 230), false);
    EXPECT_TRUE(pointer.tools.IsDirectorsShow()) << c.name << ", shown again";
  }
}

// Markers hang on the corner that is top right on the page after the turn, not on a fixed corner
// of the shape. In the shape's own 80 by 60 box that is (80, 0) upright, (0, 0) at 90 degrees and
// (0, 60) at 180.
TEST_F(FloatButtonsTest, HyperlinkMarkersLineUpAtTheCornerThatStaysTopRight) {
  struct Case {
    const char* name;
    float angle;
    PointF localCorner;
  };
  const Case cases[] = {{"upright", 0, {80, 0}}, {"a quarter turn left", 90, {0, 0}}, {"upside down", 180, {0, 60}}};
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    DGRect& shape = Shape(200, Row(i) * 2, 80, 60);
    shape.GetHyperLinkSheet().AutoAddHyperLink();
    shape.GetHyperLinkSheet().AutoAddHyperLink();
    shape.SetGlobalAngle(c.angle);
    // The point lies far from the shapes: hyperlink markers, unlike arrows, do not wait for the
    // pointer to come near.
    pointer.tools.UpdateFloatButtons(PointF(700, 20), false);
    PointF corner = c.localCorner;
    // Converts the point in place, from the shape's own coordinates to the page's, with the turn
    // included.
    shape.ToWorld(corner);
    std::vector<RectF> markers;
    // Shapes of earlier cases are still on the page with their own markers, so the item is
    // compared as well as the kind.
    for (const FloatButton& button : Buttons())
      if (button.item == &shape && button.kind == eFloatHyperlink) markers.push_back(button.rect);
    ASSERT_EQ(markers.size(), 2u) << c.name;
    // The first marker starts 3 right of the corner and 1 below it. The second starts 17 further
    // on, which is the marker's width of 16 and a gap of 1, hence 20.
    EXPECT_TRUE(RectNear(markers[0], RectF(corner.X + 3, corner.Y + 1, 16, 16), 1e-3f)) << c.name;
    EXPECT_TRUE(RectNear(markers[1], RectF(corner.X + 20, corner.Y + 1, 16, 16), 1e-3f)) << c.name;
  }
}

// When a click on the shape already follows the link, its hyperlink marker is left out, while the
// comment and attachment markers remain. The first check, before the formula is set, shows that
// all three were there.
TEST_F(FloatButtonsTest, AClickFormulaThatFollowsTheLinkLeavesOnlyTheNoteMarkers) {
  DGRect& shape = Shape(200, 200, 80, 60);
  shape.GetHyperLinkSheet().AutoAddHyperLink();
  shape.SetComment(std::make_unique<DGComment>());
  shape.SetAttachment(std::make_unique<DGAttachment>());
  pointer.tools.UpdateFloatButtons(PointF(700, 20), false);
  EXPECT_EQ(Kinds(), (std::vector<int>{eFloatHyperlink, eFloatComment, eFloatAttachment}));
  shape.GetEventSheet().EventClick.SetFormula("GOHYP(0)");
  pointer.tools.UpdateFloatButtons(PointF(700, 20), false);
  EXPECT_EQ(Kinds(), (std::vector<int>{eFloatComment, eFloatAttachment}));
  // The comment marker sits left of the corner, the attachment beside it.
  EXPECT_TRUE(RectNear(Buttons()[0].rect, RectF(261, 188, 16, 16), 1e-3f));
  // The shape's corner is (280, 200). The comment marker at 261 ends at 277, 3 short of it, and
  // the attachment starts 17 further left, at 244.
  EXPECT_TRUE(RectNear(Buttons()[1].rect, RectF(244, 188, 16, 16), 1e-3f));
}

// The disabled action and the one with an empty text get no row. The menu's rows hold the actions'
// own indexes, so rows {0, 2} are "First" and "Third", and a row's position in the menu can differ
// from the index of its action.
TEST_F(FloatButtonsTest, TheActionsButtonOpensAMenuOfTheActionsOnOffer) {
  DGRect& shape = Shape(200, 200, 80, 60);
  AddAction(shape, "First", false);
  AddAction(shape, "Disabled", true);
  AddAction(shape, "Third", false);
  AddAction(shape, "", false);
  Hover(PointF(240, 230));
  const FloatButton* actions = Find(eFloatActions);
  ASSERT_NE(actions, nullptr);
  // The button sits beyond the top right corner (280, 200): 3 to the right, and with its bottom at
  // 197, 3 above.
  EXPECT_TRUE(RectNear(actions->rect, RectF(283, 183, 14, 14), 1e-3f));
  // Resting on the button is enough to open the menu; no press is sent.
  Hover(PointF(actions->rect.X + 5, actions->rect.Y + 5));
  const FloatMenu& menu = pointer.tools.GetFloatMenu();
  ASSERT_TRUE(menu.IsOpen());
  EXPECT_EQ(menu.rows, (std::vector<int>{0, 2}));
  // Two rows of 22 each. The point 30 below the top, checked next, therefore falls in the second
  // row, position 1.
  EXPECT_EQ(menu.rect.Height, 44);
  // Over the menu, its rows come before any button under it.
  EXPECT_EQ(pointer.tools.GetHoverHit(PointF(menu.rect.X + 30, menu.rect.Y + 30)), kFloatMenuHit + 1);
}

// The tip's title is the link's description. Its body is the address and the sub-address joined
// with nothing between them, with the question mark of "Page-2?Shape3" turned into a hyphen.
TEST_F(FloatButtonsTest, AHyperlinkTipShowsTheSubAddressWithHyphensForQuestionMarks) {
  DGRect& shape = Shape(200, 200, 80, 60);
  DGHyperLink* link = shape.GetHyperLinkSheet().AutoAddHyperLink();
  link->Description = L"Plans";
  link->Address = L"plans.dgdx";
  link->SubAddress = L"Page-2?Shape3";
  Hover(PointF(240, 230));
  const FloatButton* marker = Find(eFloatHyperlink);
  ASSERT_NE(marker, nullptr);
  Hover(PointF(marker->rect.X + 5, marker->rect.Y + 5));
  const FloatTip& tip = pointer.tools.GetHoverTip();
  EXPECT_EQ(tip.title, L"Plans");
  EXPECT_EQ(tip.body, L"plans.dgdxPage-2-Shape3");
  EXPECT_TRUE(PointNear(tip.anchor, PointF(marker->rect.X, marker->rect.Y)));
  EXPECT_GT(tip.rect.Width, 24);
}

// A button refers to an item that may be deleted while the button is still known. Looking the item
// up must then give null, and hovering or pressing where the arrow was must neither add an item
// nor leave the tool in the middle of an operation.
TEST_F(FloatButtonsTest, TheButtonsOfAnItemDeletedMeanwhileAreLetGo) {
  DGRect& shape = FlowchartShape();
  Hover(PointF(240, 230));
  ASSERT_TRUE(pointer.tools.IsDirectorsShow());
  // Taken as a copy, so its item and place can still be used after the deletion and the next hover
  // have changed the list. Index 1 is the right arrow.
  const FloatButton right = Buttons()[1];
  page->DeleteObject(&shape);
  EXPECT_EQ(pointer.tools.FloatButtonItem(right), nullptr);
  // 8 in from the corner is the middle of a 16 pixel arrow.
  Hover(PointF(right.rect.X + 8, right.rect.Y + 8));
  tool->LButtonDown(PointF(right.rect.X + 8, right.rect.Y + 8), select_tool::kButton);
  tool->LButtonUp(PointF(right.rect.X + 8, right.rect.Y + 8), 0);
  EXPECT_EQ(Items().size(), 0u);
  EXPECT_EQ(tool->GetOperateState(), kOperateReady);
}

TEST_F(FloatButtonsTest, TheViewPaintsTheOpenMenuWithItsHoveredRow) {
  DGRect& shape = Shape(200, 200, 80, 60);
  AddAction(shape, "First", false);
  AddAction(shape, "Second", false);
  Hover(PointF(240, 230));
  const FloatButton* actions = Find(eFloatActions);
  ASSERT_NE(actions, nullptr);
  Hover(PointF(actions->rect.X + 5, actions->rect.Y + 5));
  const FloatMenu& menu = pointer.tools.GetFloatMenu();
  ASSERT_TRUE(menu.IsOpen());
  // Near the menu's left edge, before the separator, in each row.
  const float scale = page->GetDZFactor();
  // Rows are 22 screen pixels high, so 11 is the middle of the first and 33 the middle of the
  // second. Dividing by the zoom turns these pixels into page units, which the menu's rectangle is
  // in.
  const PointF firstRow(menu.rect.X + 4 / scale, menu.rect.Y + 11 / scale);
  const PointF secondRow(menu.rect.X + 4 / scale, menu.rect.Y + 33 / scale);
  // Puts the pointer on the second row and leaves the first plain, so one painting shows both
  // states.
  Hover(secondRow);
  ASSERT_EQ(pointer.tools.GetHoveredFloat(), kFloatMenuHit + 1);
  // The page's top left at the client's, the whole page painted.
  const PointF origin = page->GetTopLeftPt();
  pointer.clipboardHost.scroll = Gdiplus::Point(static_cast<int>(origin.X), static_cast<int>(origin.Y));
  Gdiplus::Bitmap shown(800, 600, Gdiplus::PixelFormat32bppARGB);
  Gdiplus::Graphics g(&shown);
  // Marks the whole page for repainting first, so that OnDraw has all of it to paint into the
  // bitmap.
  pointer.ViewInvalidateClient(DGView::kRepaintPage, false, false);
  pointer.OnDraw(g);
  // Takes a page point by value, as PageToClient overwrites it, and reads the nearest pixel of the
  // bitmap.
  const auto colourAt = [&](PointF at) {
    pointer.PageToClient(at);
    Gdiplus::Color colour;
    shown.GetPixel(static_cast<int>(std::lround(at.X)), static_cast<int>(std::lround(at.Y)), &colour);
    return colour;
  };
  const Gdiplus::Color plain = colourAt(firstRow);
  const Gdiplus::Color hovered = colourAt(secondRow);
  EXPECT_EQ(plain.GetValue(), 0xFFFFFFFFu) << "an unhovered row is white";
  // Compares blue with red instead of an exact colour, so a change of shade within the tint does
  // not break the test.
  EXPECT_GT(hovered.GetB(), hovered.GetR() + 10) << "the hovered row is tinted blue";
}

// The press and the moves carry the shape by (40, 20). The arrows go during the drag and come back
// at the release itself, without another hover.
TEST_F(FloatButtonsTest, AMovedFlowchartShapeShowsNoArrowsUntilItIsLetGo) {
  FlowchartShape();
  Hover(PointF(240, 230));
  ASSERT_TRUE(pointer.tools.IsDirectorsShow());
  tool->LButtonDown(PointF(240, 230), select_tool::kButton);
  tool->MouseMove(PointF(260, 240), select_tool::kButton);
  tool->MouseMove(PointF(280, 250), select_tool::kButton);
  EXPECT_FALSE(pointer.tools.IsDirectorsShow()) << "while it moves";
  tool->LButtonUp(PointF(280, 250), 0);
  EXPECT_EQ(Kinds().size(), 4u) << "around it where it was let go";
}

// Moving the shape by key sends no mouse move, so the arrows must be rebuilt by the key move
// itself. A nudge of 3 to the right shifts the right arrow by 3 and leaves its height and size
// alone.
TEST_F(FloatButtonsTest, ANudgedShapesArrowsFollowIt) {
  DGRect& shape = FlowchartShape();
  tool->SelectObject(&shape);
  Hover(PointF(240, 230));
  ASSERT_EQ(Kinds().size(), 4u);
  // A copy of the old place, taken before the nudge changes the list.
  const RectF right = Buttons()[1].rect;
  constexpr unsigned kRightArrow = 0x27;
  tool->KeyMoveShape(kRightArrow, 3, 0);
  ASSERT_EQ(Kinds().size(), 4u);
  EXPECT_TRUE(RectNear(Buttons()[1].rect, RectF(right.X + 3, right.Y, right.Width, right.Height), 1e-3f));
}

// A shape whose cells hold unusable numbers must not disturb the markers, arrows or painting of
// its neighbour. The damaged shape still has its own two markers in the list.
TEST_F(FloatButtonsTest, ShapesWithDamagedCellsLeaveTheOthersButtonsAndTheViewWhole) {
  const float nan = std::nanf("");
  struct Case {
    const char* name;
    float angle;
    float width;
  };
  // 3e38 is just below the largest float, about 3.4e38, so doubling it already overflows to
  // infinity.
  const Case cases[] = {
      {"an angle of no number", nan, 80}, {"a huge width", 0, 3e38f}, {"a width of no number", 0, nan}};
  DGRect& whole = FlowchartShape();
  whole.GetHyperLinkSheet().AutoAddHyperLink();
  const PointF origin = page->GetTopLeftPt();
  pointer.clipboardHost.scroll = Gdiplus::Point(static_cast<int>(origin.X), static_cast<int>(origin.Y));
  for (const Case& c : cases) {
    DGRect& damaged = Shape(400, 200, 80, 60);
    damaged.GetMiscSheet().SetShapeType(ShapeKinds::kFlowchartShape);
    damaged.GetHyperLinkSheet().AutoAddHyperLink();
    damaged.SetComment(std::make_unique<DGComment>());
    damaged.GetDGAngle().SetResultFloat(c.angle);
    damaged.GetDGWidth().SetResultFloat(c.width);
    // The cells were written directly; this carries their values into the shape's transform before
    // it is hovered and painted.
    damaged.UpdateTransform();
    // Passes over the damaged shape's place first and ends on the whole one, whose arrows are
    // expected below.
    for (const PointF at : {PointF(440, 230), PointF(240, 230), PointF(250, 235)}) Hover(at);
    // Every item's markers, then the arrows of the shape under the pointer.
    EXPECT_EQ(Kinds(), (std::vector<int>{eFloatHyperlink, eFloatHyperlink, eFloatComment, eFloatArrowUp,
                                         eFloatArrowRight, eFloatArrowDown, eFloatArrowLeft}))
        << c.name;
    Gdiplus::Bitmap shown(800, 600, Gdiplus::PixelFormat32bppARGB);
    Gdiplus::Graphics g(&shown);
    pointer.ViewInvalidateClient(DGView::kRepaintPage, false, false);
    pointer.OnDraw(g);
    const FloatButton* right = Find(eFloatArrowRight);
    ASSERT_NE(right, nullptr) << c.name;
    PointF arrow(right->rect.X + 8, right->rect.Y + 8);
    pointer.PageToClient(arrow);
    Gdiplus::Color colour;
    shown.GetPixel(static_cast<int>(std::lround(arrow.X)), static_cast<int>(std::lround(arrow.Y)), &colour);
    EXPECT_GT(colour.GetB(), colour.GetR() + 40) << c.name << ": the whole shape's arrow is still painted";
    tool->SelectObject(nullptr);
    // Removed before the next case, or its markers would add to the list that case expects.
    page->DeleteObject(&damaged);
  }
}

}  // namespace
