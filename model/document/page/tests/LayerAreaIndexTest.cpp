/*
 * Checks how a layer files its items by area and grid and what its point and rectangle queries
 * return. Most tests build a LayeredPage, set its size, add boxes and compare masks or hit lists
 * with values worked out by hand. The larger grid test compares the index with a plain scan of the
 * children instead. Point queries are expected topmost first, rectangle queries back to front. Hit
 * lists are appended to, so a list is cleared before it is used again for an exact comparison.
 */
#include <gtest/gtest.h>

#include "model/document/page/LayerAreas.h"
#include "model/document/page/tests/PageTestSupport.h"

using Gdiplus::PointF;
using Gdiplus::RectF;
using page_test::Box;
using page_test::LayeredPage;

namespace {

struct AreaCase {
  PointF point;
  int area;
};

// On this page the columns part at 200, 400 and 600 and the rows at 150, 300 and 450. The point
// (401, 301) is in column 2 and row 2, hence quadrant 3 and area 1 + 4 * 3 = 13; (400, 300) is
// still in column 1 and row 1, area 4.
TEST(LayerAreaIndexTest, PointsFallIntoTheirAreaWithBoundariesOnTheLeftAndUpperSide) {
  LayeredPage p;
  p.SetSize(800, 600);
  const AreaCase cases[] = {
      {{200, 150}, 1},  {{200.5f, 150}, 2}, {{400, 300}, 4},  {{401, 301}, 13}, {{-50, 100}, 1},
      {{799, 10}, 10},  {{10, 599}, 7},     {{900, 700}, 16}, {{400, 450}, 6},  {{600, 151}, 11},
      {{601, 300}, 12}, {{200, 451}, 7},    {{401, 0}, 9},    {{0, 301}, 5},    {{700, 500}, 16},
  };
  for (const AreaCase& c : cases) EXPECT_EQ(p.layer->GetAreaIndex(c.point), c.area) << c.point.X << "," << c.point.Y;
}

// The outer areas start at -1100. A box from -1050 to -1030 still overlaps area 1, while one from
// -1200 to -1180 ends before it and gets no bit.
TEST(LayerAreaIndexTest, MasksOfRectanglesAtZoomOne) {
  LayeredPage p;
  p.SetSize(800, 600);
  // m = 1000 + 100 at a display factor of 1.
  const struct {
    RectF rect;
    unsigned mask;
  } cases[] = {
      {{10, 10, 20, 20}, 0x1},
      {{10, 10, 190, 20}, 0x1},  // right edge on W/4 touches no area 2
      {{10, 10, 191, 20}, 0x3},
      {{-20, -20, 840, 640}, 0xFFFF},                     // covers the page
      {{-1050, 10, 20, 20}, 0x1},                         // left of the page, within the margin
      {{-1200, 10, 20, 20}, 0x0},                         // beyond the margin
      {{390, 290, 20, 20}, 0x8 | 0x20 | 0x400 | 0x1000},  // around the centre: 4, 6, 11, 13
  };
  for (const auto& c : cases) EXPECT_EQ(p.layer->GetAreaMask(c.rect), c.mask) << c.rect.X << "," << c.rect.Width;
}

TEST(LayerAreaIndexTest, OuterMarginShrinksWithZoomAndStaysFiniteForUnusableFactors) {
  // 1000 / 1 + 100 = 1100 and 1000 / 2 + 100 = 600; zero and infinity are replaced by 1 and so
  // give 1100 again.
  EXPECT_FLOAT_EQ(LayerAreas::OuterMargin(1), 1100);
  EXPECT_FLOAT_EQ(LayerAreas::OuterMargin(2), 600);
  EXPECT_FLOAT_EQ(LayerAreas::OuterMargin(0), 1100);
  EXPECT_FLOAT_EQ(LayerAreas::OuterMargin(std::numeric_limits<float>::infinity()), 1100);
}

// Without a page there is no size to divide, so index and mask are 0, and the item is not found
// even at a point inside it.
TEST(LayerAreaIndexTest, LayersOffAPageHaveNoAreas) {
  DGLayer layer;
  EXPECT_EQ(layer.GetAreaMask({0, 0, 100, 100}), 0u);
  EXPECT_EQ(layer.GetAreaIndex({10, 10}), 0);
  auto* item = new Box({0, 0, 10, 10});
  layer.AppendChild(item, false);
  layer.PlaceAllShapes();
  EXPECT_EQ(item->GetAreaMask(), 0u);
  std::vector<DGItem*> hits;
  EXPECT_FALSE(layer.GetObjectsAt({5, 5}, hits));
}

TEST(LayerAreaIndexTest, FilingGrowsOutlinesByTwentyAndFilesTheTopLevelAncestor) {
  LayeredPage p;
  p.SetSize(800, 600);
  Box& box = p.Add({100, 100, 70, 20});  // 80..190 wide after growth: area 1 only
  EXPECT_EQ(box.GetAreaMask(), 0x1u);
  Box& edge = p.Add({100, 100, 81, 20});  // grows to 201: reaches area 2
  EXPECT_EQ(edge.GetAreaMask(), 0x3u);

  auto* member = new Box({700, 500, 10, 10});
  box.AppendChild(member, true);
  // On its own the member would fall into area 16; filing it refiles the top-level box, and the
  // member's mask stays 0.
  p.layer->PlaceShapeIntoBSP(member);
  EXPECT_EQ(member->GetAreaMask(), 0u);
  EXPECT_EQ(box.GetAreaMask(), 0x1u) << "the group keeps its own outline";
  p.layer->PlaceShapeIntoBSP(nullptr);  // nothing happens
}

TEST(LayerAreaIndexTest, HitTestsVisitOnlyItemsOfThePointsAreaInZOrder) {
  LayeredPage p;
  p.SetSize(800, 600);
  Box& back = p.Add({50, 50, 100, 100});
  Box& front = p.Add({60, 60, 100, 100});
  p.Add({600, 400, 100, 100});
  std::vector<DGItem*> hits;
  EXPECT_TRUE(p.layer->GetObjectsAt({100, 100}, hits));
  EXPECT_EQ(hits, (std::vector<DGItem*>{&front, &back}));

  // An item whose mask misses the area is not asked, even where it lies.
  hits.clear();
  // The grid still holds the rectangle filed for this box, so the query has to check the current
  // mask as well.
  back.SetAreaMask(0);
  p.layer->GetObjectsAt({100, 100}, hits);
  EXPECT_EQ(hits, (std::vector<DGItem*>{&front}));

  // Nothing lies at (780, 20); the result is true because it tells whether the list holds
  // anything, not whether this call added to it.
  hits.assign(1, &back);
  EXPECT_TRUE(p.layer->GetObjectsAt({780, 20}, hits)) << "entries held before count";
}

// With a tolerance of 2 the box from 100 to 150 reaches from 98 to 152: 153 misses, 151.9 hits,
// and the lower edge 98 counts as inside.
TEST(LayerAreaIndexTest, OutlineTestUsesTheToleranceOnHalfOpenEdges) {
  LayeredPage p;
  p.SetSize(800, 600);
  Box& box = p.Add({100, 100, 50, 50});
  std::vector<DGItem*> hits;
  EXPECT_FALSE(p.layer->GetObjectsAtEx({153, 120}, hits, 2));
  EXPECT_TRUE(p.layer->GetObjectsAtEx({151.9f, 120}, hits, 2));
  EXPECT_EQ(hits, std::vector<DGItem*>{&box});
  hits.clear();
  EXPECT_TRUE(p.layer->GetObjectsAtEx({98, 98}, hits, 2));
}

// The marker's name is compared with case, so a child named "no background" makes the layer count
// as filled.
TEST(LayerAreaIndexTest, BackgroundLayersAreEmptyWithoutChildrenOrWithTheMarker) {
  DGLayer layer;
  EXPECT_TRUE(layer.IsEmptyBkground());
  auto* marker = new Box({0, 0, 1, 1});
  layer.AppendChild(marker, false);
  EXPECT_FALSE(layer.IsEmptyBkground());
  marker->SetNameU8("No background");
  EXPECT_TRUE(layer.IsEmptyBkground());
  marker->SetNameU8("no background");
  EXPECT_FALSE(layer.IsEmptyBkground());
}

TEST(LayerAreaIndexTest, CopiesKeepTheBackgroundFlag) {
  DGLayer layer;
  layer.SetBackground(true);
  layer.SetName8("Back");
  DGObject* copy = layer.Clone(0);
  ASSERT_NE(copy->ObjToLayer(), nullptr);
  EXPECT_TRUE(copy->ObjToLayer()->IsBackground());
  EXPECT_EQ(copy->ObjToLayer()->GetName8(), "Back");
  Box other({0, 0, 1, 1});
  copy->ObjToLayer()->Assign(other, 0);
  EXPECT_TRUE(copy->ObjToLayer()->IsBackground()) << "a non-layer changes nothing";
  delete copy;
}

}  // namespace

namespace {

// Every child whose mask holds the point's area, asked one by one: what
// the index must answer.
std::vector<DGItem*> ScanAt(DGLayer& layer, PointF point) {
  std::vector<DGItem*> out;
  // Areas count from 1 and bits from 0. The layer must be on a page, since an area index of 0
  // would give a negative shift.
  const unsigned bit = 1u << (layer.GetAreaIndex(point) - 1);
  for (DGObject* child = layer.GetFirstChild(); child; child = child->GetNext())
    if (child->ObjToItem()->GetAreaMask() & bit) child->ObjToItem()->GetObjectsAt(point, out);
  return out;
}

TEST(LayerGridTest, ManyItemsAnswerAsTheAreaScanDoes) {
  LayeredPage p;
  p.SetSize(2000, 1000);
  // The strides 37 and 53 scatter the boxes over the page and up to 50 units past its edges. With
  // the covering box there are 901 items, which makes a grid of 22 by 22 cells.
  for (int i = 0; i < 900; ++i) {
    const float x = static_cast<float>((i * 37) % 2100) - 50;
    const float y = static_cast<float>((i * 53) % 1100) - 50;
    p.Add({x, y, static_cast<float>(10 + i % 40), static_cast<float>(10 + i % 25)});
  }
  p.Add({-10, -10, 2020, 1020});  // covers everything: asked by every query
  for (int i = 0; i < 400; ++i) {
    // The points run from -100 to beyond the far edges, so the clamping to the outer cells is
    // tested too.
    const PointF point(static_cast<float>((i * 71) % 2200) - 100, static_cast<float>((i * 29) % 1200) - 100);
    std::vector<DGItem*> hits;
    p.layer->GetObjectsAt(point, hits);
    EXPECT_EQ(hits, ScanAt(*p.layer, point)) << point.X << "," << point.Y;
  }
}

TEST(LayerGridTest, RectangleQueriesGiveTheFiledItemsThatOverlapInZOrder) {
  LayeredPage p;
  p.SetSize(800, 600);
  Box& a = p.Add({100, 100, 50, 50});
  Box& b = p.Add({400, 300, 50, 50});
  p.Add({700, 500, 50, 50});
  std::vector<DGItem*> found;
  // Filing grows a to 80..170 and b to 380..470 across, 280..370 down. The query covers 160..390
  // by 160..290, so it meets both only in their margins.
  EXPECT_TRUE(p.layer->GetObjectsInRect({160, 160, 230, 130}, found));  // reaches a's and b's margins
  EXPECT_EQ(found, (std::vector<DGItem*>{&a, &b}));
  found.clear();
  // The far rectangle is clamped to the first cell, where the overlap test turns down whatever is
  // filed.
  EXPECT_FALSE(p.layer->GetObjectsInRect({-5000, -5000, 10, 10}, found));
}

TEST(LayerGridTest, RemovedItemsLeaveTheIndexAndUnfiledMasksStillCount) {
  LayeredPage p;
  p.SetSize(800, 600);
  Box& gone = p.Add({100, 100, 50, 50});
  std::vector<DGItem*> hits;
  // This query builds the grid, so the removal that follows must make it stale or the box would
  // still be listed.
  p.layer->GetObjectsAt({120, 120}, hits);
  ASSERT_EQ(hits.size(), 1u);
  p.layer->RemoveChild(&gone);
  hits.clear();
  EXPECT_FALSE(p.layer->GetObjectsAt({120, 120}, hits));

  auto* copied = new Box({100, 100, 50, 50});
  copied->SetAreaMask(LayerAreas::kAllAreas);  // a copy carries its mask but was never filed here
  p.layer->AppendChild(copied, true);
  EXPECT_TRUE(p.layer->GetObjectsAt({120, 120}, hits));
  EXPECT_EQ(hits, std::vector<DGItem*>{copied});

  Box& moved = p.Add({300, 300, 10, 10});
  p.layer->ChangeOrder(&moved, nullptr);  // to the back
  hits.clear();
  // The copy has no filed rectangle and is asked here as well, but its own hit test rejects the
  // point.
  p.layer->GetObjectsAt({305, 305}, hits);
  EXPECT_EQ(hits, std::vector<DGItem*>{&moved});
}

// A page read whole files its children when the index is first read, by a
// query or by a reader of area masks, and not before.
TEST(LayerGridTest, ALayerFiledWholeFilesItsChildrenAtTheFirstReading) {
  LayeredPage p;
  p.SetSize(800, 600);
  auto* back = new Box({100, 100, 50, 50});
  auto* front = new Box({600, 400, 50, 50});
  p.layer->AppendChild(back, true);
  p.layer->AppendChild(front, true);
  p.layer->PlaceAllShapes();
  EXPECT_EQ(back->GetAreaMask() | front->GetAreaMask(), 0u) << "nothing filed before the first reading";

  std::vector<DGItem*> hits;
  EXPECT_TRUE(p.layer->GetObjectsAt({120, 120}, hits));
  EXPECT_EQ(hits, std::vector<DGItem*>{back});
  std::vector<DGItem*> found;
  EXPECT_TRUE(p.layer->GetObjectsInRect({590, 390, 20, 20}, found));
  EXPECT_EQ(found, std::vector<DGItem*>{front});
  // The outline at (600, 400) of size 50 grows by 20 on each side, to (580, 380) and size 90.
  EXPECT_EQ(p.layer->FiledAreas(*front), p.layer->GetAreaMask({580, 380, 90, 90}));

  LayeredPage other;
  other.SetSize(800, 600);
  auto* only = new Box({100, 100, 50, 50});
  other.layer->AppendChild(only, true);
  other.layer->PlaceAllShapes();
  // No query has run on this second layer, so FiledAreas itself has to trigger the filing.
  EXPECT_EQ(other.layer->FiledAreas(*only), other.layer->GetAreaMask({80, 80, 90, 90}))
      << "reading a mask files the layer first";
  EXPECT_NE(other.layer->FiledAreas(*only), 0u);
}

// A child that leaves before the filing it waits for keeps the areas it was
// at, so that put back (an undone deletion) it is found as before.
TEST(LayerGridTest, AChildRemovedBeforeTheFirstReadingKeepsItsAreas) {
  LayeredPage p;
  p.SetSize(800, 600);
  auto* kept = new Box({100, 100, 50, 50});
  p.layer->AppendChild(kept, true);
  p.layer->PlaceAllShapes();
  // The extra reference keeps the box alive while it is off the layer; it is released once the
  // layer holds the box again.
  kept->AddRef();
  p.layer->RemoveChild(kept, true);
  // The box was still waiting to be filed, so its mask has to be worked out as it leaves.
  EXPECT_EQ(kept->GetAreaMask(), p.layer->GetAreaMask({80, 80, 90, 90}));
  std::vector<DGItem*> hits;
  // The mask it kept does not make it a hit, because queries cover only the layer's present
  // children.
  EXPECT_FALSE(p.layer->GetObjectsAt({120, 120}, hits));
  p.layer->AppendChild(kept, true);
  kept->Release();
  EXPECT_TRUE(p.layer->GetObjectsAt({120, 120}, hits));
  EXPECT_EQ(hits, std::vector<DGItem*>{kept});
}

}  // namespace
