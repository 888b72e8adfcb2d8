/*
 * Registers the layout functions for mind maps and org charts as handlers in PageLayouts, so that
 * document code can call them without including the layout headers.
 */
#include "model/layout/PageLayoutHandlers.h"

#include <vector>

#include "model/document/page/DGPage.h"
#include "model/document/page/PageLayouts.h"
#include "model/layout/DGLayout.h"
#include "model/layout/mmManager.h"

namespace {

void ReLayoutTopTopicMaps(DGPage* page) {
  std::vector<DGItem*> tops;
  mmManager::mmGetTopShapes(tops, page);
  for (DGItem* top : tops) mmManager::ReLayoutMindMap(top, false);
}

Gdiplus::RectF ReLayoutPageOrgCharts(DGPage* page) { return DGLayout::ReLayoutOrgChart(page, false); }

}  // namespace

// Until this has run, PageLayouts has none of these three handlers from here.
void InstallPageLayouts() {
  PageLayouts::Handlers handlers;
  handlers.mindMapsAfterTheme = mmManager::mmThemeReLayout;
  handlers.mindMapsOfActiveLayer = ReLayoutTopTopicMaps;
  handlers.orgCharts = ReLayoutPageOrgCharts;
  PageLayouts::Install(handlers);
}
