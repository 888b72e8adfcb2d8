#pragma once
// Pictures as text and files. Pictures of image items, textures, the
// watermark and the preview are stored in documents as the base64 text of
// a whole image file; device bitmaps as base64 of their raw rows. Image
// formats are the drawing layer's format identifiers, named by MIME type
// and file extension as the table in ImageUtil.cpp gives them.
#include <memory>
#include <string>
#include <vector>

#include "model/render/imaging/ImageList.h"
#include "platform/gdiplus/emf/Metafile.h"
#include "platform/gdiplus/imaging/Bitmap.h"

// The index of the first installed encoder whose MIME type equals the text
// exactly (case counts), after copying its identifier out; -1, identifier
// untouched, when none does.
int GetEncoderClsid(const wchar_t* mimeType, Gdiplus::CLSID* clsid);

// Writes the device bitmap as a BMP file at the screen's colour depth (1,
// 4, 8 or 24 bits a pixel, with the colour table the depths up to 8 need).
// False when the file cannot be written.
bool SaveBmp(const Gdiplus::DeviceBitmap& bits, const std::wstring& path);

// True when the file opens as a picture.
bool IsImageGDIPLUSValid(const std::wstring& path);

// Metafile text: the base64 text of an enhanced metafile's records
// (ImageUtilMetafile.cpp). Empty for a null metafile and for one that is
// no EMF (a Windows metafile, damaged bytes).
std::string SaveEMFToString(const Gdiplus::Metafile* metafile);
// The enhanced metafile of a metafile text; null for a null or empty text
// and for one that decodes to anything but an EMF.
std::unique_ptr<Gdiplus::Metafile> LoadEMFFromString(const char* text);

class ImageUtil {
 public:
  static int GetEncoderClsid(const wchar_t* mimeType, Gdiplus::CLSID* clsid);

  // The picture of an image text, or null for a null or empty text or one
  // that is no picture; the caller owns it.
  static Gdiplus::Bitmap* LoadBitmapFromString(const char* text);
  // The same picture composed over transparent black as a device bitmap.
  static std::unique_ptr<Gdiplus::DeviceBitmap> LoadHBitmapFromString(const char* text);
  // The image text of the picture encoded by the encoder of the MIME type;
  // empty when nothing could be encoded.
  static std::string SaveImageToString(Gdiplus::Image* image, const char* mimeType);
  // The same encoded file as bytes.
  static std::string SaveImageToBytes(Gdiplus::Image* image, const char* mimeType);

  // Icons of an image-list text (ImageUtilList.cpp): each a base64 picture
  // file followed by ";". The pictures are appended in order; the first
  // that does not decode, or whose file declares a side above
  // kMaxListIconSide, ends the loading and the icons before it stay.
  static void LoadImageListFromString(ImageList& list, const char* text);
  // Every icon of the list stretched to 64 x 64 over the list's background
  // colour, as base64 PNG followed by ";"; empty for an empty list.
  static std::string SaveImageListToString(const ImageList& list);
  // One icon of a list from its picture file's bytes, under the same
  // limit; null when it does not decode.
  static std::unique_ptr<Gdiplus::Bitmap> LoadListIcon(const std::string& bytes);
  static constexpr int kListIconSide = 64;
  // Icons are small; a larger declared side is damage, and decoding it
  // would claim memory out of all proportion to a library.
  static constexpr int kMaxListIconSide = 1024;

  // A packed device-independent bitmap (info header, then rows bottom-up)
  // of the device bitmap at 24 bits a pixel.
  static std::vector<uint8_t> DDBToDIB(const Gdiplus::DeviceBitmap& bits);
  // The base64 text of the device bitmap's raw rows (4 bytes a pixel: blue,
  // green, red, 0); empty for a bitmap without pixels.
  static std::string SaveBMPToString(const Gdiplus::DeviceBitmap& bits);

  // The MIME type of a format; for the undefined format that of the
  // picture's own file format, "image/png" when that too is undefined;
  // empty for formats the table lacks.
  static std::string GetImageFormatStr(Gdiplus::Image* image, const Gdiplus::GUID& format);
  // The file extension of a MIME type; "png" for types the table lacks.
  static std::string GetImageExt(const std::string& mimeType);

  // Saves the picture to path + "." + the format's extension (the undefined
  // format takes the picture's own, BMP stands for memory bitmaps, formats
  // the table lacks become PNG) and gives that extension back. False when
  // there is no picture, no encoder for the format, or the file cannot be
  // written; metafile formats (EMF, WMF, EXIF) are not written here.
  static bool SaveImageToFile(Gdiplus::Image* image, const std::wstring& path, std::wstring& extension,
                              const Gdiplus::GUID& format);
};
