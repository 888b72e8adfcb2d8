#pragma once
// The vertex tool of the drawing mode: a click selects a vertex (Ctrl or
// Shift add and remove), a rubber band selects the vertices inside it, a
// click on the outline selects the vertices of that segment, a drag moves
// the selected vertices with their levers, a lever with its vertex's rule
// for the opposite lever, or the whole shape. The add-vertex, reduce-vertex
// and interpolate tools derive from it and share its vertex selection,
// which passes from one of the four to the next.
#include <vector>

#include "model/tools/DGDMBaseTool.h"

class DGDMVertexTool : public DGDMBaseTool {
 public:
  static constexpr DGCursor_Style kCursorOverPoint = 34;
  static constexpr DGCursor_Style kCursorDraggingPoint = 35;
  static constexpr DGCursor_Style kCursorIdle = 36;
  static constexpr DGCursor_Style kCursorDragging = 37;

  explicit DGDMVertexTool(DGToolSet* toolSet) : DGDMVertexTool(toolSet, eToolDMVertex) {}

  // Among the four vertex tools the selection and its vertices pass on.
  bool SetActive() override;
  void DisableHandleCpts() override;
  // Levers of the selected vertices and of their neighbours.
  void SpawnShapePts() override;
  DGCursor_Style GetCursorStyle(Gdiplus::PointF point, unsigned keys) override;
  void LButtonDown(Gdiplus::PointF point, unsigned keys) override;
  void LButtonUp(Gdiplus::PointF point, unsigned keys) override;
  Gdiplus::PointF GetMoveOffset() override { return m_moveOffset; }
  void Draw(Gdiplus::Graphics& g) override;

  // Selects the vertices at both ends of the segment (with add false, only
  // them).
  void SelectPathSeg(DGPathSeg* segment, bool add);
  // The target vertex tool, on the same shape, takes this selection.
  void CopyVertexInfo(DGDMVertexTool& target) const;
  bool IsJointSelected(const DGJointPt& joint) const;
  void SelectJoint(DGJointPt& joint, bool selected);
  // Only this vertex selected.
  void SelectOnlyJoint(DGJointPt& joint);
  std::vector<DGJointPt*> GetSelectedJoints() const;

 protected:
  DGDMVertexTool(DGToolSet* toolSet, DGTool_Type type);

  void ProcessMouseMove(Gdiplus::PointF point, unsigned keys) override;
  void ProcessJointPts(Gdiplus::PointF point, unsigned keys) override;
  void ProcessShapePts(Gdiplus::PointF point, unsigned keys) override;

  // The hit lever, when it moves a curve.
  DGShapePt* HitLever() const;
  // Moves the lever and the control point it stands for.
  static void MoveLever(DGShapePt& lever, Gdiplus::PointF point);
  // Moves the lever; the opposite lever of a symmetric or smooth vertex
  // follows.
  void DragLever(DGShapePt& lever, Gdiplus::PointF point);
  // Builds the vertices anew, keeping which ones are selected.
  void RespawnJointsKeepingSelection();
  // The hit code and cursor at the release point, then the idle state.
  void EndGesture(unsigned keys);
  // Press start shared by the vertex tools: the point, no hit, the button
  // down, idle.
  void BeginPress(Gdiplus::PointF point);

 private:
  void PressOnShape(Gdiplus::PointF point);
  void StartShapeMove(unsigned keys);
  void FinishShapeMove();
  void ClickOnPoint(unsigned keys);
  void SelectInRubberBand();
  // The visible vertex standing for the end of the segment.
  DGJointPt* JointEnding(const DGPathSeg* segment) const;

  Gdiplus::PointF m_moveOffset;
};
