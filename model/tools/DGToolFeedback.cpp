// The feedback figures the tools draw while the user drags: rubber-band
// frames, dashed previews of new lines and shapes, and the markers of
// snap and glue targets. They draw in device pixels: page points are
// multiplied by the view scale, and nothing is drawn without a page.
#include <cmath>
#include <vector>

#include "model/core/DGConnectTo.h"
#include "model/core/DGItem.h"
#include "model/document/page/DGPage.h"
#include "model/tools/DGSnapData.h"
#include "model/tools/DGTool.h"
#include "model/tools/DGToolSet.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/drawing/Pen.h"

using Gdiplus::Color;
using Gdiplus::Pen;
using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

// Smaller sides make the frame a line.
constexpr float kFlatFrame = 1.1920929e-7f;
// In device pixels and never multiplied by the view scale, so a previewed curve bows equally far
// at every zoom.
constexpr float kCurveBow = 80;
constexpr Gdiplus::ARGB kDockBox = 0xFFFF0000;
// Alignment guides and the aside line.
constexpr Gdiplus::ARGB kGuideBlue = 0xFF1E90FF;
// Snap flags of the guides drawn: aligned to a neighbour, and equally
// spaced between neighbours (the position and three edges).
constexpr int kGuideAlignedX = 0x2;
// The X masks are tested against xFlags and the Y masks against yFlags, so the two axes can show
// guides independently.
constexpr int kGuideAlignedY = 0x20;
constexpr int kGuideSpacedX = 0x100;
constexpr int kGuideSpacedY = 0x200;

// GDI+ measures dash lengths in pen widths; the pens passed here are 1 wide, which gives 4 pixels
// on and 4 off.
void SetFeedbackDash(Pen& pen) {
  constexpr float kDash[] = {4, 4};
  pen.SetDashPattern(kDash, 2);
}

Pen GuidePen() {
  Pen pen(Color(kGuideBlue), 1);
  pen.SetDashStyle(Gdiplus::DashStyleDash);
  return pen;
}

// The dashed pen of previews.
Pen PreviewPen() {
  Pen pen(DGTool::clrVirLine, 1);
  SetFeedbackDash(pen);
  return pen;
}

// Converts into a new list, so the caller's points stay in page units and can be drawn again at
// another scale.
std::vector<PointF> ScaledCopy(const std::vector<PointF>& points, float s) {
  std::vector<PointF> scaled;
  scaled.reserve(points.size());
  for (PointF p : points) scaled.push_back(DGTool::DevicePoint(p, s));
  return scaled;
}

// Two points make a line, more a chain of cubic curves.
void DrawBezierChain(Gdiplus::Graphics& g, const PointF* points, int count) {
  const Pen pen = PreviewPen();
  // DrawBeziers needs 3n + 1 points (4, 7, 10 and so on), as each further curve starts where the
  // last one ended. A count of 0 or 1 matches neither branch and draws nothing.
  if (count == 2)
    g.DrawLine(&pen, points[0], points[1]);
  else if (count > 2)
    g.DrawBeziers(&pen, points, count);
}

}  // namespace

// Draws the same figure twice, solid in one colour and then dashed in another, so the first colour
// shows through the gaps of the second. The scale comes from the caller here, while the other
// figures ask the view for it.
void DGTool::XDrawReversibleFrame(Gdiplus::Graphics* g, PointF p1, PointF p2, float scale) {
  if (!g || !GetActivePage()) return;
  const PointF a = DevicePoint(p1, scale);
  const PointF b = DevicePoint(p2, scale);
  const RectF frame = SpannedRect(a, b);
  const Pen solid(clrVirLine, 1);
  Pen dashed(clrReversible, 1);
  SetFeedbackDash(dashed);
  for (const Pen* pen : {&solid, static_cast<const Pen*>(&dashed)}) {
    // A drag straight across or straight down leaves one side at zero; the line from a to b then
    // stands in for the rectangle.
    if (frame.Width > kFlatFrame && frame.Height > kFlatFrame)
      g->DrawRectangle(pen, frame);
    else
      g->DrawLine(pen, a, b);
  }
}

// The centre is rounded to a whole pixel before the one-pixel strokes are laid around it, so they
// keep their spacing: 10.3 at scale 1.5 is 15.45 and lands on 15.
void DGTool::XDrawLittleCoord(Gdiplus::Graphics* g, PointF p, Color color) {
  if (!g || !GetActivePage()) return;
  const float s = GetViewScale();
  const auto x = static_cast<float>(std::lround(static_cast<double>(p.X) * s));
  const auto y = static_cast<float>(std::lround(static_cast<double>(p.Y) * s));
  // A white halo first, so the marker shows on any background.
  const Pen white(Color(0xFFFFFFFF), 1);
  // Three strokes each way make a cross three pixels thick, its middle strokes reaching 5 pixels
  // out and the outer ones 4.
  g->DrawLine(&white, x - 4, y - 1, x + 4, y - 1);
  g->DrawLine(&white, x - 5, y, x + 5, y);
  g->DrawLine(&white, x - 4, y + 1, x + 4, y + 1);
  g->DrawLine(&white, x - 1, y - 4, x - 1, y + 4);
  g->DrawLine(&white, x, y - 5, x, y + 5);
  g->DrawLine(&white, x + 1, y - 4, x + 1, y + 4);
  // The coloured mark must come after the halo. Its arms stop 4 pixels out, which leaves the white
  // tips at 5 visible around it.
  const Pen mark(color, 1);
  g->DrawRectangle(&mark, x - 1, y - 1, 2.0f, 2.0f);
  g->DrawLine(&mark, x - 4, y, x - 2, y);
  g->DrawLine(&mark, x + 2, y, x + 4, y);
  g->DrawLine(&mark, x, y - 4, x, y - 2);
  g->DrawLine(&mark, x, y + 4, x, y + 2);
}

// Four right-angled brackets surround the point, each with its corner 3 pixels away on both axes
// and its arms running out to 8. The middle stays open, so the target itself is not covered.
void DGTool::XDrawAnchorRect(Gdiplus::Graphics* g, PointF p) {
  if (!g || !GetActivePage()) return;
  const PointF c = DevicePoint(p, GetViewScale());
  const Pen pen(clrAnchorRect, 2);
  for (const float sx : {-1.0f, 1.0f}) {
    for (const float sy : {-1.0f, 1.0f}) {
      // The signs pick the quadrant: sx = 1 and sy = -1 give (8, -3), (3, -3), (3, -8) from the
      // centre, the upper right bracket.
      const PointF bracket[] = {
          {c.X + 8 * sx, c.Y + 3 * sy}, {c.X + 3 * sx, c.Y + 3 * sy}, {c.X + 3 * sx, c.Y + 8 * sy}};
      g->DrawLines(&pen, bracket, 3);
    }
  }
}

void DGTool::XDrawLine(Gdiplus::Graphics* g, PointF p1, PointF p2) {
  if (!g || !GetActivePage()) return;
  const float s = GetViewScale();
  const Pen pen = PreviewPen();
  g->DrawLine(&pen, DevicePoint(p1, s), DevicePoint(p2, s));
}

void DGTool::XDrawRect(Gdiplus::Graphics* g, PointF p1, PointF p2) {
  if (!g || !GetActivePage()) return;
  const float s = GetViewScale();
  const Pen pen = PreviewPen();
  g->DrawRectangle(&pen, SpannedRect(DevicePoint(p1, s), DevicePoint(p2, s)));
}

void DGTool::XDrawEllipse(Gdiplus::Graphics* g, PointF p1, PointF p2) {
  if (!g || !GetActivePage()) return;
  const float s = GetViewScale();
  const Pen pen = PreviewPen();
  g->DrawEllipse(&pen, SpannedRect(DevicePoint(p1, s), DevicePoint(p2, s)));
}

void DGTool::XDrawCurve(Gdiplus::Graphics* g, PointF p1, PointF p2) {
  if (!g || !GetActivePage()) return;
  const float s = GetViewScale();
  const PointF a = DevicePoint(p1, s);
  const PointF b = DevicePoint(p2, s);
  const double dx = b.X - a.X;
  const double dy = b.Y - a.Y;
  const double d = std::hypot(dx, dy);
  // The sign flips with the direction of the drag because turning onto a->b flips the across axis
  // too. Dragged to the right or to the left, the curve therefore bows upwards on screen.
  const double bow = a.X < b.X ? -kCurveBow : kCurveBow;
  // Built as if b lay right of a on its horizontal, then turned onto a->b.
  const double cosA = d > 0 ? dx / d : 1;
  // When both points coincide there is no direction to divide out, so the axes stay unturned.
  const double sinA = d > 0 ? dy / d : 0;
  const auto turned = [&](double along, double across) {
    return PointF(static_cast<float>(a.X + along * cosA - across * sinA),
                  static_cast<float>(a.Y + along * sinA + across * cosA));
  };
  const Pen pen = PreviewPen();
  // With a at (0, 0) and b at (100, 0) the control points are (20, -80) and (88, -80). The curve
  // rises to three quarters of the bow, 60 pixels, whatever its length.
  g->DrawBezier(&pen, a, turned(0.2 * d, bow), turned(0.88 * d, bow), b);
}

void DGTool::XDrawDockShapeBox(Gdiplus::Graphics* g, const DGConnectTo& target) {
  DGPage* page = GetActivePage();
  if (!g || !page) return;
  // The target holds only an id, so the shape is looked up at each draw; an id that yields no item
  // draws nothing.
  DGObject* object = page->GetObjectByID(target.m_nShapeID);
  DGItem* item = object ? object->ObjToItem() : nullptr;
  if (!item) return;
  const float s = GetViewScale();
  const RectF outline = item->GetOutline();
  // The 5 pixel margin is added after scaling and so keeps its size at every zoom; width and
  // height grow by 10 to cover both sides.
  const float x = outline.X * s - 5;
  const float y = outline.Y * s - 5;
  const float w = outline.Width * s + 10;
  const float h = outline.Height * s + 10;
  const Pen pen(Color(kDockBox), 3);
  // Two open corners instead of a closed box: for w = 100 and h = 50 the upper one runs 80 along
  // the top and 30 down the left side, and the lower one mirrors it from the opposite corner.
  const PointF upper[] = {{x + 0.8f * w, y}, {x, y}, {x, y + 0.6f * h}};
  const PointF lower[] = {{x + 0.2f * w, y + h}, {x + w, y + h}, {x + w, y + 0.4f * h}};
  g->DrawLines(&pen, upper, 3);
  g->DrawLines(&pen, lower, 3);
}

void DGTool::XDrawLines(Gdiplus::Graphics* g, const std::vector<PointF>& points) {
  if (!g || !GetActivePage() || points.size() < 2) return;
  const std::vector<PointF> scaled = ScaledCopy(points, GetViewScale());
  const Pen pen = PreviewPen();
  g->DrawLines(&pen, scaled.data(), static_cast<int>(scaled.size()));
}

void DGTool::XDrawBezier(Gdiplus::Graphics* g, const std::vector<PointF>& points) {
  if (!g || !GetActivePage()) return;
  const std::vector<PointF> scaled = ScaledCopy(points, GetViewScale());
  DrawBezierChain(*g, scaled.data(), static_cast<int>(scaled.size()));
}

// Scales the caller's array in place: afterwards it holds device pixels. Passing the same array
// again would scale it twice, at scale 2 turning 10 into 20 and then 40.
void DGTool::XDrawBezier(Gdiplus::Graphics* g, PointF* points, int count) {
  if (!g || !GetActivePage() || !points) return;
  const float s = GetViewScale();
  for (int i = 0; i < count; ++i) points[i] = DevicePoint(points[i], s);
  DrawBezierChain(*g, points, count);
}

void DGTool::XDrawAsideLine(Gdiplus::Graphics* g) {
  const DGToolSet::AsideLine& aside = m_toolSet->GetAsideLine();
  if (!g || !GetActivePage() || !aside.shown) return;
  const float s = GetViewScale();
  const Pen pen = GuidePen();
  g->DrawLine(&pen, DevicePoint(aside.start, s), DevicePoint(aside.end, s));
}

// The first match wins: a whole shape gets the box, another glued part the brackets, then a guide
// the brackets, and with no target a small cross marks the current point.
void DGTool::XDrawGlueMarker(Gdiplus::Graphics* g) {
  if (!g || !GetActivePage()) return;
  const DGSnapData& snap = m_toolSet->GetSnapData();
  const DGConnectTo& target = snap.targets[1];
  if (target.m_nPart == DGConnectTo::kPartWholeShape) {
    XDrawDockShapeBox(g, target);
  } else if (target.m_nPart != DGConnectTo::kPartNone) {
    XDrawAnchorRect(g, target.m_pt);
  } else if (snap.guides[0].toPart != 0 || snap.guides[1].toPart != 0) {
    // When both guides are glued, the marker stands on the first one's point.
    XDrawAnchorRect(g, snap.guides[0].toPart != 0 ? snap.guides[0].toPt : snap.guides[1].toPt);
  } else {
    XDrawLittleCoord(g, GetNowPoint(), clrMouseDot);
  }
}

void DGTool::XDrawSnapGuides(Gdiplus::Graphics* g) {
  DGPage* page = GetActivePage();
  if (!g || !page) return;
  const DGSnapData& snap = m_toolSet->GetSnapData();
  const float s = GetViewScale();
  const float width = page->GetWidth() * s;
  const float height = page->GetHeight() * s;
  const Pen pen = GuidePen();
  // Takes a page x and draws a vertical line over the full page height. Only x is scaled here,
  // since height is already in pixels; the next helper does the same for a page y.
  const auto across = [&](float x) { g->DrawLine(&pen, x * s, 0.f, x * s, height); };
  const auto down = [&](float y) { g->DrawLine(&pen, 0.f, y * s, width, y * s); };
  if ((snap.xFlags & (kGuideAlignedX | kGuideSpacedX)) != 0) across(snap.mark.X);
  if ((snap.yFlags & (kGuideAlignedY | kGuideSpacedY)) != 0) down(snap.mark.Y);
  // Equal spacing adds a line at each stored value to the one already drawn at the mark.
  if ((snap.xFlags & kGuideSpacedX) != 0)
    for (float x : snap.xValues) across(x);
  if ((snap.yFlags & kGuideSpacedY) != 0)
    for (float y : snap.yValues) down(y);
}

// A curved route must hold a chain DrawBeziers accepts, or just two points for a straight line.
// The page and graphics checks are left to the callees.
void DGTool::XDrawRoute(Gdiplus::Graphics* g, const std::vector<PointF>& route, bool curved) {
  if (curved)
    XDrawBezier(g, route);
  else
    XDrawLines(g, route);
}
