#include "app/view/shapedata/ShapeDataApply.h"

#include "model/render/DGView.h"
#include "model/tools/ShapeDataEdit.h"

namespace {

// The event the editing tools send after a change; the panes show the
// item again.
constexpr int kItemChangedEvent = 2;

}  // namespace

void ApplyShapeDataRows(DGView& view, DGItem& item, const std::vector<DGProperty>& rows, bool noUndo) {
  view.ViewInvalidateShapes(ShapeData::ApplyRows(item, rows, noUndo), true, true, false);
  view.ViewEventsProc(kItemChangedEvent, -1);
}
