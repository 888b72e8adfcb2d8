#pragma once
// One structure record of an item change step: an item added, deleted,
// replaced by a before-image or moved. While `item` is set, the record list
// that holds the record owns one reference to it; copies of a record share
// the pointer without a reference of their own.
class DGItem;

struct UndoBpShape {
  // Backup kinds.
  static constexpr int kAdded = 0;
  static constexpr int kDeleted = 1;
  static constexpr int kReplaced = 2;          // a before-image without pictures
  static constexpr int kReplacedPictures = 3;  // a before-image with its pictures
  static constexpr int kMoved = 4;             // to another parent or place

  int kind = 0;
  unsigned long parentID = 0;
  unsigned long prevSiblingID = 0;  // 0: at the front
  unsigned long itemID = 0;
  DGItem* item = nullptr;
};
