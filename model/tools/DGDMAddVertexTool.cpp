/*
 * Turns a press into one finished edit: the outline segment under the point is split inside an
 * undo bracket and the handles are built anew, while a press off the outline opens no bracket.
 */
#include "model/tools/DGDMAddVertexTool.h"

#include "model/core/TextIds.h"
#include "model/geometry/DGPathSegList.h"
#include "model/geometry/DGShape.h"

void DGDMAddVertexTool::LButtonDown(Gdiplus::PointF point, unsigned /*keys*/) {
  if (GetOperateState() == kOperateInactive) return;
  BeginPress(point);
  SetPressPoint(point);
  SetLastPoint(point);
  DGPathSeg* segment = GetPathSegAt(point);
  if (!segment) return;
  DGPathSegList* section = GetEditedShape()->GetPathSegListContain(segment);
  OpenEdit(TextIds::Steps::kAddVertex, false);
  if (SplitPathSegAt(segment, point)) {
    // The new vertex ends the segment now in front of the split one.
    DGPathSeg* added = section->GetPrevSeg(segment);
    SpawnJointPts();
    for (const auto& joint : GetJointPts())
      if (joint->segment == added) SelectOnlyJoint(*joint);
    SpawnShapePts();
  }
  // Reached after a failed split too, so the bracket does not stay open.
  CloseEdit();
}
