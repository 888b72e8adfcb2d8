#pragma once
// Shapes for the geometry tests: a box of a given size whose local frame
// coincides with the page's until a test turns, flips or moves it.
#include <memory>

#include "base/StringConversions.h"
#include "model/geometry/DGPathSeg.h"
#include "model/geometry/DGShape.h"
#include "model/text/DGText.h"

namespace ShapeTest {

inline std::unique_ptr<DGShape> MakeShape(float width, float height) {
  auto shape = std::make_unique<DGShape>();
  shape->GetDGWidth().SetResultFloat(width);
  shape->GetDGHeight().SetResultFloat(height);
  shape->GetDGLocalPin().SetResultPointF({width / 2, height / 2});
  shape->GetDGParentPin().SetResultPointF({width / 2, height / 2});
  shape->SetMaster();
  return shape;
}

// A closed section of a move-to and line-tos through the page points.
inline DGPathSegList* AddPolygon(DGShape& shape, std::initializer_list<Gdiplus::PointF> points) {
  auto* section = new DGPathSegList(&shape);
  shape.AddPathSegList(section);
  bool first = true;
  for (Gdiplus::PointF point : points) {
    if (first)
      section->MoveTo(point, true);
    else
      section->LineTo(point, true);
    first = false;
  }
  return section;
}

// Puts a plain text into the block, as an edit of the text leaves it.
inline void GiveText(DGText& text, const std::string& plain) { text.CreateTextFromPlainText(UTF8ToWCS(plain)); }

}  // namespace ShapeTest
