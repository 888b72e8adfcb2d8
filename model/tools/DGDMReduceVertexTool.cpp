#include "model/tools/DGDMReduceVertexTool.h"

#include "model/tools/DGToolSet.h"
#include "model/tools/operation/DGOpeAssist.h"

namespace {

// The undo-step name of a removed vertex.
constexpr unsigned kRemoveVertexName = 2297;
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
    OpenEdit(kRemoveVertexName, false);
    RemoveJointPt(joint);
    CloseEdit();
  }
  SpawnShapePts();
  tools->NotifyViewEventsProc(2);
}
