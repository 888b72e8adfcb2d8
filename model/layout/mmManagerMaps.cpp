// The maps of a page: its top topics, its central topic, and laying them all out again after
// a theme change.
#include "model/core/DGItem.h"
#include "model/core/ForEachChildItem.h"
#include "model/core/ShapeKinds.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/layout/mmManager.h"
#include "model/tools/operation/DGOpeAssist.h"

namespace {

// SuperLevel holds the super-topic's ID and 0 means none; the kind test keeps out shapes that are
// no topics.
bool IsMapTop(const DGItem& item) { return item.GetMiscSheet().SuperLevel == 0 && ShapeKinds::IsMindMapTopic(item); }

}  // namespace

// Appends without clearing, so whatever the caller's list already holds stays in front.
void mmManager::mmGetTopShapes(std::vector<DGItem*>& out, DGPage* page) {
  DGLayer* layer = page ? page->GetActiveLayer() : nullptr;
  if (!layer) return;
  ForEachChildItem(*layer, [&out](DGItem& item) {
    if (!item.IsConnector() && IsMapTop(item)) out.push_back(&item);
  });
}

DGItem* mmManager::mmGetCenterTopic(DGPage* page) {
  DGLayer* layer = page ? page->GetActiveLayer() : nullptr;
  for (DGObject* child = layer ? layer->GetFirstChild() : nullptr; child; child = child->GetNext())
    if (DGItem* item = child->ObjToItem(); item && ShapeKinds::Of(*item) == ShapeKinds::kCentralTopic) return item;
  return nullptr;
}

// The tops of all layers are gathered before the first layout runs, so no map moves while the
// layers are still being walked.
void mmManager::mmThemeReLayout(DGPage* page) {
  if (!page) return;
  std::vector<DGItem*> tops;
  for (DGObject* child = page->GetFirstChild(); child; child = child->GetNext())
    if (DGLayer* layer = child->ObjToLayer())
      ForEachChildItem(*layer, [&tops](DGItem& item) {
        if (IsMapTop(item)) tops.push_back(&item);
      });
  for (DGItem* top : tops) {
    // The flag is up just for the one call and ends as false. Passing false for splitAnew keeps
    // the sub-topics of two-sided layouts on the side where they stand.
    DGOpeAssist::s_bIgnUndo = true;
    ReLayoutMindMap(top, false);
    DGOpeAssist::s_bIgnUndo = false;
  }
}
