#include "model/tools/DGSnapData.h"

bool DGSnapData::DiffersInFeedback(const DGSnapData& other) const {
  if (connections.size() != other.connections.size() || xFlags != other.xFlags || yFlags != other.yFlags) return true;
  for (size_t i = 0; i < connections.size(); ++i)
    if (!connections[i].SameParts(other.connections[i])) return true;
  for (int i = 0; i < kGuides; ++i)
    if (!guides[i].SameParts(other.guides[i])) return true;
  for (int i = 0; i < kTargets; ++i)
    if (targets[i].m_nPart != other.targets[i].m_nPart || targets[i].m_nShapeID != other.targets[i].m_nShapeID)
      return true;
  return false;
}
