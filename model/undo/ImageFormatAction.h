#pragma once
// A picture adjustment on items (brightness, contrast, recolour,
// transparency, their reset) or a picture replaced or rescaled. Undo
// writes back each picture item's earlier format, and for codes that
// change the picture itself its earlier picture; redo applies the change
// again.
#include <string>
#include <vector>

#include "model/render/ImageFormat.h"
#include "model/undo/FormatAction.h"
#include "model/undo/OwnedRecords.h"

namespace Gdiplus {
class Bitmap;
}  // namespace Gdiplus

class ImageFormatAction final : public FormatAction {
 public:
  // Copies the picture items' formats (and pictures, where the code
  // changes them) before the creator makes the change.
  ImageFormatAction(const std::vector<DGItem*>& items, const ImageFormat& format, unsigned code, std::wstring name);

  bool Execute() override { return RunPass(true); }
  bool UnExecute() override { return RunPass(false); }

 private:
  void Apply(DGItem& item, size_t position, bool redo) override;
  // The item's pictures and the saved ones change places: the item shows
  // the saved ones, the step keeps the item's for the next pass.
  void ExchangePictures(DGItem& item, int first, bool redo);
  bool RestoresSelection() const override { return false; }
  bool RepaintsAfter() const override { return false; }

  ImageFormat m_format;
  OwnedRecords<ImageFormat> m_savedFormats;
  OwnedRecords<Gdiplus::Bitmap> m_savedPictures;
  // Per item, the position of its first saved record.
  std::vector<int> m_firstRecords;
};
