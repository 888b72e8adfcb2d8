#pragma once
// The editing tests' fixture: boxes, groups and lines placed on the shared
// page through the item's own initialisation.
#include <gtest/gtest.h>

#include "model/core/DGItem.h"
#include "model/testing/GeometryPredicates.h"
#include "model/testing/PageWithLayer.h"

class EditingTest : public ::testing::Test, protected PageWithLayer {
 protected:
  // A box in the parent's frame, placed as a new item is.
  TestItem* AddBox(DGItem& parent, Gdiplus::RectF rect, DGObject_Type type = eObjShape) {
    auto* item = new TestItem(type);
    item->SetPage(&Page());
    parent.AppendChild(item, true);
    item->InitData(rect, false, false);
    return item;
  }
  TestItem* AddBox(Gdiplus::RectF rect, DGObject_Type type = eObjShape) { return AddBox(Layer(), rect, type); }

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
    return AddLine(Layer(), begin, end, type);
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
};
