#include "model/library/LibraryShapeDrop.h"

#include "model/core/DGItem.h"
#include "model/core/ShapeKinds.h"
#include "model/document/page/DGPage.h"
#include "model/document/support/IdsMap.h"
#include "model/formula/sheet/DGProtectionSheetU.h"
#include "model/tools/operation/DGOpeAssist.h"

namespace {

// Fresh IDs, with the shape's glue records kept aside for the page.
constexpr unsigned kLibraryShapeBuild = 0x50000;
constexpr unsigned kLibraryPostBuild = 0x10000;
// A page background: it goes to the background layer at the drop.
constexpr int kBackgroundKind = 10;

}  // namespace

namespace LibraryShapeDrop {

DGItem* Build(DGPage& page, const std::string& xml, const std::string& name) {
  DGPage::s_vecConnects.clear();
  DGItem* item = DGItem::FromString(&page, xml, kLibraryShapeBuild, name);
  if (!item) {
    DGPage::s_vecConnects.clear();
    ClearIdsMap();
    return nullptr;
  }
  if (ShapeKinds::Of(*item) == kBackgroundKind) {
    item->GetDGParentPin().X.SetResultFloatForce(0);
    item->GetDGParentPin().Y.SetResultFloatForce(0);
    using Locks = DGProtectionSheetU;
    item->SetLockFlag(item->GetLockFlag() & ~(Locks::kLockMoveX | Locks::kLockMoveY));
  } else {
    page.AddObject(item, false);
  }
  item->OnPostPageBuild(kLibraryPostBuild);
  ClearIdsMap();
  return item;
}

void MoveTo(DGItem& item, Gdiplus::PointF at) {
  DGOpeAssist::MoveShapeIgnLock(&item, at.X - item.GetGlobalPin().X, at.Y - item.GetGlobalPin().Y);
}

}  // namespace LibraryShapeDrop
