#include "model/tools/DGDMAddVertexTool.h"

#include "model/geometry/DGPathSegList.h"
#include "model/geometry/DGShape.h"

namespace {

// The undo-step name of an added vertex.
constexpr unsigned kAddVertexName = 8504;

}  // namespace

void DGDMAddVertexTool::LButtonDown(Gdiplus::PointF point, unsigned /*keys*/) {
  if (GetOperateState() == kOperateInactive) return;
  BeginPress(point);
  SetPressPoint(point);
  SetLastPoint(point);
  DGPathSeg* segment = GetPathSegAt(point);
  if (!segment) return;
  DGPathSegList* section = GetEditedShape()->GetPathSegListContain(segment);
  OpenEdit(kAddVertexName, false);
  if (SplitPathSegAt(segment, point)) {
    // The new vertex ends the segment now in front of the split one.
    DGPathSeg* added = section->GetPrevSeg(segment);
    SpawnJointPts();
    for (const auto& joint : GetJointPts())
      if (joint->segment == added) SelectOnlyJoint(*joint);
    SpawnShapePts();
  }
  CloseEdit();
}
