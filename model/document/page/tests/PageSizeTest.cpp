/*
 * Checks the geometry of a page: paper sizes and units, the grid of tiles that makes up the sheet,
 * and the outlines, margins and scrolling derived from it. Page breaks are tile positions, and the
 * page's width and height must equal the tile size times the number of tiles between them. Growing
 * to the left shifts the drawing, because item coordinates start at the sheet's corner. Most tile
 * tests use 100 pixel tiles so that expected numbers can be read off the box coordinates, and a
 * recording view shows which refreshes and scrolls were requested.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "model/document/page/tests/PageTestSupport.h"
#include "model/document/support/DGUnits.h"

using Gdiplus::RectF;
using page_test::Box;
using page_test::LayeredPage;

namespace {

// NaN fails every ordered comparison, so a test such as "not greater than zero" has to be written
// with care to catch it.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// A page of 100 by 100 pixel tiles with a background layer before the user
// layer, as pages read from files have.
struct TiledPage : LayeredPage {
  explicit TiledPage(bool withView = false) : LayeredPage(withView) {
    auto* back = new DGLayer;
    back->SetBackground(true);
    page.AddChild(back, nullptr, true);
    // The unit is set before the size, because the size is read in the current unit: 100 then
    // means 100 pixels.
    page.SetPageUnit(DGUnit_PIXEL, false);
    page.SetCustomPageSize(100, 100);
  }
  ::testing::AssertionResult HasExtents(int left, int top, int right, int bottom) {
    // Checks the breaks together with the size they imply. Breaks -2 and 1 span three tiles, so
    // the width must be 300.
    const int breaks[] = {page.GetLeftPageBreaks(), page.GetTopPageBreaks(), page.GetRightPageBreaks(),
                          page.GetBottomPageBreaks()};
    if (breaks[0] != left || breaks[1] != top || breaks[2] != right || breaks[3] != bottom)
      return ::testing::AssertionFailure()
             << "page breaks " << breaks[0] << ", " << breaks[1] << ", " << breaks[2] << ", " << breaks[3];
    // The tolerance grows with the expected value, which must therefore be positive.
    const auto near = [](float actual, float expected) { return std::fabs(actual - expected) <= 1e-6f * expected; };
    if (!near(page.GetWidth(), 100.0f * (right - left)) || !near(page.GetHeight(), 100.0f * (bottom - top)))
      return ::testing::AssertionFailure() << "size " << page.GetWidth() << " x " << page.GetHeight();
    return ::testing::AssertionSuccess();
  }
};

TEST(PageSizeTest, PapersGiveTilesAndOrientationTurnsThem) {
  DGPage page(nullptr);
  // Choosing a paper also resets the orientation: the new page was landscape, and the table's A4
  // is upright.
  page.SetPreDefinedPaper(13);
  EXPECT_FLOAT_EQ(page.GetPageBreakWidth(), 840) << "the table's own orientation";
  EXPECT_FLOAT_EQ(page.GetPageBreakHeight(), 1188);
  page.SetPortrait(false);
  EXPECT_FLOAT_EQ(page.GetWidth(), 1188);
  EXPECT_FLOAT_EQ(page.GetCustomPageSize().Width, 297);
  page.SetPortrait(true);
  EXPECT_FLOAT_EQ(page.GetWidth(), 840);
  EXPECT_FLOAT_EQ(page.GetHeight(), 1188);
  page.SetPreDefinedPaper(500);
  EXPECT_EQ(page.GetPreDefinedPaper(), 13) << "an index outside the table is A4";
}

// A square counts as portrait, and half a unit more in width is enough to make the page landscape.
TEST(PageSizeTest, PortraitWhenTheWidthIsNotGreaterThanTheHeight) {
  struct Case {
    float width, height;
    bool portrait;
  };
  for (const Case& c : {Case{100, 50, false}, Case{50, 100, true}, Case{80, 80, true}, Case{80.5f, 80, false}}) {
    DGPage page(nullptr);
    ASSERT_TRUE(page.SetCustomPageSize(c.width, c.height));
    EXPECT_EQ(page.IsPortrait(), c.portrait) << c.width << " x " << c.height;
  }
}

TEST(PageSizeTest, CustomSizesMustBePositiveAndFinite) {
  DGPage page(nullptr);
  EXPECT_TRUE(page.SetCustomPageSize(100, 50));
  EXPECT_EQ(page.GetPreDefinedPaper(), DGPage::kCustomPaper);
  EXPECT_FLOAT_EQ(page.GetWidth(), 400);  // 4 drawing pixels to the millimetre
  EXPECT_FLOAT_EQ(page.GetHeight(), 200);
  // The last pair is finite in itself, but at 4 pixels to the millimetre 1e38 becomes 4e38, beyond
  // the largest float of about 3.4e38. A refused size must leave the earlier one in place.
  for (auto [w, h] : {std::pair{0.0f, 10.0f}, {-5.0f, 10.0f}, {10.0f, kNaN}, {kInf, 10.0f}, {1e38f, 1e38f}}) {
    EXPECT_FALSE(page.SetCustomPageSize(w, h)) << w << " x " << h;
    EXPECT_FLOAT_EQ(page.GetWidth(), 400);
  }
  page.SetPreDefinedPaper(DGPage::kCustomPaper);
  EXPECT_FLOAT_EQ(page.GetWidth(), 400) << "the custom size again through the ruler ticks";
}

// Switching units keeps the paper's size in drawing pixels and converts the numbers shown. Round
// floor plan scales swap with a partner in the other system, here 100 with 96, and return to the
// same value.
TEST(PageSizeTest, UnitSwitchesKeepThePaperAndPairTheFloorPlanScales) {
  DGPage page(nullptr);
  page.SetHpScale(100);
  page.SetPageUnit(DGUnit_IN, false);
  EXPECT_FLOAT_EQ(page.GetHpScale(), 96);
  // The 1188 pixel width divided by 96 pixels to the inch gives 12.375, not the 11.69 inches of a
  // true 297 mm.
  EXPECT_NEAR(page.GetCustomPageSize().Width, 12.375f, 1e-4);
  EXPECT_EQ(page.GetPageUnitStr(), "in");
  page.SetPageUnit(0, false);
  EXPECT_EQ(page.GetPageUnit(), DGUnit_MM);
  EXPECT_FLOAT_EQ(page.GetHpScale(), 100);
  EXPECT_NEAR(page.GetCustomPageSize().Width, 297, 1e-3);
  page.SetHpScale(75);
  page.SetPageUnit(DGUnit_FT, false);
  EXPECT_FLOAT_EQ(page.GetHpScale(), 75) << "only multiples of 50 turn";

  // The formula says 100 while the stored value is still 75, so reading 75 afterwards shows that
  // the cell was left alone.
  page.GetDGHpScale().SetFormulaForce("GUARD(100)");
  page.SetPageUnit(DGUnit_MM, false);
  EXPECT_FLOAT_EQ(page.GetHpScale(), 75) << "a guarded scale keeps its value";
}

// A small overhang is tolerated. The first box ends at 101, one pixel past the tile, and adds
// nothing; the second ends at 103 and brings a second tile.
TEST(PageSizeTest, DrawingsJustPastTheEdgeAddNoTile) {
  TiledPage p;
  p.Add({10, 10, 91, 50});
  EXPECT_FALSE(p.page.ExtendPageBreaks());
  EXPECT_TRUE(p.HasExtents(0, 0, 1, 1));
  p.Add({10, 10, 93, 50});
  EXPECT_TRUE(p.page.ExtendPageBreaks());
  EXPECT_TRUE(p.HasExtents(0, 0, 2, 1));
}

// The box starts at -150, which needs two tiles on the left. The box moves by both, from -150 to
// 50, while the scroll point moves by one tile, from -1 to 99.
TEST(PageSizeTest, TilesAddedOnTheLeftMoveTheDrawingAndScrollByOneTile) {
  TiledPage p;
  Box& box = p.Add({-150, 10, 200, 50});
  EXPECT_TRUE(p.page.ExtendPageBreaks());
  EXPECT_TRUE(p.HasExtents(-2, 0, 1, 1));
  EXPECT_EQ(box.GetOutline().X, 50);
  EXPECT_EQ(p.page.GetScrollPoint().X, -1 + 100);
}

// Extension also shrinks: two of the three tiles hold nothing and are dropped. The second call
// returns false because the result reports whether the breaks changed.
TEST(PageSizeTest, EmptyTilesGoButOneTileStays) {
  TiledPage p;
  EXPECT_TRUE(p.page.SetPageBreaks(0, 0, 3, 1));
  p.Add({10, 10, 50, 50});
  EXPECT_TRUE(p.page.ExtendPageBreaks());
  EXPECT_TRUE(p.HasExtents(0, 0, 1, 1));
  EXPECT_FALSE(p.page.ExtendPageBreaks());
}

TEST(PageSizeTest, ExtensionIsRefusedOnTheBackgroundOrWhenTheDocumentSaysSo) {
  TiledPage p(true);
  // The box ends at 310, so more tiles are due throughout the test, and each refusal comes from
  // the setting or the active layer.
  p.Add({10, 10, 300, 50});
  p.document.GetDocConfig().AutoPageSize = false;
  EXPECT_FALSE(p.page.ExtendPageBreaks());
  p.document.GetDocConfig().AutoPageSize = true;
  p.page.SetActiveLayer(p.page.GetBkLayer());
  EXPECT_FALSE(p.page.ExtendPageBreaks());
  p.page.SetActiveLayer(p.layer);
  EXPECT_TRUE(p.page.ExtendPageBreaks());
  EXPECT_EQ(p.view.refreshes.back(), DGView::kRefreshPageSize);
}

// Right must exceed left and bottom must exceed top, so at least one tile remains. A refused call
// leaves the breaks as they were.
TEST(PageSizeTest, PageBreaksKeepTheirInvariant) {
  TiledPage p;
  Box& box = p.Add({10, 10, 20, 20});
  EXPECT_FALSE(p.page.SetPageBreaks(0, 0, 0, 1));
  EXPECT_FALSE(p.page.SetPageBreaks(0, 2, 1, 1));
  EXPECT_TRUE(p.HasExtents(0, 0, 1, 1));
  // A new tile on the left moves the sheet's corner by 100, so the box goes from 10 to 110 to stay
  // at the same spot.
  EXPECT_TRUE(p.page.SetPageBreaks(-1, 0, 1, 1));
  EXPECT_TRUE(p.HasExtents(-1, 0, 1, 1));
  EXPECT_EQ(box.GetOutline().X, 110) << "items keep their place on the paper";

  // Extents read one by one from a file are checked afterwards.
  p.page.SetRightPageBreaks(-3);
  // The single setter does not check, so right is now -3 with left at -1. The repair falls back to
  // one tile at the origin and reports whether it had to act.
  EXPECT_TRUE(p.page.RepairPageBreaks());
  EXPECT_TRUE(p.HasExtents(0, 0, 1, 1));
  EXPECT_FALSE(p.page.RepairPageBreaks());
}

TEST(PageSizeTest, FittingMakesOneCustomTileAroundTheDrawingAndMargins) {
  TiledPage p;
  p.Add({300, 200, 100, 60});
  p.page.PageFittoDrawings();
  // 5 mm margins are 20 drawing pixels on each side.
  EXPECT_EQ(p.page.GetHPageBreaks(), 1);
  EXPECT_EQ(p.page.GetVPageBreaks(), 1);
  // The drawing is 100 by 60, and 20 on each side makes 140 by 100. The box moves from 300, 200 to
  // the margin corner at 20, 20.
  EXPECT_FLOAT_EQ(p.page.GetWidth(), 140);
  EXPECT_FLOAT_EQ(p.page.GetHeight(), 100);
  EXPECT_EQ(p.layer->GetFirstChild()->ObjToItem()->GetOutline(), RectF(20, 20, 100, 60));
  // Despite the name, this call takes the margins off: 140 by 100 shrinks to the 100 by 60 inside
  // them.
  EXPECT_EQ(p.page.InflateRectbyPageMargin({0, 0, 140, 100}, 1), RectF(20, 20, 100, 60));
}

// The space around the page is half of what the view has left over, but at least 500. With 400 to
// spare, half is 200 and 500 holds; with 1200 to spare, it becomes 600.
TEST(PageSizeTest, PageZeroCentresPagesSmallerThanTheView) {
  LayeredPage p(true);
  const int pageWidth = static_cast<int>(p.page.GetWidth());
  p.view.client = {0, 0, pageWidth + 400, 10};
  Gdiplus::Size total = p.page.GetPageTotalSize();
  EXPECT_FLOAT_EQ(p.page.GetTopLeftPt().X, 500);
  EXPECT_EQ(total.Width, pageWidth + 1005);
  p.view.client = {0, 0, pageWidth + 1200, 10};
  // Called for its side effect: it recomputes the top left point from the client size, so it must
  // run after the view changes and before the position is read.
  p.page.GetPageTotalSize();
  EXPECT_FLOAT_EQ(p.page.GetTopLeftPt().X, 600);
  EXPECT_EQ(p.page.GetPagePos(), RectF(600, 500, p.page.GetWidth(), p.page.GetHeight()));
}

// Flag 0x10 includes the first layer. Its box starts at -50 and the user box ends at 30, so the
// union is 80 wide and high. GetOutline gives the sheet itself, whatever is drawn on it.
TEST(PageSizeTest, OutlinesSkipTheFirstLayerUnlessAsked) {
  TiledPage p;
  p.Add({10, 10, 20, 20});
  p.page.GetBkLayer()->AppendChild(new Box({-50, -50, 10, 10}), true);
  EXPECT_EQ(p.page.GetOutline2(0), RectF(10, 10, 20, 20));
  EXPECT_EQ(p.page.GetOutline2(0x10), RectF(-50, -50, 80, 80));
  EXPECT_EQ(p.page.GetOutline(), RectF(0, 0, 100, 100));
  DGPage bare(nullptr);
  EXPECT_EQ(bare.GetOutline2(0x10), RectF(0, 0, 0, 0));
}

TEST(PageSizeTest, GridAndRulerSpacingFollowTheUnitAndZoom) {
  DGDocument document;
  DGPage page(&document);
  page.SetPageBackColor(0xFF000000);
  EXPECT_FLOAT_EQ(page.GetMinRulerSpace(), 4);
  EXPECT_FLOAT_EQ(page.GetMinGridSpace(), 20) << "a tile of 10 ticks in 2 subdivisions";
  EXPECT_EQ(page.GetPageBackColor(), 0xFF000000u);
  DGPage bare(nullptr);
  EXPECT_FLOAT_EQ(bare.CalGridRealPixelSpace(), 0) << "no grid without a document";
  // The real paper size uses 3.78 pixels to the millimetre, not the 4 of drawing pixels: about
  // 1122.7 against 1188.
  EXPECT_NEAR(page.GetRealPagePaperSize().Width, 297 * 3.78f, 1e-2);
}

}  // namespace

namespace {

TEST(PageScaleTest, OlderPagesBecomeOnePaperAtTheirZoomWithTheirContentScaled) {
  LayeredPage p(true);
  // The zoom is set first and the size cells are overwritten after it, so that the two disagree as
  // they do in older pages.
  p.page.SetZoom(2);
  p.page.GetDGWidth().SetResultFloat(1188);  // stored at zoom 1 while the view showed zoom 2
  p.page.GetDGHeight().SetResultFloat(840);
  // An item that records how it was scaled.
  struct Scaled : DGItem {
    Scaled() : DGItem(eObjShape) {}
    DGObject* Clone(int) override { return nullptr; }
    // Multiplying instead of storing the factor exposes repeated scaling: two calls with 2 would
    // leave 4.
    void Zoom3(float factor) override { zoomed *= factor; }
    float zoomed = 1;
  };
  auto* item = new Scaled;
  p.layer->AppendChild(item, true);
  p.page.UpdateToIntegerScale();
  // A4 at zoom 2 is 1680 by 2376 pixels; the page stays landscape.
  EXPECT_FLOAT_EQ(p.page.GetWidth(), 2376);
  EXPECT_FLOAT_EQ(p.page.GetHeight(), 1680);
  EXPECT_FLOAT_EQ(item->zoomed, 2);
  ASSERT_EQ(p.view.scrolls.size(), 1u);
  EXPECT_EQ(p.view.scrolls[0], p.page.GetScrollPoint());
}

// Pages in feet are left as they are, and a factor that is zero, negative or not finite is
// ignored. A successful rescale scrolls the view, so an empty scroll list shows that none took
// place.
TEST(PageScaleTest, OtherUnitsAndUnusableFactorsChangeNothing) {
  LayeredPage p(true);
  p.page.SetPageUnit(DGUnit_FT, false);
  const float width = p.page.GetWidth();
  p.page.UpdateToIntegerScale();
  EXPECT_FLOAT_EQ(p.page.GetWidth(), width);
  for (float bad : {0.0f, -1.0f, kNaN, kInf}) p.page.ScalePageToIntegerScale(bad);
  EXPECT_TRUE(p.view.scrolls.empty());
}

}  // namespace
