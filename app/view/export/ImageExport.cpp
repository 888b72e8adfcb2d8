/*
 * Writes a page, the objects of a page or a single item as a bitmap or metafile. The three public
 * writers each describe their subject as a Source, with its outline and the model calls that draw
 * it, and pass it to the shared Write. That turns the size mode into scales and hands them
 * straight to the metafile call, or for bitmaps adds the resolution, limits the pixel count,
 * rounds to whole pixels, draws and encodes. The small functions on text, sides and scales need no
 * model object.
 */
#include "app/view/export/ImageExport.h"

#include <algorithm>
#include <cmath>
#include <cwctype>
#include <memory>

#include "model/core/DGItem.h"
#include "model/document/page/DGPage.h"
#include "model/render/QColorQuantizer.h"
#include "model/render/imaging/ImageUtil.h"
#include "platform/gdiplus/imaging/Bitmap.h"
#include "platform/gdiplus/imaging/OneLongParameter.h"

using Gdiplus::PointF;
using Gdiplus::RectF;
using Gdiplus::SizeF;

namespace {

constexpr const char* kExtensions[ImageExport::kFormatCount] = {".bmp", ".jpg", ".gif", ".tif", ".png", ".wmf", ".emf"};
// Has entries only for the formats numbered below kWmf, so bitmap formats must come before the
// metafile ones in the enum.
constexpr const wchar_t* kMimeTypes[ImageExport::kWmf] = {L"image/bmp", L"image/jpeg", L"image/gif", L"image/tiff",
                                                          L"image/png"};
constexpr long kJpegQuality = 100;
constexpr unsigned kGifColors = 256;
constexpr float kScreenDpi = 96;

bool IsKnownFormat(int format) { return format >= 0 && format < ImageExport::kFormatCount; }

std::wstring WideExtension(int format) {
  const std::string extension = ImageExport::Extension(format);
  return {extension.begin(), extension.end()};
}

// The three sources differ in what they measure and which model calls draw
// them; the writing is shared.
struct Source {
  RectF outline;
  // At the scales over the background; the caller owns the bitmap.
  Gdiplus::Bitmap* (*bitmap)(DGItem& item, PointF scales, Gdiplus::Color background);
  bool (*metafile)(DGItem& item, const std::wstring& path, PointF scales);
  // Both references are borrowed for the length of one Write; the second only supplies the
  // background colour and is the page itself when a page is drawn.
  DGItem& item;
  DGPage& backgroundPage;
  // The model's bitmaps of pages and items are half a pixel larger than
  // the outline at the scale; those of a page's items are not.
  bool halfPixel;
};

Gdiplus::Bitmap* ItemBitmap(DGItem& item, PointF scales, Gdiplus::Color background) {
  return item.ToBitmap(background, scales.X, scales.Y, ImageExport::kDrawingFlags);
}

// Expects the item to be a page, as WritePageObjects passes it; the DGItem parameter is there to
// fit the pointer in Source.
Gdiplus::Bitmap* ObjectsBitmap(DGItem& page, PointF scales, Gdiplus::Color background) {
  return page.ObjToPage()->ObjectsToBitmap(scales.X, scales.Y, background);
}

bool ItemMetafile(DGItem& item, const std::wstring& path, PointF scales) {
  return item.SaveToMetafile(path, scales.X, scales.Y);
}

bool ObjectsMetafile(DGItem& page, const std::wstring& path, PointF scales) {
  return page.ObjToPage()->ObjectsToMetafile(path, scales.X, scales.Y);
}

// The scales are found by dividing by these sides, so zero, infinite and NaN sides have to be
// stopped first; NaN already fails the comparison with 0.
bool HasArea(const RectF& outline) {
  return outline.Width > 0 && outline.Height > 0 && std::isfinite(outline.Width) && std::isfinite(outline.Height);
}

// The zoom of the size mode, before the resolution.
PointF ModeScales(const RectF& outline, const ImageExport::Settings& settings) {
  switch (settings.sizeMode) {
    case ImageExport::kZoomSize:
      return {settings.scale, settings.scale};
    case ImageExport::kCustomSize: {
      // Each side gets its own scale: an outline of 200 by 100 and a wanted size of 400 by 300, if
      // within the limit, give 2 and 3, which stretches the drawing.
      const SizeF size = ImageExport::LimitSize({settings.width, settings.height});
      return {size.Width / outline.Width, size.Height / outline.Height};
    }
    default:
      return {1, 1};
  }
}

// Scales at which the model's bitmap has the outline's size at the scales,
// rounded: the size the dialog shows.
PointF ExactScales(const Source& source, PointF scales) {
  // An outline 100 wide at scale 1.234 gives 123.4, rounded to 123 pixels. With the half pixel the
  // scale becomes (123 - 0.5) / 100 = 1.225, at which the model again arrives at 123. A side never
  // falls below one pixel.
  const double w = std::max(1.0, std::round(double(source.outline.Width) * scales.X));
  const double h = std::max(1.0, std::round(double(source.outline.Height) * scales.Y));
  const double extra = source.halfPixel ? 0.5 : 0.0;
  return {static_cast<float>((w - extra) / source.outline.Width),
          static_cast<float>((h - extra) / source.outline.Height)};
}

bool SaveRaster(Gdiplus::Bitmap& bitmap, int format, const std::wstring& path) {
  Gdiplus::CLSID encoder;
  if (GetEncoderClsid(kMimeTypes[format], &encoder) < 0) return false;
  if (format == ImageExport::kJpeg) {
    // A named variable, because the encoder parameters point to the value and Save reads it
    // through them.
    long quality = kJpegQuality;
    const Gdiplus::EncoderParameters parameters = Gdiplus::OneLongParameter(Gdiplus::EncoderQuality, &quality);
    return bitmap.Save(path.c_str(), &encoder, &parameters) == Gdiplus::Ok;
  }
  if (format == ImageExport::kGif) {
    QColorQuantizer quantizer;
    // The palette is cut to 256 colours before the save; when the quantizer gives no bitmap, the
    // full-colour one is saved instead.
    const std::unique_ptr<Gdiplus::Bitmap> reduced =
        quantizer.GetQuantized(&bitmap, QColorQuantizer::eOctree, kGifColors);
    Gdiplus::Bitmap& written = reduced ? *reduced : bitmap;
    // The reduced bitmap is a separate one, so the resolution set in Write has to be carried over.
    written.SetResolution(bitmap.GetHorizontalResolution(), bitmap.GetVerticalResolution());
    return written.Save(path.c_str(), &encoder) == Gdiplus::Ok;
  }
  return bitmap.Save(path.c_str(), &encoder) == Gdiplus::Ok;
}

ImageExport::Result Write(const Source& source, const ImageExport::Settings& settings, const std::wstring& target) {
  using ImageExport::Result;
  if (!HasArea(source.outline) || !IsKnownFormat(settings.format)) return Result::kNothingToWrite;
  const std::wstring path = ImageExport::WithExtension(target, settings.format);
  const PointF mode = ModeScales(source.outline, settings);
  // Metafiles leave here with the zoom alone; resolution, pixel limit and background colour
  // concern bitmaps only.
  if (ImageExport::IsMetafile(settings.format))
    return source.metafile(source.item, path, mode) ? Result::kWritten : Result::kFailed;
  const int dpiX = ImageExport::ClampDpi(settings.dpiX);
  const int dpiY = ImageExport::ClampDpi(settings.dpiY);
  // At zoom 1 and 192 dpi the scale is 1 * 192 / 96 = 2. The limit comes before the rounding,
  // since shrinking afterwards would bring back fractions of a pixel.
  const PointF scales = ExactScales(
      source, ImageExport::LimitScales(source.outline, {mode.X * dpiX / kScreenDpi, mode.Y * dpiY / kScreenDpi}));
  // Colour 0 has alpha 0, so a PNG keeps a transparent background, while the other formats are
  // drawn over the page colour.
  const Gdiplus::Color background(settings.format == ImageExport::kPng ? 0 : source.backgroundPage.GetPageBackColor());
  const std::unique_ptr<Gdiplus::Bitmap> bitmap(source.bitmap(source.item, scales, background));
  if (!bitmap) return Result::kNothingToWrite;
  // Changes only the stored resolution, not the pixels, so that the larger bitmap of a higher dpi
  // still has the same size in inches.
  bitmap->SetResolution(static_cast<float>(dpiX), static_cast<float>(dpiY));
  return SaveRaster(*bitmap, settings.format, path) ? Result::kWritten : Result::kFailed;
}

}  // namespace

namespace ImageExport {

// An unknown format reads as PNG, which keeps the index inside the table.
const char* Extension(int format) { return kExtensions[IsKnownFormat(format) ? format : kPng]; }

bool IsMetafile(int format) { return format == kWmf || format == kEmf; }

std::wstring WithExtension(const std::wstring& path, int format) {
  if (path.find(L'.') != std::wstring::npos) return path;
  return path + WideExtension(format);
}

// For "out.png", the page "A/B" and JPEG this gives "out_A_B.jpg". Separators in the page name are
// replaced because they would otherwise point into another folder. Without a dot, rfind gives npos
// and substr keeps the whole path.
std::wstring PagePath(const std::wstring& path, const std::wstring& pageName, int format) {
  const size_t dot = path.rfind(L'.');
  std::wstring name = pageName;
  for (wchar_t& c : name)
    if (c == L'/' || c == L'\\' || c == L'\0') c = L'_';
  return path.substr(0, dot) + L"_" + name + WideExtension(format);
}

float ClampSide(float side) {
  // Written as a negated comparison so that NaN also becomes kMinSide.
  if (!(side >= kMinSide)) return kMinSide;
  return std::min(side, kMaxSide);
}

int ClampDpi(int dpi) { return std::clamp(dpi, kMinDpi, kMaxDpi); }

// Reads the leading digits as percent and ignores the rest: "76 %" gives 0.76, and text that does
// not start with a digit gives 0. Reading stops once the number reaches a million, so long input
// cannot overflow.
float ZoomOfText(const std::wstring& text) {
  long long digits = 0;
  size_t n = 0;
  for (; n < text.size() && std::iswdigit(text[n]) && digits < 1'000'000; ++n) digits = digits * 10 + (text[n] - L'0');
  return n == 0 ? 0.0f : static_cast<float>(digits) / 100.0f;
}

// Both sides shrink by the same ratio, so the shape is kept: a width of twice kMaxSide halves the
// height too. The second step can only make the width smaller, so it stays within the limit.
SizeF LimitSize(SizeF size) {
  if (size.Width > kMaxSide) {
    size.Height = size.Height * kMaxSide / size.Width;
    size.Width = kMaxSide;
  }
  if (size.Height > kMaxSide) {
    size.Width = size.Width * kMaxSide / size.Height;
    size.Height = kMaxSide;
  }
  return size;
}

PointF LimitScales(const RectF& outline, PointF scales) {
  const double pixels = double(outline.Width) * scales.X * double(outline.Height) * scales.Y;
  if (!(pixels > kMaxPixels)) return scales;
  // The square root spreads the cut over both directions: four times kMaxPixels gives a factor of
  // 0.5 for each scale.
  const auto shrink = static_cast<float>(std::sqrt(kMaxPixels / pixels));
  return {scales.X * shrink, scales.Y * shrink};
}

RectF PageOutline(DGPage& page) { return page.GetOutline(); }

RectF ObjectsOutline(DGPage& page) { return page.GetOutline2(DGItem::kOutlinePainted); }

RectF ItemOutline(DGItem& item) { return item.GetOutline2(DGItem::kOutlinePainted); }

Result WritePage(DGPage& page, const Settings& settings, const std::wstring& path) {
  return Write({PageOutline(page), ItemBitmap, ItemMetafile, page, page, true}, settings, path);
}

Result WritePageObjects(DGPage& page, const Settings& settings, const std::wstring& path) {
  return Write({ObjectsOutline(page), ObjectsBitmap, ObjectsMetafile, page, page, false}, settings, path);
}

Result WriteItem(DGItem& item, const Settings& settings, const std::wstring& path) {
  DGPage* page = item.GetPage();
  // The page supplies the background colour, so an item that is on no page is not written.
  if (!page) return Result::kNothingToWrite;
  return Write({ItemOutline(item), ItemBitmap, ItemMetafile, item, *page, true}, settings, path);
}

}  // namespace ImageExport
