#pragma once
// The diagram layouts the lower model asks for when a theme or the org-chart
// fields change the shapes of a page. Mind maps and org charts are laid out
// above it (model/layout), which installs the layouts when the library
// loads; without them a page has no such diagrams and there is nothing to do.
#include "platform/gdiplus/geometry/GdiplusTypes.h"

class DGPage;

namespace PageLayouts {

struct Handlers {
  void (*mindMapsAfterTheme)(DGPage* page) = nullptr;
  void (*mindMapsOfActiveLayer)(DGPage* page) = nullptr;
  Gdiplus::RectF (*orgCharts)(DGPage* page) = nullptr;
};

void Install(const Handlers& handlers);
// Lays out every map on every layer of the page again after a theme change,
// recording nothing for undo: the theme's own undo step repeats it.
void ReLayoutMindMapsAfterTheme(DGPage* page);
// Lays out the map of each top topic of the page's active layer, each as
// one move of the operation assistant.
void ReLayoutMindMaps(DGPage* page);
// Lays out the page's org charts with the pending undo step; the area to
// repaint, empty when nothing was laid out.
Gdiplus::RectF ReLayoutOrgCharts(DGPage* page);

}  // namespace PageLayouts
