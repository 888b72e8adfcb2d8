#pragma once
// The interpolate tool: a click on a vertex makes it a corner, turning
// curves whose far lever also lies on their end into lines; a drag out of
// a vertex makes it smooth and pulls its levers out; a drag of an existing
// lever makes its vertex a corner first, so that the lever moves alone.
#include "model/tools/DGDMVertexTool.h"

class DGDMInterpolateTool : public DGDMVertexTool {
 public:
  static constexpr DGCursor_Style kCursorIdleInterpolate = 40;
  static constexpr DGCursor_Style kCursorOverPointInterpolate = 41;

  explicit DGDMInterpolateTool(DGToolSet* toolSet) : DGDMVertexTool(toolSet, eToolDMInterpolate) {}

  DGCursor_Style GetCursorStyle(Gdiplus::PointF point, unsigned keys) override;
  void LButtonDown(Gdiplus::PointF point, unsigned keys) override;
  void LButtonUp(Gdiplus::PointF point, unsigned keys) override;

  // The vertex's levers collapse onto it; unless keepCurves, a curve whose
  // other lever lies on its far end becomes a line. True when a segment at
  // the vertex was a curve. The joints are built anew when a segment was
  // replaced, so the record may be gone.
  bool MakeJointPtCorner(DGJointPt* joint, bool keepCurves);
  // The vertex becomes symmetric: lines at it become curves with their
  // levers on their ends, and its levers are shown.
  void MakeJointPtSmooth(DGJointPt* joint);

 protected:
  void ProcessMouseMove(Gdiplus::PointF point, unsigned keys) override;
  void ProcessShapePts(Gdiplus::PointF point, unsigned keys) override;

 private:
  // Sets the rule on the vertex's record, its segment and closing segment.
  static void SetJointRule(DGJointPt& joint, DGPathSegJointType rule);
  // The lever being dragged came out of a vertex with this tool.
  bool m_leverFromVertex = false;
};
