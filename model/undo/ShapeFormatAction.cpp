/*
 * Saves the items' formats in one shared list when made, then writes back either those records or
 * the new format.
 */
#include "model/undo/ShapeFormatAction.h"

#include <utility>

#include "model/core/DGItem.h"
#include "model/document/DGDocument.h"

ShapeFormatAction::ShapeFormatAction(const std::vector<DGItem*>& items, const ShapeFormat& format, unsigned code,
                                     std::wstring name)
    : FormatAction(code, std::move(name), First(items)) {
  if (!GetDocument()) return;
  GetDocument()->SetModified(true);
  m_format.Assign(format, false, false);
  for (DGItem* item : items) {
    // Read before the item adds its records: if the first item adds 3, the second starts at 3.
    m_firstShapes.push_back(static_cast<int>(m_savedShapes.Size()));
    item->GetModifySFormats(m_savedShapes.List(), code);
    AddItem(*item);
  }
}

void ShapeFormatAction::Apply(DGItem& item, size_t position, bool redo) {
  if (redo) {
    item.SetFormat(m_format, GetCode());
    return;
  }
  int index = m_firstShapes[position];
  item.SetModifySFormats(m_savedShapes.List(), GetCode(), index);
}
