#pragma once
// The base of the drawing-mode tools, which edit a shape's geometry vertex
// by vertex and draw new free-form shapes. It keeps what they share: the
// vertices and curve levers of the active shape (the tool base's joint and
// shape points), the intelligent points a gesture visited, to which new
// points snap and along whose lines they align, the outline segment under
// a point, splitting a segment and removing a vertex, and the bracket that
// makes each edit of an existing shape one undo step.
#include <functional>
#include <vector>

#include "model/tools/DGTool.h"

class DGPathSegList;

class DGDMBaseTool : public DGTool {
 public:
  // The operate states of the drawing-mode gestures.
  static constexpr DGOperate_State kOperateInsideShape = 27;
  static constexpr DGOperate_State kOperateOnOther = 28;
  static constexpr DGOperate_State kOperateMovingShape = 29;
  static constexpr DGOperate_State kOperateOnPoint = 31;
  static constexpr DGOperate_State kOperateDraggingPoint = 32;
  static constexpr DGOperate_State kOperateOnEndVertex = 33;
  static constexpr DGOperate_State kOperateContinuing = 34;
  static constexpr DGOperate_State kOperateOnEmpty = 37;
  static constexpr DGOperate_State kOperateDrawing = 39;
  static constexpr DGOperate_State kOperateOnSegment = 51;
  // Step bits added to the key-state word: the first step of a drag, the
  // button went down in this tool, the step of the release.
  static constexpr unsigned kStepFirst = 0x1;
  static constexpr unsigned kStepButtonDown = 0x2;
  static constexpr unsigned kStepRelease = 0x4;
  // Misc flag: the tool draws no overlay.
  static constexpr unsigned kMiscSkipOverlay = 0x100;

  // How a point lines up with an intelligent anchor, and the snap state:
  // free, on the point, on its horizontal, vertical or either diagonal
  // line, or on two lines at once.
  enum Match : int {
    kMatchNone = 0,
    kMatchPoint = 1,
    kMatchHorizontal = 2,
    kMatchVertical = 3,
    kMatchFalling = 4,
    kMatchRising = 5,
    kMatchCrossing = 6
  };
  struct IntelliAnchor {
    Gdiplus::PointF point;
    int match = kMatchNone;
  };

  explicit DGDMBaseTool(DGToolSet* toolSet) : DGDMBaseTool(toolSet, eToolDrawingModeBase) {}

  bool SetActive() override;
  void LostActive() override;
  void DisableHandleCpts() override;
  void UpdateOperatingCpts(bool rebuild) override;
  void MouseMove(Gdiplus::PointF point, unsigned keys) override;
  // The frame, handles and intelligent lines over the page.
  void Draw(Gdiplus::Graphics& g) override;

  // The point snapped to a vertex of a shape on the active layer (which
  // becomes an anchor), else aligned with the anchors; the point itself
  // while intelligent points are switched off.
  Gdiplus::PointF IntelliPointJudge(Gdiplus::PointF point);
  // Appends the point as an anchor unless one lies within 1 of it.
  void AddIntelliAnchor(Gdiplus::PointF point);
  const std::vector<IntelliAnchor>& GetIntelliAnchors() const { return m_anchors; }
  int GetSnapState() const { return m_snapState; }

  // The first segment of the active shape whose outline, widened by the
  // line weight and a pick margin, lies under the page point; null.
  DGPathSeg* GetPathSegAt(Gdiplus::PointF point);
  // Splits a curve-to or line-to of the active shape where the page point
  // lies on it, the new vertex ending the first part; false when nothing
  // was split.
  bool SplitPathSegAt(DGPathSeg* segment, Gdiplus::PointF point);
  // Splits it at the parameter (0 < t <= 1), the segment keeping the first
  // part.
  bool SplitPathSegAt(DGPathSeg* segment, float t);
  // Removes the vertex, joining its two segments into one, and builds the
  // vertices anew (the joint is gone then); with two vertices or fewer the
  // shape is only deselected.
  void RemoveJointPt(DGJointPt* joint);
  // Moves the active item and every vertex and lever handle.
  void MoveActiveObj(float dx, float dy);
  DGPathSeg* GetSegmentUnderPress() const { return m_segmentUnderPress; }

 protected:
  DGDMBaseTool(DGToolSet* toolSet, DGTool_Type type);

  // The gesture step of an accepted move; the base does nothing.
  virtual void ProcessMouseMove(Gdiplus::PointF /*point*/, unsigned /*keys*/) {}
  // Routes a point drag by the handle hit to the vertex or lever drag.
  virtual void ProcessHandler(Gdiplus::PointF point, unsigned keys);
  virtual void ProcessJointPts(Gdiplus::PointF /*point*/, unsigned /*keys*/) {}
  virtual void ProcessShapePts(Gdiplus::PointF /*point*/, unsigned /*keys*/) {}

  // The edit bracket around a change of the active shape's geometry: the
  // opening starts an undo step named by the string id that holds the
  // shape as it is (and marks it changing during a drag); the closing
  // refits the shape to its geometry, files the step, tells the view and
  // repaints what changed.
  // An edit that left the shape unfrozen changed nothing: its step is
  // dropped.
  void OpenEdit(unsigned nameId, bool dragging);
  void CloseEdit();
  // Makes the active shape's points plain page points, once per edit.
  void FreezeEditedShape();
  bool IsEditOpen() const { return m_editOpen; }

  // The active item as a shape with geometry; null otherwise.
  DGShape* GetEditedShape() const;
  // The page's distances for this tool, in page units.
  float MouseSensitivity() const;
  // The move leaves the mouse-sensitivity square around the last point.
  bool IsBeyondSensitivity(Gdiplus::PointF point) const;
  // Asks for the overlay to be painted again where it was and where it
  // now is.
  void RepaintOverlay();
  // A new shape of the page from the geometry the builder fills (in page
  // coordinates), with a white fill and a black line of weight 1, added as
  // one undo step; nothing when the builder leaves it without segments.
  void AddNewShape(const std::function<void(DGPathSegList&)>& build);
  void SetSegmentUnderPress(DGPathSeg* segment) { m_segmentUnderPress = segment; }
  // The tool's handle under the point, which becomes the hit (code and
  // handle); none clears it.
  void HitTestAt(Gdiplus::PointF point);
  void SetHit(int code, DGCtrlPoint* handle);
  // What the hit handle belongs to. Vertex codes run on past the lever
  // codes on a shape of a thousand vertices or more, so the handle tells.
  DGJointPt* HitJoint() const;
  DGShapePt* HitShapePt() const;
  void ClearIntelliAnchors() { m_anchors.clear(); }
  // The frame, handles and intelligent lines, unless the overlay is off.
  void DrawIntelliLines(Gdiplus::Graphics& g);
  // Ends a gesture: idle, no hit, segment or item under the press, no
  // anchors.
  void ResetGesture();

 private:
  // The vertex of a shape on the active layer near the point, if any.
  bool SnapToVertex(Gdiplus::PointF& point, float tolerance);
  // The vertex snapping of the shape whose vertex is being dragged: its
  // other segment ends.
  bool SnapToOwnVertex(DGShape& shape, Gdiplus::PointF& point, float tolerance);
  Gdiplus::PointF AlignWithAnchors(Gdiplus::PointF point, float tolerance);
  DGPathSegList* SectionOf(const DGPathSeg* segment) const;

  std::vector<IntelliAnchor> m_anchors;
  int m_snapState = kMatchNone;
  DGPathSeg* m_segmentUnderPress = nullptr;
  DGCtrlPoint* m_hitCpt = nullptr;
  bool m_editOpen = false;
};
