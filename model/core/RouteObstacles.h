#pragma once
// Which items connector routing steps around. Lines and connectors never
// block a route; an item leaves the avoid lists by its misc flag, by the
// connector lock (clipping frames and guide lines carry it) or by being
// hidden, collapsed away or drilled into.
#include "model/core/DGItem.h"

namespace RouteObstacles {

// Misc flag bit that keeps an item out of the avoid lists.
inline constexpr unsigned kMiscNoAvoid = 0x1000;

inline bool IsAvoided(const DGItem& item) {
  if (item.ObjToConnectLine() || item.ObjToLine()) return false;
  if (item.GetMiscSheet().IsMiscFlag(kMiscNoAvoid) || item.IsLockFlag(DGProtectionSheetU::kLockConnector)) return false;
  return !item.GetMiscSheet().IsHidden();
}

}  // namespace RouteObstacles
