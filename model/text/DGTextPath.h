#pragma once
// Text turned into a shape: the glyph outlines of a laid-out string become
// geometry sections of ordinary path segments, so the letters move, resize,
// turn, fill and save like any drawn shape and no longer need their font.
// All sections are filled together with the alternate rule, so the inside
// of an "o" stays a hole.
#include "model/geometry/DGShape.h"

namespace Gdiplus {
class GraphicsPath;
}

class DGTextPath : public DGShape {
 public:
  DGTextPath();

  using DGShape::InitData;
  // Builds the whole shape from the glyph path and puts its pin at the page
  // point. The path is replaced by its outline.
  void InitData(Gdiplus::GraphicsPath& path, Gdiplus::PointF pin);
  // A new text path that assigns this one.
  DGObject* Clone(int flags) override;

 protected:
  // Appends each figure of the path as a geometry section in page
  // coordinates; false for a path without points.
  bool GenerateGeoms(const Gdiplus::GraphicsPath& path);
};
