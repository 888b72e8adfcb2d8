#pragma once
// Shapes as a real drawing holds them, for the benchmarks that write and
// read pages: every shape carries a geometry section, a shape format that
// is not the default, a text and one shape data row, laid out in rows.
#include <memory>
#include <string>

#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/formula/sheet/DGProperty.h"
#include "model/geometry/DGPathSeg.h"
#include "model/geometry/DGShape.h"
#include "model/text/DGText.h"

namespace bench_shapes {

constexpr int kPerRow = 100;
constexpr float kSpacing = 40;
constexpr float kSide = 20;

inline void AddTriangle(DGShape& shape, float x, float y) {
  auto* section = new DGPathSegList(&shape);
  shape.AddPathSegList(section);
  section->MoveTo({x, y}, true);
  section->LineTo({x + kSide, y}, true);
  section->LineTo({x + kSide, y + kSide}, true);
  section->LineTo({x, y}, true);
}

inline void Decorate(DGShape& shape, int index) {
  ShapeFormat& format = shape.GetFormat();
  format.m_fill.SetSolidColor(DGColor(Gdiplus::Color(0xFF000000u | static_cast<unsigned>(index))));
  format.m_line.m_weight = 1.5f;
  DGText* text = DGText::AttachToItem(std::make_unique<DGText>(&shape), &shape);
  const std::wstring label = L"Shape " + std::to_wstring(index);
  text->GetDGWidth().SetResultFloatForce(kSide);
  text->GetDGHeight().SetResultFloatForce(kSide);
  // The stored form of a text is its rich text; the plain text follows it.
  text->CreateTextFromPlainText(label);
  text->SetTextRTF(L"{\\rtf1 " + label + L"}");
  auto property = std::make_unique<DGProperty>();
  property->Name = "Cost";
  property->Label = L"Cost";
  shape.GetPropertySheet().AppendProperty(std::move(property));
}

// count decorated shapes appended to the layer.
inline void AddShapes(DGPage& page, DGLayer& layer, int count) {
  for (int i = 0; i < count; ++i) {
    auto* shape = static_cast<DGShape*>(page.CreateObject("Shape", false));
    layer.AppendChild(shape, true);
    shape->SetMaster();
    const float x = static_cast<float>(i % kPerRow) * kSpacing;
    const float y = static_cast<float>(i / kPerRow) * kSpacing;
    shape->GetDGWidth().SetResultFloat(kSide);
    shape->GetDGHeight().SetResultFloat(kSide);
    shape->GetDGLocalPin().SetResultPointF({kSide / 2, kSide / 2});
    shape->GetDGParentPin().SetResultPointF({x + kSide / 2, y + kSide / 2});
    AddTriangle(*shape, x, y);
    Decorate(*shape, i);
  }
}

}  // namespace bench_shapes
