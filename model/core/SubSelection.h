#pragma once
// What is selected inside an item: a chart's part, a table's cells, a Gantt
// chart's tasks. An undo step keeps one with the item's ID and gives it back
// before it changes the item again, without knowing the item's kind; each
// kind that has such a selection derives its own record
// (DGItem::SaveSubSelection, DGItem::RestoreSubSelection).
class SubSelection {
 public:
  virtual ~SubSelection() = default;
};
