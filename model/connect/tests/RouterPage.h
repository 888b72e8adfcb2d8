#pragma once
// The router tests' page: one active layer of boxes, connector ends glued
// to their sides or free, and the checks every right-angle route must pass.
#include <vector>

#include <gtest/gtest.h>

#include "model/connect/DGRouter.h"
#include "model/core/DGConnectTo.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/testing/TestItem.h"

class RouterPage : public ::testing::Test {
 public:
  // An end glued to the whole shape at a page point on it.
  static DGConnectTo GluedTo(const DGItem& item, Gdiplus::PointF at);
  static DGConnectTo Free(Gdiplus::PointF at);

 protected:
  RouterPage();
  ~RouterPage() override;

  // A box in the parent's frame (the layer when null).
  TestItem& AddBox(Gdiplus::RectF box, DGObject* parent = nullptr, DGObject_Type type = eObjShape);
  std::vector<Gdiplus::PointF> Route(const DGConnectTo& begin, const DGConnectTo& end,
                                     DGConLineType type = eConLineRightAngle);

  // The route starts at begin, ends at end, runs horizontally and
  // vertically only, and keeps out of every box of the page shrunk by 1,
  // but the end shapes and the boxes an end lies in.
  ::testing::AssertionResult IsClearRightAngleRoute(const std::vector<Gdiplus::PointF>& route, const DGConnectTo& begin,
                                                    const DGConnectTo& end);

  DGPage& m_page;
  DGLayer& m_layer;
};
