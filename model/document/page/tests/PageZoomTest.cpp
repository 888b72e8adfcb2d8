/*
 * Checks how a page picks its layers, holds and applies its zoom, and decides whether an item
 * takes a format preview. The layer tests build a view-less page from a string of letters, while
 * most zoom tests use LayeredPage, whose recording view supplies the client area that zooming
 * needs. Zoom takes the user's factor, and the page derives from it the factor that its pick
 * distances and scroll point depend on. Several tests go through a sequence of states on one page,
 * so the order of their steps matters.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "model/document/page/tests/PageTestSupport.h"
#include "model/document/support/DGUnits.h"

using page_test::LayeredPage;

namespace {

// Page children in order: layers named by letters, "B" the background.
struct Layers {
  // Each character becomes one layer in page order, so "1B2" gives a user layer, the background
  // and another user layer. A repeated B gives several background layers with the same name.
  explicit Layers(const char* names) {
    for (const char* c = names; *c; ++c) {
      auto* layer = new DGLayer;
      layer->SetName8(std::string(1, *c));
      layer->SetBackground(*c == 'B');
      page.AppendChild(layer, true);
    }
  }
  // A page without an active layer reads as "-", which no layer in these tests is called.
  std::string Active() const { return page.GetActiveLayer() ? page.GetActiveLayer()->GetName8() : "-"; }
  DGPage page{nullptr};
};

TEST(PageLayersTest, TheFirstUserLayerFollowsTheFirstBackgroundLayer) {
  const struct {
    const char* layers;
    // Only what follows the first background layer counts. In "1B2" the choice is 2, because 1
    // comes too early; "12B" has nothing after its background, so no layer becomes active. In
    // "BB1" a layer named B is chosen although a user layer exists further on.
    const char* active;
  } cases[] = {{"B12", "1"}, {"1B2", "2"}, {"12", "-"}, {"12B", "-"}, {"BB1", "B"}};
  for (const auto& c : cases) {
    Layers l(c.layers);
    l.page.SetActiveLayerToFirstUserLayer();
    EXPECT_EQ(l.Active(), c.active) << c.layers;
  }
}

TEST(PageLayersTest, LookupsByIndexNameAndFlag) {
  Layers l("B12");
  EXPECT_EQ(l.page.GetLayerNums(), 3);
  EXPECT_EQ(l.page.GetLayerByIndex(1)->GetName8(), "1");
  // With three layers, index 5 lies past the end and gives the last one, whereas a negative index
  // gives null.
  EXPECT_EQ(l.page.GetLayerByIndex(5)->GetName8(), "2");
  EXPECT_EQ(l.page.GetLayerByIndex(-1), nullptr);
  EXPECT_EQ(l.page.GetLayerByName(L"2"), l.page.GetLayerByIndex(2));
  EXPECT_EQ(l.page.GetLayerByName(L"3"), nullptr);
  EXPECT_EQ(l.page.GetBkLayer()->GetName8(), "B");
  // A valid choice is made first, so the ignored calls below have an active layer to leave alone.
  l.page.SetActiveLayer(2);
  EXPECT_EQ(l.page.GetActiveLayerIndex(), 2);
  l.page.SetActiveLayer(nullptr);
  l.page.SetActiveLayer(-4);
  EXPECT_EQ(l.Active(), "2") << "null and bad indexes are ignored";
  EXPECT_EQ(l.page.GetLayerIndex(nullptr), -1);
}

TEST(PageZoomTest, ZoomsAreHeldToTheirRangeAndKeepAPositiveFactor) {
  LayeredPage p(true);
  p.page.Zoom(2);
  EXPECT_FLOAT_EQ(p.page.GetUserZoomFactor(), 2);
  EXPECT_FLOAT_EQ(p.page.GetZoomFactor(), 2);  // 1680 / 840 paper pixels
  // The user's factor is capped at 100, so 250 does not get through.
  p.page.Zoom(250);
  EXPECT_FLOAT_EQ(p.page.GetUserZoomFactor(), 100);
  // At 0.1 % the millimetre ruler has no whole-pixel tick: the asked-for
  // factor stands in, so nothing downstream divides by zero.
  for (float tiny : {0.0f, 0.001f, -3.0f}) {
    p.page.Zoom(tiny);
    EXPECT_FLOAT_EQ(p.page.GetUserZoomFactor(), 0.001f) << tiny;
    EXPECT_FLOAT_EQ(p.page.GetZoomFactor(), 0.001f) << tiny;
    EXPECT_TRUE(std::isfinite(p.page.GetPickDist(ePickMouse)));
    EXPECT_TRUE(std::isfinite(p.layer->GetAreaMask({0, 0, 10, 10})));
  }
  // Comparisons with NaN are false, so range limits alone may not stop it. The 0.001 left by the
  // loop's last pass must survive.
  p.page.Zoom(std::numeric_limits<float>::quiet_NaN());
  EXPECT_FLOAT_EQ(p.page.GetZoomFactor(), 0.001f) << "no number changes nothing";
}

TEST(PageZoomTest, ZoomKeepsTheViewCentreInPlace) {
  LayeredPage p(true);
  // The centre of this client area is (500, 400), the pair that appears in the expected scroll
  // point.
  p.view.client = {0, 0, 1000, 800};
  p.page.GetPageTotalSize();
  p.page.Zoom(2);
  // The test view shows page point (250, 200) at the client centre.
  EXPECT_EQ(p.page.GetScrollPoint(), Gdiplus::Point(500 + 500 - 500, 500 + 400 - 400));
  EXPECT_FLOAT_EQ(p.page.GetMinRulerSpace(), 4) << "5 mm steps of 4-pixel ticks";
}

TEST(PageZoomTest, ZoomNeedsAView) {
  DGPage page(nullptr);
  page.Zoom(2);
  EXPECT_FLOAT_EQ(page.GetZoomFactor(), 1);
}

TEST(PageZoomTest, FileZoomsThatAreNoUsableNumberReadAsOne) {
  DGPage page(nullptr);
  for (float bad : {0.0f, -2.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
    page.SetZoom(bad);
    EXPECT_FLOAT_EQ(page.GetZoomFactor(), 1) << bad;
  }
  // This number is positive and finite, so it is raised to the lower limit of 0.001 instead of
  // being replaced by 1 like the values above.
  page.SetZoom(1e-6f);
  EXPECT_FLOAT_EQ(page.GetZoomFactor(), 0.001f);
}

TEST(PageZoomTest, PickDistancesStayConstantOnScreen) {
  LayeredPage p(true);
  // At a factor of 2 a screen distance covers half as much of the page: a setting of 10 becomes 5
  // and one of 8 becomes 4.
  p.page.Zoom(2);
  // The settings' distances: connection points 10, aids 10 and 8, sizes 8.
  const struct {
    DGPick_Flag kind;
    float expected;
  } cases[] = {{ePickConnectSnap, 5}, {ePickCtrlPoint, 3},    {ePickMouse, 0.75f},
               {ePickAidsSnap, 5},    {ePickAidsDisplay, 4},  {ePickMinValidSize, 4},
               {ePickSmartPoint, 1},  {ePickHideCpts, 10.5f}, {ePickRulerSpace, 2}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(p.page.GetPickDist(c.kind), c.expected) << c.kind;
  // A kind that is not in the table reads as 1 at this zoom.
  EXPECT_FLOAT_EQ(p.page.GetPickDist(static_cast<DGPick_Flag>(99)), 1.0f);
  EXPECT_FLOAT_EQ(p.page.GetPickDist(ePickPageZeroX), p.page.GetTopLeftPt().X / 2);
}

TEST(PageZoomTest, UnitSwitchWithRefreshRecomputesTheZoom) {
  LayeredPage p(true);
  p.page.Zoom(2);
  p.page.SetPageUnit(DGUnit_IN, true);
  // The user's factor survives the change of unit; the derived factor is only required to stay
  // positive, since it is worked out anew.
  EXPECT_FLOAT_EQ(p.page.GetUserZoomFactor(), 2);
  EXPECT_GT(p.page.GetZoomFactor(), 0);
  EXPECT_EQ(p.page.GetGridSubdivisions(), 2) << "subdivisions are the page's own setting";
}

}  // namespace

namespace {

TEST(PagePreviewTest, ShapeFormatPreviewsFollowTheModeAndTheLocks) {
  LayeredPage p(true);
  page_test::Box& box = p.Add({0, 0, 10, 10});
  ShapeFormat format;
  EXPECT_FALSE(p.page.SetPreShapeFmt(format, &box)) << "no preview pending";
  p.view.SetPreFormat(2);
  EXPECT_TRUE(p.page.SetPreShapeFmt(format, &box));
  EXPECT_FALSE(p.page.SetPreShapeFmt(format, nullptr));
  // In mode 2 this lock alone is enough to refuse the preview.
  box.SetLockFlag(0x200000);
  EXPECT_FALSE(p.page.SetPreShapeFmt(format, &box)) << "theme-locked items keep their format";
  p.view.SetPreFormat(5);
  EXPECT_FALSE(p.page.SetPreShapeFmt(format, &box)) << "selection modes need the previewed mark";
  box.AddSelFlag(0x40, false);
  // The lock set above is still on, yet the preview is accepted: in mode 5 the 0x40 mark decides
  // and the theme lock does not stand in the way.
  EXPECT_TRUE(p.page.SetPreShapeFmt(format, &box));
  EXPECT_EQ(p.view.previews.back(), (std::pair<unsigned, int>{0x200000, 0}));
  // Mode and mark are unchanged here, so the refusal comes from this second lock bit.
  box.SetLockFlag(0x8000);
  EXPECT_FALSE(p.page.SetPreShapeFmt(format, &box));
  p.view.ClearPreFormat();
  EXPECT_EQ(p.view.GetPreFormat(), 0u);
}

}  // namespace
