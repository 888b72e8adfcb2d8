#pragma once
// The picture item: a shape that shows one raster picture with the
// adjustments of its image format (brightness, contrast, recolouring,
// opacity). Without geometry sections the item is its box; with sections
// the picture is clipped to them and hit inside them.
//
// The picture keeps the bytes of the file it was read from (SharedPicture),
// which documents and packages write back unchanged. Copies made without
// a deep copy share one picture.
#include <string>

#include "model/geometry/DGShape.h"
#include "model/picture/SharedPicture.h"
#include "model/render/ImageFormat.h"
#include "platform/gdiplus/imaging/Bitmap.h"

class DGImage : public DGShape {
 public:
  // Copy flags of Assign and Clone.
  static constexpr int kCopyPicture = 0x20;     // a copy of the picture of its own
  static constexpr int kCopyNoPicture = 0x200;  // no picture (undo backups)

  // What SetImageFormat changes.
  static constexpr unsigned kFormatAll = 300;
  static constexpr unsigned kFormatBrightness = 301;
  static constexpr unsigned kFormatContrast = 302;
  static constexpr unsigned kFormatRecolor = 303;
  static constexpr unsigned kFormatReset = 304;
  static constexpr unsigned kFormatReplacePicture = 306;
  static constexpr unsigned kFormatScaleToBox = 308;
  static constexpr unsigned kFormatTransparency = 309;

  DGImage();
  ~DGImage() override;

  const DGImage* ObjToImage() const override { return this; }
  DGImage* ObjToImage() override { return this; }
  // The shape part and the picture as the flags say (a deep copy, none, or
  // the other item's picture shared); nothing at all when other is no
  // image. A deep copy from an item without picture keeps picture and
  // format as they are.
  void Assign(const DGObject& other, int flags) override;
  DGObject* Clone(int flags) override;
  // The shadow, then the picture with its adjustments on the box (centred
  // at its own ratio when the user cell "ImageRatio" is true), clipped to
  // the shown geometry, then the texts; nothing without a picture
  // (DGImageDraw.cpp).
  void Draw(Gdiplus::Graphics& g, unsigned flags) override;
  // The shape record, "Data" with the picture file (none while the item
  // has no picture data) and "ImageFormat".
  void SaveTo(rapidxml::xml_node<>* parent, unsigned flags) override;
  void OnBuildChild(const rapidxml::xml_node<>* element, unsigned flags, int index) override;
  void OnSetAttribute(int name, const char* value, unsigned flags) override;

  ImageFormat* GetImageFormat() override { return &m_imageFormat; }
  void SetImageFormat(const ImageFormat& format, Gdiplus::Bitmap* bitmap, unsigned what) override;
  void UpdateOutline(bool notify) override;
  // Inside a geometry section when there are any (locks and hiding aside),
  // else the item's box test.
  bool IsPtOnObj(Gdiplus::PointF point, bool ignoreSelectLock) override;
  // Takes the other image's picture over; the other is left without one.
  void GetUndoImage(DGItem* other) override;

  Gdiplus::Bitmap* GetBitmap() const { return m_picture.Get(); }
  // Takes the bitmap over; null (or the held bitmap itself) changes nothing.
  void SetBitmap(Gdiplus::Bitmap* bitmap);
  // Keeps a copy of the bitmap; the caller keeps the bitmap.
  void SetBitmap2(Gdiplus::Bitmap* bitmap);
  // SetBitmap2, then the whole format copied.
  void SetBitmapEx(Gdiplus::Bitmap* bitmap, const ImageFormat& format);
  // Decodes the bytes of a picture file and keeps them with the picture;
  // bytes that do not decode are kept without a picture. False for no
  // bytes and for bytes that do not decode.
  bool SetPictureFile(std::string bytes);
  void Clear();
  // The bytes of the picture file that a document stores, with the file
  // extension that goes with them ("png", "jpeg", ...): the bytes read
  // when there are any, else the picture encoded (JPEG, GIF and TIFF
  // pictures in their own format, all others as PNG). False when there is
  // nothing to store.
  bool GetPictureFile(std::string& bytes, std::string& extension) const;

  // A w by h 32-bit ARGB copy of the bitmap drawn with bicubic
  // interpolation; blank for a null bitmap. Null for a size no bitmap can
  // have. The caller owns it.
  static Gdiplus::Bitmap* ScaleBitmap(Gdiplus::Bitmap* bitmap, unsigned width, unsigned height);
  // The bitmap scaled to w by h and written as JPEG of that quality; true
  // when the file was written.
  static bool CompressToJPG(Gdiplus::Bitmap* bitmap, const std::wstring& path, int quality, int width, int height);
  // Writes the picture as the exporters want it, adjustments applied, to
  // path + "." + extension. Pictures with a neutral format keep their own
  // format (their file bytes when they have them; formats outside the
  // table take "png"); adjusted pictures are written as BMP under the
  // extension "bmp". False without a picture and when nothing could be
  // written, extension set all the same once there is a picture.
  bool SaveToFile(const std::wstring& path, std::wstring& extension) const;

 private:
  SharedPicture<Gdiplus::Bitmap> m_picture;
  ImageFormat m_imageFormat;
};
