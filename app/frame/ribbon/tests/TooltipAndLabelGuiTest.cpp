// The ribbon's tooltip with library icons or a picture, and the toolbar
// label that stays enabled.
#include <gtest/gtest.h>

#include <wx/dcmemory.h>
#include <wx/toolbar.h>

#include "RibbonGuiSupport.h"
#include "app/frame/ribbon/CRibbonTooltipCtrl.h"
#include "app/frame/ribbon/CToolbarLabel.h"
#include "app/testing/WindowCapture.h"

namespace {

wxBitmap Square(const wxColour& colour, int size) {
  wxBitmap square(size, size);
  wxMemoryDC dc(square);
  dc.SetBackground(wxBrush(colour));
  dc.Clear();
  // The bitmap is taken out of the DC before it is returned, since a bitmap still selected into a
  // DC must not be used elsewhere.
  dc.SelectObject(wxNullBitmap);
  return square;
}

struct GridCase {
  size_t icons;
  int columns;
};

class TooltipGridColumns : public ::testing::TestWithParam<GridCase> {};

TEST_P(TooltipGridColumns, HoldEveryIcon) {
  EXPECT_EQ(CRibbonTooltipCtrl::GridColumns(GetParam().icons), GetParam().columns);
}

// The expected columns equal the square root of the count, rounded to the nearest whole number and
// at least 1: 5 icons (2.24) take 2, 7 (2.65) take 3, 80 (8.94) take 9, and none still take 1.
INSTANTIATE_TEST_SUITE_P(Tooltip, TooltipGridColumns,
                         ::testing::Values(GridCase{0, 1}, GridCase{1, 1}, GridCase{3, 2}, GridCase{4, 2},
                                           GridCase{5, 2}, GridCase{7, 3}, GridCase{9, 3}, GridCase{80, 9}));

using TooltipGuiTest = ribbon_test::RibbonElementTest;

// Five icons take two columns and three rows: the window holds the last
// row too, and each icon shows at its place.
TEST_F(TooltipGuiTest, LibraryIconsShowInAGridThatHoldsEveryRow) {
  auto* tooltip = new CRibbonTooltipCtrl(frame);
  std::vector<wxBitmap> icons;
  // Red rises and blue falls by 40 with each icon, so no two share a colour and an icon in the
  // wrong place is noticed.
  for (int i = 0; i < 5; ++i) icons.push_back(Square(wxColour(40 * i, 200, 255 - 40 * i), 32));
  tooltip->ShowIcons(icons, frame->GetScreenPosition() + wxPoint(20, 20));
  // Each 32-pixel icon has a cell of 36, with 10 pixels over in each direction: 82 x 118 for two
  // columns and three rows.
  EXPECT_EQ(tooltip->GetClientSize(), wxSize(2 * 36 + 10, 3 * 36 + 10));
  ASSERT_TRUE(QuilloGuiTest::PumpEventsUntil([&] { return tooltip->IsShownOnScreen(); }));
  QuilloGuiTest::PumpEvents();
  const wxImage shown = QuilloGuiTest::CaptureWindow(*tooltip);
  ASSERT_TRUE(shown.IsOk());
  // The sample point, 16 pixels in and down, is the middle of each icon, away from its edges.
  for (size_t i = 0; i < icons.size(); ++i)
    EXPECT_EQ(ribbon_test::PixelOf(shown, CRibbonTooltipCtrl::IconPosition(i, 2) + wxPoint(16, 16)),
              wxColour(40 * i, 200, 255 - 40 * i))
        << i;
  EXPECT_TRUE(CRibbonTooltipCtrl::IsLibraryCommand(7000));
  EXPECT_FALSE(CRibbonTooltipCtrl::IsLibraryCommand(8000));
  tooltip->Destroy();
}

TEST_F(TooltipGuiTest, TextTooltipShowsItsPicture) {
  auto* tooltip = new CRibbonTooltipCtrl(frame);
  tooltip->ShowText("Insert Table", "Adds a table to the page.", Square(wxColour(0, 128, 0), 24),
                    frame->GetScreenPosition() + wxPoint(20, 20));
  ASSERT_TRUE(QuilloGuiTest::PumpEventsUntil([&] { return tooltip->IsShownOnScreen(); }));
  QuilloGuiTest::PumpEvents();
  const wxImage shown = QuilloGuiTest::CaptureWindow(*tooltip);
  ASSERT_TRUE(shown.IsOk());
  bool green = false;
  // The whole window is searched, as the test does not fix where the picture stands; one pixel of
  // exactly its green is enough.
  for (int y = 0; y < shown.GetHeight(); ++y)
    for (int x = 0; x < shown.GetWidth(); ++x) green |= ribbon_test::PixelOf(shown, {x, y}) == wxColour(0, 128, 0);
  EXPECT_TRUE(green);
  tooltip->Destroy();
}

// Disabling the label's command on its toolbar leaves it enabled.
TEST_F(TooltipGuiTest, ToolbarLabelNeverLooksDisabled) {
  auto* toolbar = new wxToolBar(frame, wxID_ANY);
  auto* label = new CToolbarLabel(toolbar, 4330, "Report");
  toolbar->AddControl(label);
  toolbar->Realize();
  // The label is disabled in two ways, through the toolbar by its command id and then directly,
  // and must stay enabled after both.
  toolbar->EnableTool(4330, false);
  label->Disable();
  EXPECT_TRUE(label->IsEnabled());
  EXPECT_EQ(label->GetLabel(), "Report");
}

}  // namespace
