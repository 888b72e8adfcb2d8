/*
 * Makes an ellipse spanning two corner points and previews it between press and current point,
 * leaving the rest to DGRectTool.
 */
#include "model/tools/DGEllipseTool.h"

#include "model/document/page/DGPage.h"
#include "model/geometry/DGEllipse.h"

using Gdiplus::PointF;

DGEllipseTool::DGEllipseTool(DGToolSet* toolSet) : DGRectTool(toolSet, eToolEllipse) {}

DGItem* DGEllipseTool::CreateBox(DGPage& page, PointF from, PointF to) {
  auto* ellipse = static_cast<DGEllipse*>(page.CreateObject("Ellipse", true));
  // A failed creation skips the sizing and hands null on to the caller.
  if (ellipse) ellipse->SetEllipseSize(from, to);
  return ellipse;
}

void DGEllipseTool::DrawRubberBand(Gdiplus::Graphics& g) {
  XDrawAsideLine(&g);
  XDrawEllipse(&g, GetPressPoint(), GetNowPoint());
  XDrawLittleCoord(&g, GetNowPoint(), clrMouseDot);
}
