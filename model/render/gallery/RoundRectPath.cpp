#include "model/render/gallery/RoundRectPath.h"

#include <algorithm>

namespace gallery {

std::unique_ptr<Gdiplus::GraphicsPath> CreateRoundRectPath(int left, int top, int right, int bottom) {
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
  const int w = 30 * (right - left) / 100;
  const int h = 30 * (bottom - top) / 100;
  auto path = std::make_unique<Gdiplus::GraphicsPath>();
  // Each arc joins the end of the segment before it, so the outline runs
  // on without gaps; the left side stops at half the corner height as the
  // gallery cells have always been drawn.
  path->AddArc(right - w, top, w, h, 270, 90);
  path->AddLine(right, top + h, right, bottom - h);
  path->AddArc(right - w, bottom - h, w, h, 0, 90);
  path->AddLine(right - w, bottom, left + w, bottom);
  path->AddArc(left, bottom - h, w, h, 90, 90);
  path->AddLine(left, bottom - h, left, top + h / 2);
  path->AddArc(left, top, w, h, 180, 90);
  path->AddLine(left + w, top, right - w, top);
  path->CloseFigure();
  return path;
}

}  // namespace gallery
