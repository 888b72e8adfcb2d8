#pragma once
// Which format draws a data point: its own fill, border, label fill or
// label line when that has a paint, else its series' when that has one,
// else none (null). A drawing style of 0 on a point means the series'.
#include "model/chart/DGDatePointAttribute.h"

namespace series_formats {

inline const Paint* UsedPaint(const Paint& own, const Paint& series) {
  if (own.GetType() != Paint::ePaintNone) return &own;
  return series.GetType() != Paint::ePaintNone ? &series : nullptr;
}

inline const LineFormat* UsedLine(const LineFormat& own, const LineFormat& series) {
  if (own.m_paint.GetType() != Paint::ePaintNone) return &own;
  return series.m_paint.GetType() != Paint::ePaintNone ? &series : nullptr;
}

inline const Paint* Fill(const DGDatePointAttribute& point, const DGDatePointAttribute& series) {
  return UsedPaint(point.m_fill, series.m_fill);
}
inline const LineFormat* Border(const DGDatePointAttribute& point, const DGDatePointAttribute& series) {
  return UsedLine(point.m_border, series.m_border);
}
inline const Paint* LabelFill(const DGDatePointAttribute& point, const DGDatePointAttribute& series) {
  return UsedPaint(point.m_labelFill, series.m_labelFill);
}
inline const LineFormat* LabelLine(const DGDatePointAttribute& point, const DGDatePointAttribute& series) {
  return UsedLine(point.m_labelLine, series.m_labelLine);
}
// The point's own border only (funnels and pyramids).
inline const LineFormat* OwnBorder(const DGDatePointAttribute& point) {
  return point.m_border.m_paint.GetType() != Paint::ePaintNone ? &point.m_border : nullptr;
}
inline int Style(const DGDatePointAttribute& point, const DGDatePointAttribute& series) {
  return point.m_drawingStyle != eDrawInherit ? point.m_drawingStyle : series.m_drawingStyle;
}

}  // namespace series_formats
