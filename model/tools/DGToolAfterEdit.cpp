// What a move or resize leaves behind: before a move the glue and the
// superior that the move would break are let go (DetachBeforeMove.h);
// after it the snap data of the drag becomes glue: line ends to connection
// targets, sides to guides, other items' free ends and control handles to
// the moved item's connection points, and its outward points to the
// points they met.
#include <algorithm>
#include <vector>

#include "model/core/DGConnectInfo.h"
#include "model/core/DGConnectTo.h"
#include "model/core/DGItem.h"
#include "model/core/ShapeKinds.h"
#include "model/document/page/DGConnect.h"
#include "model/document/page/DGPage.h"
#include "model/layout/DGLayout.h"
#include "model/tools/DGSnapData.h"
#include "model/tools/DGTool.h"
#include "model/tools/DGToolSet.h"
#include "model/tools/RepaintArea.h"
#include "model/tools/operation/DGMulSel.h"
#include "model/tools/operation/DGOpeAssist.h"
#include "model/tools/operation/DetachBeforeMove.h"
#include "model/undo/DGItemChangeAction.h"
#include "model/undo/UndoBpShape.h"

using Gdiplus::PointF;

namespace {

constexpr int kKindFollower = 11;
constexpr int kKindWall = 35;
constexpr int kRecordStructure = 3;

// Shapes that the docking search places in a timeline bar or a wall.
bool IsDockingKind(int kind) {
  return kind == ShapeKinds::kTimelineMilestone || kind == ShapeKinds::kTimelineInterval ||
         kind == ShapeKinds::kWallOpening;
}

int KindOf(const DGItem& item) { return item.GetMiscSheet().GetShapeType(); }

// A null item is accepted and skipped. Without a ready undo action nothing is recorded, here and
// in the two helpers below, yet the caller's edit still goes ahead.
void RecordStructure(DGItem* item) {
  if (item && DGOpeAssist::UndoActReady()) DGOpeAssist::s_pUndoAction->AddChangedItem(item, kRecordStructure);
}

void BackUp(DGItem& item) {
  if (DGOpeAssist::UndoActReady()) DGOpeAssist::s_pUndoAction->AddBackupItem(&item, UndoBpShape::kReplaced);
}

// Callers hand over the cells before they write to them, so that undo gets the values from before
// the glue.
void SaveCells(std::vector<FValue*> cells) {
  if (DGOpeAssist::UndoActReady()) DGOpeAssist::s_pUndoAction->AddRebValues(cells);
}

// The walls that a move of the item carried: the item itself, those in a
// group, the members of a selection and theirs.
std::vector<DGItem*> MovedWalls(DGItem& item) {
  // The item itself always comes first, so a single shape needs no case of its own. A selection
  // adds its members, and the loop below then skips the selection object, which is no shape to
  // search for walls.
  std::vector<DGItem*> moved{&item};
  if (item.GetObjectType() == eObjMulSel) static_cast<DGMulSel&>(item).GetObjectVector(moved);
  std::vector<DGItem*> walls;
  for (DGItem* each : moved)
    if (each->GetObjectType() != eObjMulSel) each->GetShapeByType(walls, kKindWall, 1);
  return walls;
}

// Whether the page holds glue from the shape to the item, of any part.
bool IsGluedFrom(DGPage& page, ShapeID shape, ShapeID item) {
  std::vector<DGConnect*> records;
  page.GetConnectFrom(shape, DGPage::kAnyPart, records);
  return std::any_of(records.begin(), records.end(), [&](const DGConnect* r) { return r->ToShape == item; });
}

// One glue candidate found while the item moved becomes glue.
void GlueCandidate(DGPage& page, const DGConnectInfo& info) {
  // The range of fromPart decides what is glued: a line's begin or end, an outward point of a
  // shape, or one of its control handles. A candidate whose shape is no longer found is dropped.
  DGItem* from = DGItem::LookUpShape(page, static_cast<int>(info.fromId));
  if (!from) return;
  if (from->IsConnector()) {
    if (KindOf(*from) == kKindWall) return;
    FPoint& cells = info.fromPart == DGConnectTo::kPartBegin ? from->GetDGBeginPt() : from->GetDGEndPt();
    // A connector is glued only by its begin or end. Leaving here, before SaveCells, keeps other
    // parts from being recorded or moved, although the reference above has already defaulted to
    // the end point.
    if (info.fromPart != DGConnectTo::kPartBegin && info.fromPart != DGConnectTo::kPartEnd) return;
    SaveCells({&cells.X, &cells.Y});
    if (info.fromPart == DGConnectTo::kPartBegin)
      from->MoveBeginPtTo(info.toPt, info.toId, info.toPart);
    else
      from->MoveEndPtTo(info.toPt, info.toId, info.toPart);
    return;
  }
  // This test has to come before the one against kPartInwardBase: only parts from the inward base
  // up to just below the outward base may reach the control code further down.
  if (info.fromPart >= DGConnectTo::kPartOutwardBase) {
    FPoint& pin = from->GetDGParentPin();
    SaveCells({&pin.X, &pin.Y});
    // The shape follows through its pin, whose X and Y become formulas on the target's connection
    // point. The target part carries the inward base as an offset, so kPartInwardBase + 2 refers
    // to point 2.
    pin.X.SetConPointXFormula(info.toId, info.toPart - DGConnectTo::kPartInwardBase);
    pin.Y.SetConPointYFormula(info.toId, info.toPart - DGConnectTo::kPartInwardBase);
    for (FFloat* cell : {&pin.X, &pin.Y}) {
      cell->ClearPresRelation();
      cell->BuildDependents();
    }
    return;
  }
  if (info.fromPart < DGConnectTo::kPartInwardBase) return;
  // The remainder is a control ID, not a position in the sheet, hence GetByID. With fromPart equal
  // to kPartInwardBase + 3 the control with ID 3 is moved, if the shape has one.
  const int id = info.fromPart - DGConnectTo::kPartInwardBase;
  DGControl* control = from->GetControlSheet().GetByID(id);
  if (!control) return;
  SaveCells({&control->Position.X, &control->Position.Y});
  from->MoveControlToByID(id, info.toPt, info.toId, info.toPart);
}

}  // namespace

void DGTool::PreMoveAction(DGItem* item) { DetachBeforeMove(item); }

// The drag item takes precedence over the active object. Walls are handled first, even inside a
// selection; after that a selection gets no glue, and a docking shape, a follower and any other
// item each take their own branch.
void DGTool::PostMoveAction() {
  DGToolSet* tools = GetToolSet();
  DGItem* item = tools ? (tools->GetDragItem() ? tools->GetDragItem() : GetActiveObj()) : nullptr;
  if (!item || !GetActivePage()) return;
  Gdiplus::RectF wallsArea;
  for (DGItem* wall : MovedWalls(*item))
    wallsArea = JoinedUnlessEmpty(wallsArea, ProMoveSpecialShape(wall, PointF(), false));
  RepaintUnlessEmpty(wallsArea);
  if (item->GetObjectType() == eObjMulSel) return;
  if (IsDockingKind(KindOf(*item))) {
    // Where the shape ended up decides, whatever the drag's search found.
    DGLayout::CalcDocking(GetActivePage(), item, item->GetGlobalPin(), tools);
    RepaintUnlessEmpty(ProMoveSpecialShape(item, PointF(), false));
    // The result must be read before the target is cleared. Clearing keeps this docking from being
    // taken for the result of a later one. A docked shape skips ShipShape; one that found no host
    // is glued like an ordinary shape.
    const bool docked = tools->GetDockData().target != nullptr;
    tools->GetDockData().target = nullptr;
    if (!docked) ShipShape(item);
    return;
  }
  const DGConnectTo& target = tools->GetSnapData().targets[0];
  DGControl* first = item->GetControlSheet().GetAt(0);
  if (KindOf(*item) == kKindFollower && target.m_nShapeID != 0 && first) {
    BackUp(*item);
    // The glue call works on a copy, so the shape ID read from the snap data below is still the
    // one the drag found.
    DGConnectTo glueTo = target;
    item->CtrlConnectTo(0, glueTo);
    // The relation is kept on both sides: SuperLevel holds the superior's ID here, and the
    // superior lists this item among its sub-shapes below. Both must change together.
    item->GetMiscSheet().SuperLevel = static_cast<int>(target.m_nShapeID);
    std::vector<FValue*> cells{&first->Position.X, &first->Position.Y};
    DGOpeAssist::UpdateFormulaValue(item, cells, eMsgSize, false);
    if (DGItem* super = DGItem::LookUpShape(*GetActivePage(), static_cast<int>(target.m_nShapeID))) {
      RecordStructure(super);
      super->AddSubShape(static_cast<int>(item->GetID()), -1, false);
    }
    return;
  }
  ShipShape(item);
}

void DGTool::ShipShape(DGItem* item) {
  DGPage* page = GetActivePage();
  DGToolSet* tools = GetToolSet();
  if (!page || !tools || !item) return;
  DGSnapData& snap = tools->GetSnapData();
  if (!item->IsConnector()) {
    item->ConnectToGuideLine(snap.guides[0], snap.guides[1], true);
  } else if (KindOf(*item) != kKindWall) {
    for (const bool begin : {true, false}) {
      DGConnectTo& target = snap.targets[begin ? 0 : 1];
      // If the target is already glued to this line, the end is not glued back to it, which would
      // make the two depend on each other. An end without a target still goes through
      // ConnectToCPoint.
      if (target.m_nShapeID == 0 || !IsGluedFrom(*page, target.m_nShapeID, item->GetID()))
        item->ConnectToCPoint(target, begin);
    }
    item->ConnectToGuideLine1D(snap.guides[0], snap.guides[1]);
    item->ConnectToGuideLine1D(snap.guides[2], snap.guides[3]);
  }
  for (const DGConnectInfo& info : snap.connections) GlueCandidate(*page, info);
}

// Only a single shape that is no connector gets guide glue here. A selection just has its
// operating rectangle reset, and line ends are left to PostConnector1D.
void DGTool::PostSizeAction() {
  DGItem* item = GetActiveObj();
  DGToolSet* tools = GetToolSet();
  if (!item || !tools) return;
  if (item->GetObjectType() == eObjMulSel) {
    static_cast<DGMulSel*>(item)->ResetOperateRect();
    return;
  }
  if (item->IsConnector()) return;
  if (IsDockingKind(KindOf(*item))) DGLayout::CalcDocking(GetActivePage(), item, item->GetGlobalPin(), tools);
  RepaintUnlessEmpty(ProSizeSpecialShape(item));
  item->RecoverGuideFromula();
  DGSnapData& snap = tools->GetSnapData();
  const auto [horizontalEdge, verticalEdge] = CalcHandleEdge(static_cast<int>(GetHitResult()));
  // Old side glue is released only when the resize met a new guide in that direction. The guide is
  // then tied to the edge that the dragged handle moved, so fromPart must be set before
  // ConnectToGuideLine reads it.
  if (snap.guides[0].toId != 0) {
    item->RemoveConnect(3);
    item->RemoveConnect(1);
    snap.guides[0].fromPart = horizontalEdge;
  }
  if (snap.guides[1].toId != 0) {
    item->RemoveConnect(6);
    item->RemoveConnect(4);
    snap.guides[1].fromPart = verticalEdge;
  }
  item->ConnectToGuideLine(snap.guides[0], snap.guides[1], false);
}

void DGTool::PostRotateAction() {
  DGToolSet* tools = GetToolSet();
  DGItem* item = tools && tools->GetDragItem() ? tools->GetDragItem() : GetActiveObj();
  if (item && KindOf(*item) == ShapeKinds::kWallOpening) RepaintUnlessEmpty(ProRotateSpecialShape(item));
}

namespace {

constexpr int kKindOrgChart = 20;
constexpr int kKindOrgChartOther = 21;
constexpr unsigned kSelBranchMark = 0x10;

bool IsOrgChartShape(const DGItem* item) {
  return item && (KindOf(*item) == kKindOrgChart || KindOf(*item) == kKindOrgChartOther);
}

// Gives null both when that end of the line has no glue and when the glued shape cannot be looked
// up; callers test for it.
DGItem* ShapeGluedAt(DGPage& page, const DGItem& line, int part) {
  const DGConnect* record = page.GetConnectFrom(line.GetID(), part);
  return record ? DGItem::LookUpShape(page, static_cast<int>(record->ToShape)) : nullptr;
}

// The child and the line that joins it become subordinates of the parent.
void JoinUnder(DGItem& parent, DGItem& child, DGItem& line) {
  // Both shapes are recorded before their links change.
  RecordStructure(&parent);
  RecordStructure(&child);
  parent.AddSubShape(static_cast<int>(line.GetID()), -1, false);
  parent.AddSubShape(static_cast<int>(child.GetID()), -1, false);
  child.GetMiscSheet().SuperLevel = static_cast<int>(parent.GetID());
  line.GetMiscSheet().SuperLevel = static_cast<int>(parent.GetID());
  // A parent of kind 21 becomes kind 20 as soon as it gets a subordinate.
  parent.GetMiscSheet().SetShapeType(kKindOrgChart);
}

// Joins the child under the parent unless the parent lies in the child's
// own branch.
void JoinUnlessInBranch(DGItem* parent, DGItem& child, DGItem& line) {
  // The mark is temporary: it is set on the child's branch, tested on the parent and removed on
  // either outcome. If B is below A, an attempt to put A under B finds the mark on B and is
  // refused, since the chart would otherwise become a loop. A child that already has a superior is
  // left alone too.
  child.AddLvSelFlag(kSelBranchMark, false, false);
  if (parent && !parent->IsSelFlag(kSelBranchMark) && !child.GetSuperShape()) JoinUnder(*parent, child, line);
  child.RemoveLvSelFlag(kSelBranchMark, false);
}

// A line end dragged onto an organisation-chart shape re-attaches the chart.
void ReattachOrgChart(DGPage& page, DGItem& line, const DGConnectTo& target, bool beginDragged) {
  DGItem* targetShape = DGItem::LookUpShape(page, static_cast<int>(target.m_nShapeID));
  // The begin of a line is the superior's end. Dragging the begin onto A while the end is glued to
  // B puts B under A; dragging the end onto B while the begin is glued to A gives the same result.
  if (beginDragged) {
    DGItem* child = ShapeGluedAt(page, line, DGConnectTo::kPartEnd);
    if (child && !child->GetSuperShape() && IsOrgChartShape(child)) JoinUnlessInBranch(targetShape, *child, line);
    return;
  }
  DGItem* parent = ShapeGluedAt(page, line, DGConnectTo::kPartBegin);
  if (IsOrgChartShape(parent) && targetShape) JoinUnlessInBranch(parent, *targetShape, line);
}

}  // namespace

void DGTool::PostConnector1D() {
  DGPage* page = GetActivePage();
  DGItem* line = GetActiveObj();
  DGToolSet* tools = GetToolSet();
  if (!page || !tools || !line || !line->IsConnector()) return;
  const bool beginDragged = static_cast<int>(GetHitResult()) == kHitBegin;
  // This has to precede ReattachOrgChart, because JoinUnder gives the line a new superior that a
  // later detach would take away again.
  DetachLineFromSuperior(*line);
  DGSnapData& snap = tools->GetSnapData();
  // Dragging a single end uses slot 1 for whichever end it is, unlike ShipShape, where slot 0 is
  // the begin and slot 1 the end.
  const DGConnectTo& target = snap.targets[1];
  const auto glueDraggedEnd = [&](ShapeID shape, int part) {
    if (beginDragged)
      line->MoveBeginPtTo(GetNowPoint(), shape, part);
    else
      line->MoveEndPtTo(GetNowPoint(), shape, part);
  };
  // A connection target wins over guides, and guides win over a free drop. The chart is rearranged
  // even if the glue itself is then skipped because the target already hangs on this line.
  if (target.m_nPart != DGConnectTo::kPartNone) {
    if (target.m_nShapeType == kKindOrgChart || target.m_nShapeType == kKindOrgChartOther)
      ReattachOrgChart(*page, *line, target, beginDragged);
    if (!IsGluedFrom(*page, target.m_nShapeID, line->GetID())) glueDraggedEnd(target.m_nShapeID, target.m_nPart);
    return;
  }
  if (snap.guides[0].toId != 0 || snap.guides[1].toId != 0) {
    if (beginDragged && snap.guides[0].toId != 0) line->RemoveConnect(DGConnectTo::kPartBegin);
    if (!beginDragged && snap.guides[1].toId != 0) line->RemoveConnect(DGConnectTo::kPartEnd);
    line->ConnectToGuideLine1D(snap.guides[0], snap.guides[1]);
    return;
  }
  // Neither target nor guide was met: the dragged end goes to the current point with shape 0 and
  // part 0, that is, without a target.
  glueDraggedEnd(0, 0);
}
