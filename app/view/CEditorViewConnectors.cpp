// The connector commands of the drawing view: the active connector's route
// kind, its route reset, fixed or freed, its own line-jump style, and the
// document's line-jump mode. Each change is one undo step made by
// ConnectorEdit; the view finds the connector and repaints.
#include "app/shell/CommandIds.h"
#include "app/view/CEditorView.h"
#include "model/connect/ConnectorEdit.h"
#include "model/connect/DGConnectLine.h"
#include "model/document/DGDocument.h"
#include "model/document/settings/DocConfig.h"
#include "model/tools/DGTool.h"
#include "model/tools/operation/DGOpeAssist.h"
#include "model/undo/ActionManager.h"
#include "model/undo/DocConfigAction.h"
#include "model/undo/StepNames.h"

using Gdiplus::RectF;

namespace {

// The document's jump modes: none, on the more vertical, on the more
// horizontal segment.
constexpr int kNoJumps = 5;
// These values are the document's own codes: SetJumpMode receives them and the update handler
// compares them with ConLineJumpCode. They can't be renumbered here alone.
constexpr int kVerticalJumps = 6;
constexpr int kHorizontalJumps = 7;

// Pairs a command with the route kind it sets. The table drives the binding, the change and the
// check mark alike, so a row added to it is enough for all three.
struct ConnectorKind {
  int command;
  DGConLineType type;
};
constexpr ConnectorKind kConnectorKinds[] = {
    {CommandIds::kConnectorRightAngle, eConLineRightAngle},
    {CommandIds::kConnectorCurved, eConLineCurve},
    {CommandIds::kConnectorStraight, eConLineStraight},
};

// The pointer leads into the constant table, so it stays valid and nobody frees it. A command
// outside the table gives null, which callers must test.
const ConnectorKind* KindOf(int command) {
  for (const ConnectorKind& kind : kConnectorKinds)
    if (kind.command == command) return &kind;
  return nullptr;
}

// Any command other than the first two counts as horizontal, so this may be called only with the
// three document jump commands.
int JumpModeOf(int command) {
  if (command == CommandIds::kDocumentNoJumps) return kNoJumps;
  if (command == CommandIds::kDocumentVerticalJumps) return kVerticalJumps;
  return kHorizontalJumps;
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
  // The styles are bound as a range because the style number is the ID's distance from the first
  // one. The IDs must stay consecutive and in the order of the styles.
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

// Gives null without a document too. A handler that got a connector may therefore use m_pEditorDoc
// without testing it, as the jump mode handlers do.
DGConnectLine* CEditorView::GetActiveConnector() {
  DGItem* active = m_pEditorDoc ? GetActiveObj() : nullptr;
  return active ? active->ObjToConnectLine() : nullptr;
}

void CEditorView::OnConnectorType(wxCommandEvent& event) {
  DGConnectLine* connector = GetActiveConnector();
  const ConnectorKind* kind = KindOf(event.GetId());
  if (!connector || !kind) return;
  // The edit comes first and returns the area to redraw; the tool's control points are then
  // refreshed for the new route before that area is repainted.
  const RectF dirty = ConnectorEdit::SetRouteKind(*connector, kind->type);
  if (DGTool* tool = m_toolSet.GetActiveTool()) tool->UpdateOperatingCpts(true);
  ViewInvalidateShapes(dirty, true, true, false);
}

void CEditorView::OnConnectorResetRoute(wxCommandEvent&) {
  DGConnectLine* connector = GetActiveConnector();
  if (!connector) return;
  const RectF dirty = ConnectorEdit::ResetRoute(*connector);
  if (DGTool* tool = m_toolSet.GetActiveTool()) tool->UpdateOperatingCpts(false);
  ViewInvalidateShapes(dirty, true, true, false);
}

// Both commands land here; the comparison passes true for fixing the route and false for freeing
// it.
void CEditorView::OnConnectorFixCode(wxCommandEvent& event) {
  if (DGConnectLine* connector = GetActiveConnector())
    ConnectorEdit::FixRoute(*connector, event.GetId() == CommandIds::kConnectorFixRoute);
}

void CEditorView::OnConnectorJumpStyle(wxCommandEvent& event) {
  DGConnectLine* connector = GetActiveConnector();
  if (!connector) return;
  // The third style's ID, for example, gives 3 - 1 = 2 places from the first, so style 2. The
  // number is remembered only when a connector is there to take it.
  m_nLastJumpStyle = event.GetId() - CommandIds::kConnectorJumpStyleFirst;
  ConnectorEdit::SetJumpStyle(*connector, m_nLastJumpStyle);
  ViewInvalidateClient(4, true, false);
}

// The mode belongs to the document, but the command still needs an active connector, because the
// page to work on is taken from it. Without a page it ends before the last mode is remembered.
void CEditorView::OnDocumentJumpMode(wxCommandEvent& event) {
  DGConnectLine* connector = GetActiveConnector();
  DGPage* page = connector ? connector->GetPage() : nullptr;
  if (!page) return;
  m_nLastJumpMode = JumpModeOf(event.GetId());
  // The argument is evaluated first, so the mode is already changed when the area it returns is
  // repainted.
  ViewInvalidateShapes(ConnectorEdit::SetJumpMode(*m_pEditorDoc, *page, m_nLastJumpMode), true, true, false);
}

void CEditorView::OnUpdateConnectorType(wxUpdateUIEvent& event) {
  const DGConnectLine* connector = GetActiveConnector();
  const ConnectorKind* kind = KindOf(event.GetId());
  event.Enable(connector != nullptr);
  // At most one of the kinds is checked, as each has a different type; without a connector the
  // entry is disabled and unchecked.
  event.Check(connector && kind && connector->GetConLineType() == kind->type);
}

void CEditorView::OnUpdateConnectorResetRoute(wxUpdateUIEvent& event) {
  const DGConnectLine* connector = GetActiveConnector();
  // An automatic route has nothing to reset; any other code enables the command.
  event.Enable(connector && connector->GetConFixedCode() != DGConnectLine::kRouteAutomatic);
}

// The two entries work as a pair, each checked when the connector's code equals its own. A code
// that is neither fixed nor automatic leaves both unchecked.
void CEditorView::OnUpdateConnectorFixCode(wxUpdateUIEvent& event) {
  const DGConnectLine* connector = GetActiveConnector();
  const int code =
      event.GetId() == CommandIds::kConnectorFixRoute ? DGConnectLine::kRouteFixed : DGConnectLine::kRouteAutomatic;
  event.Enable(connector != nullptr);
  event.Check(connector && connector->GetConFixedCode() == code);
}

// Reverses the calculation of OnConnectorJumpStyle: the ID's distance from the first is compared
// with the connector's style. Without a connector the entry keeps its state.
void CEditorView::OnUpdateConnectorJumpStyle(wxUpdateUIEvent& event) {
  if (const DGConnectLine* connector = GetActiveConnector())
    event.Check(connector->GetJumpStyle() == event.GetId() - CommandIds::kConnectorJumpStyleFirst);
}

void CEditorView::OnUpdateDocumentJumpMode(wxUpdateUIEvent& event) {
  // With a document code of 6, the vertical command yields 6 and is checked, while the other two
  // yield 5 and 7 and are not.
  if (GetActiveConnector()) event.Check(m_pEditorDoc->GetDocConfig().ConLineJumpCode == JumpModeOf(event.GetId()));
}
