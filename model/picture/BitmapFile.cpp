/*
 * Turns the bytes of a picture file into a bitmap and back. Decode keeps the bytes beside the
 * bitmap, and Encode hands them out before it thinks of encoding, so storing a picture again does
 * not compress it anew.
 */
#include "model/picture/BitmapFile.h"

#include <memory>
#include <utility>

#include "model/render/imaging/ImageUtil.h"

using Gdiplus::Bitmap;

namespace BitmapFile {

namespace {

std::string StoredMimeType(Bitmap* bitmap) {
  const std::string own = OwnMimeType(bitmap);
  return own == "image/jpeg" || own == "image/gif" || own == "image/tiff" ? own : "image/png";
}

}  // namespace

std::string OwnMimeType(Bitmap* bitmap) { return ImageUtil::GetImageFormatStr(bitmap, Gdiplus::ImageFormatUndefined); }

SharedPicture<Bitmap> Decode(std::string bytes) {
  if (bytes.empty()) return {};
  std::unique_ptr<Bitmap> bitmap(
      Bitmap::FromMemory(reinterpret_cast<const Gdiplus::BYTE*>(bytes.data()), bytes.size()));
  // A failed decoding can still yield an object, so its status decides; holders then find null,
  // not an unusable bitmap.
  if (bitmap && bitmap->GetLastStatus() != Gdiplus::Ok) bitmap.reset();
  return SharedPicture<Bitmap>(std::move(bitmap), std::move(bytes));
}

bool Encode(const SharedPicture<Bitmap>& picture, std::string& bytes, std::string& extension) {
  Bitmap* bitmap = picture.Get();
  if (!picture.FileBytes().empty()) {
    bytes = picture.FileBytes();
    // The bitmap is null here when the bytes did not decode; they are still stored, under the
    // extension for "image/png".
    extension = ImageUtil::GetImageExt(OwnMimeType(bitmap));
    return true;
  }
  if (!bitmap) return false;
  const std::string mimeType = StoredMimeType(bitmap);
  bytes = ImageUtil::SaveImageToBytes(bitmap, mimeType.c_str());
  extension = ImageUtil::GetImageExt(mimeType);
  return !bytes.empty();
}

}  // namespace BitmapFile
