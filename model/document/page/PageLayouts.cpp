/*
 * Forwards layout requests to one installed set of function pointers, doing nothing where a
 * pointer is unset.
 */
#include "model/document/page/PageLayouts.h"

namespace {

// Built on first use, so installing during static initialisation works; a later Install replaces
// the whole set.
PageLayouts::Handlers& InstalledLayouts() {
  static PageLayouts::Handlers handlers;
  return handlers;
}

}  // namespace

void PageLayouts::Install(const Handlers& handlers) { InstalledLayouts() = handlers; }

void PageLayouts::ReLayoutMindMapsAfterTheme(DGPage* page) {
  if (InstalledLayouts().mindMapsAfterTheme) InstalledLayouts().mindMapsAfterTheme(page);
}

void PageLayouts::ReLayoutMindMaps(DGPage* page) {
  if (InstalledLayouts().mindMapsOfActiveLayer) InstalledLayouts().mindMapsOfActiveLayer(page);
}

Gdiplus::RectF PageLayouts::ReLayoutOrgCharts(DGPage* page) {
  return InstalledLayouts().orgCharts ? InstalledLayouts().orgCharts(page) : Gdiplus::RectF();
}
