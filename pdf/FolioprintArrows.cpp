// One line-end marker, built from its outline table at the tip of the
// line's end segment and turned along it.
#include <cmath>

#include "model/render/LineFormat.h"
#include "pdf/Folioprint.h"
#include "pdf/MarkerOutlines.h"

void Folioprint::ExportArrows(Gdiplus::PointF p1, Gdiplus::PointF p2, const LineFormat* line, bool begin,
                              cairo_pattern_t* stroke) {
  const Marker& marker = begin ? line->m_beginMarker : line->m_endMarker;
  const int kind = marker.GetID();
  const Gdiplus::PointF tip = begin ? p1 : p2;
  const Gdiplus::PointF direction = begin ? p1 - p2 : p2 - p1;
  const double size = static_cast<double>(marker.GetSize());
  const double unit = MarkerOutlines::UnitOf(kind, size, line->m_weight);
  MarkerOutlines::Append(m_context.get(), kind, {tip.X, tip.Y}, std::atan2(direction.Y, direction.X), unit, stroke);
}
