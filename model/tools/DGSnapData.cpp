/*
 * Compares two snap results by what their feedback shows, taking the parts and items met and the
 * snapped axes, so that a new position alone does not count as a difference.
 */
#include "model/tools/DGSnapData.h"

namespace {

// The items and parts, not the positions.
bool SameParts(const DGConnectInfo& a, const DGConnectInfo& b) {
  return a.fromId == b.fromId && a.toId == b.toId && a.fromPart == b.fromPart && a.toPart == b.toPart;
}

}  // namespace

bool DGSnapData::DiffersInFeedback(const DGSnapData& other) const {
  // The size test also lets the first loop index both vectors with one counter.
  if (connections.size() != other.connections.size() || xFlags != other.xFlags || yFlags != other.yFlags) return true;
  for (size_t i = 0; i < connections.size(); ++i)
    if (!SameParts(connections[i], other.connections[i])) return true;
  for (int i = 0; i < kGuides; ++i)
    if (!SameParts(guides[i], other.guides[i])) return true;
  for (int i = 0; i < kTargets; ++i)
    if (targets[i].m_nPart != other.targets[i].m_nPart || targets[i].m_nShapeID != other.targets[i].m_nShapeID)
      return true;
  return false;
}
