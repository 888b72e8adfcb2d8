// Making, dissolving and copying groups.
#include "model/geometry/DGGroup.h"

#include <limits>
#include <new>

#include "model/core/ForEachChildItem.h"
#include "model/document/page/DGLayer.h"
#include "model/tools/operation/DGMulSel.h"
#include "model/undo/UndoItemData.h"

using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

// The connection parts of a line's begin and end point.
constexpr int kBeginPart = 9;
constexpr int kEndPart = 12;

// Undo snapshots of kinds 0 and 1 carry the group's settings.
bool CarriesGroupSettings(const UndoItemData* data) { return data && (data->kind == 0 || data->kind == 1); }

// A nested group already in click mode counts as clickable, so the mode passes up to the group
// around it.
bool IsClickable(DGItem& item) {
  const DGGroup* group = item.ObjToGroup();
  return item.ExistEventClick() || (group && group->GetGroupSheet().SelectMode == DGGroup::kSelectByClickAction);
}

// The end cells drop and rebuild their links, now that the frame changed.
void RelinkEnds(DGItem& line) {
  for (FValue* cell : {&line.GetDGBeginPt().X, &line.GetDGBeginPt().Y, &line.GetDGEndPt().X, &line.GetDGEndPt().Y}) {
    cell->ClearPresRelation();
    cell->BuildDependents();
  }
}

// The member inverts its flip when the group was flipped; a guarded flip
// stays.
void InvertFlip(FBool& flip) {
  if (flip.IsGuard()) return;
  flip.ClearFormula();
  flip.SetResultBool(!flip.ResultBool());
}

}  // namespace

DGGroup::DGGroup() : DGGroup(eObjGroup) {}

bool DGGroup::HasExtent(const RectF& box) {
  constexpr float kEpsilon = std::numeric_limits<float>::epsilon();
  return box.Width > kEpsilon && box.Height > kEpsilon;
}

DGGroup::DGGroup(DGObject_Type type) : DGShape(type) {}

void DGGroup::Assign(const DGObject& other, int flags) {
  // The check comes before the shape part, so a source that is no group changes nothing here.
  const DGGroup* group = other.ObjToGroup();
  if (!group) return;
  DGShape::Assign(other, flags);
  m_groupSheet.Assign(group->m_groupSheet);
}

DGObject* DGGroup::Clone(int flags) {
  auto* copy = new (std::nothrow) DGGroup;
  if (copy) copy->Assign(*this, flags);
  return copy;
}

// Returns a separate list, so callers can move members out while looping without losing their
// place in the child chain.
std::vector<DGItem*> DGGroup::Members() const {
  std::vector<DGItem*> members;
  for (DGObject* child = GetFirstChild(); child; child = child->GetNext())
    if (DGItem* item = child->ObjToItem()) members.push_back(item);
  return members;
}

void DGGroup::InitGroupObject(std::vector<DGItem*>& items) {
  std::vector<DGItem*> takers;
  for (DGItem* item : items)
    if (item && item != this && !IsAncestor(item)) takers.push_back(item);
  RectF box(0, 0, 0, 0);
  bool boxStarted = false;
  for (DGItem* item : takers) {
    const RectF outline = item->GetOutline();
    if (HasExtent(outline)) {
      // The first outline replaces the zero box, because a union with it would stretch the frame
      // to the page origin. Outlines (100,100,50,50) and (200,120,40,80) give (100,100,140,100).
      if (boxStarted)
        RectF::Union(box, box, outline);
      else
        box = outline;
      boxStarted = true;
    }
    // One clickable member is enough to switch the whole group; with none, the mode stays as it
    // was.
    if (IsClickable(*item)) m_groupSheet.SelectMode = kSelectByClickAction;
  }
  // The group needs its frame before members move in, since Reparent restores their page places
  // inside the new parent. GetLastChild is read anew for each item, which keeps the items in their
  // given order.
  InitData(box, false, false);
  for (DGItem* item : takers) Reparent(*item, *this, GetLastChild(), false);
  UpdateOutline(false);
}

bool DGGroup::Reparent(DGItem& item, DGObject& parent, DGObject* after, bool dropPinFormulas) {
  DGObject* from = item.GetParent() ? item.GetParent() : GetParent();
  if (!from) return false;
  // Page positions and angle are read while the item still hangs under its old parent; after
  // RemoveChild that parent's transform no longer applies to it.
  const bool line = item.IsConnector();
  const PointF begin = line ? item.GetBeginPt(true) : PointF();
  const PointF end = line ? item.GetEndPt(true) : PointF();
  const float angle = line ? 0 : item.GetGlobalAngle();
  const PointF pin = line ? PointF() : item.GetGlobalPin();
  from->RemoveChild(&item, false);
  parent.AddChild(&item, after, true);
  if (line) {
    item.SetSize(item.GetWidth(), item.GetHeight(), true, true);
    if (!item.IsConnected(kBeginPart)) item.SetBeginPt(begin);
    if (!item.IsConnected(kEndPart)) item.SetEndPt(end);
  } else {
    if (dropPinFormulas) {
      item.GetDGParentPin().X.ClearFormulaForce();
      item.GetDGParentPin().Y.ClearFormulaForce();
    }
    item.SetGlobalPin(pin, true);
    item.SetGlobalAngle(angle);
    item.SetSize(item.GetWidth(), item.GetHeight(), true, true);
  }
  // The transform is rebuilt and evaluated before the data formulas, and a line's end cells are
  // relinked last, once its new frame is in place.
  item.BuildXTrans();
  item.EvaluateTransFormula();
  item.UpdateTransform();
  item.EvaluateDataFormula();
  if (line) RelinkEnds(item);
  return true;
}

void DGGroup::FreeGroupObject() {
  ClearGeoms();
  const std::vector<DGItem*> members = Members();
  m_trans.ClearRelations(false);
  std::vector<FValue*> readers;
  // Cells outside the group lose formulas that read it, while the group's own cells are passed
  // over.
  GetDepsToMe(readers, false);
  for (FValue* cell : readers)
    if (cell && cell->GetMaster() != this) cell->ClearFormulaForce();
  DGObject* parent = GetParent();
  if (!parent) return;
  DGObject* after = GetPrev();
  std::vector<DGItem*> moved;
  // Each moved member becomes the anchor for the next: with P before group G holding A and B, the
  // parent ends up with P, A, B, G. A member that could not be moved neither shifts the anchor nor
  // reaches the layer below.
  for (DGItem* member : members) {
    if (IsFlipX()) InvertFlip(member->GetDGFlipX());
    if (IsFlipY()) InvertFlip(member->GetDGFlipY());
    if (!Reparent(*member, *parent, after, true)) continue;
    after = member;
    moved.push_back(member);
  }
  // Only a parent whose type is exactly eObjLayer gets the moved members placed in its BSP;
  // members handed to an outer group skip this.
  if (DGLayer* layer = parent->ObjToLayer(); layer && parent->GetObjectType() == eObjLayer)
    layer->PlaceShapeIntoBSP(moved);
}

DGMulSel* DGGroup::UnGroup() {
  DGObject* parent = GetParent();
  // Both refusals come before the first change, so a null result leaves the group whole.
  if (IsLockFlag(DGProtectionSheetU::kLockGroup) || !parent) return nullptr;
  auto* selection = new DGMulSel(GetPage(), false);
  // The members are listed before FreeGroupObject empties the group. After RemoveChild the group
  // may be gone, so the remaining steps use local variables alone.
  std::vector<DGItem*> members = Members();
  FreeGroupObject();
  parent->RemoveChild(this, true);  // ends the group unless someone else holds it
  selection->AddSubObjs(members);
  return selection;
}

void DGGroup::GetSubConLine(std::vector<DGConnectLine*>& out) {
  for (DGObject* child = GetFirstChild(); child; child = child->GetNext())
    if (DGConnectLine* line = child->ObjToConnectLine()) out.push_back(line);
}

bool DGGroup::IsGrpLockSelect() const {
  for (DGObject* child = GetFirstChild(); child; child = child->GetNext()) {
    const DGItem* item = child->ObjToItem();
    if (!item) continue;
    // The search stops at the first locked member and goes down into nested groups; this group's
    // own lock is not looked at.
    if (item->IsLockFlag(DGProtectionSheetU::kLockSelect)) return true;
    if (const DGGroup* group = item->ObjToGroup(); group && group->IsGrpLockSelect()) return true;
  }
  return false;
}

void DGGroup::GetUndoVals(UndoItemData* data) {
  DGShape::GetUndoVals(data);
  if (!CarriesGroupSettings(data)) return;
  // These two integers follow whatever the shape part stored, and SetUndoVals must read them in
  // the same order.
  data->integers.push_back(m_groupSheet.SelectMode);
  data->integers.push_back(m_groupSheet.GroupShadow ? 1 : 0);
}

void DGGroup::SetUndoVals(UndoItemData* data, int& intPos, int& numPos, int& strPos, bool rebuild) {
  DGShape::SetUndoVals(data, intPos, numPos, strPos, rebuild);
  if (!CarriesGroupSettings(data)) return;
  // The shape part has moved intPos past its own values. A record without two more integers leaves
  // settings and position unchanged: at intPos 5 it must hold at least 7.
  if (intPos < 0 || static_cast<size_t>(intPos) + 2 > data->integers.size()) return;
  m_groupSheet.SelectMode = data->integers[static_cast<size_t>(intPos)];
  m_groupSheet.GroupShadow = data->integers[static_cast<size_t>(intPos) + 1] != 0;
  intPos += 2;
}
