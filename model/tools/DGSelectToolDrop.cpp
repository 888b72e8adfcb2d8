// New items reaching the page through the pointer tool: a library shape
// dragged in from the shape list or placed by a click, and a guide pulled
// out of a ruler. The preview steps only shift the tool's outline of the
// item, snapped like any move; the drop moves the item into place, glues
// it where the snapping met a connection point or guide and files the
// whole drop as one undo step.
#include <optional>

#include "model/connect/DGConnectLine.h"
#include "model/core/DGItem.h"
#include "model/core/ShapeKinds.h"
#include "model/core/TextIds.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/formula/sheet/DGProtectionSheetU.h"
#include "model/geometry/DGGuideLine.h"
#include "model/layout/OrgChartCommands.h"
#include "model/render/DGView.h"
#include "model/tools/DGSelectTool.h"
#include "model/tools/DGToolSet.h"
#include "model/tools/operation/DGOpeAssist.h"
#include "model/undo/DGItemChangeAction.h"

using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

constexpr int kBackgroundKind = 10;
// Chart topics and positions get the branch mark while they are dragged.
constexpr int kBranchMarkedFirst = 15;
constexpr int kBranchMarkedLast = 23;
constexpr unsigned kSelBranchMark = 0x10;
constexpr float kHalf = 0.5f;

bool IsBranchMarked(const DGItem& item) {
  const int kind = ShapeKinds::Of(item);
  return kind >= kBranchMarkedFirst && kind <= kBranchMarkedLast;
}

bool IsGuideState(DGOperate_State state) {
  return state == DGSelectTool::kOperateDragVerticalGuide || state == DGSelectTool::kOperateDragHorizontalGuide;
}

// The relation an add button of a chart shape offers.
std::optional<OrgChartCommands::Relation> ChartRelation(int buttonKind) {
  switch (buttonKind) {
    case eFloatAddBeside:
      return OrgChartCommands::Relation::kColleague;
    case eFloatAddBelow:
      return OrgChartCommands::Relation::kSubordinate;
    case eFloatAddAssistant:
      return OrgChartCommands::Relation::kAssistant;
    default:
      return std::nullopt;
  }
}

bool OffersButtonsWhileDragged(const DGItem& item) {
  return ShapeKinds::Of(item) == ShapeKinds::kFlowchartShape || ShapeKinds::IsOrgChartShape(item);
}

void RecordAdded(DGItem& item) {
  if (DGOpeAssist::UndoActReady()) DGOpeAssist::s_pUndoAction->AddAddedItem(&item);
}

}  // namespace

void DGSelectTool::DragButtonDown(PointF point, unsigned state) {
  if (!GetToolSet() || GetOperateState() == kOperateInactive) return;
  SetOperateState(state);
  SetHitResult(0);
  SetToolOperating(true);
  SetPressPoint(point);
  SetLastPoint(point);
  SetNowPoint(point);
  SetObjectUnderPress(nullptr);
}

void DGSelectTool::DragMouseMove(PointF point, unsigned keys) {
  DGToolSet* tools = GetToolSet();
  DGPage* page = GetActivePage();
  if (!tools || GetOperateState() == kOperateInactive || !page) return;
  SetNowPoint(point);
  if (!IsOutsideDeadZone(point)) return;
  if (IsGuideState(GetOperateState())) StartGuideDrag(*page, GetOperateState() == kOperateDragVerticalGuide);
  DGItem* item = tools->GetDragItem();
  if (GetOperateState() != kOperateDropPrepared) {
    if (!item) return;
    PrepareDropPreview(*item);
  }
  // A flowchart shape offers the arrows of the shape it is let go near, a
  // chart shape the add buttons of the chart shape.
  if (item && OffersButtonsWhileDragged(*item) && tools->GetHoverHit(point) == kFloatNoHit) {
    tools->UpdateFloatButtons(point, true);
    tools->GetHoverHit(point);
  }
  PointF snapped = point;
  if (item && PlaceDropPreview(*item, snapped, keys)) {
    const PointF now = GetNowPoint();
    m_moveOffset = now - GetPressPoint();
    m_moveData.Offset(now.X - GetLastPoint().X, now.Y - GetLastPoint().Y);
    ToolInvalidateFeedback(true);
  }
  if (DGView* view = GetView()) view->UpdateCursor(kCursorMove);
  SetLastPoint(GetNowPoint());
}

// The guide spans the page across the ruler's direction and can afterwards
// only move along it. It starts where the drag entered the page, so that
// the drop's offset lands it under the pointer.
void DGSelectTool::StartGuideDrag(DGPage& page, bool vertical) {
  auto* guide = dynamic_cast<DGGuideLine*>(page.CreateObject("GuideLine", true));
  if (!guide) return;
  const PointF pin =
      vertical ? PointF(GetLastPoint().X, page.GetHeight() * kHalf) : PointF(page.GetWidth() * kHalf, GetLastPoint().Y);
  guide->InitGuideLine(pin, vertical ? page.GetHeight() : page.GetWidth(), vertical);
  m_madeGuide = guide;
  using Locks = DGProtectionSheetU;
  guide->SetLockFlag(guide->GetLockFlag() | (vertical ? Locks::kLockMoveY : Locks::kLockMoveX));
  GetToolSet()->SetDragItem(guide);
}

void DGSelectTool::PrepareDropPreview(DGItem& item) {
  if (IsBranchMarked(item)) item.AddSelFlag(kSelBranchMark, false);
  m_moveOffset = PointF();
  SetNowPoint(GetPressPoint());
  m_moveData = item.GetOutline();
  item.CalcAlginment(false);
  GetToolSet()->CollectAssisCenterPos();
  SetOperateState(kOperateDropPrepared);
}

void DGSelectTool::DragButtonUp(PointF point, unsigned /*keys*/) {
  if (GetOperateState() == kOperateInactive) return;
  point = GetLastPoint();
  SetNowPoint(point);
  SetToolOperating(false);
  DGToolSet* tools = GetToolSet();
  // A release before any move beyond the dead zone still drops the shape
  // the view already put on the page, where it is, rather than leaving it
  // there outside any undo step.
  if (tools && tools->GetDragItem() && GetOperateState() != kOperateDropPrepared)
    PrepareDropPreview(*tools->GetDragItem());
  DGItem* item = tools ? tools->GetDragItem() : nullptr;
  DGPage* page = GetActivePage();
  if (item && GetOperateState() == kOperateDropPrepared && page && GetActiveLayer() && GetDGDocument()) {
    item->RemoveSelFlag(kSelBranchMark, false);
    // A refused central topic is gone after its commit.
    const bool background = ShapeKinds::Of(*item) == kBackgroundKind;
    CommitDrop(*item);
    UpdateOperatingCpts(false);
    RepaintAfterDrop(*page, background);
  }
  // A guide the drop did not put on the page is the tool's to free, unless
  // the view took it back to cancel the drag.
  if (m_madeGuide && m_madeGuide == item && !m_madeGuide->GetParent()) m_madeGuide->Release();
  m_madeGuide = nullptr;
  PostLButtonUp(point, 0);
}

void DGSelectTool::CommitDrop(DGItem& item) {
  DGPage& page = *GetActivePage();
  const int kind = ShapeKinds::Of(item);
  if (kind == kBackgroundKind) {
    CommitBackground(item, page);
    return;
  }
  if (kind == ShapeKinds::kCentralTopic) {
    CommitCentralTopic(item, page);
    return;
  }
  DGToolSet& tools = *GetToolSet();
  if (ShapeKinds::DocksInside(kind) && tools.GetDockData().target) {
    CommitDockedDrop(item, page);
    tools.GetDockData().target = nullptr;
    return;
  }
  if (ShapeKinds::IsDockingTopic(kind)) {
    if (tools.GetDockData().target)
      CommitTopicDock(item, page);
    else
      CommitLooseTopic(item, page);
    return;
  }
  if (kind == ShapeKinds::kWall && item.IsConnector()) {
    CommitWall(item, page);
    return;
  }
  if (kind == ShapeKinds::kFlowchartShape && CommitArrowDrop(item, page)) return;
  if (ShapeKinds::IsOrgChartShape(item) && CommitChartDrop(item, page)) return;
  CommitGeneral(item, page);
}

void DGSelectTool::CommitDockedDrop(DGItem& item, DGPage& page) {
  DGOpeAssist::PreUndoAction2(&page, TextIds::Steps::kPlaceShape);
  // A shape in a topic records itself as added; it takes its place in the
  // topic's row wherever it was let go.
  if (ShapeKinds::Of(item) == ShapeKinds::kShapeInTopic) {
    ProMoveSpecialShape(&item, PointF(), true);
  } else {
    RecordAdded(item);
    const RectF docked = ProMoveSpecialShape(&item, m_moveOffset, true);
    if (!docked.IsEmptyArea()) ToolInvalidateShapes(docked, true, true);
  }
  DGOpeAssist::AddUndoAction();
  SelectObject(&item);
}

bool DGSelectTool::HoveredButton(const DGItem& item, FloatButton& button, DGItem*& owner) {
  DGToolSet& tools = *GetToolSet();
  const int index = tools.GetHoveredFloat() - kFloatButtonHit;
  if (index < 0 || index >= static_cast<int>(tools.GetFloatButtons().size())) return false;
  button = tools.GetFloatButtons()[static_cast<size_t>(index)];
  owner = tools.FloatButtonItem(button);
  return owner && owner != &item;
}

bool DGSelectTool::CommitArrowDrop(DGItem& item, DGPage& page) {
  FloatButton button;
  DGItem* owner = nullptr;
  if (!HoveredButton(item, button, owner) || button.kind < eFloatArrowUp || button.kind > eFloatArrowRight)
    return false;
  DGConnectLine* connector = NewQuickConnector(page);
  if (!connector) return false;
  item.ApplyDefaultTheme();
  // The placement beside the owner is part of the drop's step, so that a
  // redo brings the shape back where it was placed.
  DGOpeAssist::PreUndoAction2(&page, TextIds::Steps::kPlaceShape);
  RecordAdded(item);
  const RectF dirty = JoinQuickConnection(*owner, item, &item, *connector, {connector}, button.kind);
  DGOpeAssist::AddUndoAction();
  DGConnectLine::SpawnAllJumps(&page);
  ToolInvalidateShapes(dirty, true, true);
  SelectObject(&item);
  return true;
}

// A chart shape let go on a chart shape's add button joins that chart
// beside, below or as an assistant, with its connector, in one step.
bool DGSelectTool::HoveredChartButton(const DGItem& item, DGItem*& owner, OrgChartCommands::Relation& relation) {
  FloatButton button;
  if (!HoveredButton(item, button, owner)) return false;
  const std::optional<OrgChartCommands::Relation> offered = ChartRelation(button.kind);
  if (!offered) return false;
  relation = *offered;
  return true;
}

bool DGSelectTool::CommitChartDrop(DGItem& item, DGPage& page) {
  DGItem* owner = nullptr;
  OrgChartCommands::Relation relation{};
  if (!HoveredChartButton(item, owner, relation) || !OrgChartCommands::CanAddShape(*owner, relation)) return false;
  item.ApplyDefaultTheme();
  item.SetLockFlag(item.GetLockFlag() | DGProtectionSheetU::kLockRotate);
  DGOpeAssist::PreUndoAction2(&page, TextIds::Steps::kPlaceShape);
  const RectF dirty = OrgChartCommands::JoinDropped(item, *owner, relation);
  DGOpeAssist::AddUndoAction();
  ToolInvalidateShapes(dirty, true, true);
  SelectObject(&item);
  return true;
}

// A background replaces the background layer's first child and stays pinned
// to the page's corner.
void DGSelectTool::CommitBackground(DGItem& item, DGPage& page) {
  DGLayer* background = page.GetBkLayer();
  if (!background) return;
  DGOpeAssist::PreUndoAction2(&page, TextIds::Steps::kPlaceShape);
  SelectObject(nullptr);
  if (DGItem* previous = background->GetFirstChild() ? background->GetFirstChild()->ObjToItem() : nullptr)
    if (DGOpeAssist::UndoActReady()) DGOpeAssist::s_pUndoAction->AddDeleteItem(previous);
  if (!item.GetMiscSheet().HideShape.ResultBool()) {
    background->AddChild(&item, background->GetLastChild(), true);
    RecordAdded(item);
  }
  DGOpeAssist::AddUndoAction();
  for (auto [cell, formula] : {std::pair<FValue*, const char*>{&item.GetDGParentPin().X, "GUARD(Width*0.5)"},
                               std::pair<FValue*, const char*>{&item.GetDGParentPin().Y, "GUARD(Height*0.5)"}}) {
    cell->SetFormula(std::string(formula));
    cell->ClearPresRelation();
    cell->BuildDependents();
  }
  DGOpeAssist::StartOperator(&item, eMsgSize, true, 0);
  DGOpeAssist::UpdateOperateData();
  DGOpeAssist::FinishOperator();
  using Locks = DGProtectionSheetU;
  item.SetLockFlag(item.GetLockFlag() | Locks::kLockMoveX | Locks::kLockMoveY);
}

// The item moves by the snapped offset; the glue the snapping found and the
// item's own connection records join the page within the same step.
void DGSelectTool::CommitGeneral(DGItem& item, DGPage& page) {
  item.ApplyDefaultTheme();
  DGOpeAssist::PreUndoAction2(&page, TextIds::Steps::kPlaceShape);
  RecordAdded(item);
  std::vector<FValue*> pageDependent;
  item.GetDepValues(&page.GetDGWidth(), pageDependent);
  item.GetDepValues(&page.GetDGHeight(), pageDependent);
  const bool followsPage = !pageDependent.empty();
  DGOpeAssist::PreChangeValues(std::move(pageDependent));
  DGOpeAssist::StartOperator(&item, followsPage ? eMsgSize : eMsgMove, true, 0);
  item.Move(m_moveOffset.X, m_moveOffset.Y, false);
  DGOpeAssist::UpdateOperateData();
  DGOpeAssist::FinishOperator();
  page.AddConnects(std::move(DGPage::s_vecConnects));
  DGPage::s_vecConnects.clear();
  PostMoveAction();
  DGOpeAssist::AddUndoAction();
  SelectObject(&item);
  if (ShapeKinds::Of(item) == ShapeKinds::kFloorPlanDimension) TakePagePrecision(item, page);
}

void DGSelectTool::RepaintAfterDrop(DGPage& page, bool background) {
  if (background) {
    DGConnectLine::SpawnAllJumps(&page);
    ToolInvalidateClient(DGView::kRepaintPage, true);
    return;
  }
  RectF dirty = DGOpeAssist::GetDirtyRect();
  DGConnectLine::RespawnAllJumps(&page, dirty);
  ToolInvalidateShapes(dirty, true, true);
}
