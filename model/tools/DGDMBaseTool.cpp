/*
 * Filters mouse moves, routes point drags to the handle that was hit, and brackets geometry
 * changes into undo steps. A move reaches the gesture step only once it leaves the sensitivity
 * square around the last point. An edit runs through OpenEdit, FreezeEditedShape, the change
 * itself and CloseEdit, with m_editOpen pairing the two ends; a shape that was never frozen counts
 * as unchanged. New shapes do not use this bracket: they are built detached and then handed to
 * AddObject.
 */
#include "model/tools/DGDMBaseTool.h"

#include <cmath>

#include "model/core/DGObjectType.h"
#include "model/document/page/DGPage.h"
#include "model/geometry/DGPathSegList.h"
#include "model/geometry/DGShape.h"
#include "model/render/DGView.h"
#include "model/render/format/DGColor.h"
#include "model/tools/DGToolSet.h"
#include "model/tools/operation/DGOpeAssist.h"
#include "model/undo/DGItemChangeAction.h"
#include "model/undo/UndoBpShape.h"

using Gdiplus::PointF;

namespace {

// The view event that tells the window the page's content changed.
constexpr int kEventContentChanged = 2;
// The look of the shapes the drawing mode makes.
constexpr unsigned kNewShapeFill = 0xFFFFFFFF;
constexpr unsigned kNewShapeLine = 0xFF000000;
constexpr float kNewShapeWeight = 1.0f;

}  // namespace

DGDMBaseTool::DGDMBaseTool(DGToolSet* toolSet, DGTool_Type type) : DGTool(toolSet, type) {}

bool DGDMBaseTool::SetActive() { return SetActiveTakingSelection(); }

void DGDMBaseTool::LostActive() {
  DGTool::LostActive();
  m_anchors.clear();
}

void DGDMBaseTool::DisableHandleCpts() {
  DGTool::DisableHandleCpts();
  // m_hitCpt is a bare pointer to a handle that a joint or shape point owns, so it must not
  // outlive them.
  m_hitCpt = nullptr;
  m_snapState = kMatchNone;
  m_segmentUnderPress = nullptr;
}

void DGDMBaseTool::UpdateOperatingCpts(bool rebuild) {
  DGItem* item = GetActiveObj();
  DGToolSet* tools = GetToolSet();
  // Connectors get no vertex handles, and handles stay as they are during text editing; without a
  // tool set, no text editing is assumed.
  if (!item || (tools && tools->IsEditingText()) || item->GetObjectType() == eObjConnectLine) return;
  if (rebuild)
    SpawnJointPts();
  else
    UpdateJointPts();
  UpdateShapePts();
}

void DGDMBaseTool::MouseMove(PointF point, unsigned keys) {
  if (GetOperateState() == kOperateInactive) return;
  if (!IsBeyondSensitivity(point)) return;
  // The step bit is added to the local key word only, so it lasts for this one move.
  if (IsToolOperating()) keys |= kStepButtonDown;
  ProcessMouseMove(point, keys);
  // The state is read after the gesture step, which may have changed it; a running gesture keeps
  // its cursor.
  if (GetOperateState() == kOperateReady) UpdateCursorAt(GetNowPoint(), keys);
  // The next sensitivity check measures from the tool's current point, not from the raw argument.
  SetLastPoint(GetNowPoint());
}

void DGDMBaseTool::ProcessHandler(PointF /*point*/, unsigned keys) {
  if (!GetActiveObj()) return;
  // The joint is asked first, and a hit handle belonging to neither list makes the drag do
  // nothing.
  if (HitJoint())
    ProcessJointPts(GetNowPoint(), keys);
  else if (HitShapePt())
    ProcessShapePts(GetNowPoint(), keys);
}

void DGDMBaseTool::HitTestAt(PointF point) {
  DGSHitCtrlPoint hit;
  if (GetActiveObj() && GetCtrlPointAt(point, hit, false, false))
    SetHit(hit.hit, hit.cpt);
  else
    SetHit(0, nullptr);
}

void DGDMBaseTool::SetHit(int code, DGCtrlPoint* handle) {
  SetHitResult(static_cast<unsigned>(code));
  m_hitCpt = handle;
}

DGTool::DGJointPt* DGDMBaseTool::HitJoint() const {
  if (!m_hitCpt) return nullptr;
  for (const auto& joint : GetJointPts())
    if (joint->handle.get() == m_hitCpt) return joint.get();
  return nullptr;
}

DGTool::DGShapePt* DGDMBaseTool::HitShapePt() const {
  if (!m_hitCpt) return nullptr;
  for (const auto& lever : GetShapePts())
    if (lever->handle.get() == m_hitCpt) return lever.get();
  return nullptr;
}

void DGDMBaseTool::MoveActiveObj(float dx, float dy) {
  DGItem* item = GetActiveObj();
  if (!item) return;
  item->Move(dx, dy, false);
  // The handles are shifted by the same offset instead of being respawned, so pointers to them,
  // such as m_hitCpt, stay valid during the move.
  const auto offset = [dx, dy](DGCtrlPoint& handle) {
    const PointF at = handle.GetPos();
    handle.SetPos(PointF(at.X + dx, at.Y + dy));
  };
  for (const auto& joint : GetJointPts()) offset(*joint->handle);
  for (const auto& lever : GetShapePts()) offset(*lever->handle);
}

DGShape* DGDMBaseTool::GetEditedShape() const {
  DGItem* item = GetActiveObj();
  DGShape* shape = item ? item->ObjToShape() : nullptr;
  return shape && shape->GetGeomCount() > 0 ? shape : nullptr;
}

float DGDMBaseTool::MouseSensitivity() const {
  const DGPage* page = GetActivePage();
  return page ? page->GetPickDist(ePickMouse) : 0;
}

bool DGDMBaseTool::IsBeyondSensitivity(PointF point) const {
  const float zone = MouseSensitivity();
  const PointF last = GetLastPoint();
  // The comparison is strict: with a zone of 3 and a last point of (10, 10), a move to (12, 12) is
  // swallowed and one to (13, 10) passes. A zone of 0, as when there is no page, lets every move
  // through.
  return !(std::fabs(point.X - last.X) < zone && std::fabs(point.Y - last.Y) < zone);
}

void DGDMBaseTool::RepaintOverlay() {
  AddMiscFlag(kMiscOverlayChanged);
  ToolInvalidateFeedback(GetActiveObj() != nullptr);
}

// Leaves m_editOpen alone, so an edit still open has to be ended by CloseEdit.
void DGDMBaseTool::ResetGesture() {
  SetOperateState(kOperateReady);
  SetHit(0, nullptr);
  m_segmentUnderPress = nullptr;
  SetObjectUnderPress(nullptr);
  m_anchors.clear();
}

DGPathSegList* DGDMBaseTool::SectionOf(const DGPathSeg* segment) const {
  DGShape* shape = GetEditedShape();
  return shape && segment ? shape->GetPathSegListContain(segment) : nullptr;
}

// The shape goes into the step as it is before it is frozen, so that undo
// brings back its formulas; the edit itself works on plain page points.
void DGDMBaseTool::OpenEdit(unsigned nameId, bool dragging) {
  DGShape* shape = GetEditedShape();
  DGPage* page = GetActivePage();
  // A second opening inside an open edit is ignored, which keeps the first backup as the state
  // that undo returns to.
  if (!shape || !page || m_editOpen) return;
  DGOpeAssist::PreUndoAction2(page, nameId);
  if (DGOpeAssist::UndoActReady()) DGOpeAssist::s_pUndoAction->AddBackupItems({shape}, UndoBpShape::kReplaced);
  std::vector<DGItem*> items{shape};
  // Measured before the geometry changes, so that the final repaint also covers the area the old
  // outline took up.
  DGOpeAssist::s_rcfPreDirty = DGOpeAssist::CalcDirtyRect(items);
  if (dragging) shape->AddSelFlag(DGItem::kSelHiddenWhileChanged, false);
  m_editOpen = true;
}

void DGDMBaseTool::FreezeEditedShape() {
  DGShape* shape = GetEditedShape();
  // The flag check makes repeated calls during a drag harmless, and the same flag later tells
  // CloseEdit that the geometry was edited.
  if (shape && !shape->IsSelFlag(DGShape::kSelFrozen)) shape->ClearSegmentsData();
}

void DGDMBaseTool::CloseEdit() {
  if (!m_editOpen) return;
  // Cleared before the early return below, so a dropped edit still lets the next OpenEdit start.
  m_editOpen = false;
  DGShape* shape = GetEditedShape();
  if (shape) shape->RemoveSelFlag(DGItem::kSelHiddenWhileChanged, false);
  if (!shape || !shape->IsSelFlag(DGShape::kSelFrozen)) {
    DGOpeAssist::ClearUndoAction();
    return;
  }
  // The refit comes before the new dirty rectangle is measured and the handles are updated, since
  // both depend on the final box.
  shape->ReBoundShape(false);
  std::vector<DGItem*> items{shape};
  DGOpeAssist::s_rcfDirty = DGOpeAssist::CalcDirtyRect(items);
  DGOpeAssist::AddUndoAction();
  if (DGToolSet* tools = GetToolSet()) tools->NotifyViewEventsProc(kEventContentChanged);
  if (DGPage* page = GetActivePage()) page->ExtendPageBreaks();
  UpdateJointPts();
  UpdateShapePts();
  ToolInvalidateShapes(DGOpeAssist::GetUnionDirtyRect(), true, true);
}

void DGDMBaseTool::AddNewShape(const std::function<void(DGPathSegList&)>& build) {
  DGPage* page = GetActivePage();
  DGObject* made = page ? page->CreateObject("Shape", true) : nullptr;
  DGShape* shape = made ? made->ObjToItem()->ObjToShape() : nullptr;
  if (!shape) {
    // Until AddObject takes the shape, this method has to release what it created on each way out.
    if (made) made->Release();
    return;
  }
  // Built frozen, the points go in as the page points they are, and the box
  // made around them writes their formulas once.
  shape->ClearSegmentsData();
  DGPathSegList* section = shape->GetFirstSegList();
  build(*section);
  // A lone move-to counts as one entry and draws nothing, so the least that is kept is a start and
  // one segment.
  if (section->GetCount() < 2) {
    shape->Release();
    return;
  }
  shape->GetFillFormat().SetSolidColor(DGColor(Gdiplus::Color(kNewShapeFill), 0, 0));
  shape->GetLineFormat().m_paint.SetSolidColor(DGColor(Gdiplus::Color(kNewShapeLine), 0, 0));
  shape->GetLineFormat().m_weight = kNewShapeWeight;
  shape->InitData(false);
  AddObject(shape);
  page->ExtendPageBreaks();
}
