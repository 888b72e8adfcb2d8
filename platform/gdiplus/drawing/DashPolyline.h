#pragma once
// Cuts a polyline into the dashes of a dash pattern: alternating lengths
// on and off, starting `offset` into the pattern. A closed polyline is
// walked round through its closing edge. Internal to the drawing layer.
#include <vector>

#include "platform/gdiplus/geometry/GdiplusTypes.h"

namespace Gdiplus {

// `pattern` holds positive lengths in the polyline's units.
std::vector<std::vector<PointF>> DashPolyline(const std::vector<PointF>& points, bool closed,
                                              const std::vector<double>& pattern, double offset);

}  // namespace Gdiplus
