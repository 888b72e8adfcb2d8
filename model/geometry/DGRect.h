#pragma once
// The plain box shape, in two types: the rectangle (0x3001) and the text
// block (0x3004), a box without fill and line that exists to carry text.
// A new box gets its geometry and cells from two corners (SetRectSize), all
// as formulas, so that it follows its Width and Height from then on; boxes
// read from files take theirs from the XML instead.
#include "model/geometry/DGShape.h"

class DGRect : public DGShape {
 public:
  DGRect();
  explicit DGRect(DGObject_Type type);
  ~DGRect() override = default;

  // A new box of the same type, assigned from this one.
  DGObject* Clone(int flags) override;
  // Files before format 4 marked text blocks only by a rectangle without
  // fill and line.
  void OnPostBuild(const rapidxml::xml_node<>* element, unsigned flags) override;
  // A text block's outline is its (turned) box, since it draws no line.
  void UpdateOutline(bool notify) override;

  // Gives a fresh box its geometry and cells from two opposite page
  // corners in any order; called once per object.
  void SetRectSize(Gdiplus::PointF a, Gdiplus::PointF b);

 protected:
  // The cells and formulas of the box, after its section was built.
  void InitRectData(Gdiplus::RectF box);
};
