/*
 * Collects each page's top topics through mmManager and lets them append their branches to that
 * page's parallel lists of texts and levels.
 */
#include "model/layout/mmOutline.h"

#include "model/core/DGItem.h"
#include "model/document/DGDocument.h"
#include "model/layout/mmManager.h"

// Pages without top topics get no entry, so an index into the result is no page number.
std::vector<mmOutlinePage> mmDocumentOutline(const DGDocument& document, bool withNumbers) {
  std::vector<mmOutlinePage> pages;
  for (DGPage* page : document.GetPages()) {
    std::vector<DGItem*> tops;
    mmManager::mmGetTopShapes(tops, page);
    if (tops.empty()) continue;
    mmOutlinePage& outline = pages.emplace_back();
    for (const DGItem* top : tops) top->mmExportDataStr(outline.texts, outline.levels, 0, withNumbers);
  }
  return pages;
}
