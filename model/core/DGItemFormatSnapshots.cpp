// Format snapshots for undo: the formats of the subtree taken in tree order
// before a format command, and put back in the same order afterwards. A
// snapshot fits only the items it was taken from, walked with the same
// code; a restore that runs out of records ends there.
#include <memory>

#include "model/core/DGItem.h"
#include "model/core/ForEachChildItem.h"
#include "model/text/DGText.h"

namespace {

// Codes of commands that change no shape format, whose undo keeps none.
bool KeepsShapeFormats(unsigned code) { return code <= 299 && code != 1 && code != 3; }

bool IsInside(int index, size_t size) { return index >= 0 && static_cast<size_t>(index) < size; }

}  // namespace

void DGItem::GetModifySFormats(std::vector<ShapeFormat*>& formats, unsigned code) {
  if (!KeepsShapeFormats(code) || IsLockFlag(DGProtectionSheetU::kLockFormat)) return;
  auto copy = std::make_unique<ShapeFormat>();
  copy->Assign(m_format, false, false);
  formats.push_back(copy.release());
  ForEachChildItem(*this, [&](DGItem& child) { child.GetModifySFormats(formats, code); });
}

void DGItem::SetModifySFormats(std::vector<ShapeFormat*>& formats, unsigned code, int& index) {
  if (!KeepsShapeFormats(code) || IsLockFlag(DGProtectionSheetU::kLockFormat)) return;
  if (!IsInside(index, formats.size()) || !formats[index]) return;
  m_format.Assign(*formats[index], false, false);
  ++index;
  ForEachChildItem(*this, [&](DGItem& child) { child.SetModifySFormats(formats, code, index); });
}

void DGItem::GetModifyTFormats(std::vector<TextFormat*>& formats, std::vector<std::wstring>& rtfs, unsigned code) {
  if (IsLockFlag(DGProtectionSheetU::kLockFormat)) return;
  for (const DGText* text : m_textSheet) {
    formats.push_back(std::make_unique<TextFormat>(text->GetTextFormat()).release());
    rtfs.push_back(text->GetTextRTF());
  }
  ForEachChildItem(*this, [&](DGItem& child) { child.GetModifyTFormats(formats, rtfs, code); });
}

void DGItem::SetModifyTFormats(std::vector<TextFormat*>& formats, std::vector<std::wstring>& rtfs, unsigned mask,
                               int& index) {
  if (IsLockFlag(DGProtectionSheetU::kLockFormat)) return;
  for (DGText* text : m_textSheet) {
    // The two lists are filled together; a shorter one ends the restore.
    if (!IsInside(index, formats.size()) || !IsInside(index, rtfs.size()) || !formats[index]) return;
    // The format first: applying it restyles the RTF, which the snapshot
    // then restores exactly.
    text->SetTextFormat(*formats[index], mask);
    text->SetTextRTF(rtfs[index]);
    ++index;
  }
  ForEachChildItem(*this, [&](DGItem& child) { child.SetModifyTFormats(formats, rtfs, mask, index); });
}
