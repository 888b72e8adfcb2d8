/*
 * Picks a page's kind of background from the background layer's first child, then from the page's
 * colour.
 */
#include "interchange/vsdx/export/VsdxBackgroundPages.h"

#include "model/core/DGItem.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"

namespace VsdxBackgroundPages {

namespace {

constexpr unsigned kOpaqueWhite = 0xFFFFFFFF;

}  // namespace

int BackgroundMode(DGPage& page) {
  const DGLayer* layer = page.GetBkLayer();
  // A missing or empty layer, or a first child that is no item, leaves item null.
  const DGObject* first = layer ? layer->GetFirstChild() : nullptr;
  const DGItem* item = first ? first->ObjToItem() : nullptr;
  // The templates' blank backgrounds are placeholders that draw nothing.
  if (item && item->GetNameU8() != "White background" && item->GetNameU8() != "No background") return kBackgroundItems;
  // Placeholders land here too, so a coloured page keeps its colour.
  return page.GetPageBackColor() != kOpaqueWhite ? kBackgroundColour : kForeground;
}

}  // namespace VsdxBackgroundPages
