#pragma once
// The shapes an import or open put on a document's pages, for the
// benchmarks that check every shape of their drawing arrived.
#include "model/document/DGDocument.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"

namespace bench_open {

inline int TopLevelShapes(DGDocument& document) {
  int shapes = 0;
  for (int i = 0; i < document.GetPagesCount(); ++i)
    if (DGLayer* layer = document.GetPageByIndex(i)->GetActiveLayer()) shapes += layer->GetChildrenCount();
  return shapes;
}

}  // namespace bench_open
