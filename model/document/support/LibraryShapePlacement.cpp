/*
 * Turns a library shape's text into an item on a page. Build fills an ID map on the way that must
 * outlive it, since finishing the item on the page comes later: a successful Build therefore has
 * to be followed by AddToPage, which clears the map, while a failed one clears it itself. Clones
 * skip the text and the map.
 */
#include "model/document/support/LibraryShapePlacement.h"

#include "model/core/DGItem.h"
#include "model/core/XmlFlags.h"
#include "model/document/page/DGPage.h"
#include "model/document/support/IdsMap.h"
#include "model/render/DGView.h"
#include "model/tools/operation/DGOpeAssist.h"

namespace LibraryShapePlacement {
namespace {

constexpr unsigned kLibraryBuild = XmlFlags::kFreshIDs | XmlFlags::kConnectsToStaticList;
// A clone keeps its children and its local matrix.
constexpr int kPlacedCopy = DGObject::kCopyChildren | DGItem::kCopyMatrix;

}  // namespace

std::string ShapeText(DGView& view, const std::string& library, const std::string& shape, std::string& extra) {
  return view.GetLibShapeData(library, shape, extra);
}

DGItem* Build(DGPage& page, const std::string& text, const std::string& extra) {
  if (text.empty()) return nullptr;
  DGItem* item = DGItem::FromString(&page, text, kLibraryBuild, extra);
  if (!item) ClearIdsMap();
  return item;
}

void AddToPage(DGPage& page, DGItem& item) {
  page.AddObject(&item, false);
  // Finishing comes after adding, and the map is cleared last, so that no IDs carry over into the
  // next build.
  item.OnPostPageBuild(XmlFlags::kFreshIDs);
  ClearIdsMap();
}

DGItem* Place(DGView& view, DGPage& page, const std::string& library, const std::string& shape) {
  std::string extra;
  DGItem* item = Build(page, ShapeText(view, library, shape, extra), extra);
  if (item) AddToPage(page, *item);
  return item;
}

DGItem* PlaceClone(DGPage& page, DGItem& placed) {
  DGObject* copy = placed.Clone(kPlacedCopy);
  DGItem* item = copy ? copy->ObjToItem() : nullptr;
  if (!item) {
    // A copy that is no item is still owned here and must be freed.
    delete copy;
    return nullptr;
  }
  page.AddObject(item, false);
  item->OnPostPageBuild(0);
  return item;
}

void MovePinToPageCentre(DGPage& page, DGItem& item) {
  // On a page 800 wide, a pin at 100 gives a shift of 400 - 100 = 300.
  const FPoint& pin = item.GetDGParentPin();
  DGOpeAssist::MoveShapeIgnLock(&item, page.GetWidth() * 0.5f - pin.X.ResultFloat(),
                                page.GetHeight() * 0.5f - pin.Y.ResultFloat());
}

}  // namespace LibraryShapePlacement
