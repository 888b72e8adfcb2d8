#pragma once
// A straight line from the previous segment's end point to its own.
#include "model/geometry/DGPathSeg.h"

class DGPathSegLineTo final : public DGPathSeg {
 public:
  // The point is in page coordinates and becomes relative to the section's
  // shape when it has one.
  DGPathSegLineTo(Gdiplus::PointF point, DGPathSegList* section, DGPathSegJointType joint);
  // Copies of the cells, formulas included.
  DGPathSegLineTo(const FPoint& point, DGPathSegList* section, DGPathSegJointType joint);
  // Default cells and a corner joint: a row for the XML reader to fill.
  explicit DGPathSegLineTo(DGPathSegList* section);

  void SaveTo(xml_node* node, unsigned flags) override;
  std::string ToPathString(bool rounded) const override;
  DGPathSeg* Clone(bool page) const override;
  void GetLocalSegPath(Gdiplus::GraphicsPath& path, bool page) const override;

  bool Parse(const xml_node* element) { return ParseEndPoint(element); }
};
