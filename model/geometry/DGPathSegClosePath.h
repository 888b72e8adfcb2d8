#pragma once
// Closes the figure back to its start. Its own X and Y cells exist (they
// count among the segment's values) but carry no meaning: its end point is
// the next segment's, which in a closed section is the figure's first point.
#include "model/geometry/DGPathSeg.h"

class DGPathSegClosePath final : public DGPathSeg {
 public:
  explicit DGPathSegClosePath(DGPathSegList* section);

  // The next segment's end point; (0, 0) when there is none.
  Gdiplus::PointF GetEndPt(bool page) const override;
  void SetEndPt(Gdiplus::PointF point, bool page) override;
  void SaveTo(xml_node* node, unsigned flags) override;
  DGPathSeg* Clone(bool page) const override;
  void GetLocalSegPath(Gdiplus::GraphicsPath& path, bool page) const override;
  // Its cells carry no geometry: nothing to convert, freeze, scale or
  // evaluate.
  void InitRelativeData(bool /*page*/) override {}
  void ClearSegmentData() override {}
  void Zoom3(float /*factor*/) override {}
  void EvaluateDataFormula() override {}

  // True when closing would draw nothing visible: start and end within 0.01
  // of each other on both axes.
  bool IsPathEmpty() const;
  bool IsNoEntity() const { return IsPathEmpty(); }
  // The letter alone; the section writes the closing of a closed section.
  std::string ToPathString() const { return "z"; }
  using DGPathSeg::ToPathString;

 private:
  // The segment whose end point this one takes; null when there is none.
  DGPathSeg* EndSegment() const;
};
