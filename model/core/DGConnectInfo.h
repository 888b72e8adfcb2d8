#pragma once
// A glue candidate that the tools find while something is dragged: which
// part of which item would glue to which part of which other item (a guide
// line or a shape), and where. All zero when nothing was found; a part of 0
// means no candidate. The parts are those of the page's connection table.
#include "model/core/ShapeID.h"
#include "platform/gdiplus/geometry/GdiplusTypes.h"

struct DGConnectInfo {
  ShapeID fromId = 0;
  ShapeID toId = 0;
  int fromPart = 0;
  int toPart = 0;
  Gdiplus::PointF fromPt;  // page position of the glued point
  Gdiplus::PointF toPt;    // page position it goes to
};
