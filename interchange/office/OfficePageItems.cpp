/*
 * Walks a page's children for its layers and the layers' children for their items, and tells which
 * of an item's texts hold something and how they must be written.
 */
#include "interchange/office/OfficePageItems.h"

#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/formula/sheet/DGMiscSheet.h"
#include "model/formula/sheet/DGTextSheet.h"
#include "model/text/DGText.h"

namespace OfficePageItems {

namespace {

constexpr unsigned kFrameOutlineFlags = DGItem::kOutlineTexts | DGItem::kOutlineLine | DGItem::kOutlineHidden;
constexpr unsigned kOutlineFirstLayer = 0x10;

}  // namespace

std::vector<DGLayer*> ExportedLayers(DGPage& page, bool withBackground) {
  std::vector<DGLayer*> layers;
  for (DGObject* child = page.GetFirstChild(); child; child = child->GetNext())
    if (DGLayer* layer = child->ObjToLayer(); layer && (withBackground || !layer->IsBackground()))
      layers.push_back(layer);
  return layers;
}

Gdiplus::RectF DrawingFrame(DGPage& page, bool withBackground) {
  return page.GetOutline2(kFrameOutlineFlags | (withBackground ? kOutlineFirstLayer : 0));
}

// Counting stops at the limit, so a limit of 1 is enough to ask whether anything shows at all.
int ShownItemCount(const std::vector<DGLayer*>& layers, int limit) {
  int shown = 0;
  for (DGLayer* layer : layers)
    for (DGObject* child = layer->GetFirstChild(); child && shown < limit; child = child->GetNext())
      if (DGItem* item = child->ObjToItem(); item && !item->GetMiscSheet().IsHidden()) ++shown;
  return shown;
}

bool TextsNeedOwnShapes(DGItem& item) {
  const int texts = item.GetNotEmptyTextCount();
  if (texts >= 2) return true;
  if (texts == 0) return false;
  int flipsX = 0, flipsY = 0;
  item.GetFlipTimes(flipsX, flipsY);
  // Two flips cancel out, so only an odd count such as 1 or 3 leaves the text upside down.
  // Horizontal flips do not matter here.
  if (flipsY % 2 != 0) return true;
  std::vector<DGText*> shown;
  item.GetNotEmptyTexts(shown);
  // The list is tested first because front() on an empty vector is undefined.
  return !shown.empty() && shown.front()->GetDGAngle().ResultFloat() != 0;
}

// Null entries of the sheet are passed over, so callers need not test the pointers.
std::vector<DGText*> NonEmptyTexts(DGItem& item) {
  std::vector<DGText*> shown;
  DGTextSheet& texts = item.GetTextSheet();
  for (int i = 0; i < texts.GetCount(); ++i)
    if (DGText* text = texts.GetAt(i); text && !text->IsTextEmpty()) shown.push_back(text);
  return shown;
}

}  // namespace OfficePageItems
