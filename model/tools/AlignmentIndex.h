// The alignment positions collected for a drag, sorted once so that every
// drag step finds the position nearest to an edge by a binary search instead
// of a walk over the positions of every other item on the page.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

class AlignmentIndex {
 public:
  // Indexes the positions; what was indexed before is forgotten.
  void Assign(const std::vector<float>& positions);
  void Clear() { m_entries.clear(); }
  // The position nearest to the edge, closer than |reach|; of equally near
  // ones the first in the order they were given. None when none is closer.
  std::optional<float> Nearest(float edge, float reach) const;

 private:
  // One distinct position and the first place it was given at.
  struct Entry {
    float value;
    std::size_t order;
  };
  std::vector<Entry> m_entries;
};
