#pragma once
// A line-end arrow head: a number into the arrow table and a size index.

struct Marker {
  bool operator==(const Marker& other) const { return ID == other.ID && Size == other.Size; }
  bool operator!=(const Marker& other) const { return !(*this == other); }
  // A head is drawn only with an arrow number above 0.
  bool IsSet() const { return ID > 0; }
  int GetSize() const { return Size; }

  int ID = 0;  // 0: no arrow head
  int Size = 4;
};
