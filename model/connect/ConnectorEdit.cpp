/*
 * Changes a connector's route or jumps as steps that can be undone. Each function files its undo
 * record first, while the old state is still in place, and only then makes the change. Those that
 * move lines or jumps also measure the area covered before and after, and return the union as the
 * area to redraw; fixing a route and setting a jump style return nothing.
 */
#include "model/connect/ConnectorEdit.h"

#include "model/connect/DGConnectLine.h"
#include "model/core/TextIds.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGPage.h"
#include "model/document/settings/DocConfig.h"
#include "model/document/support/RectHelpers.h"
#include "model/tools/operation/DGOpeAssist.h"
#include "model/undo/ActionManager.h"
#include "model/undo/DocConfigAction.h"
#include "model/undo/StepNames.h"

using Gdiplus::RectF;

namespace {

// The kind of operation that records a connector's cells before a change.
constexpr int kConnectorChange = 74;
// The outline of a connector with its labels.
constexpr unsigned kConnectorOutline = 11;

// Any kind other than curved and straight gets the right-angle name.
unsigned RouteKindName(DGConLineType kind) {
  if (kind == eConLineCurve) return TextIds::Steps::kCurved;
  if (kind == eConLineStraight) return TextIds::Steps::kStraight;
  return TextIds::Steps::kRightAngle;
}

void RecordConnector(DGConnectLine& connector, unsigned name) {
  DGOpeAssist::AddAction(&connector, kConnectorChange, StepNames::Load(name));
}

// The connector's outline before the change and now, with where the
// page's jumps were and are after they are made anew.
RectF RouteChanged(DGConnectLine& connector, const RectF& before) {
  // A connector that is on no page has no jumps to make anew, and the caller gets an empty area.
  DGPage* page = connector.GetPage();
  if (!page) return {};
  RectF dirty;
  RectF::Union(dirty, before, connector.GetOutline2(kConnectorOutline));
  DGConnectLine::RespawnAllJumps(page, dirty);
  return dirty;
}

}  // namespace

namespace ConnectorEdit {

RectF SetRouteKind(DGConnectLine& connector, DGConLineType kind) {
  RecordConnector(connector, RouteKindName(kind));
  // The old outline has to be measured before the change, as the connector no longer has it
  // afterwards.
  const RectF before = connector.GetOutline2(kConnectorOutline);
  connector.ChangeConLineType(kind);
  return RouteChanged(connector, before);
}

RectF ResetRoute(DGConnectLine& connector) {
  RecordConnector(connector, TextIds::Steps::kResetRoute);
  const RectF before = connector.GetOutline2(kConnectorOutline);
  connector.SetConFixedCode(DGConnectLine::kRouteAutomatic);
  connector.ReRoute();
  return RouteChanged(connector, before);
}

void FixRoute(DGConnectLine& connector, bool fix) {
  RecordConnector(connector, fix ? TextIds::Steps::kFixRoute : TextIds::Steps::kFreeRoute);
  connector.SetConFixedCode(fix ? DGConnectLine::kRouteFixed : DGConnectLine::kRouteAutomatic);
}

void SetJumpStyle(DGConnectLine& connector, int style) {
  RecordConnector(connector, TextIds::Steps::kLineJumpStyle);
  connector.SetJumpStyle(style);
}

RectF SetJumpMode(DGDocument& document, DGPage& shown, int mode) {
  document.GetActionManager().FileNewStep(new DocConfigAction(&document, StepNames::Load(TextIds::Steps::kLineJumps),
                                                              DocConfigAction::eDocConfigLineJumps));
  // The old jumps are measured before the new mode takes effect, and the new ones are merged in at
  // the end, so jumps that vanish are redrawn as well.
  RectF dirty = DGConnectLine::GetAllJumpsRect(&shown);
  document.GetDocConfig().ConLineJumpCode = mode;
  // The mode belongs to the document, so the jumps of every page are made again, though the
  // returned area covers only the page shown.
  for (int i = 0; i < document.GetPagesCount(); ++i) DGConnectLine::SpawnAllJumps(document.GetPageByIndex(i));
  MergeRect(dirty, DGConnectLine::GetAllJumpsRect(&shown));
  return dirty;
}

}  // namespace ConnectorEdit
