/*
 * Holds one raster picture with its format and moves it between copies, memory and files. The
 * picture is a SharedPicture, which also carries the file's bytes when it came through
 * SetPictureFile; the setters that take a bitmap build one without bytes, so a later store has to
 * encode it. The format stays apart from the pixels: of the methods here only SaveToFile applies
 * it, on a temporary copy. Outline and hit test are left to PictureGeometry.
 */
#include "model/picture/DGImage.h"

#include <cmath>
#include <memory>
#include <string_view>
#include <utility>

#include "model/picture/BitmapFile.h"
#include "model/picture/ImageColorMatrix.h"
#include "model/picture/PictureGeometry.h"
#include "model/render/imaging/ImageUtil.h"
#include "platform/core/Files.h"
#include "platform/core/Paths.h"
#include "platform/core/Utf.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/imaging/ImageAttributes.h"

using Gdiplus::Bitmap;
using Gdiplus::PointF;

namespace {

// A box side in whole pixels, halves away from zero; 0 for a side no
// bitmap can have.
unsigned PixelSide(float side) {
  // The upper bound includes the half that rounding adds, as MaxSide + 0.5 would become MaxSide +
  // 1. NaN needs the isfinite test because it passes both comparisons. So 0.4 gives 0, 0.5 gives 1
  // and 79.5 gives 80.
  if (!std::isfinite(side) || side < 0.5f || side >= Gdiplus::Image::MaxSide + 0.5f) return 0;
  return static_cast<unsigned>(std::lround(side));
}

bool WriteFile(const std::wstring& path, std::string_view bytes) {
  std::error_code error;
  return Platform::ReplaceFileContent(Platform::PathFromWide(path), bytes, error);
}

// A 32-bit ARGB copy of the whole bitmap with the format's colour matrix
// applied.
std::unique_ptr<Bitmap> AdjustedCopy(Bitmap& bitmap, const ImageFormat& format) {
  const auto width = static_cast<Gdiplus::INT>(bitmap.GetWidth());
  const auto height = static_cast<Gdiplus::INT>(bitmap.GetHeight());
  auto copy = std::make_unique<Bitmap>(width, height, Gdiplus::PixelFormat32bppARGB);
  if (copy->GetLastStatus() != Gdiplus::Ok) return nullptr;
  Gdiplus::ImageAttributes attributes;
  const Gdiplus::ColorMatrix matrix = ImageColorMatrix(format);
  attributes.SetColorMatrix(&matrix, Gdiplus::ColorMatrixFlagsDefault, Gdiplus::ColorAdjustTypeBitmap);
  Gdiplus::Graphics graphics(copy.get());
  // Source and target have the same size in pixels, so the pixels are recoloured but not scaled,
  // whatever resolution the bitmap states.
  graphics.DrawImage(&bitmap, Gdiplus::RectF(0, 0, float(width), float(height)), 0, 0, float(width), float(height),
                     Gdiplus::UnitPixel, &attributes);
  return copy;
}

}  // namespace

DGImage::DGImage() : DGShape(eObjImage) {}

DGImage::~DGImage() = default;

void DGImage::Assign(const DGObject& other, int flags) {
  const DGImage* image = other.ObjToImage();
  if (!image) return;
  DGShape::Assign(other, flags);
  // The deep copy wins when both flags are set. By then the shape part has been assigned, so the
  // early return below leaves out only picture and format.
  if (flags & kCopyPicture) {
    if (image->m_picture.IsEmpty()) return;
    m_imageFormat = image->m_imageFormat;
    m_picture = image->m_picture.DeepCopy();
  } else if (flags & kCopyNoPicture) {
    // The format is not taken over here, so a clone made with this flag has the default one.
    m_picture.Reset();
  } else {
    m_imageFormat = image->m_imageFormat;
    m_picture = image->m_picture;
  }
}

DGObject* DGImage::Clone(int flags) {
  auto* copy = new DGImage;
  copy->Assign(*this, flags);
  return copy;
}

// The bitmap is used only for kFormatReplacePicture, which copies it; the caller keeps its own.
void DGImage::SetImageFormat(const ImageFormat& format, Bitmap* bitmap, unsigned what) {
  switch (what) {
    case kFormatAll:
      m_imageFormat = format;
      break;
    case kFormatBrightness:
      m_imageFormat.m_brightness = format.m_brightness;
      break;
    case kFormatContrast:
      m_imageFormat.m_contrast = format.m_contrast;
      break;
    case kFormatRecolor:
      m_imageFormat.m_recolor = format.m_recolor;
      break;
    case kFormatReset:
      m_imageFormat.Reset();
      break;
    case kFormatReplacePicture:
      SetBitmap2(bitmap);
      break;
    case kFormatScaleToBox:
      // The scaled bitmap is finished before SetBitmap lets go of the old one. A box of 120.4 by
      // 79.5 gives 120 by 80 pixels. A side of 0 makes ScaleBitmap return null, which SetBitmap
      // ignores, so the picture stays. The new picture has no file bytes, as the old ones would
      // show the former size.
      if (GetBitmap()) SetBitmap(ScaleBitmap(GetBitmap(), PixelSide(GetWidth()), PixelSide(GetHeight())));
      break;
    case kFormatTransparency:
      m_imageFormat.m_transparency = format.m_transparency;
      break;
    default:
      break;
  }
}

void DGImage::UpdateOutline(bool notify) { PictureGeometry::UpdateOutline(*this, notify); }

bool DGImage::IsPtOnObj(PointF point, bool ignoreSelectLock) {
  return PictureGeometry::IsPtOnObj(*this, point, ignoreSelectLock);
}

// Counterpart of a backup made with kCopyNoPicture: the picture is moved over from the other
// image, without copying pixels.
void DGImage::GetUndoImage(DGItem* other) {
  DGImage* image = other ? other->ObjToImage() : nullptr;
  if (!image) return;
  m_picture = std::move(image->m_picture);
  image->m_picture.Reset();
}

void DGImage::SetBitmap(Bitmap* bitmap) {
  // Wrapping the held bitmap a second time would give it two owners and free it twice.
  if (!bitmap || bitmap == GetBitmap()) return;
  m_picture = SharedPicture<Bitmap>(std::unique_ptr<Bitmap>(bitmap));
}

void DGImage::SetBitmap2(Bitmap* bitmap) {
  if (bitmap) m_picture = SharedPicture<Bitmap>(std::unique_ptr<Bitmap>(bitmap->Clone()));
}

void DGImage::SetBitmapEx(Bitmap* bitmap, const ImageFormat& format) {
  if (!bitmap) return;
  SetBitmap2(bitmap);
  m_imageFormat = format;
}

bool DGImage::SetPictureFile(std::string bytes) {
  // The former picture is gone even when the new bytes do not decode; GetPictureFile then still
  // returns those bytes.
  m_picture = BitmapFile::Decode(std::move(bytes));
  return GetBitmap() != nullptr;
}

void DGImage::Clear() { m_picture.Reset(); }

bool DGImage::GetPictureFile(std::string& bytes, std::string& extension) const {
  return BitmapFile::Encode(m_picture, bytes, extension);
}

Bitmap* DGImage::ScaleBitmap(Bitmap* bitmap, unsigned width, unsigned height) {
  auto scaled = std::make_unique<Bitmap>(static_cast<Gdiplus::INT>(width), static_cast<Gdiplus::INT>(height),
                                         Gdiplus::PixelFormat32bppARGB);
  if (scaled->GetLastStatus() != Gdiplus::Ok) return nullptr;
  if (bitmap) {
    Gdiplus::Graphics graphics(scaled.get());
    graphics.SetInterpolationMode(Gdiplus::InterpolationModeHighQualityBicubic);
    graphics.DrawImage(bitmap, 0.0f, 0.0f, float(width), float(height));
  }
  return scaled.release();
}

bool DGImage::CompressToJPG(Bitmap* bitmap, const std::wstring& path, int quality, int width, int height) {
  // Checked before the casts: -1 as unsigned would be a huge side.
  if (width <= 0 || height <= 0) return false;
  const std::unique_ptr<Bitmap> scaled(ScaleBitmap(bitmap, unsigned(width), unsigned(height)));
  Gdiplus::CLSID encoder;
  if (!scaled || ImageUtil::GetEncoderClsid(L"image/jpeg", &encoder) < 0) return false;
  Gdiplus::EncoderParameters parameters;
  parameters.Count = 1;
  parameters.Parameter[0].Guid = Gdiplus::EncoderQuality;
  parameters.Parameter[0].NumberOfValues = 1;
  parameters.Parameter[0].Type = Gdiplus::EncoderParameterValueTypeLong;
  // Only the address is stored, so quality must live until Save has returned; its type has to
  // match the 32-bit long declared above.
  parameters.Parameter[0].Value = &quality;
  return scaled->Save(path.c_str(), &encoder, &parameters) == Gdiplus::Ok;
}

bool DGImage::SaveToFile(const std::wstring& path, std::wstring& extension) const {
  Bitmap* bitmap = GetBitmap();
  if (!bitmap) return false;
  // An adjusted copy is a memory bitmap, written as BMP under its own
  // extension so that the file's name says what it holds.
  std::unique_ptr<Bitmap> adjusted;
  if (!(m_imageFormat == ImageFormat())) adjusted = AdjustedCopy(*bitmap, m_imageFormat);
  Bitmap* written = adjusted ? adjusted.get() : bitmap;
  const std::string mimeType = BitmapFile::OwnMimeType(written);
  // Set before the first step that can fail, so the caller learns the extension even when writing
  // fails.
  extension = Platform::Utf8ToWide(ImageUtil::GetImageExt(mimeType));
  const std::wstring file = path + L"." + extension;
  // The file bytes hold the picture without adjustments, so they serve only when no adjusted copy
  // was made. Writing them as they are avoids a second lossy compression of a JPEG.
  if (!adjusted && !m_picture.FileBytes().empty()) return WriteFile(file, m_picture.FileBytes());
  Gdiplus::CLSID encoder;
  if (ImageUtil::GetEncoderClsid(Platform::Utf8ToWide(mimeType).c_str(), &encoder) < 0) return false;
  return written->Save(file.c_str(), &encoder) == Gdiplus::Ok;
}
