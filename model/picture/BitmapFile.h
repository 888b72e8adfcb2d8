#pragma once
// Raster pictures as the files that documents store: the bytes a picture
// was read from are written back as they are; a picture made in the
// program is encoded, JPEG, GIF and TIFF pictures in their own format and
// all others as PNG.
#include <string>

#include "model/picture/SharedPicture.h"
#include "platform/gdiplus/imaging/Bitmap.h"

namespace BitmapFile {

// The picture that the bytes of a picture file decode to, kept with the
// bytes; bytes that do not decode are kept without a picture.
SharedPicture<Gdiplus::Bitmap> Decode(std::string bytes);
// The bytes to store and their file extension ("png", "jpeg", ...); false
// when there is nothing to store.
bool Encode(const SharedPicture<Gdiplus::Bitmap>& picture, std::string& bytes, std::string& extension);
// The MIME type of the bitmap's own file format; "image/png" for none.
std::string OwnMimeType(Gdiplus::Bitmap* bitmap);

}  // namespace BitmapFile
