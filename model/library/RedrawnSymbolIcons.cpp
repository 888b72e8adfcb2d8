/*
 * Redraws a library's icons by drawing each shape that ForEachSymbolItem builds and putting the
 * result at its symbol's position.
 */
#include "model/library/RedrawnSymbolIcons.h"

#include <memory>

#include "model/core/DGItem.h"
#include "model/library/SymbolItems.h"
#include "model/render/imaging/ImageUtil.h"

size_t RedrawSymbolIcons(DGPage& page, SymbolLibrary& library) {
  return ForEachSymbolItem(page, library, [&library](SymbolRecord&, size_t position, DGItem& item) {
    std::unique_ptr<Gdiplus::Bitmap> icon(
        item.ToIcon(Gdiplus::Size(ImageUtil::kListIconSide, ImageUtil::kListIconSide), 0));
    if (!icon) return false;
    // The list may be shorter than the symbols; growing it fills the gap with null icons.
    if (library.icons.size() <= position) library.icons.resize(position + 1);
    library.icons[position] = std::move(icon);
    return true;
  });
}
