// How the connector answers the tools and the page's change messages: its
// path and selection outline, its hit test, mirroring and the messages it
// follows.
#include <cmath>

#include "model/connect/DGConnectLine.h"
#include "model/document/page/DGPage.h"
#include "model/geometry/DGPathSeg.h"
#include "model/geometry/DGPathSegCurveTo.h"
#include "model/text/DGText.h"
#include "platform/gdiplus/drawing/Pen.h"
#include "platform/gdiplus/geometry/GraphicsPath.h"
#include "platform/gdiplus/geometry/Matrix.h"

using Gdiplus::GraphicsPath;
using Gdiplus::PointF;

namespace {

// The changes of the connector itself or of what it is glued to: its route
// must follow them before its outline does.
bool ChangesRoute(DGMessage_Type msg) {
  switch (msg) {
    case eMsgMove:
    case eMsgRotate:
    case eMsgSize:
    case eMsgGeneric:
    case eMsgDrawingImported:
    case eMsgControlDrag:
    case eMsgCPointMoved:
    case eMsgFlipX:
    case eMsgFlipY:
    case eMsgSameSize:
      return true;
    default:
      return false;
  }
}

// The messages a connector answers as every item does, without routing.
bool FollowedAsItem(DGMessage_Type msg) { return msg == eMsgTextEdit || msg == eMsgDeleting || msg == eMsgRemoved; }

// A page point as a device pixel of the display factor.
PointF ToDevice(PointF p, float scale) { return {std::round(p.X * scale), std::round(p.Y * scale)}; }

}  // namespace

void DGConnectLine::GetPath(GraphicsPath& path, bool global) {
  // Without a route the connector is its box, as every shape without
  // sections is, so that it can still be outlined, found and repainted.
  if (GetGeomCount() == 0) {
    DGShape::GetPath(path, global);
    return;
  }
  BuildPath(path);
  if (!global || IsSelFlag(kSelFrozen)) return;
  const PointF begin = GetBeginPt(true);
  Gdiplus::Matrix shift;
  shift.Translate(begin.X, begin.Y);
  path.Transform(&shift);
}

void DGConnectLine::GetSelectedRectForTools(GraphicsPath& path, float /*inflate*/) {
  path.Reset();
  DGPage* page = GetPage();
  if (GetGeomCount() == 0 || !page) return;
  const DGPathSegList* section = GetPathSegListAt(0);
  const float scale = page->GetDZFactor();
  const PointF begin = GetBeginPt(true);
  const auto device = [&](PointF local) { return ToDevice(local + begin, scale); };
  for (int row = 0; row < section->GetCount(); ++row) {
    DGPathSeg* segment = section->GetAt(row);
    if (!segment) continue;
    if (segment->GetType() == ePathSegMoveTo) {
      path.StartFigure();
    } else if (DGPathSegCurveTo* curve = segment->ToCurveTo()) {
      path.AddBezier(device(curve->GetStartPt(false)), device(curve->GetFirstCtrlPt(false)),
                     device(curve->GetSecondCtrlPt(false)), device(curve->GetEndPt(false)));
    } else {
      path.AddLine(device(segment->GetStartPt(false)), device(segment->GetEndPt(false)));
    }
  }
}

void DGConnectLine::FlipX() {
  // The free ends mirror as any line's do, but the cell keeps its value:
  // a connector's flip cells are guarded to FALSE.
  const bool flipped = IsFlipX();
  DGShape::FlipX();
  if (IsFlipX() != flipped) GetDGFlipX().InvertBool();
}

bool DGConnectLine::IsPtOnObj(PointF point, bool ignoreSelectLock) {
  if (!MayBeHitAt(point, ignoreSelectLock)) return false;
  const LineFormat& line = GetLineFormat();
  if (line.m_paint.GetType() == Paint::ePaintNone) return false;
  GraphicsPath path;
  GetPath(path, true);
  const Gdiplus::Pen pen(Gdiplus::Color(), GetPage()->GetPickDist(ePickLineHit) + line.m_weight);
  if (path.IsOutlineVisible(point, &pen)) return true;
  if (m_miscSheet.HideText.ResultBool()) return false;
  for (const DGText* text : m_textSheet)
    if (text->IsPtOnObj(point)) return true;
  return false;
}

void DGConnectLine::ProcessEvents(DGMessage_Type msg, int flags) {
  // Connectors follow in the connectors' pass, after the shapes they are
  // glued to have moved.
  if (flags & kMsgShapesPass) return;
  // A hidden connector is not routed when only its ends moved.
  if (ChangesRoute(msg) && !(msg == eMsgMove && m_miscSheet.IsHidden())) ReRoute();
  if (ChangesRoute(msg) || FollowedAsItem(msg)) DGShape::ProcessEvents(msg, flags);
}
