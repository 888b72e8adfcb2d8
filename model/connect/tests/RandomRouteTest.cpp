// Right-angle routes on random pages: whatever the shapes and ends, every
// route reaches both ends, stays orthogonal and keeps out of the shapes it
// does not join.
#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include "model/connect/tests/RouterPage.h"
#include "platform/testing/RepeatCount.h"

using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

int RandomPages() { return RepeatCount("QUILLO_RANDOM_ROUTES", 300); }

// A point on one of the four sides of the box, or its middle.
PointF OnSide(const RectF& box, int side, float share) {
  switch (side) {
    case 0:
      return {box.X + share * box.Width, box.Y};
    case 1:
      return {box.GetRight(), box.Y + share * box.Height};
    case 2:
      return {box.X + share * box.Width, box.GetBottom()};
    case 3:
      return {box.X, box.Y + share * box.Height};
    default:
      return {box.X + box.Width / 2, box.Y + box.Height / 2};
  }
}

// Shapes and free ends keep a few units apart: an end within a unit of a
// shape it is not glued to sees through that shape's grown box, and a
// route leaving into a touching shape cannot keep out of it.
constexpr float kApart = 4;

bool KeepsApart(const RectF& box, const std::vector<RectF>& others) {
  RectF grown = box;
  grown.Inflate(kApart, kApart);
  for (const RectF& other : others)
    if (grown.IntersectsWith(other)) return false;
  return true;
}

struct Density {
  int fewestBoxes;
  int mostBoxes;
  float largestSide;
};

class RandomRouteTest : public RouterPage, public ::testing::WithParamInterface<Density> {
 protected:
  void RouteOnRandomPage(std::mt19937& random) {
    std::uniform_real_distribution<float> place(0, 600);
    std::uniform_real_distribution<float> size(10, GetParam().largestSide);
    std::uniform_real_distribution<float> share(0, 1);
    std::uniform_int_distribution<int> boxCount(GetParam().fewestBoxes, GetParam().mostBoxes);
    std::uniform_int_distribution<int> side(0, 4);
    std::vector<RectF> boxes;
    std::vector<TestItem*> items;
    std::ostringstream page;
    const int count = boxCount(random);
    while (static_cast<int>(boxes.size()) < count) {
      const RectF box(std::round(place(random)), std::round(place(random)), std::round(size(random)),
                      std::round(size(random)));
      if (!KeepsApart(box, boxes)) continue;
      boxes.push_back(box);
      items.push_back(&AddBox(box));
      page << " box " << box.X << ", " << box.Y << ", " << box.Width << ", " << box.Height << ";";
    }
    const auto end = [&](int index) {
      if (share(random) < 0.2f) {
        PointF free;
        do free = PointF(place(random), place(random));
        while (!KeepsApart(RectF(free.X, free.Y, 0, 0), boxes));
        return Free(free);
      }
      return GluedTo(*items[index], OnSide(boxes[index], side(random), share(random)));
    };
    const DGConnectTo begin = end(0);
    const DGConnectTo finish = end(1);
    page << " from " << begin.m_pt.X << ", " << begin.m_pt.Y << " to " << finish.m_pt.X << ", " << finish.m_pt.Y;
    SCOPED_TRACE(page.str());
    EXPECT_TRUE(IsClearRightAngleRoute(Route(begin, finish), begin, finish));
  }
};

TEST_P(RandomRouteTest, EveryRouteIsClear) {
  std::mt19937 random(2026);
  for (int page = 0; page < RandomPages(); ++page) {
    while (DGObject* child = m_layer.GetFirstChild()) m_layer.RemoveChild(child);
    RouteOnRandomPage(random);
    if (HasFailure()) return;
  }
}

INSTANTIATE_TEST_SUITE_P(Densities, RandomRouteTest, ::testing::Values(Density{2, 14, 120}, Density{20, 40, 60}));

}  // namespace
