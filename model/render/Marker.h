#pragma once
// A line-end arrow head: a number into the arrow table and a size index.

struct Marker {
  bool operator==(const Marker& other) const { return ID == other.ID && Size == other.Size; }
  bool operator!=(const Marker& other) const { return !(*this == other); }

  int ID = 0;  // 0: no arrow head
  int Size = 4;
};
