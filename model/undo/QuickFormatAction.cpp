/*
 * Saves the formats of all items in shared lists and remembers where each item's records begin.
 * Apply then either sets the new style on one item or writes that item's own records back.
 */
#include "model/undo/QuickFormatAction.h"

#include <utility>

#include "model/core/DGItem.h"
#include "model/document/DGDocument.h"

namespace {

// Every text format part, with the text block's outline measured again.
constexpr unsigned kWholeTextFormat = 0xFFFFFF0C;

}  // namespace

QuickFormatAction::QuickFormatAction(const std::vector<DGItem*>& items, const ShapeFormat& shape,
                                     const TextFormat& text, unsigned code, std::wstring name)
    : FormatAction(code, std::move(name), First(items)), m_textFormat(text) {
  if (!GetDocument()) return;
  GetDocument()->SetModified(true);
  m_shapeFormat.Assign(shape, false, false);
  for (DGItem* item : items) {
    // The list sizes before the item adds its records are its start positions: if the first item
    // saves 2 shape formats, the second starts at 2.
    m_firstShapes.push_back(static_cast<int>(m_savedShapes.Size()));
    m_firstTexts.push_back(static_cast<int>(m_savedTexts.Size()));
    item->GetModifySFormats(m_savedShapes.List(), code);
    item->GetModifyTFormats(m_savedTexts.List(), m_savedRtfs, code);
    AddItem(*item);
  }
}

void QuickFormatAction::Apply(DGItem& item, size_t position, bool redo) {
  if (redo) {
    item.SetFormat(m_shapeFormat, GetCode());
    item.SetTextFormat(m_textFormat, kWholeTextFormat, false);
    return;
  }
  // Local copies are handed to the calls, so the recorded start positions stay intact for a later
  // undo.
  int shapeIndex = m_firstShapes[position];
  int textIndex = m_firstTexts[position];
  item.SetModifySFormats(m_savedShapes.List(), GetCode(), shapeIndex);
  item.SetModifyTFormats(m_savedTexts.List(), m_savedRtfs, kRestoreTextFormat, textIndex);
}
