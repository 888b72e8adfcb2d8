#include "model/undo/ImageFormatAction.h"

#include <utility>

#include "model/core/DGItem.h"
#include "model/picture/DGImage.h"
#include "platform/gdiplus/imaging/Bitmap.h"

namespace {

// Sets a copy of a saved picture, leaving the format as it is.
constexpr unsigned kCopyPicture = 307;

}  // namespace

ImageFormatAction::ImageFormatAction(const std::vector<DGItem*>& items, const ImageFormat& format, unsigned code,
                                     std::wstring name)
    : FormatAction(code, std::move(name), First(items)), m_format(format) {
  if (!GetDocument()) return;
  for (DGItem* item : items) {
    m_firstRecords.push_back(static_cast<int>(m_savedFormats.Size()));
    item->GetModifyImgFormats(m_savedFormats.List(), m_savedPictures.List(), code);
    AddItemID(*item);
  }
}

void ImageFormatAction::Apply(DGItem& item, size_t position, bool redo) {
  const int first = m_firstRecords[position];
  if (GetCode() == DGImage::kFormatReplacePicture) {
    ExchangePictures(item, first, redo);
  } else if (redo) {
    item.SetImageFormat(m_format, nullptr, GetCode());
  } else {
    // A reset ignores the values it is given; the saved ones go back as
    // one adjustment of all four.
    const unsigned code = GetCode() == DGImage::kFormatReset ? DGImage::kFormatAll : GetCode();
    int index = first;
    item.SetModifyImgFormats(m_savedFormats.List(), m_savedPictures.List(), code, index);
  }
}

void ImageFormatAction::ExchangePictures(DGItem& item, int first, bool redo) {
  // Undo brings back the saved format with the picture; redo only the
  // picture, which carries the new format's size.
  const unsigned restore = redo ? kCopyPicture : DGImage::kFormatReplacePicture;
  OwnedRecords<ImageFormat> currentFormats;
  OwnedRecords<Gdiplus::Bitmap> currentPictures;
  item.GetModifyImgFormats(currentFormats.List(), currentPictures.List(), restore);
  int index = first;
  item.SetModifyImgFormats(m_savedFormats.List(), m_savedPictures.List(), restore, index);
  std::vector<Gdiplus::Bitmap*>& saved = m_savedPictures.List();
  std::vector<Gdiplus::Bitmap*>& current = currentPictures.List();
  for (size_t k = 0; k < current.size() && first + k < saved.size(); ++k) std::swap(saved[first + k], current[k]);
}
