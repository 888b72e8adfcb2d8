#pragma once
// The add-vertex tool: a press on the active shape's outline splits the
// segment there, as one undo step, and selects the new vertex.
#include "model/tools/DGDMVertexTool.h"

class DGDMAddVertexTool : public DGDMVertexTool {
 public:
  static constexpr DGCursor_Style kCursorAddVertex = 38;

  explicit DGDMAddVertexTool(DGToolSet* toolSet) : DGDMVertexTool(toolSet, eToolDMAddVertex) {}

  DGCursor_Style GetCursorStyle(Gdiplus::PointF /*point*/, unsigned /*keys*/) override { return kCursorAddVertex; }
  void LButtonDown(Gdiplus::PointF point, unsigned keys) override;
};
