// The maps of a page: its top topics.
#include "model/core/DGItem.h"
#include "model/core/ForEachChildItem.h"
#include "model/core/ShapeKinds.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/layout/mmManager.h"

namespace {

bool IsMapTop(const DGItem& item) { return item.GetMiscSheet().SuperLevel == 0 && ShapeKinds::IsMindMapTopic(item); }

}  // namespace

void mmManager::mmGetTopShapes(std::vector<DGItem*>& out, DGPage* page) {
  DGLayer* layer = page ? page->GetActiveLayer() : nullptr;
  if (!layer) return;
  ForEachChildItem(*layer, [&out](DGItem& item) {
    if (!item.IsConnector() && IsMapTop(item)) out.push_back(&item);
  });
}
