#pragma once
// Walks a path figure by figure and hands each segment to a visitor: the one
// loop under hit tests and region scans. Internal to the drawing layer.
#include "platform/gdiplus/geometry/GraphicsPath.h"

namespace Gdiplus {

class PathVisitor {
 public:
  virtual void Line(const PointF& from, const PointF& to) = 0;
  // Four points: start, two controls, end.
  virtual void Bezier(const PointF* points) = 0;
  // After a figure's last segment; `first` and `last` are its end points.
  virtual void EndFigure(const PointF& last, const PointF& first, bool closed) = 0;

 protected:
  ~PathVisitor() = default;
};

void WalkPath(const GraphicsPath& path, PathVisitor& visitor);

// Hands the chords of the flattened Bezier to visitor.Line.
void FlattenBezier(const PointF* points, REAL flatness, PathVisitor& visitor);

}  // namespace Gdiplus
