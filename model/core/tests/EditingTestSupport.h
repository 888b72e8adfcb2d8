#pragma once
// A page with a layer and helpers that place boxes, groups and lines on it
// through the item's own initialisation, for the editing tests.
#include <gtest/gtest.h>

#include "model/core/DGItem.h"
#include "model/core/tests/ItemTestSupport.h"
#include "model/document/page/DGPage.h"

// The layer class is not needed here, only that the tree sees a layer.
class TestLayer : public TestItem {
 public:
  TestLayer() : TestItem(eObjLayer) {}
  const DGLayer* ObjToLayer() const override { return reinterpret_cast<const DGLayer*>(this); }
  DGLayer* ObjToLayer() override { return reinterpret_cast<DGLayer*>(this); }
};

inline void ExpectPoint(Gdiplus::PointF actual, float x, float y) {
  EXPECT_NEAR(actual.X, x, 1e-3);
  EXPECT_NEAR(actual.Y, y, 1e-3);
}

class EditingTest : public ::testing::Test {
 protected:
  EditingTest() {
    m_layer = new TestLayer;
    m_layer->SetPage(&m_page);
    m_page.AppendChild(m_layer, true);
  }

  // A box in the parent's frame, placed as a new item is.
  TestItem* AddBox(DGItem& parent, Gdiplus::RectF rect, DGObject_Type type = eObjShape) {
    auto* item = new TestItem(type);
    item->SetPage(&m_page);
    parent.AppendChild(item, true);
    item->InitData(rect, false, false);
    return item;
  }
  TestItem* AddBox(Gdiplus::RectF rect, DGObject_Type type = eObjShape) { return AddBox(*m_layer, rect, type); }

  // A line from begin to end on the parent, with the formulas that make its
  // width, angle and pin follow the end points.
  TestItem* AddLine(DGItem& parent, Gdiplus::PointF begin, Gdiplus::PointF end, DGObject_Type type = eObjLine) {
    TestItem* line = AddBox(parent, Gdiplus::RectF(begin.X, begin.Y, 10, 0));
    line->ConvertConnector(true);
    line->SetObjectType(type);
    line->SetBeginPt(begin);
    line->SetEndPt(end);
    Settle(*line);
    return line;
  }
  TestItem* AddLine(Gdiplus::PointF begin, Gdiplus::PointF end, DGObject_Type type = eObjLine) {
    return AddLine(*m_layer, begin, end, type);
  }

  // What the operation assistant does after an edit: formulas evaluated,
  // matrices and outlines rebuilt.
  static void Settle(DGItem& item) {
    item.EvaluateTransFormula();
    item.UpdateTransform();
    item.EvaluateDataFormula();
    item.UpdateOutline(false);
    for (DGObject* child = item.GetFirstChild(); child; child = child->GetNext())
      if (DGItem* member = child->ObjToItem()) Settle(*member);
  }

  DGPage m_page{nullptr};
  TestLayer* m_layer;
};
