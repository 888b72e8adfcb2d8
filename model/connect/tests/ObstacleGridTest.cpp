// The layer's possible obstacles filed by place: an area gets every item
// whose box reaches into it, in the layer's order; containers and turned
// items come for every area, connectors for none; and routes found with the
// grid in use are the routes found by visiting the whole layer.
#include <algorithm>
#include <limits>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "model/connect/DGConnectLine.h"
#include "model/connect/ObstacleGrid.h"
#include "model/connect/tests/RouterPage.h"
#include "platform/testing/RepeatCount.h"

namespace {

using Gdiplus::PointF;
using Gdiplus::RectF;

class ObstacleGridTest : public RouterPage {
 protected:
  static std::vector<DGItem*> Near(const ObstacleGrid& grid, const RectF& area) {
    std::vector<DGItem*> items;
    grid.ItemsNear(area, items);
    return items;
  }
  static bool Has(const std::vector<DGItem*>& items, const DGItem& item) {
    return std::find(items.begin(), items.end(), &item) != items.end();
  }
};

// An area may get neighbours beyond it too; the router checks each.
TEST_F(ObstacleGridTest, AnAreaGetsTheItemsReachingIntoItContainersTurnedItemsButNoConnectors) {
  TestItem& far = AddBox({9000, 9000, 40, 40});
  TestItem& right = AddBox({300, 0, 40, 40});
  TestItem& left = AddBox({0, 0, 40, 40});
  TestItem& group = AddBox({5000, 2000, 100, 100}, nullptr, eObjGroup);
  AddBox({0, 0, 10, 10}, &group);
  TestItem& turned = AddBox({3000, 0, 40, 20});
  turned.GetDGAngle().SetResultFloat(30);
  for (int i = 0; i < 40; ++i) AddBox({200.0f * static_cast<float>(i), 5000, 40, 40});
  auto* connector = new DGConnectLine;
  m_layer.AppendChild(connector, true);
  connector->InitData({0, 0, 400, 40}, false, false);
  const ObstacleGrid grid(m_layer);
  const std::vector<DGItem*> top = Near(grid, {-10, -10, 400, 60});
  EXPECT_TRUE(Has(top, right) && Has(top, left) && Has(top, group) && Has(top, turned));
  EXPECT_FALSE(Has(top, far));
  EXPECT_FALSE(Has(top, *connector));
  ASSERT_GE(top.size(), 4u);
  EXPECT_EQ((std::vector<DGItem*>(top.begin(), top.begin() + 4)),
            (std::vector<DGItem*>{&right, &left, &group, &turned}))
      << "in the layer's order";
  const std::vector<DGItem*> corner = Near(grid, {8990, 8990, 10, 10});
  EXPECT_TRUE(Has(corner, far) && Has(corner, group) && Has(corner, turned));
  EXPECT_FALSE(Has(corner, left));
  EXPECT_EQ(Near(grid, {-1e30f, -1e30f, 2e30f, 2e30f}).size(), 45u) << "every item but the connector";
  const float nan = std::numeric_limits<float>::quiet_NaN();
  EXPECT_EQ(Near(grid, {nan, 0, 10, 10}), (std::vector<DGItem*>{&group, &turned})) << "no place, no neighbours";
}

TEST_F(ObstacleGridTest, BoxesOfNoNumberReachNoAreaAndHugeOnesReachEvery) {
  TestItem& broken = AddBox({0, 0, 40, 40});
  broken.GetDGWidth().SetResultFloat(std::numeric_limits<float>::infinity());
  TestItem& huge = AddBox({-1e6f, -1e6f, 2e6f, 2e6f});
  for (int i = 0; i < 100; ++i) AddBox({100.0f * static_cast<float>(i), 0, 10, 10});
  const ObstacleGrid grid(m_layer);
  for (const RectF& area : {RectF(-900000, 900000, 10, 10), RectF(0, 0, 20, 20), RectF(5000, 5000, 1, 1)}) {
    const std::vector<DGItem*> near = Near(grid, area);
    EXPECT_TRUE(Has(near, huge));
    EXPECT_FALSE(Has(near, broken));
  }
}

// 40 pages; the sanitizer build walks fewer unless QUILLO_RANDOM_GRID_PAGES
// in the environment asks for another count.
#ifndef QUILLO_RANDOM_GRID_PAGES
#define QUILLO_RANDOM_GRID_PAGES 40
#endif

// Random pages: every item whose box meets a random area is among those the
// grid gives, and a route found with the grid is the route found without.
TEST_F(ObstacleGridTest, RandomPagesGiveTheItemsAndRoutesOfAWholeVisit) {
  std::mt19937 random(61);
  std::uniform_real_distribution<float> place(0, 2000);
  std::uniform_real_distribution<float> size(5, 200);
  const int pages = RepeatCount("QUILLO_RANDOM_GRID_PAGES", QUILLO_RANDOM_GRID_PAGES);
  for (int page = 0; page < pages; ++page) {
    while (DGObject* child = m_layer.GetFirstChild()) m_layer.RemoveChild(child);
    std::vector<TestItem*> boxes;
    for (int i = 0; i < 150; ++i) boxes.push_back(&AddBox({place(random), place(random), size(random), size(random)}));
    const ObstacleGrid grid(m_layer);
    for (int area = 0; area < 40; ++area) {
      const RectF near(place(random), place(random), size(random) * 3, size(random) * 3);
      const std::vector<DGItem*> given = Near(grid, near);
      for (TestItem* box : boxes)
        if (box->GetAvoidBox().IntersectsWith(near)) {
          EXPECT_TRUE(Has(given, *box)) << "page " << page << ", area " << area;
        }
      EXPECT_TRUE(std::is_sorted(given.begin(), given.end(), [&](const DGItem* a, const DGItem* b) {
        return std::find(boxes.begin(), boxes.end(), a) < std::find(boxes.begin(), boxes.end(), b);
      }));
    }
    for (int route = 0; route < 10; ++route) {
      const DGConnectTo begin = GluedTo(*boxes[route], boxes[route]->GetCenterPt());
      const DGConnectTo end = Free({place(random), place(random)});
      const std::vector<PointF> visited = Route(begin, end);
      const ObstacleGrid::Use use(grid);
      EXPECT_EQ(Route(begin, end), visited) << "page " << page << ", route " << route;
    }
  }
}

}  // namespace
