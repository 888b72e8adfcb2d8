#pragma once
// A bare item to own cells in the cell tests: its Width and Height cells
// are bound to it, and tests can put selection marks on it.
#include "model/core/DGItem.h"

class CellTestItem : public DGItem {
 public:
  explicit CellTestItem(float width = 0, float height = 0) : DGItem(eObjShape) {
    m_width.SetMaster(this);
    m_height.SetMaster(this);
    m_width.SetResultFloat(width);
    m_height.SetResultFloat(height);
  }

  DGObject* Clone(int flags) override {
    CellTestItem* copy = new CellTestItem;
    copy->Assign(*this, flags);
    return copy;
  }

  void Mark(unsigned bits) { m_selFlag |= bits; }
};
