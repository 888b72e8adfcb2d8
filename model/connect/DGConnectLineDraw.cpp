// Drawing a connector: its route stroked with its line jumps, with its
// shadow (a connector has no fill), then its labels.
#include "model/connect/DGConnectLine.h"
#include "model/document/page/DGPage.h"
#include "model/geometry/ShapeDrawing.h"
#include "model/render/DrawFlags.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/drawing/Pen.h"
#include "platform/gdiplus/geometry/GraphicsPath.h"

void DGConnectLine::Draw(Gdiplus::Graphics& g, unsigned flags) {
  DGPage* page = GetPage();
  if (m_miscSheet.IsHidden() || !page) return;
  if (!(flags & DrawFlags::kItemsOnly)) DrawRoute(g, flags, *page);
  DrawTextSheet(g, flags);
}

void DGConnectLine::DrawRoute(Gdiplus::Graphics& g, unsigned flags, DGPage& page) {
  ShapeFormat format = m_format;
  page.SetPreShapeFmt(format, this);
  if (format.m_line.m_paint.GetType() == Paint::ePaintNone) return;
  // The route in the connector's own frame, which puts its begin point in
  // place on the page.
  // Without jumps only the stroked sections draw; with them, the route
  // with its jump shapes.
  Gdiplus::GraphicsPath route;
  if (m_jumps.empty())
    GetLinePath(route);
  else
    BuildPath(route);
  if (route.GetPointCount() == 0) return;
  const Gdiplus::Matrix m = ShapeDrawing::DrawingMatrix(*this, page, flags);
  Gdiplus::GraphicsPath device(route);
  ShapeDrawing::ToDevice(device, m);
  if (!(flags & DrawFlags::kNoShadow) && format.m_effect.GetMode() != Shadow::kNone)
    format.m_effect.Draw(this, g, flags);
  const auto pen = ShapeDrawing::LinePen(format.m_line, page, flags, ShapeDrawing::FlattenedBounds(route), m);
  if (pen) g.DrawPath(pen.get(), &device);
}
