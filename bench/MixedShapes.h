/*
 * Fills a page's active layer with shapes whose kind, position, size and format all follow from
 * the loop index, with no random source, so equal arguments ask for the same shapes on every run.
 * AddShapes places each shape, then passes closed ones to Style; lines set their own format.
 */
#pragma once
// Pages of mixed shapes for the export benchmarks: rectangles and ellipses
// with solid, gradient and hatch fills, lines of several weights, dashes
// and arrow heads, every fourth shape with a label.
#include <string>

#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/formula/sheet/DGTextSheet.h"
#include "model/geometry/DGEllipse.h"
#include "model/geometry/DGLine.h"
#include "model/geometry/DGRect.h"
#include "model/render/LineFormat.h"
#include "model/text/DGText.h"

namespace mixed_shapes {

using Gdiplus::Color;
using Gdiplus::PointF;

inline const DGColor kStops[3] = {DGColor(Color(0xFFC83232)), DGColor(Color(0xFF32A03C)), DGColor(Color(0xFF283CC8))};
inline const float kOffsets[3] = {0, 0.4f, 1};

inline void Style(DGShape& shape, int i) {
  Paint& fill = shape.GetFillFormat();
  // The remainder also picks the colour, so solid fills always use the first stop and hatches the
  // third.
  if (i % 3 == 0)
    fill.SetSolidColor(kStops[i % 3]);
  else if (i % 3 == 1)
    fill.SetGradient(Paint::eGradientLinear, kStops, kOffsets, 3, static_cast<float>(i % 360), 0, false);
  else
    fill.SetHatch(1 + i % 40, kStops[i % 3], DGColor(Color(0xFFFFFFFF)));
  LineFormat& line = shape.GetLineFormat();
  line.m_weight = static_cast<float>(1 + i % 3);
  // Only multiples of 5 get here, so the IDs are 2, 7, 12 and 17.
  if (i % 5 == 0) line.m_dash.SetID(2 + i % 20);
}

// Count shapes spread over a page of width x height.
inline void AddShapes(DGPage& page, int count, float width, float height) {
  DGLayer& layer = *page.GetActiveLayer();
  for (int i = 0; i < count; ++i) {
    // Width must be at least 61 and height 41, or the modulus is zero or negative. Shapes reach at
    // most 43 right and 31 down, so they stay inside the page.
    const float x = static_cast<float>((i * 37) % static_cast<int>(width - 60));
    const float y = static_cast<float>((i * 53) % static_cast<int>(height - 40));
    const PointF a(x, y), b(x + 16 + static_cast<float>(i % 28), y + 10 + static_cast<float>(i % 22));
    DGShape* shape;
    if (i % 7 == 6) {
      auto* line = new DGLine;
      layer.AppendChild(line, true);
      line->SetLineSize(a, b);
      // Here i is 6, 13, 20 and so on, which gives markers 7, 14, up to 49.
      line->GetLineFormat().m_endMarker.Set(1 + i % 49, 4);
      line->GetLineFormat().m_weight = static_cast<float>(1 + i % 2);
      continue;
    }
    if (i % 2) {
      auto* rect = new DGRect;
      layer.AppendChild(rect, true);
      rect->SetRectSize(a, b);
      shape = rect;
    } else {
      auto* ellipse = new DGEllipse;
      layer.AppendChild(ellipse, true);
      ellipse->SetEllipseSize(a, b);
      shape = ellipse;
    }
    Style(*shape, i);
    // These indexes are odd, so only rectangles get labels; 27 is a line and has none.
    if (i % 4 == 3) shape->GetTextSheet().GetAt(0)->CreateTextFromPlainText(L"Item " + std::to_wstring(i));
  }
}

}  // namespace mixed_shapes
