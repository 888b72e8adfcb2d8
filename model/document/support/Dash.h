#pragma once
// The dash pattern of a stroke: a number into a fixed table of 24 patterns of
// dash and gap lengths in pen widths. 0 draws nothing, 1 is solid.
#include <vector>

class Dash {
 public:
  Dash() = default;

  void Clear() { m_nID = 0; }
  int GetID() const { return m_nID; }
  void SetID(int id) { m_nID = id; }
  bool operator==(const Dash& other) const { return m_nID == other.m_nID; }

  // The pattern's lengths, dash first; empty for 0 and for IDs outside 0..23.
  void GetDashArray(std::vector<float>& lengths) const;

 private:
  int m_nID = 0;
};
