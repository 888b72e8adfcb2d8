// The eight figures of the drawing mode's figure tool, built into a
// geometry section in page units, from a drag or from the sizes in the
// application settings.
#include <algorithm>
#include <cmath>

#include "model/document/settings/Config.h"
#include "model/document/settings/FigureSettings.h"
#include "model/geometry/DGPathSegList.h"
#include "model/tools/DGDMShapesTool.h"

using Gdiplus::PointF;

namespace {

// The lever length of a quarter circle of radius 1.
const float kQuarterLever = (std::sqrt(2.0f) - 1) * 4 / 3;
constexpr float kPi = 3.14159265358979f;

// The point turned about the centre by degrees, clockwise on the screen.
PointF Turned(PointF point, PointF centre, float degrees) {
  const float a = degrees * kPi / 180;
  const float dx = point.X - centre.X;
  const float dy = point.Y - centre.Y;
  // With y growing downwards, (-10, 0) turned by 90 degrees about the origin gives (0, -10): from
  // the left to the top.
  return PointF(centre.X + dx * std::cos(a) - dy * std::sin(a), centre.Y + dx * std::sin(a) + dy * std::cos(a));
}

float Length(PointF a, PointF b) { return std::hypot(b.X - a.X, b.Y - a.Y); }

PointF Plus(PointF a, PointF b) { return PointF(a.X + b.X, a.Y + b.Y); }
PointF Minus(PointF a, PointF b) { return PointF(a.X - b.X, a.Y - b.Y); }
PointF Times(PointF a, float k) { return PointF(a.X * k, a.Y * k); }

// Called once a figure's outline is back at its start; besides closing the section it switches the
// fill on, which open figures leave untouched.
void Close(DGPathSegList& section) {
  section.SetGeometryClosed(true);
  section.SetGeometryNoFill(false);
}

// What one figure needs: the drag's ends (or the clicked point), the held
// settings and whether a drag writes its size back.
struct Figure {
  DGPathSegList& section;
  bool fromDrag;
  // Takes effect only together with fromDrag, since a click builds from the settings and has no
  // new size to give back.
  bool store;
  PointF d;  // the press point
  PointF p;  // the current point
  // Sizes are written to settings but read from held, so a write made halfway through a figure
  // does not alter the figure being built.
  Config& settings;
  const Config& held;

  void Line() {
    if (fromDrag) {
      section.MoveTo(d, true);
      section.LineTo(p, true);
      if (store) settings.LineLength = Length(d, p);
      return;
    }
    // A clicked line is laid out level with the click at its middle and then turned: length 100
    // and angle 90 around (0, 0) run from (0, -50) to (0, 50).
    const float half = held.LineLength / 2;
    section.MoveTo(Turned(PointF(p.X - half, p.Y), p, held.LineAngle), true);
    section.LineTo(Turned(PointF(p.X + half, p.Y), p, held.LineAngle), true);
  }

  void Arc() {
    const float r = held.ArcRate;
    const PointF b = p;
    const PointF a = fromDrag ? d : PointF(p.X - held.ArcWidth, p.Y - held.ArcHeight);
    section.MoveTo(a, true);
    // The sign of the rate picks the corner the curve bulges towards. From (0, 0) to (100, 50), a
    // rate of 0.5 gives the levers (0, 25) and (50, 50), bulging towards (0, 50); -0.5 gives (50,
    // 0) and (100, 25), bulging towards (100, 0). A rate of 0 puts the levers on the ends and
    // leaves a straight line.
    if (r >= 0)
      section.CurveTo({a.X, a.Y + r * (b.Y - a.Y)}, {b.X + r * (a.X - b.X), b.Y}, b, true);
    else
      section.CurveTo({a.X + r * (a.X - b.X), a.Y}, {b.X, b.Y + r * (b.Y - a.Y)}, b, true);
    if (held.ArcClosed) {
      // The closing corner is the one opposite the bulge, so the closed figure is a sector around
      // that corner and not the sliver between curve and corner.
      section.LineTo(r > 0 ? PointF(b.X, a.Y) : PointF(a.X, b.Y), true);
      section.LineTo(a, true);
      Close(section);
    }
    if (fromDrag && store) {
      // Only the extent is kept; a click later lays the arc from the upper left to the clicked
      // point, whatever way the drag went.
      settings.ArcWidth = std::fabs(b.X - a.X);
      settings.ArcHeight = std::fabs(b.Y - a.Y);
    }
  }

  // Each quarter turn is one curve over the square on the centre's two
  // radii; the centre then moves towards the quarter's end, so that every
  // radius is the decrease times the one before.
  void Helix() {
    const float step = held.HelixClockWise ? -90.0f : 90.0f;
    const float decrease = held.HelixDecreasePer;
    PointF c = fromDrag ? d : p;
    PointF s = fromDrag ? p : PointF(p.X - held.HelixRadius, p.Y);
    if (fromDrag && store) settings.HelixRadius = Length(d, p);
    section.MoveTo(s, true);
    for (int i = 0; i < held.HelixSegNum; ++i) {
      const PointF e = Turned(s, c, step);
      // k is the fourth corner of the square on the two radii, where the tangents at s and e meet,
      // so both levers point towards it.
      const PointF k = Minus(Plus(e, s), c);
      section.CurveTo(Plus(s, Times(Minus(k, s), kQuarterLever)), Plus(e, Times(Minus(k, e), kQuarterLever)), e, true);
      // With start (-100, 0), centre (0, 0), a turn of 90 and a decrease of 0.5, the quarter ends
      // at (0, -100) and the centre moves to (0, -50), leaving a radius of 50. The new centre
      // stays on the line through e and the old one, so the quarters join without a kink.
      c = Plus(e, Times(Minus(c, e), decrease));
      s = e;
    }
  }

  void Rect() {
    // The two corners are not sorted: a drag up or to the left gives the same rectangle with
    // another starting corner, and only the stored sizes need absolute values.
    const PointF a = fromDrag ? d : PointF(p.X - held.RectWidth / 2, p.Y - held.RectHeight / 2);
    const PointF b = fromDrag ? p : PointF(a.X + held.RectWidth, a.Y + held.RectHeight);
    if (fromDrag && store) {
      settings.RectWidth = std::fabs(a.X - b.X);
      settings.RectHeight = std::fabs(a.Y - b.Y);
    }
    section.MoveTo(a, true);
    section.LineTo({b.X, a.Y}, true);
    section.LineTo(b, true);
    section.LineTo({a.X, b.Y}, true);
    section.LineTo(a, true);
    Close(section);
  }

  void RoundRect() {
    const float w = fromDrag ? std::fabs(d.X - p.X) : held.RoundRectWidth;
    const float h = fromDrag ? std::fabs(d.Y - p.Y) : held.RoundRectHeight;
    // The corner offsets below assume an upper left origin, so the drag's ends are sorted here.
    const PointF o = fromDrag ? PointF(std::min(d.X, p.X), std::min(d.Y, p.Y)) : PointF(p.X - w / 2, p.Y - h / 2);
    // Half of each side caps the radius so that opposite corners cannot overlap: a 100 by 30 box
    // with a radius of 20 gets 15, and its upright sides shrink to zero length. A drag that stores
    // its size stores this capped value.
    const float r = std::min({held.RoundRadius, w / 2, h / 2});
    const float k = kQuarterLever * r;
    if (fromDrag && store) {
      settings.RoundRectWidth = w;
      settings.RoundRectHeight = h;
      settings.RoundRadius = r;
    }
    section.MoveTo({o.X + r, o.Y}, true);
    section.LineTo({o.X + w - r, o.Y}, true);
    section.CurveTo({o.X + w - r + k, o.Y}, {o.X + w, o.Y + r - k}, {o.X + w, o.Y + r}, true);
    section.LineTo({o.X + w, o.Y + h - r}, true);
    section.CurveTo({o.X + w, o.Y + h - r + k}, {o.X + w - r + k, o.Y + h}, {o.X + w - r, o.Y + h}, true);
    section.LineTo({o.X + r, o.Y + h}, true);
    section.CurveTo({o.X + r - k, o.Y + h}, {o.X, o.Y + h - r + k}, {o.X, o.Y + h - r}, true);
    section.LineTo({o.X, o.Y + r}, true);
    section.CurveTo({o.X, o.Y + r - k}, {o.X + r - k, o.Y}, {o.X + r, o.Y}, true);
    Close(section);
  }

  void Ellipse() {
    const PointF c = fromDrag ? PointF((d.X + p.X) / 2, (d.Y + p.Y) / 2) : p;
    const float rx = fromDrag ? std::fabs(d.X - p.X) / 2 : held.EllipseWidth / 2;
    const float ry = fromDrag ? std::fabs(d.Y - p.Y) / 2 : held.EllipseHeight / 2;
    // One quarter lever scaled per axis makes four curves follow an ellipse closely; a half width
    // of 50 gives a lever of about 27.6.
    const float hx = kQuarterLever * rx;
    const float hy = kQuarterLever * ry;
    if (fromDrag && store) {
      settings.EllipseWidth = 2 * rx;
      settings.EllipseHeight = 2 * ry;
    }
    section.MoveTo({c.X - rx, c.Y}, true);
    section.CurveTo({c.X - rx, c.Y - hy}, {c.X - hx, c.Y - ry}, {c.X, c.Y - ry}, true);
    section.CurveTo({c.X + hx, c.Y - ry}, {c.X + rx, c.Y - hy}, {c.X + rx, c.Y}, true);
    section.CurveTo({c.X + rx, c.Y + hy}, {c.X + hx, c.Y + ry}, {c.X, c.Y + ry}, true);
    section.CurveTo({c.X - hx, c.Y + ry}, {c.X - rx, c.Y + hy}, {c.X - rx, c.Y}, true);
    Close(section);
  }

  void Polygon() {
    const int n = held.PolygonEageNum;
    const float step = 360.0f / static_cast<float>(n);
    const PointF c = fromDrag ? d : p;
    // The half step puts two vertices evenly either side of the top, so a clicked polygon has a
    // level top edge: with four sides the first vertex stands at 45 degrees. A dragged one has its
    // first vertex at the pointer instead.
    PointF v = fromDrag ? p : Turned(PointF(p.X, p.Y - held.PolygonRadius), c, step / 2);
    if (fromDrag && store) settings.PolygonRadius = Length(d, p);
    section.MoveTo(v, true);
    // The n turns add up to a full circle, so the last line ends on the first vertex.
    for (int i = 0; i < n; ++i) {
      v = Turned(v, c, step);
      section.LineTo(v, true);
    }
    Close(section);
  }

  void Star() {
    const int n = held.StarVertexNum;
    const float step = 360.0f / static_cast<float>(n);
    const PointF c = fromDrag ? d : p;
    PointF outer = fromDrag ? p : PointF(p.X, p.Y - held.StarOuterRadius);
    // A drag gives only the outer radius, and the inner one is taken as half of it: 100 outside,
    // 50 inside.
    PointF inner = fromDrag ? PointF((d.X + p.X) / 2, (d.Y + p.Y) / 2) : PointF(p.X, p.Y - held.StarInterRadius);
    if (fromDrag && store) {
      settings.StarOuterRadius = Length(d, p);
      // Has to run before inner is turned below; here inner is still the midpoint, so its distance
      // to p equals the inner radius.
      settings.StarInterRadius = Length(p, inner);
    }
    inner = Turned(inner, c, step / 2);
    section.MoveTo(outer, true);
    section.LineTo(inner, true);
    // The first pair is already down, so the loop starts at 1; five points give ten lines, the
    // last of them back to the first outer point.
    for (int i = 1; i < n; ++i) {
      outer = Turned(outer, c, step);
      inner = Turned(inner, c, step);
      section.LineTo(outer, true);
      section.LineTo(inner, true);
    }
    section.LineTo(Turned(outer, c, step), true);
    Close(section);
  }
};

}  // namespace

void DGDMShapesTool::InitShapesData(DGPathSegList& section, bool fromDrag, bool store) {
  // Emptying the section first lets the same one be filled again with each new pointer position.
  section.Clear();
  Config& settings = GetGlobalConfig();
  // Hold works on a copy, so the global settings change only through a stored drag.
  Config held = settings;
  FigureSettings::Hold(held);
  // The values fill the members in declaration order, so reordering the fields of Figure would
  // swap points or flags without an error.
  Figure figure{section, fromDrag, store, GetPressPoint(), GetNowPoint(), settings, held};
  switch (GetToolSubType()) {
    case kFigureLine:
      figure.Line();
      break;
    case kFigureArc:
      figure.Arc();
      break;
    case kFigureHelix:
      figure.Helix();
      break;
    case kFigureRect:
      figure.Rect();
      break;
    case kFigureRoundRect:
      figure.RoundRect();
      break;
    case kFigureEllipse:
      figure.Ellipse();
      break;
    case kFigurePolygon:
      figure.Polygon();
      break;
    case kFigureStar:
      figure.Star();
      break;
    default:
      break;
  }
}
