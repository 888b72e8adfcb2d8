// How a handle looks: a small figure filled with a diagonal gradient of its
// colour set and outlined, or a grey padlock while it is locked. Sizes are
// the shared pixel sizes, so handles keep their size on screen whatever the
// zoom.
#include <cmath>

#include "model/tools/DGCtrlPoint.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/drawing/LinearGradientBrush.h"
#include "platform/gdiplus/drawing/Pen.h"
#include "platform/gdiplus/geometry/GraphicsPath.h"

using Gdiplus::Graphics;
using Gdiplus::LinearGradientBrush;
using Gdiplus::Pen;
using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

constexpr Gdiplus::ARGB kBlueCross = 0xFF0000FF;

// The pixel centre of a page position at the zoom.
PointF PixelCentre(PointF pos, float zoom) {
  // Widened to double before multiplying, so that the product is not rounded in float first.
  // Halves go away from zero: 10.5 at zoom 1 gives 11, and -10.5 gives -11.
  return {static_cast<float>(std::lround(static_cast<double>(pos.X) * zoom)),
          static_cast<float>(std::lround(static_cast<double>(pos.Y) * zoom))};
}

// The offset runs from the centre to the left and top edges, so the box is centred only when the
// side is twice the offset. Side 6 with offset 3 spans -3 to 3; side 7 with offset 3 spans -3 to
// 4.
RectF BoxAt(PointF c, int offset, int side) {
  return {c.X - static_cast<float>(offset), c.Y - static_cast<float>(offset), static_cast<float>(side),
          static_cast<float>(side)};
}

// The gradient square every figure is filled from.
RectF GradientBox(PointF c) { return BoxAt(c, DGCtrlPoint::n4, DGCtrlPoint::n8); }

// The coordinates are offsets from the centre c, in pixels.
void Line(Graphics& g, const Pen& pen, PointF c, float x1, float y1, float x2, float y2) {
  g.DrawLine(&pen, c.X + x1, c.Y + y1, c.X + x2, c.Y + y2);
}

void Plus(Graphics& g, const Pen& pen, PointF c, int half) {
  const auto h = static_cast<float>(half);
  Line(g, pen, c, -h, 0, h, 0);
  Line(g, pen, c, 0, -h, 0, h);
}

void Cross(Graphics& g, const Pen& pen, PointF c, int half) {
  const auto h = static_cast<float>(half);
  Line(g, pen, c, -h, -h, h, h);
  Line(g, pen, c, -h, h, h, -h);
}

void Circle(Graphics& g, const Pen& pen, const LinearGradientBrush& brush, PointF c, int diameter, int offset) {
  const RectF box = BoxAt(c, offset, diameter);
  // Filled before it is outlined, or the fill would cover the inner half of the line. The other
  // figures keep the same order.
  g.FillEllipse(&brush, box);
  g.DrawEllipse(&pen, box);
}

void Square(Graphics& g, const Pen& pen, const LinearGradientBrush& brush, PointF c, int side, int offset) {
  const RectF box = BoxAt(c, offset, side);
  g.FillRectangle(&brush, box);
  g.DrawRectangle(&pen, box);
}

void FilledPath(Graphics& g, const Pen& pen, const LinearGradientBrush& brush, const Gdiplus::GraphicsPath& path) {
  g.FillPath(&brush, &path);
  g.DrawPath(&pen, &path);
}

void Diamond(Graphics& g, const Pen& pen, const LinearGradientBrush& brush, PointF c, int reach) {
  const auto r = static_cast<float>(reach);
  // The corners run top, right, bottom, left, each at the full reach from the centre, so a reach
  // of 4 gives a diamond 8 pixels wide and high.
  const PointF corners[] = {{c.X, c.Y - r}, {c.X + r, c.Y}, {c.X, c.Y + r}, {c.X - r, c.Y}};
  Gdiplus::GraphicsPath path;
  path.AddPolygon(corners, 4);
  FilledPath(g, pen, brush, path);
}

// Only the ring between the two squares is filled.
void Frame(Graphics& g, const Pen& pen, const LinearGradientBrush& brush, PointF c, int size) {
  // The size is the half side: size 10 gives an outer square of side 20, and with n2 at 2 the
  // inner one has side 16.
  const RectF outer = BoxAt(c, size, 2 * size);
  RectF inner = outer;
  inner.Inflate(static_cast<float>(-DGCtrlPoint::n2), static_cast<float>(-DGCtrlPoint::n2));
  // With the alternate rule the area inside both rectangles counts as outside, which leaves the
  // middle open. A winding fill would cover it, as both rectangles run the same way round.
  Gdiplus::GraphicsPath path(Gdiplus::FillModeAlternate);
  path.AddRectangle(outer);
  path.AddRectangle(inner);
  FilledPath(g, pen, brush, path);
}

void Padlock(Graphics& g, PointF c) {
  using P = DGCtrlPoint;
  // The dark grey comes first here, the reverse of the order Draw uses for the other figures.
  const LinearGradientBrush brush(GradientBox(c), P::clrGrayBk, P::clrGrayFrt,
                                  Gdiplus::LinearGradientModeForwardDiagonal);
  const Pen pen(P::clrGrayLine, 1);
  // At factor 1 and centre (20, 20) the body spans 17 to 23 across and 19 to 24 down, which leaves
  // room above it for the shackle.
  const RectF body(c.X - static_cast<float>(P::n3), c.Y - static_cast<float>(P::n1), static_cast<float>(P::n6),
                   static_cast<float>(P::n5));
  g.FillRectangle(&brush, body);
  g.DrawRectangle(&pen, body);
  const auto n1 = static_cast<float>(P::n1);
  const auto n2 = static_cast<float>(P::n2);
  const auto n4 = static_cast<float>(P::n4);
  // Two uprights and a top bar form the shackle. With the same centre the uprights stand at 18 and
  // 22 from 19 up to 16, and the bar runs only from 19 to 21, which cuts the corners.
  Line(g, pen, c, -n2, -n1, -n2, -n4);
  Line(g, pen, c, -n1, -n4, n1, -n4);
  Line(g, pen, c, n2, -n4, n2, -n1);
}

}  // namespace

void DGCtrlPoint::Draw(Graphics& g, float zoom) const {
  // Tested before the lock, so a handle both hidden and locked shows no padlock.
  if (m_style & kHidden) return;
  const PointF c = PixelCentre(m_pos, zoom);
  // A locked handle looks the same whatever its type and colour bits; neither is read on this
  // path.
  if (m_style & kLocked) {
    Padlock(g, c);
    return;
  }
  const ColorSet colors = GetColorSet();
  const Pen pen(colors.line, 1);
  // The large diamond is shaded from top to bottom, the other figures, the small diamond included,
  // from corner to corner.
  LinearGradientBrush brush(GradientBox(c), colors.front, colors.back, m_type == eCptDiamond ? 90.0f : 45.0f);
  // The gradient box reaches only n4 from the centre. A larger figure, such as a frame, runs past
  // it, and tiling repeats the gradient there.
  brush.SetWrapMode(Gdiplus::WrapModeTile);
  switch (m_type) {
    case eCptCircleLarge:
      Circle(g, pen, brush, c, n7, n3);
      break;
    case eCptCirclePlus:
      Circle(g, pen, brush, c, n6, n3);
      Plus(g, pen, c, n1);
      break;
    case eCptCircleCross:
      Circle(g, pen, brush, c, n6, n3);
      Cross(g, pen, c, n2);
      break;
    case eCptCircleSmall:
      Circle(g, pen, brush, c, n5, n3);
      break;
    case eCptSquareSmall:
      Square(g, pen, brush, c, n4, n2);
      break;
    case eCptSquare:
      Square(g, pen, brush, c, n6, n3);
      break;
    case eCptSquarePlus:
      Square(g, pen, brush, c, n6, n3);
      Plus(g, pen, c, n1);
      break;
    case eCptSquareBar:
      Square(g, pen, brush, c, n6, n3);
      Line(g, pen, c, static_cast<float>(-n1), 0, static_cast<float>(n1), 0);
      break;
    case eCptSquareCross:
      g.FillRectangle(&brush, BoxAt(c, n3, n6));
      Cross(g, pen, c, n1);
      break;
    case eCptDiamond:
      Diamond(g, pen, brush, c, n4);
      break;
    case eCptDiamondSmall:
      Diamond(g, pen, brush, c, n3);
      break;
    case eCptBlueCross:
      // Uses a pen of its own, so the style's colours do not affect this figure.
      Cross(g, Pen(Gdiplus::Color(kBlueCross), 1), c, n2);
      break;
    case eCptFrame:
      // The size is used as pixels as it stands, without the zoom or the shared sizes. A copied
      // frame has size 0 until its owner sets it.
      Frame(g, pen, brush, c, m_size);
      break;
  }
}
