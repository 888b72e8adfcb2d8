// The tool base: activity, the cursor of each tool kind and of the resize
// handles, the topmost item under a point, keys, timers and repaint
// requests, and what each does without a view, page or layer.
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>

#include <gtest/gtest.h>

#include "model/core/DGClipObj.h"
#include "model/formula/sheet/DGProtectionSheetU.h"
#include "model/formula/sheet/DGTextSheet.h"
#include "model/geometry/DGGroup.h"
#include "model/geometry/DGLine.h"
#include "model/testing/GeometryPredicates.h"
#include "model/text/DGText.h"
#include "model/text/DGTextCell.h"
#include "model/tools/operation/DGMulSel.h"
#include "model/tools/tests/ToolTestSupport.h"

using Gdiplus::PointF;
using Gdiplus::RectF;
using tool_test::KindTool;

namespace {

// Puts a plain tool, or a KindTool that notes what it is asked, on the tool set of a headless view
// and checks what comes out at the host: cursors, timers and invalidated rectangles. Selection
// runs through the tool to the tool set, so the two are often compared. Handles and timers are
// tested on a tool made active before it selects an item, and tests of editing also make their
// tool the current one. The host's records pile up, so they are cleared before a call whose effect
// is counted.
class ToolBaseTest : public tool_test::ShownPage {};

TEST_F(ToolBaseTest, EachKindHasItsCursor) {
  struct Case {
    // A plain number, as the table also lists kinds by bare values such as 8 and 14; the cast
    // comes where the tool is built.
    unsigned type;
    DGTool_Sub_Type subType;
    DGCursor_Style cursor;
  };
  // The sub type matters for the line tool: straight gives 21, no sub type 19. The pen and the
  // kind none both give 1.
  const Case cases[] = {{eToolSelect, 0, 1},
                        {eToolConnectLine, 0, 26},
                        {eToolConnectAnchor, 0, 29},
                        {eToolText, 0, 27},
                        {eToolTextBlock, 0, 27},
                        {eToolClip, 0, 28},
                        {eToolMovePage, 0, 2},
                        {8, 0, 3},
                        {eToolStyleBrush, 0, 17},
                        {eToolEllipse, 0, 24},
                        {eToolRect, 0, 25},
                        {eToolLine, kLineToolStraight, 21},
                        {eToolLine, 0, 19},
                        {14, 0, 23},
                        {15, 0, 19},
                        {16, 0, 20},
                        {eToolFreeLine, 0, 22},
                        {eToolDMPen, 0, 1},
                        {eToolNone, 0, 1}};
  for (const Case& c : cases) {
    KindTool kind(&view.tools, static_cast<DGTool_Type>(c.type));
    kind.SetToolSubType(c.subType);
    EXPECT_EQ(kind.GetToolSpecialCursorStyle(), c.cursor) << "type " << c.type << " sub type " << c.subType;
    // The qualified call goes past an override in KindTool, so the base's own answer is tested.
    EXPECT_EQ(kind.DGTool::GetCursorStyle({}, 0), c.cursor) << "the base's cursor is the kind's";
  }
}

TEST_F(ToolBaseTest, ResizeCursorsFollowTheItemsAngleAndFlips) {
  struct Case {
    unsigned hit;
    float angle;
    bool flipX;
    bool flipY;
    DGCursor_Style cursor;
  };
  // Hits 10 to 17 run round the box and cursors 7 to 10 repeat after four, so 14 shares 7 with 10,
  // and 17 gives 7 + 3. A turn of 45 degrees moves one cursor on, with the change between 20 and
  // 21 degrees. One flip swaps 7 and 9 and leaves 8 and 10; two flips cancel. In the last case the
  // flip comes first: 7 becomes 9, then the turn makes it 10, where the other order would end at
  // 8.
  const Case cases[] = {{10, 0, false, false, 7},    {11, 0, false, false, 8},    {12, 0, false, false, 9},
                        {13, 0, false, false, 10},   {14, 0, false, false, 7},    {17, 0, false, false, 10},
                        {10, 45, false, false, 8},   {10, 90, false, false, 9},   {10, 20, false, false, 7},
                        {10, 21, false, false, 8},   {10, 135, false, false, 10}, {10, 170, false, false, 7},
                        {10, -45, false, false, 10}, {10, -90, false, false, 9},  {10, -135, false, false, 8},
                        {10, 0, true, false, 9},     {13, 0, true, false, 10},    {10, 0, false, true, 9},
                        {11, 0, false, true, 8},     {10, 0, true, true, 7},      {10, 45, true, false, 10}};
  DGRect& box = Box(100, 100);
  DGTool tool(&view.tools);
  // Asked before the selection on purpose: with no item there is no angle to follow.
  EXPECT_EQ(tool.GetRotatedOperateCS(10), kCursorUnchanged) << "nothing selected";
  tool.SelectObject(&box);
  for (const Case& c : cases) {
    // Angle and both flips are set anew per case, so nothing carries over on the shared box.
    box.SetGlobalAngle(c.angle);
    box.SetFlipX(c.flipX);
    box.SetFlipY(c.flipY);
    EXPECT_EQ(tool.GetRotatedOperateCS(c.hit), c.cursor)
        << "hit " << c.hit << " at " << c.angle << " flips " << c.flipX << c.flipY;
  }
}

TEST_F(ToolBaseTest, ActivationRecordsTheCurrentToolAndDropsAClippingFrame) {
  KindTool& text = Install(eToolText);
  KindTool& rect = Install(eToolRect);
  // The text tool is made current first, so that the activation below has a last tool to record.
  view.tools.SetCurrentTool(&text);
  ASSERT_TRUE(rect.SetActive());
  EXPECT_EQ(rect.GetOperateState(), kOperateReady);
  EXPECT_EQ(view.tools.GetLastToolType(), eToolText);

  auto* frame = new DGClipObj(PointF(10, 10), PointF(50, 50), page);
  // The frame is selected through the text tool but dropped by activating the other one, so the
  // activation has to clear the text tool's own selection and the tool set's. The pointer is not
  // used after that.
  text.SelectObject(frame);
  ASSERT_EQ(view.tools.GetActiveObj(), frame);
  ASSERT_TRUE(rect.SetActive());
  EXPECT_EQ(text.GetActiveObj(), nullptr);
  EXPECT_EQ(view.tools.GetActiveObj(), nullptr) << "the frame is gone";
}

TEST_F(ToolBaseTest, LosingActivityKeepsTheItemsFlags) {
  DGRect& box = Box(100, 100);
  DGTool tool(&view.tools);
  ASSERT_TRUE(tool.SetActive());
  tool.SelectObject(&box);
  // The flag is set on the item directly; losing activity drops the tool's selection but has to
  // leave this mark on the item.
  box.AddSelFlag(DGItem::kSelSelected, false);
  tool.LostActive();
  EXPECT_EQ(tool.GetActiveObj(), nullptr);
  EXPECT_FALSE(tool.IsToolActive());
  EXPECT_TRUE(box.IsSelFlag(DGItem::kSelSelected));
}

TEST_F(ToolBaseTest, TheTopmostItemIsTheLastChildUnderThePoint) {
  DGRect& below = Box(100, 100, 100, 100);
  // Added later, so on top. The two overlap from 150 to 200 on both axes: (175, 175) is in both,
  // (120, 120) just in the lower one.
  DGRect& above = Box(150, 150, 100, 100);
  DGTool tool(&view.tools);
  EXPECT_EQ(tool.GetTopObjectAt({175, 175}, 0), &above);
  EXPECT_EQ(tool.GetTopObjectAt({120, 120}, 0), &below);
  EXPECT_EQ(tool.GetTopObjectAt({400, 400}, 0), nullptr);

  // The search goes on past a locked item to the next one below it instead of giving up.
  above.SetLockFlag(DGProtectionSheetU::kLockSelect);
  EXPECT_EQ(tool.GetTopObjectAt({175, 175}, 0), &below) << "locked against selection";
  EXPECT_EQ(tool.GetTopObjectAt({175, 175}, kSelectLocked), &above);

  tool.SelectObjects({&below, &above});
  ASSERT_NE(tool.GetActiveObj(), nullptr);
  // The result is the multiple selection itself, not the member that lies under the point.
  EXPECT_EQ(tool.GetTopObjectAt({120, 120}, 0), tool.GetActiveObj()) << "the multiple selection under the point";
}

TEST_F(ToolBaseTest, CtrlChoosesTheCursorAgain) {
  struct Case {
    unsigned key;
    unsigned flags;
    // The key states with which the cursor is expected to be asked for, in order; empty when it is
    // not asked for.
    std::vector<unsigned> asked;
  };
  // Key 17 is Ctrl and 65 the letter A. A press asks with Ctrl down and a release with no key,
  // while an event that is neither asks nothing.
  const Case cases[] = {{17, 0, {}},
                        {17, DGTool::kKeyPressed, {kToolKeyControl}},
                        {17, DGTool::kKeyReleased, {0}},
                        {65, DGTool::kKeyPressed, {}}};
  for (const Case& c : cases) {
    KindTool tool(&view.tools, eToolSelect);
    tool.cursor = kCursorSizeNS;
    // The cases share one cursor style, so the view has to forget the last one for the next to
    // count at the host.
    view.ForgetCursorStyle();
    view.host.cursors.clear();
    tool.KeyEvent(c.key, c.flags, 0);
    EXPECT_EQ(tool.cursorKeys, c.asked) << "key " << c.key << " flags " << c.flags;
    EXPECT_EQ(view.host.cursors.size(), c.asked.size()) << "key " << c.key << " flags " << c.flags;
  }
}

TEST_F(ToolBaseTest, TheFirstTimerIsFollowedByTheSecond) {
  DGRect& box = Box(100, 100);
  DGTool tool(&view.tools);
  ASSERT_TRUE(tool.SetActive());
  tool.SelectObject(&box);
  tool.SetTimer(true);
  // A selected item is not enough: the timer starts once the item carries the flag set below.
  EXPECT_TRUE(view.host.timers.running.empty()) << "the selection does not ask for it";

  box.AddSelFlag(DGItem::kSelUntransformed, false);
  tool.SetTimer(true);
  EXPECT_EQ(view.host.timers.running, (std::map<unsigned, unsigned>{{DGTool::kTimerFirst, 800}}));
  // A number other than the running timer's is ignored, and the first timer goes on.
  tool.OnTimer(2);
  EXPECT_EQ(tool.GetTimerId(), DGTool::kTimerFirst) << "another timer";

  // Repaint level and overlay flag are reset, so that what is found after the timer fires comes
  // from the firing.
  view.SetRepaintLevel(DGView::kRepaintNone);
  tool.RemoveMiscFlag(DGTool::kMiscOverlayChanged);
  tool.OnTimer(DGTool::kTimerFirst);
  // Comparing the whole map shows that the first timer was stopped as well as the second started.
  EXPECT_EQ(view.host.timers.running, (std::map<unsigned, unsigned>{{DGTool::kTimerSecond, 500}}));
  EXPECT_TRUE(tool.IsMiscFlags(DGTool::kMiscOverlayChanged));
  EXPECT_EQ(view.GetRepaintLevel(), DGView::kRepaintOverlay);
  EXPECT_EQ(tool.GetFiredTimer(), DGTool::kTimerFirst) << "while the sequence runs";

  // The second timer ends the sequence: nothing is started after it, and both the running and the
  // fired number return to 0.
  tool.OnTimer(DGTool::kTimerSecond);
  EXPECT_TRUE(view.host.timers.running.empty());
  EXPECT_EQ(tool.GetTimerId(), 0u);
  EXPECT_EQ(tool.GetFiredTimer(), 0u);
}

TEST_F(ToolBaseTest, VertexHandlesHaveNoTimer) {
  DGRect& box = Box(100, 100);
  // With this flag the item would ask for the timer, so the vertex handles made below are what
  // prevents it.
  box.AddSelFlag(DGItem::kSelUntransformed, false);
  DGTool tool(&view.tools);
  ASSERT_TRUE(tool.SetActive());
  tool.SelectObject(&box);
  // The handles are made from the selected item, hence after the selection.
  tool.SpawnJointPts();
  ASSERT_FALSE(tool.GetJointPts().empty());
  tool.SetTimer(true);
  EXPECT_TRUE(view.host.timers.running.empty());
  EXPECT_EQ(tool.GetTimerId(), 0u);
}

TEST_F(ToolBaseTest, ATimerOfABusyToolOnlyStops) {
  DGRect& box = Box(100, 100);
  box.AddSelFlag(DGItem::kSelUntransformed, false);
  DGTool tool(&view.tools);
  ASSERT_TRUE(tool.SetActive());
  tool.SelectObject(&box);
  tool.SetTimer(true);
  // The drag begins after the timer was started, so the timer fires on a tool that is no longer
  // ready.
  tool.SetOperateState(kOperateDragFirst);
  view.host.invalidated.clear();
  tool.OnTimer(DGTool::kTimerFirst);
  // The first timer is stopped and the second not started, and below no repaint is asked for
  // either.
  EXPECT_TRUE(view.host.timers.running.empty());
  EXPECT_TRUE(view.host.invalidated.empty());

  tool.SetOperateState(kOperateReady);
  tool.SetTimer(true);
  // Stopping by hand works on a timer that has not fired yet.
  tool.SetTimer(false);
  EXPECT_TRUE(view.host.timers.running.empty());
}

TEST_F(ToolBaseTest, RepaintsReachTheViewAtTheirLevel) {
  DGTool tool(&view.tools);
  view.SetRepaintLevel(DGView::kRepaintNone);
  // The second argument decides whether the overlay is marked as changed: false leaves the flag
  // alone here, true sets it in the next call.
  tool.ToolInvalidateClient(DGView::kRepaintOverlay, false);
  EXPECT_EQ(view.GetRepaintLevel(), DGView::kRepaintOverlay) << "the page is not drawn again";
  EXPECT_FALSE(tool.IsMiscFlags(DGTool::kMiscOverlayChanged));
  tool.ToolInvalidateClient(DGView::kRepaintRect, true);
  EXPECT_EQ(view.GetRepaintLevel(), DGView::kRepaintRect);
  EXPECT_TRUE(tool.IsMiscFlags(DGTool::kMiscOverlayChanged));

  // The rectangle grows by five device pixels at any zoom.
  for (const float zoom : {0.5f, 1.f, 2.f}) {
    page->SetZoom(zoom);
    view.host.invalidated.clear();
    tool.ToolInvalidateRect({100, 100, 20, 10}, DGView::kRepaintOverlay, false);
    Gdiplus::RectF expected(100, 100, 20, 10);
    // The expectation is converted to client pixels before the margin of 5 is added. A margin in
    // page units would double from zoom 1 to zoom 2.
    view.PageToClient(expected);
    ASSERT_EQ(view.host.invalidated.size(), 1u);
    const CRect got = view.host.invalidated.front();
    // One pixel of tolerance covers the rounding to a whole-number rectangle.
    EXPECT_NEAR(got.left, expected.X - 5, 1) << zoom;
    EXPECT_NEAR(got.right, expected.X + expected.Width + 5, 1) << zoom;
    EXPECT_NEAR(got.top, expected.Y - 5, 1) << zoom;
    EXPECT_NEAR(got.bottom, expected.Y + expected.Height + 5, 1) << zoom;
  }
  EXPECT_TRUE(tool.CalcToolDirtyRect().IsEmptyArea()) << "nothing selected";
}

// While a text block or a cell is edited the page around it is repainted,
// the edited box itself never: its editor draws it.
TEST_F(ToolBaseTest, RepaintsAroundTheEditedBoxLeaveItOut) {
  DGRect& box = Box(100, 100, 100, 60);
  DGText* text = box.GetTextSheet().GetAt(0);
  ASSERT_NE(text, nullptr);
  // A large client area leaves room for the box and the strips around it.
  view.host.client = CRect(0, 0, 2000, 1500);
  DGTool tool(&view.tools);
  ASSERT_TRUE(tool.SetActive());
  view.tools.SetCurrentTool(&tool);
  tool.SelectObject(&box);
  // The cell is in no table. While it is set as the editing cell, the selected item's outline is
  // the area left out.
  DGTextCell cell;
  struct Case {
    const char* what;
    std::function<void()> startEditing;
    std::function<RectF()> edited;
    std::function<void()> stopEditing;
  };
  // Editing is switched on by its flag or by the tool set's cell alone, without starting the
  // editor. The lambdas are called in order, since the edited outline is asked for after the
  // start.
  const Case cases[] = {
      {"a text block", [&] { text->AddTextFlag(DGText::kFlagEditing); }, [&] { return text->GetEditingOutline(); },
       [&] { text->RemoveTextFlag(DGText::kFlagEditing); }},
      {"a cell", [&] { view.tools.SetEditingCell(&cell); }, [&] { return box.GetOutline(); },
       [&] { view.tools.SetEditingCell(nullptr); }},
  };
  // The text stays active in the cell case too, but without its editing flag, so there the cell
  // decides what is left out.
  view.tools.SetActiveText(text);
  for (const Case& c : cases) {
    c.startEditing();
    RectF edited = c.edited();
    view.PageToClient(edited);
    view.host.invalidated.clear();
    view.SetRepaintLevel(DGView::kRepaintNone);
    tool.ToolInvalidateExclude(true);
    EXPECT_EQ(view.GetRepaintLevel(), DGView::kRepaintOverlay) << c.what;
    EXPECT_TRUE(tool.IsMiscFlags(DGTool::kMiscOverlayChanged)) << c.what;
    const auto covered = [&](PointF p) {
      return std::any_of(view.host.invalidated.begin(), view.host.invalidated.end(), [&](const CRect& r) {
        // Right and bottom edges are exclusive, as in Windows rectangles.
        return p.X >= r.left && p.X < r.right && p.Y >= r.top && p.Y < r.bottom;
      });
    };
    const float midX = edited.X + edited.Width / 2;
    const float midY = edited.Y + edited.Height / 2;
    EXPECT_FALSE(covered({midX, midY})) << c.what << ": the edited box is left out";
    // Two pixels inside the corner, where a strip reaching too far into the box would show.
    EXPECT_FALSE(covered({edited.X + 2, edited.Y + 2})) << c.what;
    // One point two pixels outside each side. With the middle uncovered, the strips have to
    // surround the box.
    for (const PointF beside : {PointF(midX, edited.Y - 2), PointF(midX, edited.GetBottom() + 2),
                                PointF(edited.X - 2, midY), PointF(edited.GetRight() + 2, midY)})
      EXPECT_TRUE(covered(beside)) << c.what << ": the page around it is repainted";
    // Editing is switched off before the next case, which would otherwise have two edited areas.
    c.stopEditing();
    tool.RemoveMiscFlag(DGTool::kMiscOverlayChanged);
  }

  view.host.invalidated.clear();
  tool.ToolInvalidateExclude(false);
  // A single rectangle, with no strips to leave a hole.
  ASSERT_EQ(view.host.invalidated.size(), 1u) << "nothing edited: the whole client area";
  EXPECT_EQ(view.host.invalidated.front(), view.host.client);
  EXPECT_FALSE(tool.IsMiscFlags(DGTool::kMiscOverlayChanged));
}

TEST_F(ToolBaseTest, ThePointerIsTakenInPageUnits) {
  page->SetZoom(2);
  // Scroll and zoom both differ from their neutral values, so leaving out either one would change
  // the result.
  view.host.scroll = {30, 40};
  view.host.pointer = {110, 70};
  struct PointerTool : DGTool {
    using DGTool::DGTool;
    using DGTool::GetCursorPos;
  };
  PointerTool pointer(&view.tools);
  const PointF got = pointer.GetCursorPos();
  // The view's own conversion gives the expected point, so the test does not repeat its
  // arithmetic.
  const PointF expected = view.ClientToPage(view.host.pointer);
  EXPECT_FLOAT_EQ(got.X, expected.X);
  EXPECT_FLOAT_EQ(got.Y, expected.Y);
}

TEST_F(ToolBaseTest, ADoubleClickSelectsTheItemAndEditsItsText) {
  DGRect& box = Box(100, 100, 100, 60);
  DGText* text = box.GetTextSheet().GetAt(0);
  ASSERT_NE(text, nullptr);
  DGTool tool(&view.tools);
  view.tools.SetCurrentTool(&tool);
  // The locked text comes first: the double click still selects the item and makes its text
  // active, but the tool stays ready.
  box.SetLockFlag(DGProtectionSheetU::kLockTextEdit);
  tool.LButtonDblClk({150, 130}, 0);
  EXPECT_EQ(tool.GetActiveObj(), &box);
  EXPECT_EQ(view.tools.GetActiveText(), text);
  EXPECT_FALSE(text->IsEditing()) << "the text is locked";
  EXPECT_EQ(tool.GetOperateState(), kOperateReady);

  tool.SelectObject(nullptr);
  // Zero clears the lock, and the same double click now opens the editor.
  box.SetLockFlag(0);
  tool.LButtonDblClk({150, 130}, 0);
  EXPECT_TRUE(text->IsEditing());
  EXPECT_EQ(tool.GetOperateState(), kOperateTextEditing);
  // Ended before the next double click, so that the ready state found there is not mixed with an
  // edit still open.
  text->EndEdit();

  // Outside the box, which ends at (200, 160): a miss leaves no pressed item behind.
  tool.LButtonDblClk({400, 400}, 0);
  EXPECT_EQ(tool.GetObjectUnderPress(), nullptr);
  EXPECT_EQ(tool.GetOperateState(), kOperateReady);
}

// Each operation that needs the tool set, its view, page or layer does
// nothing without it.
TEST_F(ToolBaseTest, WithoutViewPageOrLayerNothingHappens) {
  struct Case {
    const char* missing;
    std::function<void(DGToolSet&)> strip;
    // Activity needs only the view and the page.
    bool activates;
  };
  // Without a page the tool cannot become active; without a layer it can, but it still finds no
  // item under the point.
  const Case cases[] = {{"page", [](DGToolSet& tools) { tools.NotifyPageChanged(nullptr); }, false},
                        {"layer", [](DGToolSet& tools) { tools.NotifyLayerChanged(nullptr); }, true}};
  Box(100, 100, 100, 100);
  for (const Case& c : cases) {
    // Notifying the document again restores the page and layer taken away in the previous case.
    view.tools.NotifyDocChanged(&document);
    c.strip(view.tools);
    DGTool tool(&view.tools);
    EXPECT_EQ(tool.GetTopObjectAt({150, 150}, 0), nullptr) << c.missing;
    EXPECT_EQ(tool.SetActive(), c.activates) << c.missing;
  }

  // Two depths of nothing: a tool set that has no view, and below it a tool with no tool set at
  // all.
  DGToolSet unattached;
  DGTool tool(&unattached);
  DGTool orphan(nullptr);
  for (DGTool* t : {&tool, &orphan}) {
    EXPECT_FALSE(t->SetActive());
    EXPECT_EQ(t->GetView(), nullptr);
    EXPECT_EQ(t->GetTopObjectAt({150, 150}, 0), nullptr);
    t->KeyEvent(17, DGTool::kKeyPressed, 0);
    t->SetTimer(true);
    t->ToolInvalidateClient(DGView::kRepaintPage, true);
    t->ToolInvalidateRect({0, 0, 10, 10}, DGView::kRepaintPage, false);
    EXPECT_EQ(t->GetTimerId(), 0u);
    t->LButtonDblClk({150, 150}, 0);
    EXPECT_EQ(t->GetActiveObj(), nullptr);
  }
  // The records of the fixture's view show that none of the calls above changed a cursor there.
  EXPECT_TRUE(view.host.cursors.empty());
}

// The pick asks the layer's index around the point: on the edges between
// the page's areas, among many items filed elsewhere, the item under the
// point is still found.
TEST_F(ToolBaseTest, TheItemUnderAPointOnTheEdgesBetweenAreasIsFound) {
  const float w = page->GetWidth();
  const float h = page->GetHeight();
  // Eight columns by five rows: i = 13 gives column 5 and row 1, so X is 5/8 of the width and Y
  // 1/5 of the height. No row starts at half the height, where the points below lie.
  for (int i = 0; i < 40; ++i) Box(w * static_cast<float>(i % 8) / 8, h * static_cast<float>(i / 8) / 5, 10, 10);
  // A square of 40 centred on the crossing of the quarter and half lines, so it reaches 20 into
  // the areas on each side.
  DGRect& straddling = Box(w / 4 - 20, h / 2 - 20, 40, 40);
  DGTool tool(&view.tools);
  struct Case {
    const char* name;
    PointF at;
  };
  // Each point lies exactly on a dividing line, at most 10 from the square's centre and so well
  // inside it.
  const Case cases[] = {{"on the quarter line", {w / 4, h / 2 - 10}},
                        {"on the half line", {w / 4 + 10, h / 2}},
                        {"where both cross", {w / 4, h / 2}}};
  for (const Case& c : cases) EXPECT_EQ(tool.GetTopObjectAt(c.at, 0), &straddling) << c.name;
}

// Items with unusable numbers neither hide the others nor stop the search.
TEST_F(ToolBaseTest, UnusableItemsLeaveTheTopmostItemFound) {
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  constexpr float kHuge = 1e30f;
  DGRect& plain = Box(100, 100, 100, 100);
  // An item with no extent, followed by one whose width is NaN. Both are added after the plain box
  // and so come before it in a search from the top.
  Box(150, 150, 0, 0);
  Box(120, 120, kNaN, 40);
  DGRect& turned = Box(300, 300, 50, 50);
  // The angle is spoilt after the box was made, so its position and size remain usable.
  turned.SetGlobalAngle(kNaN);
  DGTool tool(&view.tools);
  EXPECT_EQ(tool.GetTopObjectAt({110, 110}, 0), &plain);
  EXPECT_EQ(tool.GetTopObjectAt({kNaN, kNaN}, 0), nullptr);
  // This point is finite but far outside the range of an int, unlike the NaN point above.
  EXPECT_EQ(tool.GetTopObjectAt({kHuge, -kHuge}, 0), nullptr);
  tool.SelectObject(&turned);
  EXPECT_EQ(tool.GetRotatedOperateCS(10), kCursorSizeNWSE) << "an angle that is no number turns nothing";
}

TEST_F(ToolBaseTest, ArrowsTakeTheHandleUnderThePointer) {
  DGRect& box = Box(100, 100, 200, 100);
  KindTool tool(&view.tools, eToolSelect);
  ASSERT_TRUE(tool.SetActive());
  tool.SelectObject(&box);
  // A handle's position is of use just while the handles are shown, so the test stops here if they
  // are not.
  ASSERT_TRUE(tool.IsBoxCptsShown());
  struct Case {
    int handle;  // -1: beside every handle
    unsigned hit;
  };
  // The hit is the handle's index plus 10, so 0 gives 10 and 3 gives 13. Beside the handles it is
  // 0.
  for (const Case c : {Case{0, 10}, Case{3, 13}, Case{-1, 0}}) {
    // (150, 400) lies well below the box, which ends at Y 200.
    PointF at = c.handle >= 0 ? tool.GetBoxCpt(c.handle).GetPos() : PointF(150, 400);
    view.PageToClient(at);
    // The pointer is in whole client pixels, so the converted position is rounded; the handle has
    // to be hit all the same.
    view.host.pointer = {static_cast<int>(std::lround(at.X)), static_cast<int>(std::lround(at.Y))};
    tool.cursorKeys.clear();
    // Key 39 is the right arrow. No mouse move comes before it, so the hit is found from the
    // host's pointer position.
    tool.KeyEvent(39, DGTool::kKeyPressed, 0);
    EXPECT_EQ(tool.GetHitResult(), c.hit) << c.handle;
    EXPECT_EQ(tool.cursorKeys, std::vector<unsigned>{DGTool::kKeyPressed}) << c.handle;
  }
}

TEST_F(ToolBaseTest, TheOverlayAreaHoldsTheHandles) {
  DGRect& box = Box(100, 100, 200, 100);
  DGTool tool(&view.tools);
  ASSERT_TRUE(tool.SetActive());
  tool.SelectObject(&box);
  const Gdiplus::RectF area = tool.CalcToolDirtyRect();
  // Edges included.
  const auto holds = [&area](PointF p) {
    return p.X >= area.X && p.X <= area.GetRight() && p.Y >= area.Y && p.Y <= area.GetBottom();
  };
  for (int i = 0; i < DGTool::kBoxHandleCount; ++i) EXPECT_TRUE(holds(tool.GetBoxCpt(i).GetPos())) << "handle " << i;
  // The box's own top-left and bottom-right corners, as 100 + 200 is 300 and 100 + 100 is 200.
  EXPECT_TRUE(holds({100, 100}) && holds({300, 200}));

  // A horizontal line: its extent with a mark at each end.
  DGLine* line = page->CreateObject("Line", true)->ObjToItem()->ObjToLine();
  page->GetActiveLayer()->AppendChild(line, true);
  line->SetLineSize({100, 300}, {200, 300});
  tool.SelectObject(line);
  ASSERT_TRUE(tool.IsEndCptsShown());
  // The line's extent is 100 by 0. Five units on every side give X 95, Y 295, width 110 and height
  // 10, so even a flat line has an area to repaint.
  EXPECT_TRUE(RectNear(tool.CalcToolDirtyRect(), Gdiplus::RectF(95, 295, 110, 10)));

  tool.LostActive();
  EXPECT_FALSE(tool.IsEndCptsShown()) << "the handles go with the activity";
  // Without a selection there is nothing to repaint, so the line's area does not linger.
  EXPECT_TRUE(tool.CalcToolDirtyRect().IsEmptyArea());
}

TEST_F(ToolBaseTest, ADoubleClickOnAGroupEditsTheMemberUnderThePoint) {
  DGRect& left = Box(100, 100, 100, 60);
  DGRect& right = Box(300, 100, 100, 60);
  DGGroup* group = page->Group({&left, &right});
  ASSERT_NE(group, nullptr);
  // The new group is filed for hit tests itself; the double click has to find it before it can
  // look among its members.
  page->GetActiveLayer()->PlaceShapeIntoBSP(group);
  // With no text of its own the group cannot be edited, which is why the double click goes on to a
  // member.
  ASSERT_TRUE(group->GetTextSheet().IsEmpty());
  DGTool tool(&view.tools);
  ASSERT_TRUE(tool.SetActive());
  view.tools.SetCurrentTool(&tool);
  // The centre of the right box, which spans 300 to 400 by 100 to 160; the left one ends at X 200.
  tool.LButtonDblClk({350, 130}, 0);
  // The member becomes the active item in place of the group, and the text opened below belongs to
  // it.
  EXPECT_EQ(tool.GetActiveObj(), &right);
  ASSERT_NE(view.tools.GetActiveText(), nullptr);
  EXPECT_EQ(view.tools.GetActiveText()->GetParent(), &right);
  EXPECT_TRUE(view.tools.GetActiveText()->IsEditing());
  // The editor is shared, so the editing ends while the text and its box still exist.
  view.tools.GetActiveText()->EndEdit();
}

}  // namespace
