/*
 * Extends a placed item to the geometry sections it owns. Linking, evaluation, copying and undo do
 * the item's part first and then go through the section list, passing over null entries. Builders
 * add sections and finish with FinishBuilding, whose steps depend on each other's results. A
 * section's position in the list is also its identity: cell IDs, undo records and formula
 * references find it by place, so adding or removing one in the middle shifts those behind it.
 */
#include "model/geometry/DGShape.h"

#include <algorithm>
#include <memory>

#include "model/geometry/DGPathSeg.h"
#include "model/geometry/DGPathSegArcTo.h"
#include "model/geometry/DGPathSegArcTo2.h"
#include "model/geometry/DGPathSegCurveTo.h"
#include "model/geometry/DGPathSegEllipticalArcTo.h"
#include "model/geometry/DGPathSegInfiniteLine.h"
#include "model/text/DGText.h"
#include "model/undo/UndoItemData.h"

namespace {

// Names of geometry cells in the formula vocabulary.
constexpr int kCodeX = 10114;
constexpr int kCodeY = 10115;
constexpr int kCodeA = 10116;
constexpr int kCodeB = 10117;
constexpr int kCodeC = 10118;
constexpr int kCodeD = 10119;
constexpr int kCodeE = 10120;
constexpr int kCodeF = 10121;
constexpr int kCodeNoLine = 10146;
constexpr int kCodeNoFill = 10147;
constexpr int kCodeNoShow = 10148;
constexpr int kCodeClosed = 10149;
constexpr int kCodeNoSnap = 10150;

// Callers pass a test as the second argument: with code == kCodeA, A picks the X cell and B the Y
// cell.
FValue* PointCell(FPoint& point, bool x) { return x ? &point.X : &point.Y; }

// The cells A to F of the kinds that have them; null for any other pair of
// kind and code.
FValue* LetterCell(DGPathSeg& segment, int code) {
  if (DGPathSegCurveTo* curve = segment.ToCurveTo()) {
    if (code == kCodeA || code == kCodeB) return PointCell(curve->GetDGFirstCtrlPt(), code == kCodeA);
    if (code == kCodeC || code == kCodeD) return PointCell(curve->GetDGSecondCtrlPt(), code == kCodeC);
  } else if (DGPathSegArcTo* arc = segment.ToArcTo()) {
    if (code == kCodeA) return &arc->GetDGDist();
  } else if (DGPathSegArcTo2* byRadii = segment.ToEllipticalArcTo2()) {
    switch (code) {
      case kCodeA:
        return &byRadii->GetXRadius();
      case kCodeB:
        return &byRadii->GetYRadius();
      case kCodeC:
        return &byRadii->GetSAngle();
      case kCodeD:
        return &byRadii->GetDegree();
      default:
        break;
    }
  } else if (DGPathSegEllipticalArcTo* throughPoint = segment.ToEllipticalArcTo()) {
    switch (code) {
      case kCodeA:
      case kCodeB:
        return PointCell(throughPoint->GetDGCtrlPt(), code == kCodeA);
      case kCodeC:
        return &throughPoint->GetDGAxisRotation();
      case kCodeD:
        return &throughPoint->GetDGRadiusRatio();
      case kCodeE:
      case kCodeF:
        return PointCell(throughPoint->GetDGCenterPt(), code == kCodeE);
      default:
        break;
    }
  }
  // A kind that lacks the letter also ends here, such as E on a curve.
  return nullptr;
}

// The segment cell a formula names, with the value it reads. X and Y are the
// end point, except on an infinite line, whose X and Y are its start point
// and whose A and B are its end point; points read through the segment, so
// frozen geometry gives its frozen values.
FValue* SegmentCell(DGPathSeg& segment, int code, float& value) {
  DGPathSegInfiniteLine* line = segment.ToInfiniteLine();
  // A and B count as end coordinates only on an infinite line. There kCodeA gives the end point's
  // X and kCodeX the start point's X; on a curve kCodeA fails both tests and goes on to
  // LetterCell.
  const bool endX = code == kCodeX || (line && code == kCodeA);
  const bool endY = code == kCodeY || (line && code == kCodeB);
  if (endX || endY) {
    const bool start = line && (code == kCodeX || code == kCodeY);
    const Gdiplus::PointF point = start ? segment.GetStartPt(false) : segment.GetEndPt(false);
    value = endX ? point.X : point.Y;
    return PointCell(start ? line->GetDGStartPt() : segment.GetDGEndPt(), endX);
  }
  FValue* cell = LetterCell(segment, code);
  // The value is written only when a cell is found, so callers set it beforehand.
  if (cell) value = cell->ResultFloat();
  return cell;
}

// Kinds 2 (layout) to 6 (page values) record parts of an item; every other
// kind records the whole of it, geometry included.
constexpr int kUndoPageValues = 6;
bool IsFullSnapshot(int kind) { return kind < DGItem::kUndoLayout || kind > kUndoPageValues; }

}  // namespace

DGShape::DGShape() : DGShape(eObjShape) {}

DGShape::DGShape(DGObject_Type type) : DGItem(type) {}

DGShape::~DGShape() { ClearGeoms(); }

void DGShape::ClearGeoms() {
  for (DGPathSegList* section : m_geoms) delete section;
  // Emptying the list keeps the deleted sections from being reached or deleted again, and lets
  // Assign refill it.
  m_geoms.clear();
}

void DGShape::Assign(const DGObject& other, int flags) {
  const DGShape* shape = other.ObjToShape();
  if (!shape) return;
  DGItem::Assign(other, flags);
  ClearGeoms();
  // With room for every copy, handing one over cannot throw: each copy is
  // either held here or already the shape's.
  m_geoms.reserve(shape->m_geoms.size());
  for (const DGPathSegList* section : shape->m_geoms) {
    if (!section) continue;
    auto copy = std::make_unique<DGPathSegList>(*section);
    AddPathSegList(copy.get());
    copy.release()->SetMaster(this);
  }
}

DGObject* DGShape::Clone(int flags) {
  auto copy = std::make_unique<DGShape>();
  copy->Assign(*this, flags);
  return copy.release();
}

DGPathSegList* DGShape::GetFirstSegList() {
  if (m_geoms.empty()) AddPathSegList(new DGPathSegList(this));
  return m_geoms.front();
}

// The shape deletes the section from here on, so the caller must not. Only the parent is set:
// cells still need SetMaster and BuildDependents, which Assign and the builders call themselves or
// through FinishBuilding.
void DGShape::AddPathSegList(DGPathSegList* section) {
  if (!section) return;
  section->SetParent(this);
  m_geoms.push_back(section);
}

DGPathSegList* DGShape::GetPathSegListAt(int index) const {
  return index >= 0 && index < GetGeomCount() ? m_geoms[static_cast<size_t>(index)] : nullptr;
}

DGPathSeg* DGShape::GetPathSegAt(int section, int segment) const {
  const DGPathSegList* list = GetPathSegListAt(section);
  return list ? list->GetPathSegAt(segment) : nullptr;
}

void DGShape::GetPathSegIndex(const DGPathSeg* segment, int& section, int& index) const {
  section = -1;
  index = -1;
  if (!segment) return;
  for (int k = 0; k < GetGeomCount(); ++k) {
    const DGPathSegList* list = m_geoms[static_cast<size_t>(k)];
    const int found = list ? list->GetPathSegIndex(segment) : -1;
    if (found < 0) continue;
    section = k;
    index = found;
    return;
  }
}

DGPathSegList* DGShape::GetPathSegListContain(const DGPathSeg* segment) const {
  int section = -1;
  int index = -1;
  GetPathSegIndex(segment, section, index);
  // A segment that was not found leaves section at -1, which GetPathSegListAt turns into null.
  return GetPathSegListAt(section);
}

void DGShape::GetGeomsCells(std::vector<FValue*>& out) {
  for (DGPathSegList* section : m_geoms)
    if (section) section->GetGeomCells(out);
}

void DGShape::InitRelativeData(bool page) {
  for (DGPathSegList* section : m_geoms)
    if (section) section->InitRelativeData(page);
}

void DGShape::UpdateToAbsValue() {
  for (DGPathSegList* section : m_geoms)
    if (section) section->UpdateToAbsValue();
}

void DGShape::ClearSegmentsData() {
  for (DGPathSegList* section : m_geoms)
    if (section) section->ClearSegmentsData();
  // The mark stays until FinishBuilding or RebuildData removes it.
  AddSelFlag(kSelFrozen, false);
}

void DGShape::Zoom3(float factor) {
  for (DGPathSegList* section : m_geoms)
    if (section) section->Zoom3(factor);
  DGItem::Zoom3(factor);
}

void DGShape::EvaluateDataFormula() {
  DGItem::EvaluateDataFormula();
  for (DGPathSegList* section : m_geoms)
    if (section) section->EvaluateDataFormula();
}

void DGShape::SetMaster() {
  DGItem::SetMaster();
  for (DGPathSegList* section : m_geoms)
    if (section) section->SetMaster(this);
}

void DGShape::BuildDependents() {
  DGItem::BuildDependents();
  for (DGPathSegList* section : m_geoms)
    if (section) section->BuildDependents();
}

void DGShape::LinkAndOutline() {
  BuildDependents();
  BuildOutline();
}

void DGShape::ClearDependents() {
  DGItem::ClearDependents();
  for (DGPathSegList* section : m_geoms)
    if (section) section->ClearDependents(true);
}

void DGShape::FinishBuilding(bool pageGeometry, bool defaultFormats) {
  SetMaster();
  BuildDependents();
  if (defaultFormats) SetDefaultFormats();
  EvaluateTransFormula();
  EvaluateDataFormula();
  // The box must be placed before InitRelativeData, which expresses the page points relative to
  // it. Outline and alignment come last because they depend on the finished geometry.
  UpdateTransform();
  RemoveSelFlag(kSelFrozen, false);
  if (pageGeometry) InitRelativeData(true);
  UpdateOutline(false);
  CalcAlginment(false);
}

void DGShape::AttachBoxText() {
  auto text = std::make_unique<DGText>(this);
  text->DefaultInit(1, 1, 1, 0.5f, 0.5f, 0);
  DGText::AttachToItem(std::move(text), this);
}

// Differs from FinishBuilding in that the points are taken as already relative: the freeze is
// lifted first, no page points are converted and no default formats are applied.
void DGShape::RebuildData() {
  RemoveSelFlag(kSelFrozen, false);
  SetMaster();
  BuildDependents();
  EvaluateTransFormula();
  UpdateTransform();
  EvaluateDataFormula();
  UpdateOutline(false);
  CalcAlginment(false);
}

int DGShape::GetValueID(FValue* cell) {
  const int own = DGItem::GetValueID(cell);
  if (own >= 0) return own;
  for (int k = 0; k < GetGeomCount(); ++k) {
    DGPathSegList* section = m_geoms[static_cast<size_t>(k)];
    const int number = section ? section->GetValueID(cell) : -1;
    // The cell with number 12 in the second section (k = 1) gets 49000 + 1000 * 2 + 12 = 51012.
    // GetValueByID reverses this: 2012 / 1000 - 1 gives k = 1, and 12 remains. Section numbers
    // must stay below 1000, or they would run into the next section's block.
    if (number >= 0) return kGeomIdBase + kGeomIdBlock * (k + 1) + number;
  }
  return -1;
}

FValue* DGShape::GetValueByID(int id) {
  if (FValue* own = DGItem::GetValueByID(id)) return own;
  // Sections count from 1 in an ID, so no geometry cell lies below 50000.
  if (id < kGeomIdBase + kGeomIdBlock) return nullptr;
  const int k = (id - kGeomIdBase) / kGeomIdBlock - 1;
  DGPathSegList* section = GetPathSegListAt(k);
  return section ? section->GetValueByID(id - kGeomIdBase - kGeomIdBlock * (k + 1)) : nullptr;
}

void DGShape::GetUndoVals(UndoItemData* data) {
  if (!data) return;
  DGItem::GetUndoVals(data);
  if (!IsFullSnapshot(data->kind)) return;
  data->integers.push_back(GetGeomCount());
  // The total is known only after the sections have written their values, so its slot is reserved
  // now and filled in at the end. An index stays valid if the vector grows meanwhile, where a
  // pointer might not.
  const size_t countSlot = data->integers.size();
  data->integers.push_back(0);
  int total = 0;
  for (DGPathSegList* section : m_geoms)
    if (section) total += section->GetUndoVals(data);
  data->integers[countSlot] = total;
}

void DGShape::SetUndoVals(UndoItemData* data, int& intPos, int& numPos, int& strPos, bool rebuild) {
  if (!data) return;
  DGItem::SetUndoVals(data, intPos, numPos, strPos, rebuild);
  if (!IsFullSnapshot(data->kind)) return;
  // Both the section count and the total must be present; a shorter record leaves the geometry and
  // the positions alone.
  if (intPos < 0 || static_cast<size_t>(intPos) + 2 > data->integers.size()) return;
  const int sections = data->integers[static_cast<size_t>(intPos)];
  const int total = data->integers[static_cast<size_t>(intPos) + 1];
  intPos += 2;
  // Values are stored by order alone, so with a different number of sections they could land in
  // the wrong cells. The sections advance a copy of the position, and numPos itself moves by the
  // recorded total.
  if (sections == GetGeomCount()) {
    int position = numPos;
    int remaining = total;
    for (DGPathSegList* section : m_geoms)
      if (section) section->SetUndoVals(data, position, remaining);
  }
  // The geometry values are passed over whether or not they were taken, so
  // that what follows them in the record is read from its own place.
  numPos = static_cast<int>(std::min<size_t>(data->numbers.size(), static_cast<size_t>(numPos) + std::max(total, 0)));
}

FValue* DGShape::FindGeometryCell(int geometry, int segment, int code, float& value) const {
  DGPathSegList* section = GetPathSegListAt(geometry - 1);
  if (!section) return nullptr;
  FBool* flag = nullptr;
  switch (code) {
    case kCodeNoLine:
      flag = &section->GetDGNoLine();
      break;
    case kCodeNoFill:
      flag = &section->GetDGNoFill();
      break;
    case kCodeNoShow:
      flag = &section->GetDGNoShow();
      break;
    case kCodeClosed:
      flag = &section->GetDGClosed();
      break;
    case kCodeNoSnap:
      flag = &section->GetDGNoSnap();
      break;
    default:
      break;
  }
  // The flags belong to the section, so the segment number is ignored here and need not exist.
  if (flag) {
    value = flag->ResultFloat();
    return flag;
  }
  // Formulas count from 1: segment 2 is index 1, and 0 becomes -1, which finds nothing.
  DGPathSeg* seg = section->GetPathSegAt(segment - 1);
  return seg ? SegmentCell(*seg, code, value) : nullptr;
}

bool DGShape::_FSegmentParams(int geometry, int segment, int code, float& out) {
  float value = 0;
  // The local value keeps out unchanged when the lookup fails.
  if (!FindGeometryCell(geometry, segment, code, value)) return false;
  out = value;
  return true;
}

bool DGShape::_FSegmentDep(int geometry, int segment, int code, FValue* cell) {
  // The shared lookup delivers a value too, but only the cell is used here.
  float value = 0;
  FValue* geometryCell = FindGeometryCell(geometry, segment, code, value);
  if (!geometryCell) return false;
  geometryCell->AddRelation(cell);
  return true;
}
