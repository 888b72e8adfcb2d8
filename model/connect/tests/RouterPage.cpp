/*
 * Builds a page with one layer, routes between two ends on it and judges the points that come
 * back. A test fills the layer with boxes, makes glued or free ends, asks for a route and hands it
 * back with the same ends to be checked. The check walks the layer by itself and asks the router
 * nothing, so a box that the router overlooked and the route crosses still fails the test.
 */
#include "model/connect/tests/RouterPage.h"

#include <cmath>
#include <sstream>

using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

std::string Describe(const std::vector<PointF>& route) {
  std::ostringstream text;
  for (const PointF& point : route) text << " (" << point.X << ", " << point.Y << ")";
  return text.str();
}

// Whether the axis-parallel segment enters the open box.
bool Enters(PointF a, PointF b, const RectF& box) {
  const float left = std::fmin(a.X, b.X);
  const float right = std::fmax(a.X, b.X);
  const float top = std::fmin(a.Y, b.Y);
  const float bottom = std::fmax(a.Y, b.Y);
  const bool acrossX = left < box.GetRight() && right > box.GetLeft();
  const bool acrossY = top < box.GetBottom() && bottom > box.GetTop();
  // Strict comparisons let a segment run along a side: with a box from 201 to 299 in X, a vertical
  // run at 201 stays out, and one at 202 enters if it also overlaps the box in Y.
  if (a.Y == b.Y) return acrossX && a.Y > box.GetTop() && a.Y < box.GetBottom();
  return acrossY && a.X > box.GetLeft() && a.X < box.GetRight();
}

}  // namespace

RouterPage::RouterPage() : m_page(*new DGPage(nullptr)), m_layer(*new DGLayer) {
  // The destructor releases the reference taken here; m_page is a plain C++ reference and frees
  // nothing itself.
  m_page.AddRef();
  m_page.SetMaster();
  m_page.AppendChild(&m_layer, true);
  m_layer.SetMaster();
  m_page.SetActiveLayer(&m_layer);
}

RouterPage::~RouterPage() { m_page.Release(); }

TestItem& RouterPage::AddBox(RectF box, DGObject* parent, DGObject_Type type) {
  auto* item = new TestItem(type);
  (parent ? *parent : static_cast<DGObject&>(m_layer)).AppendChild(item, true);
  item->InitData(box, false, false);
  return *item;
}

DGConnectTo RouterPage::GluedTo(const DGItem& item, PointF at) {
  DGConnectTo end;
  end.m_pt = at;
  end.m_nPart = DGConnectTo::kPartWholeShape;
  end.m_nShapeID = item.GetID();
  return end;
}

DGConnectTo RouterPage::Free(PointF at) {
  DGConnectTo end;
  end.m_pt = at;
  return end;
}

std::vector<PointF> RouterPage::Route(const DGConnectTo& begin, const DGConnectTo& end, DGConLineType type) {
  // A new router for each call, so no mode set for one route reaches the next.
  DGRouter router(&m_page, DGRouter::s_fStepDist);
  std::vector<PointF> points;
  router.GenOrthogonalPoints(begin, end, points, type);
  return points;
}

::testing::AssertionResult RouterPage::IsClearRightAngleRoute(const std::vector<PointF>& route,
                                                              const DGConnectTo& begin, const DGConnectTo& end) {
  if (route.size() < 2) return ::testing::AssertionFailure() << "too short:" << Describe(route);
  if (!(route.front() == begin.m_pt))
    return ::testing::AssertionFailure() << "does not start at begin:" << Describe(route);
  if (!(route.back() == end.m_pt)) return ::testing::AssertionFailure() << "does not end at end:" << Describe(route);
  // Enters can only tell horizontal from vertical, so oblique segments have to fail before the
  // boxes are looked at.
  for (std::size_t i = 1; i < route.size(); ++i)
    if (route[i].X != route[i - 1].X && route[i].Y != route[i - 1].Y)
      return ::testing::AssertionFailure() << "segment " << i << " is oblique:" << Describe(route);
  // Only the layer's direct children are visited: a container counts by its own box, its members
  // not at all.
  for (DGObject* child = m_layer.GetFirstChild(); child; child = child->GetNext()) {
    DGItem* item = child->ObjToItem();
    if (!item || item->GetID() == begin.m_nShapeID || item->GetID() == end.m_nShapeID) continue;
    RectF box = item->GetAvoidBox();
    box.Inflate(-1, -1);
    // A shape that an end lies in is no obstacle.
    if (box.Contains(begin.m_pt) || box.Contains(end.m_pt)) continue;
    for (std::size_t i = 1; i < route.size(); ++i)
      if (Enters(route[i - 1], route[i], box))
        return ::testing::AssertionFailure()
               << "segment " << i << " enters shape " << item->GetID() << ":" << Describe(route);
  }
  return ::testing::AssertionSuccess();
}
