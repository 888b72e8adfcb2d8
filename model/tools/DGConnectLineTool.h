#pragma once
// The connector tool: a press on a connection point, a shape or the empty
// page, a drag that shows the routed connector, and a release that makes
// the connector, glues both ends and files it as one undo step.
//
// Until the selection tool's snapping keeps the tool set's targets up to
// date, the tool finds its targets itself: a connection point within
// reach, else the topmost shape (glued as a whole), else the free point.
#include <vector>

#include "model/connect/DGConLineType.h"
#include "model/core/DGConnectTo.h"
#include "model/tools/DGTool.h"

class DGConnectLineTool : public DGTool {
 public:
  // Operate states of a connector being drawn: pressed, then dragged.
  static constexpr DGOperate_State kOperatePressed = 37;
  static constexpr DGOperate_State kOperateDrawing = 39;
  // Sub-types: right-angle (the default), curved, anything else straight.
  static constexpr DGTool_Sub_Type kSubRightAngle = 13;
  static constexpr DGTool_Sub_Type kSubCurved = 12;
  // A release nearer than this to the press on both axes is a click.
  static constexpr float kSmallestDrag = 5;

  explicit DGConnectLineTool(DGToolSet* toolSet);

  void LButtonDown(Gdiplus::PointF point, unsigned keys) override;
  void MouseMove(Gdiplus::PointF point, unsigned keys) override;
  void LButtonUp(Gdiplus::PointF point, unsigned keys) override;
  // The selection and its handles; while drawing, the new route dashed and
  // the box of the shape the end would glue to.
  void Draw(Gdiplus::Graphics& g) override;

  // The route kind the sub-type draws.
  DGConLineType GetConnectorType() const;
  // The route shown while drawing, page coordinates.
  const std::vector<Gdiplus::PointF>& GetRoute() const { return m_route; }

 private:
  // What an end at the point glues to; a free end when nothing is there.
  DGConnectTo TargetAt(Gdiplus::PointF point);
  // The target, or a free end at its point when its shape has left the page.
  DGConnectTo OnPage(const DGConnectTo& target) const;
  // Makes, glues and files the connector of the route; nothing when the
  // route or the drag is too short.
  void MakeConnector();
  void Finish();

  std::vector<Gdiplus::PointF> m_route;
};
