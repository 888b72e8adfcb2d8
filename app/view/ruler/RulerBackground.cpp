/*
 * Fills a rectangle with a path gradient, and lends a window's paint handler a drawing-layer
 * graphics that is valid only during the call.
 */
#include "app/view/ruler/RulerBackground.h"

#include <memory>

#include <wx/dcclient.h>
#include <wx/graphics.h>

#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/drawing/PathGradientBrush.h"

void FillRulerBackground(Gdiplus::Graphics& graphics, const Gdiplus::Rect& area) {
  const Gdiplus::Point corners[] = {{area.X, area.Y},
                                    {area.X + area.Width, area.Y},
                                    {area.X + area.Width, area.Y + area.Height},
                                    {area.X, area.Y + area.Height}};
  Gdiplus::PathGradientBrush brush(corners, 4);
  const Gdiplus::Color edges[] = {Gdiplus::Color(0xFFE3E7EA)};
  // One colour is passed for four corners, so it serves them all.
  Gdiplus::INT edgeCount = 1;
  brush.SetSurroundColors(edges, &edgeCount);
  brush.SetCenterColor(Gdiplus::Color(0xFFFFFFFF));
  graphics.FillRectangle(&brush, area);
}

void PaintThroughDrawingLayer(wxWindow& window, const std::function<void(Gdiplus::Graphics&)>& draw) {
  // A paint handler must create its paint DC even if no context can be made. The context and
  // graphics draw on it, so they are declared after it and destroyed before it.
  wxPaintDC dc(&window);
  wxGraphicsRenderer* cairo = wxGraphicsRenderer::GetCairoRenderer();
  const std::unique_ptr<wxGraphicsContext> context(cairo ? cairo->CreateContext(dc) : nullptr);
  auto* native = context ? static_cast<cairo_t*>(context->GetNativeContext()) : nullptr;
  // Without a Cairo context the drawer is not called.
  if (!native) return;
  Gdiplus::Graphics screen(native);
  draw(screen);
}
