// The format painter on a page in a headless view: the format it picks up
// with nothing, one shape or a multiple selection selected, where a click
// puts it, that each application is one undo step restoring what the page
// saves, and that the tool that was current before comes back.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "model/render/Theme.h"
#include "model/tools/DGStyleBrushTool.h"
#include "model/tools/operation/DGMulSel.h"
#include "model/tools/tests/TextToolTestSupport.h"
#include "model/undo/StepNames.h"

using Gdiplus::PointF;

namespace {

constexpr unsigned kFormatStepName = 123;

class StyleBrushToolTest : public text_tool_test::TextToolPage {
 protected:
  StyleBrushToolTest() {
    // The source of names is shared by the whole program. Writing the id as text lets a test see
    // which name a step carries without loading any strings.
    StepNames::SetSource([](unsigned id) { return L"#" + std::to_wstring(id); });
  }
  // An empty source is put back so that later tests don't get these made-up names.
  ~StyleBrushToolTest() override { StepNames::SetSource({}); }

  // A shape with a fill and a line of its own.
  DGRect& Painted(float x, float y, Gdiplus::ARGB fill, float weight) {
    DGRect& shape = Shape(x, y);
    shape.GetFillFormat().SetSolidColor(DGColor(Gdiplus::Color(fill)));
    shape.GetLineFormat().m_weight = weight;
    return shape;
  }
  static bool SameLook(DGItem& a, const ShapeFormat& b) {
    // Fill and line are compared and nothing else, so a difference elsewhere in the format doesn't
    // count.
    return a.GetFormat().m_fill == b.m_fill && a.GetFormat().m_line == b.m_line;
  }
};

TEST_F(StyleBrushToolTest, TheFormatPickedUpGoesWhereTheNextClickFallsAsOneStep) {
  struct Case {
    const char* name;
    int selected;  // shapes selected before the painter starts: 0, 1 or 3
    bool clicks;   // a multiple selection is painted without a click
  };
  const Case cases[] = {{"nothing selected", 0, true}, {"one shape", 1, true}, {"a multiple selection", 3, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Shapes of the earlier cases stay on the page, so each case starts again from the select tool
    // with nothing selected.
    Activate(eToolSelect).SelectObject(nullptr);
    DGRect& source = Painted(100, 100, 0xFFFF0000, 4);
    DGRect& second = Painted(250, 100, 0xFF00FF00, 1);
    DGRect& third = Painted(400, 100, 0xFF0000FF, 2);
    ShapeFormat expected;
    if (c.selected == 0) {
      // With no shape to copy from, the painter falls back on the theme's quick format that the
      // document names as its default.
      page->GetCurrentTheme().GetQuickShapeFormat(expected, document.GetDocConfig().DefaultQuickFmt);
      Current().SelectObject(nullptr);
    } else {
      // The format is copied by value before the painting, so the comparison doesn't depend on
      // what happens to the source.
      expected = source.GetFormat();
      if (c.selected == 1)
        Current().SelectObject(&source);
      else
        Current().SelectObjects({&source, &second, &third});
    }
    EXPECT_TRUE(RoundTrip(c.name, [&] {
      // For a multiple selection, switching to the painter is itself the edit: the first shape's
      // format goes to the others and the select tool is back at once. The switch therefore has to
      // happen inside the round trip, and the check for the current tool is made just for the
      // cases that click.
      tools.SetActiveTool(eToolStyleBrush);
      if (c.clicks) {
        EXPECT_EQ(Current().GetToolsType(), eToolStyleBrush);
        Click(second.GetCenterPt());
      }
    }));
    Manager().Redo(1);
    EXPECT_EQ(Manager().GetLastUndoAction()->GetText(), L"#123");
    EXPECT_EQ(Current().GetToolsType(), eToolSelect) << "the previous tool is back";
    EXPECT_TRUE(SameLook(*Item(second.GetID()), expected));
    // The third shape takes the format only as part of the multiple selection; a click on the
    // second must leave it alone.
    EXPECT_EQ(SameLook(*Item(third.GetID()), expected), c.selected == 3);
    if (c.clicks) {
      EXPECT_EQ(tools.GetActiveObj(), Item(second.GetID())) << "the painted shape stays selected";
    }
  }
}

TEST_F(StyleBrushToolTest, AClickOnEmptyPageChangesNothingAndReturns) {
  DGRect& source = Painted(100, 100, 0xFFFF0000, 4);
  Current().SelectObject(&source);
  const int depth = Manager().GetUndoDepth();
  tools.SetActiveTool(eToolStyleBrush);
  Click(PointF(600, 500));
  // A miss adds no empty step to the undo list, yet it still uses up the painter.
  EXPECT_EQ(Manager().GetUndoDepth(), depth);
  EXPECT_EQ(Current().GetToolsType(), eToolSelect);
}

TEST_F(StyleBrushToolTest, ADragIsAClickThatMovesNothing) {
  DGRect& source = Painted(100, 100, 0xFFFF0000, 4);
  DGRect& target = Painted(300, 100, 0xFF00FF00, 1);
  const Gdiplus::RectF before = target.GetOutline();
  Current().SelectObject(&source);
  tools.SetActiveTool(eToolStyleBrush);
  // The pointer travels 60 by 40 before the release, enough to show that the painter doesn't drag
  // the shape as the select tool would.
  Drag(target.GetCenterPt(), PointF(target.GetCenterPt().X + 60, target.GetCenterPt().Y + 40));
  EXPECT_TRUE(SameLook(target, source.GetFormat()));
  EXPECT_EQ(target.GetOutline().X, before.X);
  EXPECT_EQ(Current().GetToolsType(), eToolSelect);
}

TEST_F(StyleBrushToolTest, TheCursorOverAnItemIsThePaintersOwn) {
  DGRect& shape = Painted(100, 100, 0xFFFF0000, 4);
  Current().SelectObject(&shape);
  tools.SetActiveTool(eToolStyleBrush);
  DGTool& painter = *tools.GetTool(eToolStyleBrush);
  Current().SelectObject(nullptr);
  // The select tool shows the move cursor at this very point, so the values below can't simply
  // come from the shared hit test.
  EXPECT_EQ(tools.GetTool(eToolSelect)->GetCursorStyle(shape.GetCenterPt(), 0), kCursorMove);
  EXPECT_EQ(painter.GetCursorStyle(shape.GetCenterPt(), 0), 18);
  EXPECT_EQ(painter.GetCursorStyle(PointF(600, 500), 0), 17) << "the painter's cursor over empty page";
}

}  // namespace
