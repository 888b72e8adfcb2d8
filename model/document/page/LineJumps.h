#pragma once
// The line jumps of a page's connectors, asked for by the lower model after
// a load or a change. The connectors lie above it (model/connect), so they
// install how the jumps are laid out (DGConnectLine::SpawnAllJumps and
// RespawnAllJumps, RespawnJumpsOver) when the library loads; without them a page has no
// connectors and there is nothing to do.
#include <vector>

#include "platform/gdiplus/geometry/GdiplusTypes.h"

class DGPage;

namespace LineJumps {

struct Handlers {
  void (*spawnAll)(DGPage* page) = nullptr;
  void (*respawnAll)(DGPage* page, Gdiplus::RectF& dirty) = nullptr;
  void (*respawnOver)(DGPage* page, const std::vector<Gdiplus::RectF>& goneOutlines, Gdiplus::RectF& dirty) = nullptr;
};

void Install(const Handlers& handlers);
// Recomputes the jumps of every connector of the page's active layer.
void SpawnAll(DGPage* page);
// SpawnAll after a change, growing the dirty area by where the jumps were
// and are.
void RespawnAll(DGPage* page, Gdiplus::RectF& dirty);
// After connectors with these page outlines left the page: the jumps of
// the connectors that jumped where they ran are laid again, and the dirty
// area grows as with RespawnAll.
void RespawnOver(DGPage* page, const std::vector<Gdiplus::RectF>& goneOutlines, Gdiplus::RectF& dirty);

}  // namespace LineJumps
