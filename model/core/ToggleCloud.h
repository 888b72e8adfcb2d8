#pragma once
// The shapes that travel with an item when it is moved or deleted: the
// item with what its drill and collapse hid and its whole branch.
#include <vector>

class DGItem;

// Appends the item's part of a toggle cloud. With all: the item, what its
// drill and its collapse hid, then its branch when it has sub-shapes. Else:
// a collapsed item and what its collapse hid; an item without sub-shapes
// alone; any other item with its branch. Items may come more than once.
void AppendToggleCloudShapes(DGItem& item, bool all, std::vector<DGItem*>& out);
// Keeps the first occurrence of each item, in order.
void KeepFirstOccurrences(std::vector<DGItem*>& items);
