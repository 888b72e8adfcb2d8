// An item switched between line and box behaviour through the grid.
#include "model/core/DGItem.h"
#include "model/core/TextIds.h"
#include "model/shapesheet/ShapeSheetManager.h"

bool ShapeSheetManager::LineOrBox() {
  if (!m_item) return false;
  return StructureStep(TextIds::Steps::kLineOrBoxBehavior, [](DGItem& item) {
    item.ConvertConnector(!item.IsConnector());
    return true;
  });
}
