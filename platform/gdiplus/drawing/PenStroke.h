#pragma once
// Strokes a path with a pen on a cairo context whose matrix maps the
// drawing's user space to the device and whose source is the pen's paint.
// Internal to the drawing layer.
#include <cairo.h>

#include "platform/gdiplus/drawing/Pen.h"
#include "platform/gdiplus/geometry/GraphicsPath.h"

namespace Gdiplus {

void StrokePath(cairo_t* cr, const GraphicsPath& path, const Pen& pen);

}  // namespace Gdiplus
