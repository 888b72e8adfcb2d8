#pragma once
// The drawing view of a document as the model sees it: toolkit-neutral, it
// reaches its window through the host that the program (or a test) gives
// it. The model asks it to repaint page areas.
#include <vector>

#include "model/formula/engine/ExpVariant.h"
#include "platform/gdiplus/GdiplusTypes.h"

class DGItem;
class DGTimerHost;

class DGView {
 public:
  virtual ~DGView() = default;
  // Schedules a repaint of a page rectangle (grown by 8 on every side).
  virtual void ViewInvalidateShapes(Gdiplus::RectF rect, bool shapes, bool handles, bool now) = 0;
  // Runs a formula's view command (DOCMD 10032, REPLACEPHOTO 10055) for the
  // item; with check it only says whether it would. The model's view runs
  // none: false.
  virtual bool _Function_Execute(DGItem* /*item*/, int /*code*/, std::vector<ExpVariant>& /*arguments*/,
                                 bool /*check*/) {
    return false;
  }
  // Follows the item's hyperlink row at that index; the model's view has
  // nowhere to go.
  virtual void DoHyperlink(DGItem* /*item*/, int /*row*/, int /*unused*/) {}
  // The timers of the view's window; null when it has none.
  virtual DGTimerHost* GetTimerHost() { return nullptr; }
};
