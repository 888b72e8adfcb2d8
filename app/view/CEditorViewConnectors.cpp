// The connector commands of the drawing view: the active connector's route
// kind, its route reset, fixed or freed, its own line-jump style, and the
// document's line-jump mode. Each change is one undo step.
#include <cfloat>

#include "app/shell/CommandIds.h"
#include "app/view/CEditorView.h"
#include "model/connect/DGConnectLine.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGPage.h"
#include "model/document/settings/DocConfig.h"
#include "model/tools/DGTool.h"
#include "model/tools/operation/DGOpeAssist.h"
#include "model/undo/ActionManager.h"
#include "model/undo/DocConfigAction.h"
#include "model/undo/StepNames.h"

using Gdiplus::RectF;

namespace {

// The kind of operation that records a connector's cells before a change.
constexpr int kConnectorChange = 74;
// Language-library ids of the steps' names.
constexpr unsigned kRightAngleName = 2100;
constexpr unsigned kCurvedName = 2101;
constexpr unsigned kStraightName = 2102;
constexpr unsigned kResetRouteName = 1219;
constexpr unsigned kFreeRouteName = 8378;
constexpr unsigned kFixRouteName = 1218;
constexpr unsigned kJumpStyleName = 1217;
constexpr unsigned kJumpModeName = 2300;
// The outline of a connector with its labels.
constexpr unsigned kConnectorOutline = 11;
// The document's jump modes: none, on the more vertical, on the more
// horizontal segment.
constexpr int kNoJumps = 5;
constexpr int kVerticalJumps = 6;
constexpr int kHorizontalJumps = 7;

struct ConnectorKind {
  int command;
  DGConLineType type;
  unsigned name;
};
constexpr ConnectorKind kConnectorKinds[] = {
    {CommandIds::kConnectorRightAngle, eConLineRightAngle, kRightAngleName},
    {CommandIds::kConnectorCurved, eConLineCurve, kCurvedName},
    {CommandIds::kConnectorStraight, eConLineStraight, kStraightName},
};

const ConnectorKind* KindOf(int command) {
  for (const ConnectorKind& kind : kConnectorKinds)
    if (kind.command == command) return &kind;
  return nullptr;
}

int JumpModeOf(int command) {
  if (command == CommandIds::kDocumentNoJumps) return kNoJumps;
  if (command == CommandIds::kDocumentVerticalJumps) return kVerticalJumps;
  return kHorizontalJumps;
}

// A jump area with no extent adds nothing to a repaint.
void JoinJumpArea(RectF& dirty, const RectF& jumps) {
  if (jumps.Width <= FLT_EPSILON || jumps.Height <= FLT_EPSILON) return;
  RectF::Union(dirty, dirty, jumps);
}

}  // namespace

void CEditorView::BindConnectorCommands() {
  for (const ConnectorKind& kind : kConnectorKinds) {
    Bind(wxEVT_MENU, &CEditorView::OnConnectorType, this, kind.command);
    Bind(wxEVT_UPDATE_UI, &CEditorView::OnUpdateConnectorType, this, kind.command);
  }
  Bind(wxEVT_MENU, &CEditorView::OnConnectorResetRoute, this, CommandIds::kConnectorResetRoute);
  Bind(wxEVT_UPDATE_UI, &CEditorView::OnUpdateConnectorResetRoute, this, CommandIds::kConnectorResetRoute);
  for (const int id : {CommandIds::kConnectorFreeRoute, CommandIds::kConnectorFixRoute}) {
    Bind(wxEVT_MENU, &CEditorView::OnConnectorFixCode, this, id);
    Bind(wxEVT_UPDATE_UI, &CEditorView::OnUpdateConnectorFixCode, this, id);
  }
  Bind(wxEVT_MENU, &CEditorView::OnConnectorJumpStyle, this, CommandIds::kConnectorJumpStyleFirst,
       CommandIds::kConnectorJumpStyleLast);
  Bind(wxEVT_UPDATE_UI, &CEditorView::OnUpdateConnectorJumpStyle, this, CommandIds::kConnectorJumpStyleFirst,
       CommandIds::kConnectorJumpStyleLast);
  for (const int id :
       {CommandIds::kDocumentNoJumps, CommandIds::kDocumentHorizontalJumps, CommandIds::kDocumentVerticalJumps}) {
    Bind(wxEVT_MENU, &CEditorView::OnDocumentJumpMode, this, id);
    Bind(wxEVT_UPDATE_UI, &CEditorView::OnUpdateDocumentJumpMode, this, id);
  }
}

DGConnectLine* CEditorView::GetActiveConnector() {
  DGItem* active = m_pEditorDoc ? GetActiveObj() : nullptr;
  return active ? active->ObjToConnectLine() : nullptr;
}

void CEditorView::RepaintRouteChange(DGConnectLine& connector, const RectF& before) {
  DGPage* page = connector.GetPage();
  if (!page) return;
  RectF dirty;
  RectF::Union(dirty, before, connector.GetOutline2(kConnectorOutline));
  JoinJumpArea(dirty, DGConnectLine::GetAllJumpsRect(page));
  DGConnectLine::SpawnAllJumps(page);
  JoinJumpArea(dirty, DGConnectLine::GetAllJumpsRect(page));
  ViewInvalidateShapes(dirty, true, true, false);
}

void CEditorView::OnConnectorType(wxCommandEvent& event) {
  DGConnectLine* connector = GetActiveConnector();
  const ConnectorKind* kind = KindOf(event.GetId());
  if (!connector || !kind) return;
  DGOpeAssist::AddAction(connector, kConnectorChange, StepNames::Load(kind->name));
  const RectF before = connector->GetOutline2(kConnectorOutline);
  connector->ChangeConLineType(kind->type);
  if (DGTool* tool = m_toolSet.GetActiveTool()) tool->UpdateOperatingCpts(true);
  RepaintRouteChange(*connector, before);
}

void CEditorView::OnConnectorResetRoute(wxCommandEvent&) {
  DGConnectLine* connector = GetActiveConnector();
  if (!connector) return;
  DGOpeAssist::AddAction(connector, kConnectorChange, StepNames::Load(kResetRouteName));
  const RectF before = connector->GetOutline2(kConnectorOutline);
  connector->SetConFixedCode(DGConnectLine::kRouteAutomatic);
  connector->ReRoute();
  if (DGTool* tool = m_toolSet.GetActiveTool()) tool->UpdateOperatingCpts(false);
  RepaintRouteChange(*connector, before);
}

void CEditorView::OnConnectorFixCode(wxCommandEvent& event) {
  DGConnectLine* connector = GetActiveConnector();
  if (!connector) return;
  const bool fix = event.GetId() == CommandIds::kConnectorFixRoute;
  DGOpeAssist::AddAction(connector, kConnectorChange, StepNames::Load(fix ? kFixRouteName : kFreeRouteName));
  connector->SetConFixedCode(fix ? DGConnectLine::kRouteFixed : DGConnectLine::kRouteAutomatic);
}

void CEditorView::OnConnectorJumpStyle(wxCommandEvent& event) {
  DGConnectLine* connector = GetActiveConnector();
  if (!connector) return;
  DGOpeAssist::AddAction(connector, kConnectorChange, StepNames::Load(kJumpStyleName));
  m_nLastJumpStyle = event.GetId() - CommandIds::kConnectorJumpStyleFirst;
  connector->SetJumpStyle(m_nLastJumpStyle);
  ViewInvalidateClient(4, true, false);
}

void CEditorView::OnDocumentJumpMode(wxCommandEvent& event) {
  DGConnectLine* connector = GetActiveConnector();
  DGPage* page = connector ? connector->GetPage() : nullptr;
  if (!page) return;
  m_nLastJumpMode = JumpModeOf(event.GetId());
  ActionManager& steps = m_pEditorDoc->GetActionManager();
  steps.EmptyRedoStack();
  steps.AddUndoAction(
      new DocConfigAction(m_pEditorDoc, StepNames::Load(kJumpModeName), DocConfigAction::eDocConfigLineJumps));
  RectF dirty = DGConnectLine::GetAllJumpsRect(page);
  m_pEditorDoc->GetDocConfig().ConLineJumpCode = m_nLastJumpMode;
  for (int i = 0; i < m_pEditorDoc->GetPagesCount(); ++i) DGConnectLine::SpawnAllJumps(m_pEditorDoc->GetPageByIndex(i));
  JoinJumpArea(dirty, DGConnectLine::GetAllJumpsRect(page));
  ViewInvalidateShapes(dirty, true, true, false);
}

void CEditorView::OnUpdateConnectorType(wxUpdateUIEvent& event) {
  const DGConnectLine* connector = GetActiveConnector();
  const ConnectorKind* kind = KindOf(event.GetId());
  event.Enable(connector != nullptr);
  event.Check(connector && kind && connector->GetConLineType() == kind->type);
}

void CEditorView::OnUpdateConnectorResetRoute(wxUpdateUIEvent& event) {
  const DGConnectLine* connector = GetActiveConnector();
  event.Enable(connector && connector->GetConFixedCode() != DGConnectLine::kRouteAutomatic);
}

void CEditorView::OnUpdateConnectorFixCode(wxUpdateUIEvent& event) {
  const DGConnectLine* connector = GetActiveConnector();
  const int code =
      event.GetId() == CommandIds::kConnectorFixRoute ? DGConnectLine::kRouteFixed : DGConnectLine::kRouteAutomatic;
  event.Enable(connector != nullptr);
  event.Check(connector && connector->GetConFixedCode() == code);
}

void CEditorView::OnUpdateConnectorJumpStyle(wxUpdateUIEvent& event) {
  if (const DGConnectLine* connector = GetActiveConnector())
    event.Check(connector->GetJumpStyle() == event.GetId() - CommandIds::kConnectorJumpStyleFirst);
}

void CEditorView::OnUpdateDocumentJumpMode(wxUpdateUIEvent& event) {
  if (GetActiveConnector()) event.Check(m_pEditorDoc->GetDocConfig().ConLineJumpCode == JumpModeOf(event.GetId()));
}
