#include "app/view/shapedata/ShapeDataApply.h"

#include "model/core/DGItem.h"
#include "model/render/DGView.h"
#include "model/tools/operation/DGOpeAssist.h"

namespace {

// The event the editing tools send after a change; the panes show the
// item again.
constexpr int kItemChangedEvent = 2;

}  // namespace

void ApplyShapeDataRows(DGView& view, DGItem& item, const std::vector<DGProperty>& rows, bool noUndo) {
  Gdiplus::RectF dirty = DGOpeAssist::EditProperty(&item, rows, noUndo);
  item.NotifyProText(-1, true);
  const Gdiplus::RectF outline = item.GetOutline2(DGItem::kOutlinePainted);
  if (dirty.IsEmptyArea())
    dirty = outline;
  else
    Gdiplus::RectF::Union(dirty, dirty, outline);
  view.ViewInvalidateShapes(dirty, true, true, false);
  view.ViewEventsProc(kItemChangedEvent, -1);
}
