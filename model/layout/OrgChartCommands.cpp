// The org-chart commands: each builds or changes the hierarchy, lays out
// what the document asks for and files one undo step.
#include "model/layout/OrgChartCommands.h"

#include <algorithm>
#include <vector>

#include "model/connect/DGConnectLine.h"
#include "model/connect/DGRouter.h"
#include "model/core/DGConnectTo.h"
#include "model/core/DGItem.h"
#include "model/core/ShapeKinds.h"
#include "model/core/TextIds.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGConnect.h"
#include "model/document/page/DGPage.h"
#include "model/document/settings/DocConfig.h"
#include "model/document/support/RectHelpers.h"
#include "model/formula/sheet/DGProperty.h"
#include "model/formula/sheet/DGPropertySheet.h"
#include "model/formula/sheet/DGTextSheet.h"
#include "model/layout/DGLayout.h"
#include "model/layout/OrgHierarchyConnector.h"
#include "model/layout/OrgLayoutCodes.h"
#include "model/text/DGText.h"
#include "model/tools/operation/DGOpeAssist.h"
#include "model/undo/DGItemChangeAction.h"

using Gdiplus::RectF;
using OrgHierarchyConnector::Glue;

namespace OrgChartCommands {

namespace {

// The step that names itself after adding shapes.
constexpr auto kAddShapesStep = static_cast<DGMessage_Type>(55);
// The layout family of org charts, and the codes of the style gallery's
// items.
constexpr int kOrgChartFamily = 20;
constexpr int kGalleryCodes[] = {1, 8, 9, 6, 7, 5, 3, 4, 2, 10};
// The field display's width and height given to a shape that joins.
constexpr unsigned kDisplayWidthAndHeight = 0x2 | 0x4;
// What a copy of a chart shape takes: its children and matrix, not its
// place in the hierarchy.
constexpr int kShapeCopy = DGObject::kCopyChildren | DGItem::kCopyMatrix | DGItem::kCopyLeaveHierarchy;

int IdOf(const DGItem& item) { return static_cast<int>(item.GetID()); }

bool IsKind(const DGItem& item, int kind) { return ShapeKinds::Of(item) == kind; }

bool HasSuperior(const DGItem& item) { return item.GetSuperShape() != nullptr; }

// The shapes directly below, without their connectors.
std::vector<DGItem*> SubShapes(const DGItem& superior) {
  std::vector<DGItem*> subs;
  superior.GetSubShapes(subs, false, false);
  std::erase_if(subs, [](const DGItem* sub) { return sub->IsConnector(); });
  return subs;
}

// The members or the assistants directly below.
std::vector<DGItem*> SubShapesOfKind(const DGItem& superior, int kind) {
  std::vector<DGItem*> subs = SubShapes(superior);
  std::erase_if(subs, [kind](const DGItem* sub) { return !IsKind(*sub, kind); });
  return subs;
}

// Files the pending step when the edit changed something, else drops it.
RectF Finish(const RectF& area) {
  if (area.IsEmptyArea())
    DGOpeAssist::ClearUndoAction();
  else
    DGOpeAssist::AddUndoAction();
  return area;
}

void RecordChanged(DGItem& item, int kind) {
  if (DGOpeAssist::UndoActReady()) DGOpeAssist::s_pUndoAction->AddChangedItem(&item, kind);
}

RectF LayOutChartOf(DGItem& shape) {
  DGItem* top = shape.GetTopLvShape();
  return top ? DGLayout::ReLayoutOrgChart(top, false) : RectF();
}

DGItem* Template(DGItem& selected, DGItem& superior, Relation relation) {
  if (relation == Relation::kColleague) return &selected;
  const int kind = relation == Relation::kAssistant ? ShapeKinds::kOrgChartAssistant : ShapeKinds::kOrgChartShape;
  const std::vector<DGItem*> same = SubShapesOfKind(superior, kind);
  if (!same.empty()) return same.back();
  const std::vector<DGItem*> subs = SubShapes(superior);
  return subs.empty() ? &superior : subs.front();
}

// A shape joining a chart heads no branch of its own yet.
void ClearBranchState(DGItem& shape) {
  DGMiscSheet& misc = shape.GetMiscSheet();
  misc.Layout = OrgLayoutCodes::kRowCentred;
  misc.TogglerID = 0;
  misc.DrillerID = 0;
  misc.RemoveMiscFlag(DGMiscSheet::kToggler | DGMiscSheet::kDriller);
}

// A new card stands for someone else: the data copied with the template,
// and the field texts that show it, start empty.
void ClearPersonalData(DGItem& shape) {
  for (DGProperty* row : shape.GetPropertySheet()) {
    row->Value.SetResultString(L"");
    if (DGText* shown = row->TextID > 0 ? shape.GetTextSheet().GetByID(row->TextID) : nullptr)
      shown->CreateTextFromPlainText(L"");
  }
}

// A copy of the template on the active layer, of the kind the relation
// asks for, heading no branch of its own and holding no one's data.
DGItem* NewShape(DGPage& page, DGItem& copied, Relation relation) {
  DGObject* clone = copied.Clone(kShapeCopy);
  DGItem* shape = clone ? clone->ObjToItem() : nullptr;
  if (!shape) {
    delete clone;
    return nullptr;
  }
  ClearBranchState(*shape);
  ClearPersonalData(*shape);
  DGMiscSheet& misc = shape->GetMiscSheet();
  if (relation == Relation::kAssistant) misc.SetShapeType(ShapeKinds::kOrgChartAssistant);
  if (relation == Relation::kSubordinate) misc.SetShapeType(ShapeKinds::kOrgChartShape);
  shape->SetPage(&page);
  shape->BuildDependents();
  page.AddObject(shape, false);
  return shape;
}

DGConnectLine* NewConnector(DGPage& page) {
  DGConnectLine* connector = page.Create<DGConnectLine>("ConnectLine").release();
  if (!connector) return nullptr;
  page.AddObject(connector, false);
  return connector;
}

// Routes the connector between the superior and the new shape at the
// points the superior's layout calls for, and glues it there.
void ConnectNewShape(DGPage& page, DGConnectLine& connector, DGItem& superior, DGItem& shape, DGConnectTo& shapeEnd) {
  DGConnectTo superiorEnd;
  DGLayout::orgCalcConnection(&shape, &superior, superiorEnd, shapeEnd);
  DGRouter router(&page, static_cast<float>(page.GetOrgHorAss()));
  std::vector<Gdiplus::PointF> points;
  router.GenOrthogonalPoints(superiorEnd, shapeEnd, points, eConLineRightAngle);
  connector.SetConLinePoints(points, true, false);
  OrgHierarchyConnector::GiveLook(connector);
  Glue(connector, superiorEnd, true);
  Glue(connector, shapeEnd, false);
}

// Enters the connector and then the shape after the sibling (-1: at the
// end; the superior's own ID: at the front).
void Enter(DGItem& superior, const DGItem& connector, const DGItem& shape, int sibling) {
  if (sibling == -1) {
    superior.AddSubShape(IdOf(connector), -1, false);
    superior.AddSubShape(IdOf(shape), -1, false);
    return;
  }
  superior.AddSubShape(IdOf(shape), sibling, false);
  superior.AddSubShape(IdOf(connector), sibling, false);
}

// Without the automatic layout the shape goes where the superior's layout
// would put it next; a superior without a layout of its own (a card just
// dropped from the library) proposes no place, and the chart is laid out
// rather than leaving the shape over its superior.
RectF PlaceByHand(DGItem& superior, DGItem& shape, DGConnectLine& connector, DGConnectTo& shapeEnd) {
  Gdiplus::PointF position;
  const int answer = DGLayout::orgBestAppendPos(&superior, &shape, position);
  const int part = shapeEnd.m_nPart;
  DGLayout::orgCalcConByPos(position, &shape, &superior, shapeEnd);
  if (shapeEnd.m_nPart != part) {
    shapeEnd.m_pt = shape.GetCPointPos(shapeEnd.m_nPart - DGConnectTo::kPartInwardBase);
    Glue(connector, shapeEnd, false);
  }
  Enter(superior, connector, shape, answer < 0 ? -1 : answer);
  if (answer == -2) return LayOutChartOf(superior);
  DGOpeAssist::StartOperator(&shape, eMsgMove);
  shape.GetDGParentPin().X.SetResultFloat(position.X);
  shape.GetDGParentPin().Y.SetResultFloat(position.Y);
  DGOpeAssist::UpdateOperateData();
  DGOpeAssist::FinishOperator();
  return DGOpeAssist::GetUnionDirtyRect();
}

// The new shape and its connector join the open step, with the superior
// they change.
void RecordJoined(DGItem& shape, DGConnectLine& connector, DGItem& superior) {
  if (!DGOpeAssist::UndoActReady()) return;
  DGOpeAssist::s_pUndoAction->AddAddedItems({&shape, &connector});
  DGOpeAssist::s_pUndoAction->AddChangedItem(&superior, 0);
}

// Within the open step, the shape on the page joins the superior through
// the connector: after the selected shape for a colleague, else at the
// end, laid out as the document asks.
RectF JoinUnder(DGItem& selected, DGItem& superior, DGItem& shape, DGConnectLine& connector, Relation relation) {
  DGPage& page = *shape.GetPage();
  const bool autoLayout = page.GetDocConfig().OrgAutoLayout;
  if (autoLayout) Enter(superior, connector, shape, relation == Relation::kColleague ? IdOf(selected) : -1);
  shape.GetMiscSheet().SuperLevel = IdOf(superior);
  connector.GetMiscSheet().SuperLevel = IdOf(superior);
  DGConnectTo shapeEnd;
  ConnectNewShape(page, connector, superior, shape, shapeEnd);
  RectF area = autoLayout ? LayOutChartOf(superior) : PlaceByHand(superior, shape, connector, shapeEnd);
  MergeRect(area, shape.GetOutline());
  return area;
}

// A collapsed superior opens, and a colleague's drilled branch too.
RectF ShowBranches(DGItem& selected, DGItem& superior, Relation relation) {
  RectF shown = DGLayout::StopToggleIn(&superior);
  if (relation == Relation::kColleague) MergeRect(shown, DGLayout::StopDrillIn(&selected));
  return shown;
}

DGItem* SuperiorFor(DGItem& selected, Relation relation) {
  return relation == Relation::kColleague ? selected.GetSuperShape() : &selected;
}

// The shape leaves its old superior, and its hierarchy connector goes; a
// new one joins it to the new superior, so that an undo restores the old
// glue as it was. Returns the area the old connector covered.
RectF LeaveSuperior(DGItem& shape, DGItem& oldSuperior, const DGItem& newSuperior) {
  if (&oldSuperior != &newSuperior) RecordChanged(oldSuperior, DGItem::kUndoHierarchy);
  DGItem* connector = shape.GetConnectorBtwSuper(&oldSuperior);
  oldSuperior.RemoveSubShape(IdOf(shape));
  shape.GetMiscSheet().SuperLevel = 0;
  if (!connector) return {};
  oldSuperior.RemoveSubShape(IdOf(*connector));
  const RectF area = connector->GetOutline();
  if (DGOpeAssist::UndoActReady()) DGOpeAssist::s_pUndoAction->AddDeleteItem(connector);
  return area;
}

}  // namespace

bool CanAddShape(const DGItem& selected, Relation relation) {
  if (!IsKind(selected, ShapeKinds::kOrgChartShape) || !selected.GetPage()) return false;
  return relation != Relation::kColleague || HasSuperior(selected);
}

RectF AddShape(DGItem& selected, Relation relation) {
  DGPage* page = selected.GetPage();
  DGDocument* document = page ? page->GetDocument() : nullptr;
  if (!document || !page->GetActiveLayer() || !CanAddShape(selected, relation)) return {};
  DGItem* superior = SuperiorFor(selected, relation);
  if (!superior) return {};
  DGItem* shape = NewShape(*page, *Template(selected, *superior, relation), relation);
  if (!shape) return {};
  DGConnectLine* connector = NewConnector(*page);
  if (!connector) return shape->GetOutline();

  DGOpeAssist::PreUndoAction(page, kAddShapesStep);
  RectF area = ShowBranches(selected, *superior, relation);
  RecordJoined(*shape, *connector, *superior);
  MergeRect(area, JoinUnder(selected, *superior, *shape, *connector, relation));
  DGOpeAssist::AddUndoAction();
  return area;
}

RectF JoinDropped(DGItem& shape, DGItem& owner, Relation relation) {
  DGPage* page = shape.GetPage();
  DGDocument* document = page ? page->GetDocument() : nullptr;
  DGItem* superior = CanAddShape(owner, relation) ? SuperiorFor(owner, relation) : nullptr;
  if (!document || !superior || superior == &shape) return {};
  DGConnectLine* connector = NewConnector(*page);
  if (!connector) return {};
  ClearBranchState(shape);
  if (relation == Relation::kAssistant) shape.GetMiscSheet().SetShapeType(ShapeKinds::kOrgChartAssistant);
  RectF area;
  if (!document->InitFieldsFromShape(&shape)) {
    sOrgFieldDisplay& display = document->GetOrgFieldDisplay();
    shape.ApplyOrgFields(&display, {});
    shape.ApplyOrgDisplay(&display, area, kDisplayWidthAndHeight);
  }
  MergeRect(area, ShowBranches(owner, *superior, relation));
  RecordJoined(shape, *connector, *superior);
  MergeRect(area, JoinUnder(owner, *superior, shape, *connector, relation));
  return area;
}

bool CanJoinMoved(const DGItem& shape, const DGItem& owner, Relation relation) {
  if (relation == Relation::kAssistant || !CanAddShape(owner, relation) || owner.GetPage() != shape.GetPage())
    return false;
  // A branch never joins below itself.
  const DGItem* superior = relation == Relation::kColleague ? owner.GetSuperShape() : &owner;
  for (const DGItem* above = superior; above; above = above->GetSuperShape())
    if (above == &shape) return false;
  return true;
}

RectF JoinMoved(DGItem& shape, DGItem& owner, Relation relation) {
  if (!CanJoinMoved(shape, owner, relation)) return {};
  DGPage& page = *shape.GetPage();
  DGItem& superior = *SuperiorFor(owner, relation);
  DGItem* oldSuperior = shape.GetSuperShape();
  RectF area = ShowBranches(owner, superior, relation);
  RecordChanged(shape, 0);
  RecordChanged(superior, 0);
  MergeRect(area, shape.GetOutline());
  // The old connector goes before the new one comes, so that a redo puts
  // both back in the same stacking order.
  if (oldSuperior) MergeRect(area, LeaveSuperior(shape, *oldSuperior, superior));
  DGConnectLine* connector = NewConnector(page);
  if (!connector) return area;
  if (DGOpeAssist::UndoActReady()) DGOpeAssist::s_pUndoAction->AddAddedItem(connector);
  MergeRect(area, JoinUnder(owner, superior, shape, *connector, relation));
  if (oldSuperior && page.GetDocConfig().OrgAutoLayout && oldSuperior->GetTopLvShape() != superior.GetTopLvShape())
    MergeRect(area, LayOutChartOf(*oldSuperior));
  MergeRect(area, connector->GetOutline());
  return area;
}

bool CanMakeAssistant(const DGItem& shape) {
  return IsKind(shape, ShapeKinds::kOrgChartShape) && HasSuperior(shape) && SubShapes(shape).empty();
}

bool CanMakeSubordinate(const DGItem& shape) {
  return IsKind(shape, ShapeKinds::kOrgChartAssistant) && HasSuperior(shape);
}

RectF SetKind(DGItem& shape, int kind) {
  const bool toAssistant = kind == ShapeKinds::kOrgChartAssistant;
  DGPage* page = shape.GetPage();
  if (!page || !(toAssistant ? CanMakeAssistant(shape) : CanMakeSubordinate(shape))) return {};
  DGOpeAssist::PreUndoAction2(page, toAssistant ? TextIds::Steps::kLayoutLeft : TextIds::Steps::kLayoutRight);
  RecordChanged(shape, 0);
  shape.GetMiscSheet().SetShapeType(kind);
  RectF area = shape.GetOutline();
  if (page->GetDocConfig().OrgAutoLayout) MergeRect(area, LayOutChartOf(shape));
  DGOpeAssist::AddUndoAction();
  return area;
}

bool CanDisconnect(const DGItem& shape) { return ShapeKinds::IsOrgChartShape(shape) && HasSuperior(shape); }

RectF Disconnect(DGItem& shape) {
  DGPage* page = shape.GetPage();
  DGItem* superior = shape.GetSuperShape();
  if (!page || !superior || !CanDisconnect(shape)) return {};
  const int connectorID = superior->GetMiscSheet().GetPrevID(IdOf(shape));
  const DGConnect* record =
      connectorID > 0 ? page->GetConnectFrom(static_cast<unsigned long>(connectorID), DGConnectTo::kPartEnd) : nullptr;
  DGItem* connector = record && record->ToShape == shape.GetID() ? DGItem::LookUpShape(*page, connectorID) : nullptr;
  if (!connector) return {};
  const RectF area = connector->GetOutline();
  DGOpeAssist::PreUndoAction2(page, TextIds::Steps::kDisconnect);
  RecordChanged(*superior, DGItem::kUndoHierarchy);
  RecordChanged(shape, DGItem::kUndoHierarchy);
  superior->RemoveSubShape(IdOf(shape));
  superior->RemoveSubShape(connectorID);
  shape.GetMiscSheet().SuperLevel = 0;
  if (DGOpeAssist::UndoActReady()) DGOpeAssist::s_pUndoAction->AddDeleteItem(connector);
  DGOpeAssist::AddUndoAction();
  return area;
}

bool CanMove(const DGItem& shape, bool earlier) {
  const DGItem* superior = shape.GetSuperShape();
  if (!superior || !ShapeKinds::IsOrgChartShape(shape)) return false;
  const std::vector<DGItem*> siblings = SubShapesOfKind(*superior, ShapeKinds::Of(shape));
  if (siblings.size() < 2) return false;
  return (earlier ? siblings.front() : siblings.back()) != &shape;
}

RectF Move(DGItem& shape, bool earlier) {
  DGPage* page = shape.GetPage();
  DGItem* superior = shape.GetSuperShape();
  if (!page || !superior || !CanMove(shape, earlier)) return {};
  const std::vector<DGItem*> siblings = SubShapesOfKind(*superior, ShapeKinds::Of(shape));
  const auto at = std::find(siblings.begin(), siblings.end(), &shape);
  if (at == siblings.end()) return {};
  const DGItem& neighbour = earlier ? **(at - 1) : **(at + 1);
  DGOpeAssist::PreUndoAction2(page, earlier ? TextIds::Steps::kMoveUp : TextIds::Steps::kMoveDown);
  RecordChanged(*superior, DGItem::kUndoHierarchy);
  superior->GetMiscSheet().MoveSubTo(IdOf(shape), IdOf(neighbour), earlier);
  RectF area = LayOutChartOf(*superior);
  MergeRect(area, shape.GetOutline());
  DGOpeAssist::AddUndoAction();
  return area;
}

RectF SetLayoutStyle(DGItem& shape, int galleryItem) {
  DGPage* page = shape.GetPage();
  if (!page || galleryItem < 0 || galleryItem >= static_cast<int>(std::size(kGalleryCodes))) return {};
  DGOpeAssist::PreUndoAction2(page, TextIds::Steps::kLayoutStyle);
  return Finish(shape.SetLayoutMode(kGalleryCodes[galleryItem], kOrgChartFamily));
}

RectF ReLayout(DGPage& page) {
  DGOpeAssist::PreUndoAction2(&page, TextIds::Steps::kReLayout);
  return Finish(DGLayout::ReLayoutOrgChart(&page, true));
}

RectF StepSpacing(DGPage& page, bool narrower, int kind) {
  if (!DGLayout::orgCanChangeDistance(&page, narrower, kind)) return {};
  DGOpeAssist::PreUndoAction2(&page, TextIds::Steps::kOrgChartSpacing);
  if (DGOpeAssist::UndoActReady()) DGOpeAssist::s_pUndoAction->BackPageDist();
  const RectF area = DGLayout::orgChangeDistance(&page, narrower, kind);
  DGOpeAssist::AddUndoAction();
  return area;
}

RectF ResetSpacing(DGPage& page) {
  DGOpeAssist::PreUndoAction2(&page, TextIds::Steps::kOrgChartSpacing);
  if (DGOpeAssist::UndoActReady()) DGOpeAssist::s_pUndoAction->BackPageDist();
  const RectF area = DGLayout::orgResetDistance(&page);
  DGOpeAssist::AddUndoAction();
  return area;
}

}  // namespace OrgChartCommands
