#pragma once
// The line tool: the rectangle tool's drag, also from the selected item,
// making a straight line from the press to the last accepted point, or a
// curve for any sub type but the straight one. A line needs only a short
// drag in one direction, in page units whatever the zoom, since a
// horizontal or vertical line has no height or width. The relationship
// sub type draws the curve between two mind-map topics in its own look:
// a blue dashed line with an arrow at both ends.
#include "model/tools/DGRectTool.h"

class DGLineTool : public DGRectTool {
 public:
  // The sub type of the relationship line.
  static constexpr DGTool_Sub_Type kSubRelationship = 14;

  explicit DGLineTool(DGToolSet* toolSet);

 protected:
  bool StartsDrawing(DGOperate_State pressState) const override;
  bool IsLargeEnough(DGPage& page, Gdiplus::PointF from, Gdiplus::PointF to) const override;
  DGItem* CreateBox(DGPage& page, Gdiplus::PointF from, Gdiplus::PointF to) override;
  bool DrawsLine() const override { return true; }
  void StyleDrawnItem(DGItem& item) override;
  // The straight line or the curve the drag would make, and where its end
  // would glue.
  void DrawRubberBand(Gdiplus::Graphics& g) override;
};
