/*
 * A press on a vertex deletes the whole shape or removes that vertex inside one OpenEdit and
 * CloseEdit pair; a press elsewhere changes nothing.
 */
#include "model/tools/DGDMReduceVertexTool.h"

#include "model/core/TextIds.h"
#include "model/tools/DGToolSet.h"
#include "model/tools/operation/DGOpeAssist.h"

namespace {

// The fewest vertices a shape keeps; with them a removal deletes it.
constexpr size_t kFewestVertices = 2;

}  // namespace

void DGDMReduceVertexTool::LButtonDown(Gdiplus::PointF point, unsigned /*keys*/) {
  DGToolSet* tools = GetToolSet();
  if (GetOperateState() == kOperateInactive || !tools || !tools->GetDocument()) return;
  BeginPress(point);
  SetPressPoint(point);
  SetLastPoint(point);
  HitTestAt(point);
  DGJointPt* joint = HitJoint();
  if (!joint || !GetEditedShape()) return;
  if (GetJointPts().size() <= kFewestVertices) {
    DGOpeAssist::DeleteShape(GetActiveObj(), false);
  } else {
    OpenEdit(TextIds::Steps::kDeleteVertex, false);
    RemoveJointPt(joint);
    CloseEdit();
  }
  // RemoveJointPt has rebuilt the vertex list, so joint must not be used any more and the levers
  // are made anew.
  SpawnShapePts();
  tools->NotifyViewEventsProc(2);
}
