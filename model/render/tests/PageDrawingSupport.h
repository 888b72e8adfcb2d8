#pragma once
// A document whose one page shows in a headless view: the page's top left
// lies at client pixel (pageX, pageY), and paints go into a bitmap of the
// client size.
#include <cairo.h>

#include <memory>

#include "model/document/DGDocument.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/document/support/DGUnits.h"
#include "model/geometry/DGEllipse.h"
#include "model/geometry/DGRect.h"
#include "model/testing/HeadlessView.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/imaging/Bitmap.h"

namespace page_drawing_test {

class ShownPage {
 public:
  // A page of width x height page units (one tile) in a client area of
  // clientW x clientH pixels, its origin 20 pixels in from the top left.
  ShownPage(float width, float height, int clientW, int clientH) {
    page = document.AppendPage(L"Page-1");
    const float unit = GetPixelValue(1, page->GetPageUnit());
    page->SetCustomPageSize(width / unit, height / unit);
    layer = page->GetActiveLayer();
    view.host.client = {0, 0, clientW, clientH};
    view.AttachDocument(&document);
  }

  template <class Shape>
  Shape& Add(Gdiplus::PointF a, Gdiplus::PointF b) {
    auto* shape = new Shape;
    layer->AppendChild(shape, true);
    if constexpr (std::is_same_v<Shape, DGEllipse>)
      shape->SetEllipseSize(a, b);
    else
      shape->SetRectSize(a, b);
    return *shape;
  }

  // One paint onto a fresh screen bitmap of the client size; the page
  // origin is put back where the tests expect it first.
  Gdiplus::Bitmap& Paint() {
    page->SetPageZero({kMargin, kMargin});
    screen = std::make_unique<Gdiplus::Bitmap>(view.host.client.Width(), view.host.client.Height(),
                                               Gdiplus::PixelFormat32bppARGB);
    Gdiplus::Graphics g(screen.get());
    view.OnDraw(g);
    return *screen;
  }

  Gdiplus::ARGB At(int x, int y) const {
    Gdiplus::Color color;
    screen->GetPixel(x, y, &color);
    return color.GetValue();
  }

  static constexpr float kMargin = 20;
  HeadlessView view;
  DGDocument document;
  DGPage* page = nullptr;
  DGLayer* layer = nullptr;
  std::unique_ptr<Gdiplus::Bitmap> screen;
};

}  // namespace page_drawing_test
