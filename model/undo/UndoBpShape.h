#pragma once
// One structure record of an item change step: an item added, deleted,
// replaced by a before-image or moved. While `item` is set, the record
// holds one reference to it, and so does every copy of the record.
#include "model/core/RefPtr.h"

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
  RefPtr<DGItem> item;
};
