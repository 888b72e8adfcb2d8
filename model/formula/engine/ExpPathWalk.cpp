/*
 * Finds the item a name path starts from and moves it along the leading navigation parts, one part
 * a call. Start takes the owner of the cell in DGVurIzu::S_Data and must succeed before Step,
 * which uses the item without a null check. Each part is classified first, and its code and number
 * then choose the move.
 */
#include "model/formula/engine/ExpPathWalk.h"

#include "model/core/DGItem.h"
#include "model/document/page/DGPage.h"
#include "model/formula/cells/FValue.h"
#include "model/formula/engine/FormulaWord.h"

unsigned ExpPathWalk::Start(const ExpPath& path, DGItem*& item) {
  const auto* cell = static_cast<const FValue*>(DGVurIzu::S_Data);
  if (!cell) return FR_NoCurrentCell;
  item = cell->GetMaster();
  // The item is assigned before this test, so it can be null when the result is FR_NoTarget.
  if (path.empty() || !item) return FR_NoTarget;
  return FR_Done;
}

ExpPart ExpPathWalk::Classify(const std::string& part) {
  ExpPart classified;
  classified.code = DGVurIzu::HashName(part.c_str(), classified.number);
  return classified;
}

bool ExpPathWalk::IsNavigation(int code) {
  return code == FW_Shape || code == FW_Parent || code == FW_Child || code == FW_PrevShape || code == FW_NextShape;
}

DGItem* ExpPathWalk::ParentItem(const DGItem& item) {
  DGObject* parent = item.GetParent();
  return parent ? parent->ObjToItem() : nullptr;
}

DGItem* ExpPathWalk::ItemByID(const DGItem& from, unsigned long id) {
  const DGPage* page = from.GetPage();
  DGObject* object = page ? page->GetObjectByID(id) : nullptr;
  return object ? object->ObjToItem() : nullptr;
}

namespace {

DGItem* Sibling(const DGItem& item, bool next) {
  DGObject* sibling = next ? item.GetNext() : item.GetPrev();
  return sibling ? sibling->ObjToItem() : nullptr;
}

// Counted from 1; a number below 1 names no child.
DGItem* Child(const DGItem& item, int n) {
  // Child1 reads index 0; Child0 stops here and never reaches index -1.
  DGObject* child = n >= 1 ? item.GetChildAt(n - 1) : nullptr;
  return child ? child->ObjToItem() : nullptr;
}

}  // namespace

unsigned ExpPathWalk::Step(const ExpPart& part, size_t partsLeft, const Codes& codes, DGItem*& item) {
  DGItem* next = nullptr;
  switch (part.code) {
    case FW_Shape:
      if (partsLeft < 2 || !item->GetPage()) return FR_WrongParts;
      next = ItemByID(*item, static_cast<unsigned>(part.number));
      if (!next) return FR_NoSuchItem;
      break;
    case FW_Parent:
      next = ParentItem(*item);
      if (!next) return codes.noParent;
      break;
    case FW_Child:
      next = Child(*item, part.number);
      if (!next) return codes.noChild;
      break;
    // Any code that is not handled above would move to the previous sibling, so callers pass
    // navigation parts only.
    default:  // PrevShape, NextShape
      if (!item->GetParent()) return FR_NoParent;
      next = Sibling(*item, part.code == FW_NextShape);
      if (!next) return codes.noSibling;
      break;
  }
  // Reached on success only: a failed step leaves the caller's item where it was.
  item = next;
  return FR_Done;
}
