#pragma once
// The reduce-vertex tool: a press on a vertex removes it, joining its two
// segments, as one undo step; a shape of two vertices is deleted instead.
#include "model/tools/DGDMVertexTool.h"

class DGDMReduceVertexTool : public DGDMVertexTool {
 public:
  static constexpr DGCursor_Style kCursorReduceVertex = 39;

  explicit DGDMReduceVertexTool(DGToolSet* toolSet) : DGDMVertexTool(toolSet, eToolDMReduceVertex) {}

  DGCursor_Style GetCursorStyle(Gdiplus::PointF /*point*/, unsigned /*keys*/) override { return kCursorReduceVertex; }
  void LButtonDown(Gdiplus::PointF point, unsigned keys) override;
};
