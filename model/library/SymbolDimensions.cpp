/*
 * Adds dimension texts to the shapes that ForEachSymbolItem builds and writes them back.
 */
#include "model/library/SymbolDimensions.h"

#include "model/core/DGItem.h"
#include "model/library/LibShapeUtil.h"
#include "model/library/SymbolItems.h"

size_t AddSymbolDimensions(DGPage& page, SymbolLibrary& library) {
  return ForEachSymbolItem(page, library, [](SymbolRecord& symbol, size_t, DGItem& item) {
    LibShapeUtil::AddFloorPlanDimen(&item);
    // Stored here because the shape is dropped after the callback.
    symbol.xml = item.ToString();
    return true;
  });
}
