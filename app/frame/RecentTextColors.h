#pragma once
// The font colours the text commands applied lately, oldest first, at most
// ten, for the main frame's font colour button to offer again. They last as
// long as the main frame and are not saved.
#include <cstddef>
#include <vector>

class RecentTextColors {
 public:
  static constexpr std::size_t kMostColors = 10;

  // A colour (0x00BBGGRR) already listed keeps its place; a new one goes
  // last, and the oldest leaves when ten are listed.
  void Add(long colorRef);
  const std::vector<long>& GetColors() const { return m_colors; }

 private:
  std::vector<long> m_colors;
};
