#pragma once
// A curved connector's route made from its cleaned right-angle route: each
// corner is rounded by cubic Bezier pieces split at the middle of the legs
// beside it, and long first and last legs keep straight stretches. The
// result is a start point followed by triples of control point, control
// point and end point; a route of two points stays a straight line.
#include <vector>

#include "platform/gdiplus/geometry/GdiplusTypes.h"

namespace CurvedRoute {

// Appends the curve for the right-angle points; nothing for fewer than two.
void FromRightAngle(const std::vector<Gdiplus::PointF>& corners, std::vector<Gdiplus::PointF>& points);

}  // namespace CurvedRoute
