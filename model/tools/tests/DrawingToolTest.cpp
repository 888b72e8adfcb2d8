// The box and line drawing tools on a page in a headless view: which drags
// make an item, what they make, and that each drawn item is one undo step
// that restores what the page saves.
#include <iterator>
#include <memory>

#include <gtest/gtest.h>

#include "model/core/DGConnectTo.h"
#include "model/document/page/DGConnect.h"
#include "model/formula/sheet/DGCPointSheet.h"
#include "model/geometry/DGEllipse.h"
#include "model/geometry/DGLine.h"
#include "model/render/LineFormat.h"
#include "model/render/format/DGColor.h"
#include "model/render/format/Paint.h"
#include "model/testing/GeometryPredicates.h"
#include "model/tools/DGEllipseTool.h"
#include "model/tools/DGFreeLineTool.h"
#include "model/tools/DGLineTool.h"
#include "model/tools/DGToolSet.h"
#include "model/undo/tests/SavedStateRoundTrip.h"

using Gdiplus::PointF;

namespace {

constexpr unsigned kDrawButton = kToolKeyLeftButton;

class DrawingView : public HeadlessView {
 public:
  explicit DrawingView(DGDocument& document) {
    AttachDocument(&document);
    tools.NotifyDocChanged(&document);
  }
  DGToolSet* GetToolSet() override { return &tools; }

  DGToolSet tools{this};
};

class DrawingToolTest : public saved_state::SavedStateTest {
 protected:
  DrawingToolTest() {
    // The drags here end where the pointer lets go: no grid, no ruler.
    document.GetDocConfig().ShowGrid = false;
    document.GetDocConfig().ShowRuler = false;
    view.tools.InstallTool(std::make_unique<DGEllipseTool>(&view.tools));
    view.tools.InstallTool(std::make_unique<DGLineTool>(&view.tools));
    view.tools.InstallTool(std::make_unique<DGFreeLineTool>(&view.tools));
  }

  DGTool& Activate(DGTool_Type type) {
    view.tools.SetActiveTool(type);
    DGTool* tool = view.tools.GetActiveTool();
    EXPECT_EQ(tool->GetToolsType(), type);
    return *tool;
  }
  // A press, one move to the end point and the release, with Shift held
  // so that the end point lands where the pointer lets go.
  static void DrawDrag(DGTool& tool, PointF from, PointF to) {
    tool.LButtonDown(from, kDrawButton | kToolKeyShift);
    tool.MouseMove(to, kDrawButton | kToolKeyShift);
    tool.LButtonUp(to, kToolKeyShift);
  }
  // A drag in small steps with snapping on, as a hand draws it.
  static void SnappedStroke(DGTool& tool, PointF from, PointF to) {
    constexpr int kSteps = 20;
    tool.LButtonDown(from, kDrawButton);
    for (int i = 1; i <= kSteps; ++i) {
      const float t = static_cast<float>(i) / kSteps;
      tool.MouseMove(PointF(from.X + (to.X - from.X) * t, from.Y + (to.Y - from.Y) * t), kDrawButton);
    }
    tool.LButtonUp(to, 0);
  }
  // A box with a connection point at the middle of each side.
  DGRect& PointedBox(float x, float y) {
    DGRect& box = Box(x, y, 80, 60);
    box.GetCPointsSheet().Clear();
    box.AutoSpawnCPoints(false);
    page->GetActiveLayer()->PlaceShapeIntoBSP(&box);
    return box;
  }
  // The ID of the shape the end of the line is glued to, 0 for none.
  unsigned GluedTo(DGItem& line, int end) const {
    const DGConnect* glue = line.GetConnectInfo(end);
    return glue ? glue->ToShape : 0;
  }
  // Each case of a table draws in its own row of the page.
  static PointF RowStart(size_t index) { return PointF(200, 100 + 60 * static_cast<float>(index)); }

  DrawingView view{document};
};

TEST_F(DrawingToolTest, AnEllipseNeedsTheSmallestSizeOnScreenInBothDirections) {
  struct Case {
    float zoom;
    float across, down;  // in multiples of the smallest size at that zoom
    bool draws;
  };
  const Case cases[] = {{1, 1.2f, 0.8f, false}, {1, 1.2f, 1.0f, true}, {1, 0.5f, 2, false},
                        {2, 1.2f, 0.8f, false}, {2, 1.2f, 1.0f, true}, {4, 3, 3, true}};
  const float atZoomOne = page->GetPickDist(ePickMinValidSize);
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    page->SetZoom(c.zoom);
    const float smallest = page->GetPickDist(ePickMinValidSize);
    EXPECT_NEAR(smallest * c.zoom, atZoomOne, 1e-4) << "the size is one on screen";
    DGTool& tool = Activate(eToolEllipse);
    const PointF from = RowStart(i);
    const PointF to(from.X + c.across * smallest, from.Y + c.down * smallest);
    const size_t before = Items().size();
    DrawDrag(tool, from, to);
    ASSERT_EQ(Items().size(), before + (c.draws ? 1 : 0)) << c.zoom << ": " << c.across << " x " << c.down;
    if (c.draws) {
      EXPECT_NE(dynamic_cast<DGEllipse*>(Items().back()), nullptr);
      EXPECT_TRUE(RectNear(Items().back()->GetOutline(), {from.X, from.Y, to.X - from.X, to.Y - from.Y}, 1e-2));
    }
    EXPECT_EQ(tool.GetOperateState(), kOperateReady);
  }
}

TEST_F(DrawingToolTest, ALineNeedsFivePageUnitsInOneDirectionAtAnyZoom) {
  struct Case {
    float zoom;
    PointF offset;
    bool draws;
  };
  const Case cases[] = {{1, {4, 0}, false}, {1, {5, 0}, true}, {1, {0, 5}, true},  {1, {4, 4}, false},
                        {4, {4, 0}, false}, {4, {5, 0}, true}, {4, {0, -6}, true}, {0.5f, {4.5f, 0}, false}};
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    page->SetZoom(c.zoom);
    DGTool& tool = Activate(eToolLine);
    const PointF from = RowStart(i);
    const PointF to(from.X + c.offset.X, from.Y + c.offset.Y);
    const size_t before = Items().size();
    DrawDrag(tool, from, to);
    ASSERT_EQ(Items().size(), before + (c.draws ? 1 : 0)) << c.zoom << ": " << c.offset.X << ", " << c.offset.Y;
    if (c.draws) {
      DGItem* line = Items().back();
      ASSERT_NE(line->ObjToLine(), nullptr);
      EXPECT_TRUE(PointNear(line->GetBeginPt(true), from, 1e-3));
      EXPECT_TRUE(PointNear(line->GetEndPt(true), to, 1e-3));
    }
  }
}

TEST_F(DrawingToolTest, EachDrawnItemIsOneStepThatUndoRestoresExactly) {
  struct Case {
    const char* name;
    DGTool_Type type;
    DGTool_Sub_Type subType;
  };
  const Case cases[] = {{"ellipse", eToolEllipse, 0}, {"line", eToolLine, kLineToolStraight}, {"curve", eToolLine, 12}};
  for (const Case& c : cases) {
    DGTool& tool = Activate(c.type);
    if (c.subType) tool.SetToolSubType(c.subType);
    EXPECT_TRUE(RoundTrip(c.name, [&] { DrawDrag(tool, PointF(100, 100), PointF(180, 150)); }));
  }
}

TEST_F(DrawingToolTest, TheCurveSubTypeDrawsACurveWhereTheLineIsStraight) {
  DGTool& tool = Activate(eToolLine);
  DrawDrag(tool, PointF(100, 100), PointF(180, 100));
  tool.SetToolSubType(12);
  DrawDrag(tool, PointF(100, 200), PointF(180, 200));
  ASSERT_EQ(Items().size(), 2u);
  EXPECT_LE(Items()[0]->GetOutline().Height, 1) << "a straight line along the drag";
  EXPECT_GT(Items()[1]->GetOutline().Height, 10) << "a curve bowing off its chord";
}

TEST_F(DrawingToolTest, TheLineToolDrawsFromTheSelectedItemWhereTheEllipseToolMovesIt) {
  DGRect& box = Box(100, 100, 80, 60);
  // Filled, so that a press inside it hits its body.
  box.GetFillFormat().SetSolidColor(DGColor(Gdiplus::Color(0xFF80C0FF)));
  page->GetActiveLayer()->PlaceShapeIntoBSP(&box);
  for (DGTool_Type type : {eToolLine, eToolEllipse}) {
    DGTool& tool = Activate(type);
    tool.SelectObject(&box);
    const size_t before = Items().size();
    const PointF pin = box.GetGlobalPin();
    DrawDrag(tool, PointF(140, 130), PointF(200, 180));
    if (type == eToolLine) {
      EXPECT_EQ(Items().size(), before + 1) << "a line starting on the item";
      EXPECT_TRUE(PointNear(box.GetGlobalPin(), pin));
    } else {
      EXPECT_EQ(Items().size(), before) << "the pointer tool's move";
      EXPECT_FALSE(PointNear(box.GetGlobalPin(), pin));
    }
  }
}

// The relationship line between two topics is a blue dashed curve with an
// arrow at both ends, drawn so in its one step; the plain curve keeps the
// default line.
TEST_F(DrawingToolTest, TheRelationshipLineHasItsOwnLookFromItsStep) {
  DGTool& tool = Activate(eToolLine);
  tool.SetToolSubType(12);
  DrawDrag(tool, PointF(100, 100), PointF(180, 150));
  const LineFormat plain = Items().back()->GetLineFormat();
  EXPECT_EQ(plain.m_dash.GetID(), LineFormat::kDashSolid);
  EXPECT_FALSE(plain.m_endMarker.IsSet());
  tool.SetToolSubType(DGLineTool::kSubRelationship);
  tool.SelectObject(nullptr);
  EXPECT_TRUE(RoundTrip("relationship", [&] { DrawDrag(tool, PointF(100, 200), PointF(180, 250)); }));
  Manager().Redo(1);
  const LineFormat& line = Items().back()->GetLineFormat();
  DGColor color;
  line.m_paint.GetSolidColor(color);
  EXPECT_EQ(color.GetColor().GetValue(), 0xFF006FBDu);
  EXPECT_FLOAT_EQ(line.m_weight, 2);
  EXPECT_EQ(line.m_dash.GetID(), 10);
  for (const Marker* end : {&line.m_beginMarker, &line.m_endMarker}) {
    EXPECT_EQ(end->GetID(), 5);
    EXPECT_EQ(end->GetSize(), 3);
  }
}

// A line or free-hand stroke from one box's connection point to
// another's is glued at both ends, in the one step that draws it; with
// Shift held nothing snaps and both ends stay free.
TEST_F(DrawingToolTest, ALineDrawnBetweenConnectionPointsIsGluedAtBothEnds) {
  // Undo and redo bring the boxes back as new objects: they are known by ID.
  const unsigned left = PointedBox(100, 100).GetID();
  const unsigned right = PointedBox(300, 100).GetID();
  struct Case {
    const char* name;
    DGTool_Type type;
    DGTool_Sub_Type subType;
  };
  const Case cases[] = {{"line", eToolLine, kLineToolStraight},
                        {"curve", eToolLine, 12},
                        {"relationship", eToolLine, DGLineTool::kSubRelationship},
                        {"free line", eToolFreeLine, 0}};
  for (const Case& c : cases) {
    DGTool& tool = Activate(c.type);
    if (c.subType) tool.SetToolSubType(c.subType);
    tool.SelectObject(nullptr);
    EXPECT_TRUE(RoundTrip(c.name, [&] { SnappedStroke(tool, PointF(181, 131), PointF(299, 129)); })) << c.name;
    Manager().Redo(1);
    DGItem& line = *Items().back();
    ASSERT_TRUE(line.IsConnector()) << c.name;
    EXPECT_EQ(GluedTo(line, DGConnectTo::kPartBegin), left) << c.name;
    EXPECT_EQ(GluedTo(line, DGConnectTo::kPartEnd), right) << c.name;
    EXPECT_TRUE(PointNear(line.GetBeginPt(true), {180, 130}, 1e-3)) << c.name;
    // The free-hand stroke ends where the hand let go; its glue pulls it on.
    if (c.type == eToolLine) {
      EXPECT_TRUE(PointNear(line.GetEndPt(true), {300, 130}, 1e-3)) << c.name;
    }

    tool.SelectObject(nullptr);
    DrawDrag(tool, PointF(181, 131), PointF(299, 129));
    EXPECT_EQ(GluedTo(*Items().back(), DGConnectTo::kPartBegin), 0u) << c.name << " with Shift";
    EXPECT_EQ(GluedTo(*Items().back(), DGConnectTo::kPartEnd), 0u) << c.name << " with Shift";
  }
}

}  // namespace
