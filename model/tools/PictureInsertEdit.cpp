/*
 * Turns a picture file or a loaded bitmap into a shape, scales its box down to kLargestSide and
 * adds it to the page as an undo step. InsertFile picks the route by extension: metafiles go
 * through InsertMetafile, the rest are decoded and handed to InsertBitmap, which callers can also
 * use directly. On both routes the checks come before AddShape, so a failure files nothing.
 */
#include "model/tools/PictureInsertEdit.h"

#include <algorithm>
#include <memory>

#include "base/StringConversions.h"
#include "model/core/TextIds.h"
#include "model/document/page/DGPage.h"
#include "model/picture/DGImage.h"
#include "model/picture/DGMetafile.h"
#include "model/tools/operation/DGOpeAssist.h"
#include "model/undo/StepNames.h"
#include "platform/core/AsciiCase.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/emf/Metafile.h"
#include "platform/gdiplus/imaging/Bitmap.h"

namespace {

// The box of that size centred on the point, halves as whole numbers.
Gdiplus::RectF BoxAround(Gdiplus::PointF centre, int width, int height) {
  // Integer division drops the odd half: a width of 5 starts 2 to the left of the centre and ends
  // 3 to its right.
  return {centre.X - static_cast<float>(width / 2), centre.Y - static_cast<float>(height / 2),
          static_cast<float>(width), static_cast<float>(height)};
}

bool InsertMetafile(DGPage& page, const std::wstring& path, Gdiplus::PointF centre) {
  std::unique_ptr<DGMetafile> item = page.Create<DGMetafile>("MetaFile");
  if (!item) return false;
  item->SetMetafile(new Gdiplus::Metafile(path.c_str()));
  const Gdiplus::Metafile* metafile = item->GetMetafile();
  // A missing metafile counts as size 0, so one check below covers both a file that gave nothing
  // and a picture without extent. The early return destroys the shape, which the unique_ptr still
  // owns.
  int width = metafile ? static_cast<int>(metafile->GetWidth()) : 0;
  int height = metafile ? static_cast<int>(metafile->GetHeight()) : 0;
  if (width <= 0 || height <= 0) return false;
  PictureInsertEdit::FitLongerSide(width, height, PictureInsertEdit::kLargestSide);
  item->InitData(BoxAround(centre, width, height), true, false);
  DGOpeAssist::AddShape(&page, item.release(), StepNames::Load(TextIds::Steps::kInsertPicture));
  return true;
}

}  // namespace

namespace PictureInsertEdit {

bool IsMetafilePath(const std::wstring& path) {
  const size_t dot = path.rfind(L'.');
  if (dot == std::wstring::npos) return false;
  // Takes the text from the last dot on, dot included. In "a.b/pic" that is ".b/pic", which
  // matches neither ending, so the path goes the bitmap way.
  const std::string extension = WCSToUTF8(path.substr(dot));
  return Platform::EqualsIgnoringAsciiCase(extension, ".emf") || Platform::EqualsIgnoringAsciiCase(extension, ".wmf");
}

void FitLongerSide(int& width, int& height, int limit) {
  if (width <= limit && height <= limit) return;
  if (height < width) {
    // The shorter side is worked out before the longer one is overwritten, as it needs the old
    // value. With a limit of 3000, 6000 by 4000 becomes 4000 * 3000 / 6000 = 2000 high and then
    // 3000 wide.
    height = height * limit / width;
    width = limit;
  } else {
    width = width * limit / height;
    height = limit;
  }
}

bool IsResampledFormat(const Gdiplus::Bitmap& bitmap) {
  Gdiplus::GUID format{};
  // A bitmap whose format cannot be read counts as not resampled and keeps its pixels.
  if (bitmap.GetRawFormat(&format) != Gdiplus::Ok) return false;
  return format == Gdiplus::ImageFormatJPEG || format == Gdiplus::ImageFormatBMP ||
         format == Gdiplus::ImageFormatMemoryBMP;
}

bool InsertFile(DGPage& page, const std::wstring& path, Gdiplus::PointF centre) {
  if (IsMetafilePath(path)) return InsertMetafile(page, path, centre);
  const std::unique_ptr<Gdiplus::Bitmap> bitmap(Gdiplus::Bitmap::FromFile(path.c_str()));
  return bitmap && InsertBitmap(page, *bitmap, centre, false);
}

DGImage* InsertBitmap(DGPage& page, Gdiplus::Bitmap& bitmap, Gdiplus::PointF centre, bool defaultFormats) {
  if (bitmap.GetLastStatus() != Gdiplus::Ok) return nullptr;
  const int width = static_cast<int>(bitmap.GetWidth());
  const int height = static_cast<int>(bitmap.GetHeight());
  if (width <= 0 || height <= 0) return nullptr;
  std::unique_ptr<DGImage> made = page.Create<DGImage>("Image");
  DGImage* item = made.get();
  if (!item) return nullptr;
  const int largest = std::max(width, height);
  // Stays 1 within the limit, so small pictures are not enlarged; 6000 by 4000 gives 2 and is
  // shown at 3000 by 2000.
  const float scale = largest > kLargestSide ? static_cast<float>(largest) / kLargestSide : 1.0f;
  const int shownWidth = static_cast<int>(static_cast<float>(width) / scale);
  const int shownHeight = static_cast<int>(static_cast<float>(height) / scale);
  // Other formats, PNG among them, keep their full pixels and merely get the smaller box.
  if (largest > kLargestSide && IsResampledFormat(bitmap)) {
    Gdiplus::Bitmap copy(shownWidth, shownHeight, Gdiplus::PixelFormat32bppARGB);
    Gdiplus::Graphics(&copy).DrawImage(&bitmap, 0, 0, shownWidth, shownHeight);
    item->SetBitmap2(&copy);
  } else {
    item->SetBitmap2(&bitmap);
  }
  item->InitData(BoxAround(centre, shownWidth, shownHeight), true, false);
  made.release();
  DGOpeAssist::AddShape(&page, item, StepNames::Load(TextIds::Steps::kInsertPicture));
  if (defaultFormats) item->SetDefaultFormats();
  return item;
}

}  // namespace PictureInsertEdit
