/*
 * Applies a text format to whole items or one block, and puts the earlier formats and rich texts
 * back on undo. The constructors copy the old state into parallel lists; RunPass of the base class
 * then drives Apply for the items and Finish for the layout. Redo works from m_format alone, and
 * undo from the copies.
 */
#include "model/undo/TextFormatAction.h"

#include <memory>
#include <utility>

#include "model/core/DGItem.h"
#include "model/document/page/PageLayouts.h"
#include "model/formula/sheet/DGTextSheet.h"
#include "model/text/DGText.h"

TextFormatAction::TextFormatAction(const std::vector<DGItem*>& items, const TextFormat& format, unsigned code,
                                   std::wstring name, bool relayout)
    : FormatAction(code, std::move(name), First(items)), m_format(format), m_relayout(relayout) {
  if (!GetDocument()) return;
  for (DGItem* item : items) Record(*item);
}

TextFormatAction::TextFormatAction(DGItem* item, const TextFormat& format, unsigned code, std::wstring name,
                                   bool relayout)
    : FormatAction(code, std::move(name), item), m_format(format), m_relayout(relayout) {
  if (GetDocument()) Record(*item);
}

TextFormatAction::TextFormatAction(DGText* text, const TextFormat& format, unsigned code, std::wstring name,
                                   bool relayout)
    : FormatAction(code, std::move(name), text ? text->GetParent() : nullptr), m_format(format), m_relayout(relayout) {
  if (!GetDocument()) return;
  DGItem* owner = text->GetParent();
  m_textIndex = owner->GetTextSheet().GetTextIndex(text);
  m_firstTexts.push_back(0);
  // release hands the copy over to the list, which takes plain pointers.
  m_savedTexts.List().push_back(std::make_unique<TextFormat>(text->GetTextFormat()).release());
  m_savedRtfs.push_back(text->GetTextRTF());
  AddItemID(*owner);
}

void TextFormatAction::Record(DGItem& item) {
  // Taken before the item's records are appended: if the first item adds three, the second one
  // starts at 3.
  m_firstTexts.push_back(static_cast<int>(m_savedTexts.Size()));
  item.GetModifyTFormats(m_savedTexts.List(), m_savedRtfs, GetCode());
  AddItem(item);
}

// A step that recorded no format has nothing to put back, so its undo fails before any item is
// touched.
bool TextFormatAction::UnExecute() { return m_savedTexts.Size() > 0 && RunPass(false); }

void TextFormatAction::Apply(DGItem& item, size_t position, bool redo) {
  // A one-block step ends here even when the index finds no block, so it never falls through to
  // formatting the whole item.
  if (m_textIndex >= 0) {
    if (DGText* text = item.GetTextSheet().GetAt(m_textIndex)) ApplyToBlock(*text, redo);
    return;
  }
  if (redo) {
    item.SetTextFormat(m_format, GetCode() | DGText::kChangeOutline, false);
    return;
  }
  // A local copy, so the item's start in m_firstTexts stays the same for later undos.
  int index = m_firstTexts[position];
  item.SetModifyTFormats(m_savedTexts.List(), m_savedRtfs, kRestoreTextFormat, index);
}

void TextFormatAction::ApplyToBlock(DGText& text, bool redo) {
  if (redo) {
    text.SetTextFormat(m_format, GetCode() | DGText::kChangeOutline);
    return;
  }
  // The format first: applying it restyles the rich text, which is then
  // restored exactly.
  const TextFormat& saved = *m_savedTexts.List().front();
  text.SetTextFormat(saved, kRestoreTextFormat);
  // Set separately, so the block ends with the saved mask whatever the restoring call made of it.
  text.GetTextFormat().SetFormatMask(saved.GetFormatMask());
  text.SetTextRTF(m_savedRtfs.front());
}

void TextFormatAction::Finish(bool /*redo*/, std::vector<DGItem*>& found, Gdiplus::RectF& dirty) {
  if (!m_relayout || found.empty()) return;
  // Laid out without recording anything: a pass must not file steps of
  // its own. The maps move, so the whole view is repainted.
  PageLayouts::ReLayoutMindMapsAfterTheme(FindPage());
  dirty = Gdiplus::RectF();
}
