// The overlays of the drawing-mode tools, in device pixels at the view
// scale: the selection's frame and handles, the intelligent lines through
// the anchors a point lines up with, and what each tool is building.
#include <cmath>

#include "model/document/page/DGPage.h"
#include "model/geometry/DGPathSegList.h"
#include "model/geometry/DGShape.h"
#include "model/tools/DGDMBaseTool.h"
#include "model/tools/DGDMPenTool.h"
#include "model/tools/DGDMPencilTool.h"
#include "model/tools/DGDMShapesTool.h"
#include "model/tools/DGDMVertexTool.h"
#include "model/tools/DGFreeLineTool.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/drawing/Pen.h"
#include "platform/gdiplus/drawing/SolidBrush.h"
#include "platform/gdiplus/geometry/GraphicsPath.h"
#include "platform/gdiplus/geometry/Matrix.h"

using Gdiplus::PointF;

namespace {

const Gdiplus::Color kIntelliLineColor(0xFF00FFFF);

// Halves round away from zero, so 2.5 gives 3 and -2.5 gives -3.
float RoundedDevice(float value) { return std::round(value); }

}  // namespace

void DGDMBaseTool::Draw(Gdiplus::Graphics& g) {
  // The flag suppresses the whole overlay, handles included; the other Draw methods test it too,
  // before drawing anything of their own.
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
    // An anchor without a match gets neither a line nor a cross.
    if (anchor.match == kMatchNone) continue;
    // Anchors are kept in page units and scaled here: 12.3 at a scale of 1.5 is 18.45, drawn at
    // pixel 18.
    const float px = RoundedDevice(anchor.point.X * scale);
    const float py = RoundedDevice(anchor.point.Y * scale);
    g.DrawLine(&pen, PointF(px - 2, py - 2), PointF(px + 3, py + 3));
    g.DrawLine(&pen, PointF(px + 3, py - 2), PointF(px - 2, py + 3));
    // Both diagonals run from x = -d to x = e, with the larger of the two origin offsets as the
    // margin on either side.
    const float d = std::max(origin.X, origin.Y);
    const float e = RoundedDevice(scale * width + d);
    switch (anchor.match) {
      case kMatchHorizontal:
        // The line overshoots by the origin offset and five pixels on both sides: with an offset
        // of 20 and a scaled width of 600 it runs from -25 to 625.
        g.DrawLine(&pen, PointF(-origin.X - 5, py), PointF(RoundedDevice(scale * width + origin.X + 5), py));
        break;
      case kMatchVertical:
        g.DrawLine(&pen, PointF(px, -origin.Y - 5), PointF(px, RoundedDevice(scale * height + origin.Y + 5)));
        break;
      case kMatchFalling:
        // Both ends keep y - x equal to py - px, so the line passes through the anchor. For an
        // anchor at (100,60), d = 20 and e = 620 it runs from (-20,-60) to (620,580).
        g.DrawLine(&pen, PointF(-d, py - d - px), PointF(e, e + py - px));
        break;
      case kMatchRising:
        // Here x + y stays equal to px + py. The same anchor gives a sum of 160 and the ends
        // (620,-460) and (-20,180).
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
  // The frame being dragged out takes the place of the base overlay, so no intelligent lines are
  // drawn in this state.
  if (GetOperateState() == kOperateDrawing) {
    DrawSelectionAndHandles(g);
    XDrawReversibleFrame(&g, GetPressPoint(), GetNowPoint(), GetViewScale());
    return;
  }
  DGDMBaseTool::Draw(g);
  // Both corners of the outline move by the same offset, so the frame keeps the shape's size: 10
  // to 50 with an offset of 5 is shown as 15 to 55.
  if (GetOperateState() == kOperateMovingShape && GetActiveObj()) {
    const PointF offset = m_moveOffset;
    XDrawReversibleFrame(
        &g, PointF(GetActiveObj()->GetOutline().X + offset.X, GetActiveObj()->GetOutline().Y + offset.Y),
        PointF(GetActiveObj()->GetOutline().GetRight() + offset.X, GetActiveObj()->GetOutline().GetBottom() + offset.Y),
        GetViewScale());
  }
}

namespace {

// DrawStroke uses blue for the committed curves and green for the tail, which can still change.
const Gdiplus::Color kStrokeColor(0xFF0000FF);
const Gdiplus::Color kPreviewColor(0xFF00FF00);

// The stroke's committed curves and its tail, scaled to the view.
void DrawStroke(Gdiplus::Graphics& g, const StrokeFitter& stroke, float scale) {
  Gdiplus::Matrix toDevice;
  toDevice.Scale(scale, scale);
  Gdiplus::GraphicsPath committed;
  // The path is copied before it is transformed, so the stroke keeps its own coordinates. Scaling
  // the path and not the graphics also keeps the pen one pixel wide at any zoom.
  committed.AddPath(&stroke.GetCommittedPath(), false);
  committed.Transform(&toDevice);
  const Gdiplus::Pen blue(kStrokeColor, 1);
  if (committed.GetPointCount() > 1) g.DrawPath(&blue, &committed);
  Gdiplus::GraphicsPath tail;
  tail.AddPath(&stroke.GetTailPath(), false);
  tail.Transform(&toDevice);
  const Gdiplus::Pen green(kPreviewColor, 1);
  // The tail needs more than one entry in the fitter's window as well as a path of at least two
  // points.
  if (stroke.GetWindowCount() > 1 && tail.GetPointCount() > 1) g.DrawPath(&green, &tail);
}

}  // namespace

void DGDMPencilTool::Draw(Gdiplus::Graphics& g) {
  if (IsMiscFlags(kMiscSkipOverlay)) return;
  DrawSelectionAndHandles(g);
  DrawStroke(g, m_stroke, GetViewScale());
  DrawIntelliLines(g);
}

void DGFreeLineTool::DrawRubberBand(Gdiplus::Graphics& g) { DrawStroke(g, m_stroke, GetViewScale()); }

// The path built so far and the piece to the mouse in green, its vertices
// as small squares, and the levers being dragged.
void DGDMPenTool::Draw(Gdiplus::Graphics& g) {
  if (IsMiscFlags(kMiscSkipOverlay)) return;
  DrawSelectionAndHandles(g);
  if (!m_records.empty()) {
    const float scale = GetViewScale();
    const auto device = [scale](PointF p) { return DevicePoint(p, scale); };
    Gdiplus::GraphicsPath path;
    // Trailing levers are left out here, so the loop sees only pieces that end in a vertex.
    std::vector<PenRecord> records = FinishedRecords();
    for (size_t i = 0; i + 1 < records.size(); ++i) {
      if (records[i + 1].kind == kLineEnd) {
        path.AddLine(device(records[i].point), device(records[i + 1].point));
      } else if (records[i + 1].kind == kControl && i + 3 < records.size()) {
        path.AddBezier(device(records[i].point), device(records[i + 1].point), device(records[i + 2].point),
                       device(records[i + 3].point));
        // With the loop's own step this moves on three records, to the curve's end, where the next
        // piece starts.
        i += 2;
      }
    }
    const PointF last = m_records.back().point;
    // When a curve is pending, the last raw record is the lever dragged out of the last vertex. It
    // serves as the first control point, and the mouse position as both the second one and the
    // end, just as LButtonUp will record it.
    if (m_pending.kind == kLineEnd)
      path.AddLine(device(last), device(m_pending.point));
    else if (m_pending.kind == kCurveEnd)
      path.AddBezier(device(records.back().point), device(last), device(m_pending.point), device(m_pending.point));
    const Gdiplus::Pen green(kPreviewColor, 1);
    if (path.GetPointCount() > 1) g.DrawPath(&green, &path);
    const Gdiplus::Pen blue(kStrokeColor, 1);
    const Gdiplus::SolidBrush white(Gdiplus::Color(0xFFFFFFFF));
    for (const PenRecord& r : m_records) {
      // Control points get no square; only vertices are marked.
      if (r.kind == kControl) continue;
      const PointF at = device(r.point);
      g.FillRectangle(&white, at.X - 1, at.Y - 1, 3.0f, 3.0f);
      g.DrawRectangle(&blue, at.X - 1, at.Y - 1, 3.0f, 3.0f);
    }
    const Gdiplus::Pen grey(Gdiplus::Color(0xFF808080), 1);
    // While a lever is being dragged, the last record is the vertex it comes out of. A lever no
    // longer than one pixel is not drawn.
    if (m_pending.kind == kControl && m_records.size() >= 2) {
      const PointF from = device(m_records.back().point);
      const PointF to = device(m_pending.point);
      if (std::hypot(to.X - from.X, to.Y - from.Y) > 1.0f) g.DrawLine(&grey, from, to);
    }
  }
  DrawIntelliLines(g);
}

// The figure being dragged out, in blue.
void DGDMShapesTool::Draw(Gdiplus::Graphics& g) {
  DGDMBaseTool::Draw(g);
  if (GetOperateState() == kOperateReady || m_preview->IsEmpty()) return;
  Gdiplus::GraphicsPath path;
  Gdiplus::Matrix toDevice;
  toDevice.Scale(GetViewScale(), GetViewScale());
  // The matrix is applied as the figure is added, so the preview itself stays in page units.
  m_preview->AddToPath(path, &toDevice);
  const Gdiplus::Pen blue(kStrokeColor, 1);
  g.DrawPath(&blue, &path);
}
