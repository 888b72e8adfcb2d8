// The overlays of the drawing-mode tools, in device pixels at the view
// scale: the selection's frame and handles, the intelligent lines through
// the anchors a point lines up with, and what each tool is building.
#include <cmath>

#include "model/document/page/DGPage.h"
#include "model/geometry/DGShape.h"
#include "model/tools/DGDMBaseTool.h"
#include "model/tools/DGDMVertexTool.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/drawing/Pen.h"

using Gdiplus::PointF;

namespace {

const Gdiplus::Color kIntelliLineColor(0xFF00FFFF);

float RoundedDevice(float value) { return std::round(value); }

}  // namespace

void DGDMBaseTool::Draw(Gdiplus::Graphics& g) {
  if (IsMiscFlags(kMiscSkipOverlay)) return;
  DrawSelectionAndHandles(g);
  DrawIntelliLines(g);
}

// Each matched anchor shows a small cross and the line the point is held
// on, across the whole page.
void DGDMBaseTool::DrawIntelliLines(Gdiplus::Graphics& g) {
  const DGPage* page = GetActivePage();
  if (!page) return;
  const float scale = GetViewScale();
  const PointF origin = page->GetTopLeftPt();
  const float width = page->GetWidth();
  const float height = page->GetHeight();
  const Gdiplus::Pen pen(kIntelliLineColor, 1);
  for (const IntelliAnchor& anchor : m_anchors) {
    if (anchor.match == kMatchNone) continue;
    const float px = RoundedDevice(anchor.point.X * scale);
    const float py = RoundedDevice(anchor.point.Y * scale);
    g.DrawLine(&pen, PointF(px - 2, py - 2), PointF(px + 3, py + 3));
    g.DrawLine(&pen, PointF(px + 3, py - 2), PointF(px - 2, py + 3));
    const float d = std::max(origin.X, origin.Y);
    const float e = RoundedDevice(scale * width + d);
    switch (anchor.match) {
      case kMatchHorizontal:
        g.DrawLine(&pen, PointF(-origin.X - 5, py), PointF(RoundedDevice(scale * width + origin.X + 5), py));
        break;
      case kMatchVertical:
        g.DrawLine(&pen, PointF(px, -origin.Y - 5), PointF(px, RoundedDevice(scale * height + origin.Y + 5)));
        break;
      case kMatchFalling:
        g.DrawLine(&pen, PointF(-d, py - d - px), PointF(e, e + py - px));
        break;
      case kMatchRising:
        g.DrawLine(&pen, PointF(e, py - e + px), PointF(-d, py + d + px));
        break;
      default:
        break;
    }
  }
}

// A whole-shape move shows the shape where the release will leave it.
void DGDMVertexTool::Draw(Gdiplus::Graphics& g) {
  if (IsMiscFlags(kMiscSkipOverlay)) return;
  if (GetOperateState() == kOperateDrawing) {
    DrawSelectionAndHandles(g);
    XDrawReversibleFrame(&g, GetPressPoint(), GetNowPoint(), GetViewScale());
    return;
  }
  DGDMBaseTool::Draw(g);
  if (GetOperateState() == kOperateMovingShape && GetActiveObj()) {
    const PointF offset = m_moveOffset;
    XDrawReversibleFrame(
        &g, PointF(GetActiveObj()->GetOutline().X + offset.X, GetActiveObj()->GetOutline().Y + offset.Y),
        PointF(GetActiveObj()->GetOutline().GetRight() + offset.X, GetActiveObj()->GetOutline().GetBottom() + offset.Y),
        GetViewScale());
  }
}
