#include "model/tools/AlignmentIndex.h"

#include <algorithm>
#include <cmath>

void AlignmentIndex::Assign(const std::vector<float>& positions) {
  m_entries.clear();
  m_entries.reserve(positions.size());
  // A position that is no number is never near anything.
  for (std::size_t i = 0; i < positions.size(); ++i)
    if (!std::isnan(positions[i])) m_entries.push_back({positions[i], i});
  std::stable_sort(m_entries.begin(), m_entries.end(),
                   [](const Entry& a, const Entry& b) { return a.value < b.value; });
  // Equal positions answer alike; the first given stands for them.
  const auto equal = [](const Entry& a, const Entry& b) { return a.value == b.value; };
  m_entries.erase(std::unique(m_entries.begin(), m_entries.end(), equal), m_entries.end());
}

std::optional<float> AlignmentIndex::Nearest(float edge, float reach) const {
  if (std::isnan(edge) || m_entries.empty()) return std::nullopt;
  const auto distance = [edge](const Entry& e) { return std::fabs(e.value - edge); };
  const auto above = std::lower_bound(m_entries.begin(), m_entries.end(), edge,
                                      [](const Entry& e, float value) { return e.value < value; });
  // The distance grows away from the edge on either side, yet rounding can
  // make neighbouring positions equally near: all of those are weighed.
  float least = std::fabs(reach);
  const Entry* found = nullptr;
  const auto weigh = [&](const Entry& e) {
    const float d = distance(e);
    if (d < least || (found && d == least && e.order < found->order)) {
      least = d;
      found = &e;
      return true;
    }
    return found && d == least;
  };
  for (auto it = above; it != m_entries.end() && weigh(*it); ++it) {
  }
  for (auto it = above; it != m_entries.begin() && weigh(*std::prev(it)); --it) {
  }
  if (!found) return std::nullopt;
  return found->value;
}
