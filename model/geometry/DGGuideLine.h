#pragma once
// A guide line: a page-long horizontal or vertical line dragged out of a
// ruler, to which shapes snap. Its only geometry is one infinite line along
// its width; a guarded Angle (0 or 90 degrees) keeps it level or upright,
// and it draws as a thin blue dashed line without fill.
#include "model/geometry/DGShape.h"

class DGGuideLine : public DGShape {
 public:
  DGGuideLine();
  explicit DGGuideLine(DGObject_Type type);
  const DGGuideLine* ObjToGuideLine() const override { return this; }
  DGGuideLine* ObjToGuideLine() override { return this; }
  ~DGGuideLine() override = default;
  // A new guide line assigned from this one; null when none can be made.
  DGObject* Clone(int flags) override;
  // A band one device pixel above and below the line, in device pixels of
  // the page's view; empty off a page or for a line shorter than 1. The
  // margin is not used.
  void GetSelectedRectForTools(Gdiplus::GraphicsPath& path, float margin) override;
  // Exactly level or upright, its weight not zoomed; nothing with flag 0x80
  // (guide lines hidden) or 0x8000 (DGGuideLineDraw.cpp).
  void Draw(Gdiplus::Graphics& g, unsigned flags) override;

  // Builds a fresh guide line through the page point: `length` long (the
  // page's height for a vertical line, its width for a horizontal one).
  void InitGuideLine(Gdiplus::PointF position, float length, bool vertical);

  bool IsVertical() const;
  bool IsHorizontal() const;

 private:
  // The one section: an infinite line along the width at half the height.
  void AddGuideGeometry(Gdiplus::PointF position, float length);
  // No fill and no shadow; a solid blue line of weight 1 with dash 10.
  void SetGuideFormat();
};
