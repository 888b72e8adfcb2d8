// The item's own glue records on its page: gluing the begin or end point of
// a one-dimensional item to a target, removing a glue with the formulas it
// wrote, and the questions asked of the records. An end is glued only to a
// shape that is on the page and to a connection point that shape has: a
// record or a formula naming a missing one would leave the end pointing
// nowhere.
#include <unordered_set>
#include <vector>

#include "model/core/DGConnectTo.h"
#include "model/core/DGItem.h"
#include "model/core/GlueUndo.h"
#include "model/core/ShapeCellName.h"
#include "model/document/page/DGConnect.h"
#include "model/document/page/DGPage.h"

namespace {

constexpr int kFirstAlignPart = 1;
constexpr int kLastAlignPart = 6;
constexpr int kLastControlPart = 49999;

void ForceClear(FValue& cell) {
  cell.ClearFormulaForce();
  cell.RebuildDependents();
}

// What gluing one end touches.
struct GlueEnd {
  int part;
  FPoint& cells;
  FBool& tag;
  const char* dynamicFormula;  // glue anywhere on the whole shape
  const char* freedTag;
};

// A glue to this part asks for a new connection point on the target, at the
// glue point; the glue then goes to that point.
constexpr int kPartNewPoint = 5;

void AddRequestedPoint(DGItem& item, DGConnectTo& target) {
  if (target.m_nPart != kPartNewPoint) return;
  BackUpForGlue(item);
  target.m_nPart = DGConnectTo::kPartInwardBase + item.AddCPoint(target.m_pt, false, true);
}

// An end glues to another shape of the page: as a whole, at a connection
// point still to be added, or at an inward point the shape has. Any other
// target leaves the end free.
void FreeUnlessGlueTarget(const DGPage& page, const DGItem& glued, DGConnectTo& target) {
  DGItem* item = DGItem::LookUpShape(page, static_cast<int>(target.m_nShapeID));
  const int part = target.m_nPart;
  const bool onShape = part == DGConnectTo::kPartWholeShape || part == kPartNewPoint;
  const bool atPoint = part >= DGConnectTo::kPartInwardBase && part < DGConnectTo::kPartOutwardBase && item &&
                       item->GetCPointsSheet().GetByID(part - DGConnectTo::kPartInwardBase);
  if (!item || item == &glued || !(onShape || atPoint)) target.m_nPart = DGConnectTo::kPartNone;
}

// A point that was added for a glue goes again when no glue ends there.
void DropPointAddedForGlue(DGPage& page, unsigned shapeID, int part) {
  DGItem* item = DGItem::LookUpShape(page, static_cast<int>(shapeID));
  const DGCPoint* point = item ? item->GetCPointsSheet().GetByID(part - DGConnectTo::kPartInwardBase) : nullptr;
  if (!point || !point->Dynamic) return;
  for (const DGConnect& record : page.GetConnects())
    if (record.ToShape == shapeID && record.ToPart == part) return;
  BackUpForGlue(*item);
  item->GetCPointsSheet().DeleteCPointByID(point->ID);
}

}  // namespace

bool DGItem::IsConnected(int fromPart) const { return GetConnectInfo(fromPart) != nullptr; }

DGConnect* DGItem::GetConnectInfo(int fromPart) const {
  DGPage* page = GetPage();
  return page ? page->GetConnectFrom(GetID(), fromPart) : nullptr;
}

DGItem* DGItem::GetConnectedShape(int fromPart) const {
  const DGConnect* record = GetConnectInfo(fromPart);
  return record ? LookUpShape(*GetPage(), static_cast<int>(record->ToShape)) : nullptr;
}

bool DGItem::IsShapeCntedTo(const DGItem* other) const {
  DGPage* page = GetPage();
  if (!page || !other) return false;
  std::vector<DGConnect*> toThis;
  std::vector<DGConnect*> toOther;
  page->GetConnectTo(GetID(), DGPage::kAnyPart, toThis);
  page->GetConnectTo(other->GetID(), DGPage::kAnyPart, toOther);
  std::unordered_set<ShapeID> gluedToThis;
  for (const DGConnect* record : toThis) gluedToThis.insert(record->FromShape);
  for (const DGConnect* record : toOther)
    if (gluedToThis.count(record->FromShape)) return true;
  return false;
}

void DGItem::ConnectToCPoint(DGConnectTo& target, bool begin) {
  DGPage* page = GetPage();
  if (!page) return;
  const GlueEnd end =
      begin ? GlueEnd{DGConnectTo::kPartBegin, m_beginPt, m_beginTag, "AUTOBEGINPNT(BeginTag,EndTag)", "BeginX"}
            : GlueEnd{DGConnectTo::kPartEnd, m_endPt, m_endTag, "AUTOENDPNT(BeginTag,EndTag)", "EndX"};
  FreeUnlessGlueTarget(*page, *this, target);
  DGConnect* record = page->GetConnectFrom(GetID(), end.part);
  if (!record && target.m_nPart == DGConnectTo::kPartNone) return;
  if (record && record->ToShape == target.m_nShapeID && record->ToPart == target.m_nPart) return;
  BackUpForGlue(*this);
  const unsigned oldShape = record ? record->ToShape : 0;
  const int oldPart = record ? record->ToPart : DGConnectTo::kPartNone;
  if (target.m_nPart == DGConnectTo::kPartNone) {
    page->RemoveConnect(GetID(), end.part);
    ForceClear(end.cells.X);
    ForceClear(end.cells.Y);
    end.tag.SetFormula(end.freedTag);
    DropPointAddedForGlue(*page, oldShape, oldPart);
    return;
  }
  AddRequestedPoint(*LookUpShape(*page, static_cast<int>(target.m_nShapeID)), target);
  if (record) {
    record->ToShape = target.m_nShapeID;
    record->ToPart = target.m_nPart;
    record->ToName = target.m_strName;
  } else {
    DGConnect added;
    added.FromShape = GetID();
    added.ToShape = target.m_nShapeID;
    added.FromPart = end.part;
    added.ToPart = target.m_nPart;
    added.ToName = target.m_strName;
    page->AddConnect(added);
  }
  if (target.m_nPart == DGConnectTo::kPartWholeShape) {
    end.cells.X.SetFormula(end.dynamicFormula);
    end.cells.Y.SetFormula(end.dynamicFormula);
  } else {
    const int point = target.m_nPart - DGConnectTo::kPartInwardBase;
    end.cells.X.SetConPointXFormula(target.m_nShapeID, point);
    end.cells.Y.SetConPointYFormula(target.m_nShapeID, point);
  }
  end.tag.SetFormula(ShapeCellName(target.m_nShapeID, "XTrans"));
  end.tag.RebuildDependents();
  end.cells.X.RebuildDependents();
  end.cells.Y.RebuildDependents();
  if (oldPart != DGConnectTo::kPartNone) DropPointAddedForGlue(*page, oldShape, oldPart);
}

bool DGItem::RemoveConnect(int fromPart) {
  DGPage* page = GetPage();
  if (!page) return false;
  if (fromPart >= kFirstAlignPart && fromPart <= kLastAlignPart) {
    if (!page->RemoveConnect(GetID(), fromPart)) return false;
    ForceClear(GuideAlignCell(fromPart));
    ForceClear(fromPart <= 3 ? m_parentPin.X : m_parentPin.Y);
    return true;
  }
  if (fromPart == DGConnectTo::kPartBegin || fromPart == DGConnectTo::kPartEnd) {
    if (!page->RemoveConnect(GetID(), fromPart)) return false;
    FPoint& end = fromPart == DGConnectTo::kPartBegin ? m_beginPt : m_endPt;
    ForceClear(end.X);
    ForceClear(end.Y);
    return true;
  }
  if (fromPart == kLastControlPart) {
    for (DGControl* row : m_controlSheet)
      if (row && page->RemoveConnect(GetID(), row->ID + DGConnectTo::kPartInwardBase)) {
        ForceClear(row->Position.X);
        ForceClear(row->Position.Y);
      }
    return true;
  }
  if (fromPart >= DGConnectTo::kPartInwardBase && fromPart < kLastControlPart) {
    DGControl* row = m_controlSheet.GetByID(fromPart - DGConnectTo::kPartInwardBase);
    if (!page->RemoveConnect(GetID(), fromPart) || !row) return false;
    ForceClear(row->Position.X);
    ForceClear(row->Position.Y);
    return true;
  }
  return false;
}
