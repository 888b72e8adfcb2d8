// Format snapshots for undo: the formats of the subtree taken in tree order
// before a format command, and put back in the same order afterwards. A
// snapshot fits only the items it was taken from, walked with the same
// code; a restore that runs out of records ends there.
#include <memory>

#include "model/core/DGItem.h"
#include "model/core/ForEachChildItem.h"
#include "model/picture/DGImage.h"
#include "model/text/DGText.h"

namespace {

// Codes of commands that change no shape format, whose undo keeps none.
bool KeepsShapeFormats(unsigned code) { return code <= 299 && code != 1 && code != 3; }

bool IsInside(int index, size_t size) { return index >= 0 && static_cast<size_t>(index) < size; }

// Codes of picture commands; the undo of those from 306 to 308 (a new
// picture, a copy, a rescaled one) keeps the pictures too.
bool KeepsImageFormats(unsigned code) { return code >= 300 && code <= 398; }
bool KeepsPictures(unsigned code) { return code >= 306 && code <= 308; }
constexpr unsigned kRestorePictureAndFormat = 306, kRestorePicture = 307, kRestoreScaledPicture = 308;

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
    // Which fields the user set is part of the saved format too.
    text->GetTextFormat().SetFormatMask(formats[index]->GetFormatMask());
    text->SetTextRTF(rtfs[index]);
    ++index;
  }
  ForEachChildItem(*this, [&](DGItem& child) { child.SetModifyTFormats(formats, rtfs, mask, index); });
}

void DGItem::GetModifyImgFormats(std::vector<ImageFormat*>& formats, std::vector<Gdiplus::Bitmap*>& bitmaps,
                                 unsigned code) {
  if (!KeepsImageFormats(code) || IsLockFlag(DGProtectionSheetU::kLockFormat)) return;
  if (DGImage* image = ObjToImage()) {
    formats.push_back(std::make_unique<ImageFormat>(*image->GetImageFormat()).release());
    // A list entry for every format, so that both are read at one index.
    if (KeepsPictures(code)) bitmaps.push_back(image->GetBitmap() ? image->GetBitmap()->Clone() : nullptr);
  }
  ForEachChildItem(*this, [&](DGItem& child) { child.GetModifyImgFormats(formats, bitmaps, code); });
}

void DGItem::SetModifyImgFormats(std::vector<ImageFormat*>& formats, std::vector<Gdiplus::Bitmap*>& bitmaps,
                                 unsigned code, int& index) {
  if (!KeepsImageFormats(code) || IsLockFlag(DGProtectionSheetU::kLockFormat)) return;
  if (!IsInside(index, formats.size()) || !formats[index]) return;
  if (KeepsPictures(code) && !IsInside(index, bitmaps.size())) return;
  if (DGImage* image = ObjToImage()) {
    switch (code) {
      case kRestorePictureAndFormat:
      case kRestoreScaledPicture:
        image->SetBitmapEx(bitmaps[index], *formats[index]);
        break;
      case kRestorePicture:
        image->SetBitmap2(bitmaps[index]);
        break;
      default:
        image->SetImageFormat(*formats[index], nullptr, code);
        break;
    }
    ++index;
  }
  ForEachChildItem(*this, [&](DGItem& child) { child.SetModifyImgFormats(formats, bitmaps, code, index); });
}
