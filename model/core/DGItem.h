#pragma once
// The placed object of the document tree: pages, layers, shapes, groups,
// connectors and every other drawable object. It adds to the tree node a
// selection flag word and the cells of the shape sheet that position and
// size it.
#include "model/core/DGObject.h"
#include "model/formula/FFloat.h"

class DGItem : public DGObject {
 public:
  // Selection flag marks that the cells read.
  static constexpr unsigned kSelCopying = 0x400;      // being copied to the clipboard
  static constexpr unsigned kSelHandled = 0x8000000;  // being changed or deleted by an edit

  explicit DGItem(DGObject_Type type);

  const DGItem* ObjToItem() const override { return this; }
  DGItem* ObjToItem() override { return this; }

  unsigned GetSelFlag() const { return m_selFlag; }
  // True when any of the masked bits is set.
  bool IsSelFlag(unsigned mask) const { return (m_selFlag & mask) != 0; }

  FFloat& GetDGWidth() { return m_width; }
  FFloat& GetDGHeight() { return m_height; }
  float GetWidth() const { return m_width.ResultFloat(); }
  float GetHeight() const { return m_height.ResultFloat(); }

 protected:
  unsigned m_selFlag = 0;
  FFloat m_width;
  FFloat m_height;
};
