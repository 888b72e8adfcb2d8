#pragma once
// What every Office writer asks of a page before it writes its drawing:
// the layers it exports, how many items they show, and whether a shape's
// texts need shapes of their own.
#include <vector>

#include "platform/gdiplus/geometry/GdiplusTypes.h"

class DGItem;
class DGLayer;
class DGPage;
class DGText;

namespace OfficePageItems {

// The page's layers that are exported, in page order: background layers
// only when asked for.
std::vector<DGLayer*> ExportedLayers(DGPage& page, bool withBackground);
// The page's drawing in page pixels: its items with their texts and line
// widths, the background layer's too when background layers are exported.
Gdiplus::RectF DrawingFrame(DGPage& page, bool withBackground);
// The items directly on the layers that are not hidden, counted up to the
// limit.
int ShownItemCount(const std::vector<DGLayer*>& layers, int limit);
// Whether a shape's texts are written as text shapes beside its geometry:
// several texts, or one turned against the shape or shown upside down by
// the vertical flips above it.
bool TextsNeedOwnShapes(DGItem& item);
// The item's texts that hold something, in sheet order.
std::vector<DGText*> NonEmptyTexts(DGItem& item);

}  // namespace OfficePageItems
