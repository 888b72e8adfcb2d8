// An item switched between line and box behaviour through the grid.
#include "model/core/DGItem.h"
#include "model/shapesheet/ShapeSheetManager.h"

namespace {

constexpr unsigned kLineOrBoxName = 62606;

}  // namespace

bool ShapeSheetManager::LineOrBox() {
  if (!m_item) return false;
  return StructureStep(kLineOrBoxName, [](DGItem& item) {
    item.ConvertConnector(!item.IsConnector());
    return true;
  });
}
