#pragma once
// The outline of a stroke along polylines: for each figure, the two offset
// lines at half the pen width on either side, joined at vertices by a mitre
// (the meeting point of the two offset edges) or, when the mitre would reach
// beyond the limit times the width, by a bevel (both offset points). Ends are
// flat. An open figure becomes one closed polygon (one side out, the other
// back); a closed one two loops of opposite direction, so the ring between
// them fills in winding mode. Internal to the drawing layer.
#include <vector>

#include "platform/gdiplus/geometry/GdiplusTypes.h"

namespace Gdiplus {

class StrokeOutline {
 public:
  StrokeOutline(double halfWidth, double miterLimit);

  // `points` without consecutive repeats; figures of fewer than two points
  // have no outline.
  void AddFigure(const std::vector<PointF>& points, bool closed);

  std::vector<PointF>& Points() { return m_points; }
  std::vector<BYTE>& Types() { return m_types; }

 private:
  struct Normal {
    double x;
    double y;
  };

  void Join(const PointF& p, const Normal& in, const Normal& out, double offset);
  void Emit(const PointF& p, const Normal& n, double offset);
  void CloseLoop(size_t start);

  double m_halfWidth;
  double m_minJoinCos;  // cosine of half the turn below which mitres become bevels
  std::vector<Normal> m_normals;
  std::vector<PointF> m_points;
  std::vector<BYTE> m_types;
};

}  // namespace Gdiplus
