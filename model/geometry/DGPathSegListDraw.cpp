// The section's path figures, one or more per segment kind.
#include <cmath>

#include "model/document/page/DGPage.h"
#include "model/geometry/DGPathSegArcTo.h"
#include "model/geometry/DGPathSegArcTo2.h"
#include "model/geometry/DGPathSegCurveTo.h"
#include "model/geometry/DGPathSegEllipse.h"
#include "model/geometry/DGPathSegEllipticalArcTo.h"
#include "model/geometry/DGPathSegList.h"
#include "model/geometry/DGShape.h"
#include "platform/gdiplus/geometry/GraphicsPath.h"
#include "platform/gdiplus/geometry/Matrix.h"

using Gdiplus::PointF;

namespace {

PointF Transformed(PointF point, const Gdiplus::Matrix* matrix) {
  if (matrix) matrix->TransformPoints(&point);
  return point;
}

// Below this difference of x (or y) an infinite line counts as vertical
// (horizontal) and is lengthened across the page.
constexpr float kAxisSlack = 0.1f;

// Lengthens a vertical or horizontal line at both ends so that it crosses the
// whole page at the page's display factor; a slanted line stays as it is.
// A page without a usable display factor leaves the line unchanged rather
// than sending it to infinity.
void ExtendAcrossPage(DGPage& page, PointF& a, PointF& b) {
  const float factor = page.GetDZFactor();
  if (!(factor > 0) || !std::isfinite(factor)) return;
  const PointF topLeft = page.GetTopLeftPt();
  if (std::fabs(a.X - b.X) < kAxisSlack) {
    const float extent = (2 * topLeft.Y + page.GetHeight() + 5) / factor;
    a.Y -= extent;
    b.Y += extent;
  } else if (std::fabs(a.Y - b.Y) < kAxisSlack) {
    const float extent = (2 * topLeft.X + page.GetWidth() + 5) / factor;
    a.X -= extent;
    b.X += extent;
  }
}

}  // namespace

void DGPathSegList::AddToPath(Gdiplus::GraphicsPath& path, const Gdiplus::Matrix* matrix) const {
  // A line starts at the previous segment's end (the last one's for the
  // first segment of a closed section), taken by position so that long
  // sections draw in linear time.
  const DGPathSeg* previous = IsGeometryClosed() ? GetTail() : nullptr;
  for (DGPathSeg* segment : m_segments) {
    if (!segment) continue;
    const DGPathSeg* before = previous;
    previous = segment;
    switch (segment->GetType()) {
      case ePathSegClosePath:
        path.CloseFigure();
        break;
      case ePathSegMoveTo:
        path.StartFigure();
        break;
      case ePathSegLineTo:
        path.AddLine(Transformed(before ? before->GetEndPt(false) : PointF(), matrix),
                     Transformed(segment->GetEndPt(false), matrix));
        break;
      case ePathSegCurveTo: {
        const DGPathSegCurveTo* curve = segment->ToCurveTo();
        path.AddBezier(Transformed(before ? before->GetEndPt(false) : PointF(), matrix),
                       Transformed(curve->GetFirstCtrlPt(false), matrix),
                       Transformed(curve->GetSecondCtrlPt(false), matrix), Transformed(curve->GetEndPt(false), matrix));
        break;
      }
      case ePathSegArcTo:
        segment->ToArcTo()->AddToPath(path, matrix);
        break;
      case ePathSegArcTo2:
        segment->ToEllipticalArcTo2()->AddToPath(path, matrix);
        break;
      case ePathSegEllipticalArcTo:
        segment->ToEllipticalArcTo()->AddToPath(path, matrix);
        break;
      case ePathSegEllipse:
        segment->ToEllipse()->AddToPath(path, matrix);
        break;
      case ePathSegInfiniteLine: {
        PointF a = segment->GetStartPt(false);
        PointF b = segment->GetEndPt(false);
        if (DGPage* page = m_owner ? m_owner->GetPage() : nullptr) ExtendAcrossPage(*page, a, b);
        path.StartFigure();
        path.AddLine(Transformed(a, matrix), Transformed(b, matrix));
        break;
      }
      default:
        // Kinds that draw no figure of their own here (poly-lines and NURBS
        // curves kept from imported drawings) add nothing.
        break;
    }
  }
  if (IsGeometryClosed()) path.CloseFigure();
}
