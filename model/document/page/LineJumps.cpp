/*
 * Forwards line-jump requests to one installed set of function pointers; a request whose pointer
 * is unset does nothing.
 */
#include "model/document/page/LineJumps.h"

namespace {

// The local static is built on first use, so Install also works during static initialisation.
LineJumps::Handlers& Installed() {
  static LineJumps::Handlers handlers;
  return handlers;
}

}  // namespace

void LineJumps::Install(const Handlers& handlers) { Installed() = handlers; }

void LineJumps::SpawnAll(DGPage* page) {
  if (Installed().spawnAll) Installed().spawnAll(page);
}

void LineJumps::RespawnAll(DGPage* page, Gdiplus::RectF& dirty) {
  if (Installed().respawnAll) Installed().respawnAll(page, dirty);
}

void LineJumps::RespawnOver(DGPage* page, const std::vector<Gdiplus::RectF>& goneOutlines, Gdiplus::RectF& dirty) {
  if (Installed().respawnOver) Installed().respawnOver(page, goneOutlines, dirty);
}
