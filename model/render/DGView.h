#pragma once
// The drawing view of a document as the model sees it: toolkit-neutral, it
// reaches its window through the host that the program (or a test) gives
// it. The model asks it to repaint page areas.
#include "platform/gdiplus/GdiplusTypes.h"

class DGView {
 public:
  virtual ~DGView() = default;
  // Schedules a repaint of a page rectangle (grown by 8 on every side).
  virtual void ViewInvalidateShapes(Gdiplus::RectF rect, bool shapes, bool handles, bool now) = 0;
};
