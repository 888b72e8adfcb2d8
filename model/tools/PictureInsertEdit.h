#pragma once
// A picture file or a bitmap put into the drawing as an image or metafile
// shape centred on a point, as one undo step of the page's document.
// Pictures larger than kLargestSide page units are shown at that size.
#include <string>

#include "platform/gdiplus/geometry/GdiplusTypes.h"

class DGImage;
class DGPage;
namespace Gdiplus {
class Bitmap;
}

namespace PictureInsertEdit {

inline constexpr int kLargestSide = 3000;

// A path ending in ".emf" or ".wmf", in any case.
bool IsMetafilePath(const std::wstring& path);
// Width and height scaled down in whole units, the longer side to the
// limit, when either is larger.
void FitLongerSide(int& width, int& height, int limit);
// Formats whose pixels are copied at the shown size rather than kept whole.
bool IsResampledFormat(const Gdiplus::Bitmap& bitmap);

// A metafile path becomes a metafile shape, any other path is read as a
// bitmap (one without an extension may still decode). False, filing
// nothing, when the file gives no picture.
bool InsertFile(DGPage& page, const std::wstring& path, Gdiplus::PointF centre);
// The bitmap as an image shape, with the program's default formats when
// asked; null, filing nothing, for a bitmap without pixels.
DGImage* InsertBitmap(DGPage& page, Gdiplus::Bitmap& bitmap, Gdiplus::PointF centre, bool defaultFormats);

}  // namespace PictureInsertEdit
