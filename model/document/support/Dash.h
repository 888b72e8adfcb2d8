#pragma once
// The dash pattern of a stroke: a number into a fixed table of 24 patterns of
// dash and gap lengths in pen widths. 0 draws nothing, 1 is solid.
#include <vector>

namespace Gdiplus {
class Pen;
}

class Dash {
 public:
  static constexpr int kLastID = 23;

  Dash() = default;

  void Clear() { m_nID = 0; }
  int GetID() const { return m_nID; }
  void SetID(int id) { m_nID = id; }
  bool operator==(const Dash& other) const { return m_nID == other.m_nID; }

  // 0 makes the pen transparent (its width and dash style stay), 1 solid,
  // 2 to 23 the pattern in multiples of the pen's width; other IDs leave
  // the pen as it is.
  void ApplyToPen(Gdiplus::Pen& pen) const;
  // The pattern's lengths, dash first; empty for 0 and for IDs outside 0..23.
  void GetDashArray(std::vector<float>& lengths) const;

 private:
  int m_nID = 0;
};
