// The selection drawn over the page by the view: frames by selection kind
// and handles, in device pixels after the page.
#include <gtest/gtest.h>

#include <memory>

#include "model/geometry/DGGroup.h"
#include "model/testing/EditedPage.h"
#include "model/testing/SelectionOverlayTool.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/imaging/Bitmap.h"

using Gdiplus::PointF;

namespace {

class SelectionOverlayTest : public edited_page::EditedPage {
 protected:
  SelectionOverlayTest() {
    view.tools.SetCurrentTool(&tool);
    // The page's top left at the client's.
    const PointF origin = page->GetTopLeftPt();
    view.host.scroll = Gdiplus::Point(static_cast<int>(origin.X), static_cast<int>(origin.Y));
  }
  ~SelectionOverlayTest() override {
    tool.SelectObject(nullptr);
    view.tools.SetCurrentTool(&view.tool);
  }

  // The view's client area as painted.
  void Paint() {
    shown = std::make_unique<Gdiplus::Bitmap>(800, 600, Gdiplus::PixelFormat32bppARGB);
    Gdiplus::Graphics g(shown.get());
    view.ViewInvalidateClient(DGView::kRepaintPage, false, false);
    view.OnDraw(g);
  }
  // The painted pixel at a page point, moved by whole pixels.
  Gdiplus::ARGB At(PointF point, int dx = 0, int dy = 0) const {
    view.PageToClient(point);
    Gdiplus::Color color;
    shown->GetPixel(static_cast<int>(std::lround(point.X)) + dx, static_cast<int>(std::lround(point.Y)) + dy, &color);
    return color.GetValue();
  }

  SelectionOverlayTool tool{&view.tools};
  std::unique_ptr<Gdiplus::Bitmap> shown;
};

constexpr Gdiplus::ARGB kHandleLine = 0xFF008000;
constexpr Gdiplus::ARGB kFrameGreen = 0xFF00FF00;
constexpr Gdiplus::ARGB kMagenta = 0xFFFF00FF;

TEST_F(SelectionOverlayTest, SelectedBoxShowsDashedFrameAndHandlesOverThePage) {
  DGRect& box = Box(200, 200, 120, 80);
  view.tools.NotifyPageChanged(page);
  Paint();
  const Gdiplus::ARGB unselected = At({200, 240});
  tool.SelectObject(&box);
  box.AddSelFlag(DGItem::kSelSelected, false);
  Paint();
  // The middle handle of the left side: outlined 3 pixels left of its centre.
  EXPECT_EQ(At({200, 240}, -3, 0), kHandleLine);
  // Along the top edge the frame's dashes of 4 pixels start at the corner:
  // the second one lies 8 pixels in, over the box's own outline.
  EXPECT_EQ(At({200, 200}, 9, 0), kFrameGreen);
  EXPECT_NE(At({200, 200}, 5, 0), kFrameGreen);
  tool.SelectObject(nullptr);
  box.RemoveSelFlag(DGItem::kSelSelected, false);
  Paint();
  EXPECT_EQ(At({200, 240}), unselected);
}

TEST_F(SelectionOverlayTest, NoAlignBoxLeavesTheHandlesAlone) {
  DGRect& box = Box(200, 200, 120, 80);
  box.GetMiscSheet().AddMiscFlag(DGMiscSheet::kNoAlignBox);
  view.tools.NotifyPageChanged(page);
  tool.SelectObject(&box);
  box.AddSelFlag(DGItem::kSelSelected, false);
  Paint();
  EXPECT_EQ(At({200, 240}, -3, 0), kHandleLine);
  EXPECT_NE(At({200, 200}, 9, 0), kFrameGreen);
}

TEST_F(SelectionOverlayTest, ReferenceMemberHasTheWideMagentaFrame) {
  DGRect& first = Box(100, 100, 100, 60);
  DGRect& second = Box(400, 100, 100, 60);
  view.tools.NotifyPageChanged(page);
  first.AddSelFlag(DGMulSel::kSelReference | DGItem::kSelSelected, false);
  second.AddSelFlag(DGMulSel::kSelSecondary | DGItem::kSelSelected, false);
  tool.SelectObjects({&first, &second});
  Paint();
  // Three pixels wide about the reference's top edge, one about the other's.
  EXPECT_EQ(At({150, 100}, 0, 1), kMagenta);
  EXPECT_EQ(At({450, 100}, 0, 0), kMagenta);
  EXPECT_NE(At({450, 100}, 0, 2), kMagenta);
  first.RemoveSelFlag(DGMulSel::kSelMemberBits, false);
  second.RemoveSelFlag(DGMulSel::kSelMemberBits, false);
}

TEST_F(SelectionOverlayTest, GroupedBoxShowsItsGroupsFrameInGrey) {
  DGRect& member = Box(200, 200, 60, 40);
  DGRect& other = Box(400, 300, 60, 40);
  DGGroup* group = page->Group({&member, &other});
  ASSERT_NE(group, nullptr);
  view.tools.NotifyPageChanged(page);
  tool.SelectObject(&member);
  member.AddSelFlag(DGItem::kSelSelected, false);
  Paint();
  // Along the group's bottom edge, under the other box, grey dashes.
  int grey = 0;
  for (int dx = 0; dx < 16; ++dx) grey += At({400, 340}, dx, 0) == 0xFF808080u;
  EXPECT_GE(grey, 4);
  // Its handles are drawn in the colours of a member of a group.
  EXPECT_EQ(At({200, 220}, -3, 0), DGCtrlPoint::clrSubSelLine.GetValue());
  member.RemoveSelFlag(DGItem::kSelSelected, false);
}

TEST_F(SelectionOverlayTest, ShapeSheetFocusIsARedSquareOrFigure) {
  DGRect& box = Box(200, 200, 120, 80);
  view.tools.NotifyPageChanged(page);
  tool.SelectObject(&box);
  view.tools.SetSSFocus(DGToolSet::kFocusPoint, {PointF(100, 100)});
  Paint();
  EXPECT_EQ(At({100, 100}, -5, 0), 0xFFFF0000u);
  EXPECT_NE(At({100, 100}), 0xFFFF0000u);
  view.tools.SetSSFocus(DGToolSet::kFocusFigure,
                        {PointF(100, 100), PointF(150, 100), PointF(150, 150), PointF(100, 150)});
  Paint();
  EXPECT_EQ(At({125, 100}), 0xFFFF0000u);
  EXPECT_EQ(At({100, 125}), 0xFFFF0000u);
  view.tools.SetSSFocus(0, {});
  Paint();
  EXPECT_NE(At({125, 100}), 0xFFFF0000u);
}

}  // namespace
