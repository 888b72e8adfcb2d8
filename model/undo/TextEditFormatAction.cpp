/*
 * Pairs the base class's exchange of content with a swap of the block's own text format; the
 * constructor copies that format while the block is being edited.
 */
#include "model/undo/TextEditFormatAction.h"

#include <utility>

#include "model/core/DGItem.h"
#include "model/formula/sheet/DGTextSheet.h"
#include "model/text/DGText.h"

TextEditFormatAction::TextEditFormatAction(DGItem* item, std::wstring name)
    : TextEditAction(item, std::move(name), kFormat, std::wstring()) {
  const DGText* block = item ? item->GetTextSheet().GetEditingText() : nullptr;
  if (block) m_savedFormat = block->GetTextFormat();
}

bool TextEditFormatAction::UnExecute() {
  DGItem* item = FindItem();
  DGText* target = item ? item->GetTextSheet().GetAt(GetTextIndex()) : nullptr;
  if (!target) return false;
  // A swap, not a copy: it leaves the replaced format in m_savedFormat for the opposite pass.
  std::swap(target->GetTextFormat(), m_savedFormat);
  if (TextEditAction::UnExecute()) return true;
  // A pass that fails changes nothing.
  std::swap(target->GetTextFormat(), m_savedFormat);
  return false;
}
