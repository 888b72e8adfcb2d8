#pragma once
// A plain item of any type for the benchmarks that build pages.
#include "model/core/DGItem.h"

class BenchItem : public DGItem {
 public:
  explicit BenchItem(DGObject_Type type) : DGItem(type) {}
  DGObject* Clone(int flags) override {
    auto* copy = new BenchItem(GetObjectType());
    copy->Assign(*this, flags);
    return copy;
  }

  // A new item appended to parent, bound to the page and to its cells.
  static DGItem* AddTo(DGObject* parent, DGObject_Type type) {
    auto* item = new BenchItem(type);
    parent->AppendChild(item, true);
    item->SetMaster();
    return item;
  }
};
