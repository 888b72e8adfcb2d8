#pragma once
// The connector commands' edits, each one undo step of the document: a
// connector's route kind, its route reset, fixed or freed, its own
// line-jump style, and the document's line-jump mode. The route edits
// answer the area to repaint: the connector before and after, and where
// the page's line jumps were and are.
#include "model/connect/DGConLineType.h"
#include "platform/gdiplus/geometry/GdiplusTypes.h"

class DGConnectLine;
class DGDocument;
class DGPage;

namespace ConnectorEdit {

// Right-angled, curved or straight, routed anew.
Gdiplus::RectF SetRouteKind(DGConnectLine& connector, DGConLineType kind);

// The route made automatic again and routed anew.
Gdiplus::RectF ResetRoute(DGConnectLine& connector);

// The route kept as it is (fixed) or left to the router (freed); nothing
// moves.
void FixRoute(DGConnectLine& connector, bool fix);

// How the connector draws its own jumps.
void SetJumpStyle(DGConnectLine& connector, int style);

// The document's rule for where jumps go (5 none, 6 on the more vertical,
// 7 on the more horizontal segment); every page's jumps follow. Returns
// the shown page's area where its jumps were and are.
Gdiplus::RectF SetJumpMode(DGDocument& document, DGPage& shown, int mode);

}  // namespace ConnectorEdit
