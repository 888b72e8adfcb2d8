// While a tool drags, each step asks the window to repaint only where the
// drag's feedback was and where it now is; a window that repaints just
// those pixels shows what a paint of the whole window shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "SelectToolTestSupport.h"
#include "model/tools/DGDMPencilTool.h"
#include "model/tools/DGEllipseTool.h"
#include "model/tools/DGLineTool.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/geometry/Region.h"
#include "platform/gdiplus/imaging/Bitmap.h"

namespace {

using Gdiplus::RectF;
using select_tool::PointF;

constexpr int kClientWidth = 800;
constexpr int kClientHeight = 600;
// The page area a drag's feedback may reach beyond the shapes and the
// pointer: the handles, the rotation handle above the frame and the pens.
constexpr float kFeedbackReach = 40;

bool Within(const CRect& inner, const CRect& outer) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

RectF Spanned(PointF a, PointF b) {
  return {std::min(a.X, b.X), std::min(a.Y, b.Y), std::max(a.X, b.X) - std::min(a.X, b.X),
          std::max(a.Y, b.Y) - std::min(a.Y, b.Y)};
}

std::string Text(const CRect& r) {
  return "(" + std::to_string(r.left) + ", " + std::to_string(r.top) + ", " + std::to_string(r.right) + ", " +
         std::to_string(r.bottom) + ")";
}

bool SamePixels(Gdiplus::Bitmap& a, Gdiplus::Bitmap& b) {
  for (int y = 0; y < kClientHeight; ++y)
    for (int x = 0; x < kClientWidth; ++x) {
      Gdiplus::Color ca;
      Gdiplus::Color cb;
      a.GetPixel(x, y, &ca);
      b.GetPixel(x, y, &cb);
      if (ca.GetValue() != cb.GetValue()) return false;
    }
  return true;
}

class DragRepaintTest : public select_tool::SelectToolTest {
 protected:
  DragRepaintTest() {
    // The page's top left at the client's.
    const PointF origin = page->GetTopLeftPt();
    pointer.clipboardHost.scroll = Gdiplus::Point(static_cast<int>(origin.X), static_cast<int>(origin.Y));
  }

  // Paints the window as a window does: only the pixels asked for since
  // the last paint change.
  void PaintAsked() {
    std::vector<CRect>& asked = pointer.clipboardHost.invalidated;
    Gdiplus::Graphics g(&window);
    Gdiplus::Region area;
    area.MakeEmpty();
    for (const CRect& r : asked) area.Union(Gdiplus::Rect(r.left, r.top, r.Width(), r.Height()));
    g.SetClip(&area);
    pointer.OnDraw(g, asked);
    asked.clear();
  }

  // The client pixels of a page rectangle.
  CRect Pixels(RectF rect) const {
    pointer.PageToClient(rect);
    return {static_cast<int>(rect.X), static_cast<int>(rect.Y), static_cast<int>(rect.GetRight()) + 1,
            static_cast<int>(rect.GetBottom()) + 1};
  }

  Gdiplus::Bitmap window{kClientWidth, kClientHeight, Gdiplus::PixelFormat32bppARGB};
};

struct DragCase {
  const char* name;
  DGTool_Type tool;
  // Where the press lands, given the case's 40 × 30 box.
  std::function<PointF(select_tool::SelectToolTest&, const RectF&)> grip;
  bool selectFirst;
};

PointF BesideTheBox(select_tool::SelectToolTest&, const RectF& box) { return {box.X - 50, box.Y - 50}; }

TEST_F(DragRepaintTest, EachStepRepaintsOnlyTheFeedbackItMovedAndLeavesNoTrail) {
  pointer.tools.InstallTool(std::make_unique<DGEllipseTool>(&pointer.tools));
  pointer.tools.InstallTool(std::make_unique<DGLineTool>(&pointer.tools));
  pointer.tools.InstallTool(std::make_unique<DGDMPencilTool>(&pointer.tools));
  const DragCase cases[] = {
      {"moving the box", eToolSelect,
       [](select_tool::SelectToolTest&, const RectF& box) { return PointF(box.X + 20, box.Y + 15); }, true},
      {"resizing it by its lower right handle", eToolSelect,
       [](select_tool::SelectToolTest& t, const RectF&) { return t.Handle(4); }, true},
      {"a rubber band from the empty page", eToolSelect, BesideTheBox, false},
      {"drawing an ellipse", eToolEllipse, BesideTheBox, false},
      {"drawing a line", eToolLine, BesideTheBox, false},
      {"a pencil stroke", eToolDMPencil, BesideTheBox, false},
  };
  // Far from the angles an aside line marks (0, 45 and 90 degrees), which
  // reaches across the page.
  const PointF offset(80, 30);
  int column = 0;
  for (const DragCase& drag : cases) {
    SCOPED_TRACE(drag.name);
    // Each case its own box, clear of the others' drags.
    DGRect& box = Shape(100 + 220 * static_cast<float>(column % 3), 150 + 250 * static_cast<float>(column / 3));
    ++column;
    const RectF outline = box.GetOutline();
    pointer.tools.SetActiveTool(drag.tool);
    DGTool& active = *pointer.tools.GetActiveTool();
    ASSERT_EQ(active.GetToolsType(), drag.tool);
    active.SelectObject(drag.selectFirst ? &box : nullptr);
    pointer.ViewInvalidateClient(DGView::kRepaintPage, false, false);
    PaintAsked();
    const PointF from = drag.grip(*this, outline);
    active.LButtonDown(from, select_tool::kButton);
    // Out to the offset and half way back, so that the farthest feedback
    // lies outside the last one's.
    const float shares[] = {0.25f, 0.5f, 0.75f, 1, 0.5f};
    RectF reach = outline;
    size_t requests = 0;
    for (const float share : shares) {
      const PointF now(from.X + offset.X * share, from.Y + offset.Y * share);
      active.MouseMove(now, select_tool::kButton);
      // Where the box and the pointer have been, with the handles.
      RectF moved = outline;
      moved.Offset(now.X - from.X, now.Y - from.Y);
      RectF::Union(reach, reach, moved);
      RectF::Union(reach, reach, Spanned(from, now));
      RectF grown = reach;
      grown.Inflate(kFeedbackReach, kFeedbackReach);
      const CRect bound = Pixels(grown);
      requests += pointer.clipboardHost.invalidated.size();
      for (const CRect& asked : pointer.clipboardHost.invalidated)
        EXPECT_TRUE(Within(asked, bound))
            << "at " << share << " asked for " << Text(asked) << " beyond " << Text(bound);
      PaintAsked();
    }
    EXPECT_GT(requests, 0u) << "the drag shows its feedback";
    Gdiplus::Bitmap whole(kClientWidth, kClientHeight, Gdiplus::PixelFormat32bppARGB);
    Gdiplus::Graphics g(&whole);
    pointer.ViewInvalidateClient(DGView::kRepaintOverlay, false, false);
    pointer.OnDraw(g);
    EXPECT_TRUE(SamePixels(window, whole)) << "the window repainted in parts shows what a whole paint shows";
    active.LButtonUp(from, 0);
    pointer.tools.SetActiveTool(eToolSelect);
    pointer.clipboardHost.invalidated.clear();
  }
}

}  // namespace
