#pragma once
// Starts a figure at its end point.
#include "model/geometry/DGPathSeg.h"

class DGPathSegMoveTo final : public DGPathSeg {
 public:
  // The point is in page coordinates and becomes relative to the section's
  // shape when it has one.
  DGPathSegMoveTo(Gdiplus::PointF point, DGPathSegList* section, DGPathSegJointType joint);
  // Copies of the cells, formulas included.
  DGPathSegMoveTo(const FPoint& point, DGPathSegList* section, DGPathSegJointType joint);
  // Default cells and a corner joint: a row for the XML reader to fill.
  explicit DGPathSegMoveTo(DGPathSegList* section);

  // A figure starts where the move-to puts it.
  Gdiplus::PointF GetStartPt(bool page) const override { return GetEndPt(page); }
  void SetStartPt(Gdiplus::PointF point, bool page) override { SetEndPt(point, page); }
  void SaveTo(xml_node* node, unsigned flags) override;
  std::string ToPathString(bool rounded) const override;
  DGPathSeg* Clone(bool page) const override;
  // A move draws nothing: the path is left empty.
  void GetLocalSegPath(Gdiplus::GraphicsPath& path, bool page) const override;

  bool Parse(const xml_node* element) { return ParseEndPoint(element); }
};
