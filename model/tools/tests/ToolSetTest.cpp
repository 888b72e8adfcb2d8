// The tool set: its table of tools and the rules of switching, its place
// as its view's tool host, what it hears of documents, pages and layers,
// the active object, the snap results, the alignment positions and the
// aside line.
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "model/document/settings/Config.h"
#include "model/testing/GeometryPredicates.h"
#include "model/testing/HeadlessView.h"
#include "model/tools/operation/DGMulSel.h"
#include "model/tools/tests/ToolTestSupport.h"

using Gdiplus::PointF;
using tool_test::KindTool;

namespace {

// The tests drive the tool set of a view that shows a page, and read the outcome from the set's
// getters, from the view, and from KindTool, which counts its activations. Install puts such a
// tool into the table slot of its type and returns it, and SetActiveTool then finds it by that
// type. Much of what is checked is state that one call leaves for the next, so the order of calls
// inside a test matters.
class ToolSetTest : public tool_test::ShownPage {};

TEST_F(ToolSetTest, KindsOutsideTheTableHaveNoTool) {
  for (const unsigned type : {0u, 8u, 10u, 14u, 15u, 16u, 18u, 19u, 27u}) {
    EXPECT_EQ(view.tools.GetTool(static_cast<DGTool_Type>(type)), nullptr) << type;
    // Such a type is refused in three ways: it is not found, it can't be installed, and asking for
    // it leaves the view without an active tool.
    EXPECT_FALSE(view.tools.InstallTool(std::make_unique<KindTool>(&view.tools, static_cast<DGTool_Type>(type))))
        << type;
    view.tools.SetActiveTool(static_cast<DGTool_Type>(type));
    EXPECT_EQ(view.tools.GetActiveTool(), nullptr) << type;
  }
  // The tool set makes the tools that exist; the other kinds' slots stay empty.
  for (const DGTool_Type type : DGToolSet::kToolTable) {
    const DGTool* tool = view.tools.GetTool(type);
    if (type == eToolConnectLine || type == eToolConnectAnchor)
      EXPECT_TRUE(tool && tool->GetToolsType() == type) << type;
    else
      EXPECT_EQ(tool, nullptr) << "empty slot " << type;
  }
}

TEST_F(ToolSetTest, ATableToolIsActivatedAndMadeCurrent) {
  KindTool& select = Install(eToolSelect);
  KindTool& rect = Install(eToolRect);
  EXPECT_EQ(view.tools.GetTool(eToolRect), &rect);
  view.tools.SetActiveTool(eToolSelect);
  EXPECT_EQ(view.tools.GetActiveTool(), &select);
  EXPECT_EQ(select.activations, 1);
  EXPECT_TRUE(select.IsToolActive());

  view.tools.SetActiveTool(eToolRect);
  EXPECT_EQ(view.tools.GetActiveTool(), &rect);
  EXPECT_EQ(view.tools.GetLastToolType(), eToolSelect);
  EXPECT_TRUE(select.IsToolActive()) << "the previous tool is not made inactive";

  // The first tool was never made inactive, so going back changes the current tool but leaves its
  // count at 1.
  view.tools.SetActiveTool(eToolSelect);
  EXPECT_EQ(view.tools.GetActiveTool(), &select);
  EXPECT_EQ(select.activations, 1) << "an active tool is not activated again";
}

TEST_F(ToolSetTest, TheFormatPainterIsActivatedButNotMadeCurrent) {
  KindTool& select = Install(eToolSelect);
  KindTool& painter = Install(eToolStyleBrush);
  view.tools.SetActiveTool(eToolSelect);
  // The painter's count rises while the current tool stays the one chosen before it, so being
  // activated and being current are separate states.
  view.tools.SetActiveTool(eToolStyleBrush);
  EXPECT_EQ(painter.activations, 1);
  EXPECT_EQ(view.tools.GetActiveTool(), &select);
}

TEST_F(ToolSetTest, NoToolIsSwitchedBeforeTheViewShowsAPage) {
  struct Case {
    const char* missing;
    std::function<void(DGToolSet&)> strip;
  };
  const Case cases[] = {{"page", [](DGToolSet& tools) { tools.NotifyPageChanged(nullptr); }},
                        {"layer", [](DGToolSet& tools) { tools.NotifyLayerChanged(nullptr); }},
                        {"document", [](DGToolSet& tools) { tools.NotifyDocChanged(nullptr); }}};
  for (const Case& c : cases) {
    // Each pass starts from the full state again, since the one before took something away.
    // Without this the second pass would lack the page as well, and would not prove that a missing
    // layer alone blocks the switch.
    view.tools.NotifyDocChanged(&document);
    view.tools.SetCurrentTool(nullptr);
    KindTool& select = Install(eToolSelect);
    c.strip(view.tools);
    view.tools.SetActiveTool(eToolSelect);
    EXPECT_EQ(view.tools.GetActiveTool(), nullptr) << c.missing;
    EXPECT_EQ(select.activations, 0) << c.missing;
  }
  DGToolSet unattached;
  KindTool tool(&unattached, eToolSelect);
  // The overload that takes the tool itself keeps the same rule, so it can't be used to get around
  // the missing page.
  unattached.SetActiveTool(&tool);
  EXPECT_EQ(unattached.GetActiveTool(), nullptr);
}

// The view reaches its tools only through the host, so the host must be
// the tool set that lives, and never one that is gone.
TEST_F(ToolSetTest, AToolSetIsItsViewsToolHostWhileItLasts) {
  EXPECT_EQ(view.GetToolHost(), &view.tools);
  KindTool& select = Install(eToolSelect);
  view.tools.SetActiveTool(eToolSelect);
  EXPECT_EQ(view.GetActiveTool(), &select);

  // Declared before the tool sets, so that it is destroyed after them: a tool set gives up its
  // place as host when it goes, and needs its view for that.
  HeadlessView other;
  auto first = std::make_unique<DGToolSet>(&other);
  EXPECT_EQ(other.GetToolHost(), first.get());
  first.reset();
  EXPECT_EQ(other.GetToolHost(), nullptr) << "the host goes with its tool set";

  // The second set takes the place of host from the first, which is then destroyed. If a dying set
  // cleared the host without checking that it is still the host, the view would be left with none
  // while the second one lives.
  first = std::make_unique<DGToolSet>(&other);
  const DGToolSet second(&other);
  first.reset();
  EXPECT_EQ(other.GetToolHost(), &second) << "a tool set that is no longer the host leaves the one that is";
}

TEST_F(ToolSetTest, APageChangeDropsTheSelectionOrTheActivity) {
  DGRect& box = Box(10, 10);
  KindTool& select = Install(eToolSelect);
  view.tools.SetActiveTool(eToolSelect);
  select.SelectObject(&box);
  // Being told of a page, even the fixture's own, drops the selection but leaves the tool active.
  // With a null page, further down, the tool becomes inactive too, and the layer goes with the
  // page.
  view.tools.NotifyPageChanged(page);
  EXPECT_EQ(select.GetActiveObj(), nullptr);
  EXPECT_TRUE(select.IsToolActive());

  select.SelectObject(&box);
  view.tools.NotifyPageChanged(nullptr);
  EXPECT_EQ(view.tools.GetActiveLayer(), nullptr);
  EXPECT_EQ(select.GetActiveObj(), nullptr);
  EXPECT_FALSE(select.IsToolActive());
}

TEST_F(ToolSetTest, TheDocumentsActivePageIsShownWhenItExists) {
  view.tools.NotifyDocChanged(&document);
  EXPECT_EQ(view.tools.GetActivePage(), page);
  EXPECT_EQ(view.tools.GetActiveLayer(), page->GetActiveLayer());
  // A document without pages still has an active index. The set must check it against the list,
  // and ends up with the new document and a null page.
  ModifiedDocument empty;
  view.tools.NotifyDocChanged(&empty);
  EXPECT_EQ(view.tools.GetDocument(), &empty);
  EXPECT_EQ(view.tools.GetActivePage(), nullptr) << "the active index lies outside the empty page list";
}

TEST_F(ToolSetTest, OnlyANewActiveObjectOrTextIsReported) {
  DGRect& box = Box(10, 10);
  // Cleared after the box is made, so that the list holds what the four calls below report.
  // Setting the box and setting null are reported; the repeated box and the text that was null
  // already are not, which leaves two entries.
  view.events.clear();
  view.tools.SetActiveObj(&box);
  view.tools.SetActiveObj(&box);
  view.tools.SetActiveText(nullptr);
  view.tools.SetActiveObj(nullptr);
  EXPECT_EQ(view.events, (std::vector<int>{0, 0}));
}

TEST_F(ToolSetTest, RedrawFlagsBecomeTheViewsLevel) {
  view.tools.SetRedrawFlags(DGView::kRepaintPage);
  EXPECT_EQ(view.GetRepaintLevel(), DGView::kRepaintPage);
  // The level is replaced, not raised to the higher of the two, so a later and weaker request
  // wins.
  view.tools.SetRedrawFlags(DGView::kRepaintOverlay);
  EXPECT_EQ(view.GetRepaintLevel(), DGView::kRepaintOverlay) << "also a lower one";
  view.tools.SetRedrawRect({10, 20, 30, 40});
  // The stored rectangle is 5 wider on each side: x goes from 10 to 5 and the width from 30 to 40,
  // y from 20 to 15 and the height from 40 to 50.
  EXPECT_TRUE(RectNear(view.GetRepaintRect(), Gdiplus::RectF(5, 15, 40, 50)));
}

TEST_F(ToolSetTest, OnlyTheFeedbackDecidesWhetherSnapDataChanged) {
  struct Case {
    const char* change;
    std::function<void(DGSnapData&)> apply;
    bool changed;
  };
  // Positions and names may differ without counting as a change. Item IDs, parts, the number of
  // connections and the flags do count.
  const Case cases[] = {{"nothing", [](DGSnapData&) {}, false},
                        {"a guide's position",
                         [](DGSnapData& d) {
                           d.guides[1].toPt = {3, 4};
                         },
                         false},
                        {"a connection's position",
                         [](DGSnapData& d) {
                           d.connections[0].fromPt = {3, 4};
                         },
                         false},
                        {"a target's position and name",
                         [](DGSnapData& d) {
                           d.targets[0].m_pt = {5, 6};
                           d.targets[0].m_strName = "Connections.X1";
                         },
                         false},
                        {"a guide's item", [](DGSnapData& d) { d.guides[3].toId = 9; }, true},
                        {"a connection's part", [](DGSnapData& d) { d.connections[0].toPart = 9; }, true},
                        {"one connection more", [](DGSnapData& d) { d.connections.emplace_back(); }, true},
                        {"the x flags", [](DGSnapData& d) { d.xFlags = 1; }, true},
                        {"the y flags", [](DGSnapData& d) { d.yFlags = 1; }, true},
                        {"a target's part", [](DGSnapData& d) { d.targets[1].m_nPart = DGConnectTo::kPartEnd; }, true},
                        {"a target's item", [](DGSnapData& d) { d.targets[0].m_nShapeID = 7; }, true}};
  for (const Case& c : cases) {
    view.tools.ClearSnapData();
    // The cases that write to connections[0] need an entry there. The copy on the next line then
    // makes both sets equal, so that the case's own edit is the sole difference.
    view.tools.GetSnapData().connections.push_back({1, 2, 3, 4, {}, {}});
    view.tools.GetSnapTempData() = view.tools.GetSnapData();
    c.apply(view.tools.GetSnapTempData());
    EXPECT_EQ(view.tools.IsSnapDataChanged(), c.changed) << c.change;
    // Taking over the temporary data makes both sets equal again, so a change is reported until it
    // is assigned and not after.
    view.tools.AssignSnapTempData();
    EXPECT_FALSE(view.tools.IsSnapDataChanged()) << c.change;
  }
}

TEST_F(ToolSetTest, AlignmentPositionsComeFromTheOtherItemsAndThePage) {
  DGRect& placed = Box(0, 0, 10, 10);
  Box(100, 200, 40, 20);
  DGRect& member = Box(300, 400, 20, 20);
  // The flag marks the box as selected. Together with the active box it is left out of the first
  // collection, so the positions come from the middle box alone.
  member.AddSelFlag(0x2, false);
  view.tools.SetActiveObj(&placed);
  view.tools.CollectAssisCenterPos();
  const float halfWidth = page->GetWidth() / 2;
  const float halfHeight = page->GetHeight() / 2;
  // An item gives its centre, then its two edges: the box at x = 100 with width 40 gives 120, 100
  // and 140. The middle of the page comes last.
  EXPECT_EQ(view.tools.GetAlignXList(), (std::vector<float>{120, 100, 140, halfWidth}));
  EXPECT_EQ(view.tools.GetAlignYList(), (std::vector<float>{210, 200, 220, halfHeight}));

  // Collecting appends to the lists, so the four x positions become eight. A caller that wants a
  // fresh list has to call ClearOpeData first.
  view.tools.CollectAssisCenterPos();
  EXPECT_EQ(view.tools.GetAlignXList().size(), 8u) << "collected again without clearing";

  view.tools.ClearOpeData();
  view.tools.SetDragItem(&placed);
  view.tools.CollectAssisCenterPos();
  // The dragged box itself still adds nothing, but the selected one now gives 310, 300 and 320, so
  // there are seven entries.
  EXPECT_EQ(view.tools.GetAlignXList(), (std::vector<float>{120, 100, 140, 310, 300, 320, halfWidth}))
      << "while an item is dragged in, selected members count";
}

TEST_F(ToolSetTest, TheAsideLineRunsToThePageEdgeItPointsTo) {
  // With the page's zero point at (0, 0) the edges lie at 0 and at the width or height, which the
  // expected ends below rely on.
  page->SetPageZero({0, 0});
  const float w = page->GetWidth();
  const float h = page->GetHeight();
  // From near the bottom right corner the diagonal reaches the farther edge.
  const float reach = std::max(w - 10, h - 10);
  struct Case {
    PointF from;
    PointF to;
    bool shown;
    PointF end;
  };
  // A direction close to an axis is pulled onto it: (300, 102) is 200 across and 2 down, so the
  // line stays at y = 100. Equal points count as pointing right. The step of 50 across and 80 up
  // is near neither an axis nor a diagonal, so no line is shown.
  const Case cases[] = {
      {{100, 100}, {100, 100}, true, {w, 100}},
      {{100, 100}, {300, 102}, true, {w, 100}},
      {{100, 100}, {20, 99}, true, {0, 100}},
      {{100, 100}, {101, 300}, true, {100, h}},
      {{100, 100}, {99, 20}, true, {100, 0}},
      {{100, 100}, {150, 20}, false, {}},
      {{w - 10, h - 10}, {w - 20, h - 20}, true, {w - 10 - reach, h - 10 - reach}},
  };
  for (const Case& c : cases) {
    view.tools.CheckAsideLine(c.from, c.to);
    const DGToolSet::AsideLine& line = view.tools.GetAsideLine();
    EXPECT_EQ(line.shown, c.shown) << c.to.X << ", " << c.to.Y;
    // The end is compared for a shown line only, since the table gives no meaningful one for the
    // hidden case.
    if (c.shown) {
      EXPECT_TRUE(PointNear(line.end, c.end)) << c.to.X << ", " << c.to.Y;
    }
  }
  Config& config = GetGlobalConfig();
  const unsigned flags = config.SnapFlags;
  // With this bit off the check returns without touching the line. The last case above left it
  // shown, and the points used here would otherwise hide it, so a line that is still shown proves
  // that nothing was worked out.
  config.SnapFlags &= ~0x2u;
  view.tools.CheckAsideLine({100, 100}, {150, 20});
  EXPECT_TRUE(view.tools.GetAsideLine().shown) << "left as it was";
  // The configuration is global, so the old flags are put back for the tests that follow. The
  // check before it is an EXPECT, which lets the test reach this line even when it fails.
  config.SnapFlags = flags;
}

TEST_F(ToolSetTest, DroppingTheDocumentDataForgetsTheSelection) {
  DGRect& box = Box(10, 10);
  KindTool& select = Install(eToolSelect);
  view.tools.SetActiveTool(eToolSelect);
  select.SelectObject(&box);
  view.tools.SetDragItem(&box);
  // The box is held in three places: by the tool, as the set's active object and as the dragged
  // item. One call has to clear them together, or a pointer into the dropped document would
  // remain.
  view.tools.ClearDocData();
  EXPECT_EQ(select.GetActiveObj(), nullptr);
  EXPECT_EQ(view.tools.GetActiveObj(), nullptr);
  EXPECT_EQ(view.tools.GetDragItem(), nullptr);
}

}  // namespace
