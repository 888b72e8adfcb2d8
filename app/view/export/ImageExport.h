#pragma once
// Pictures of a drawing written as image files: a page, the items of a page
// cropped to their bounds, or one item, rendered by the model at a zoom or
// into a pixel size, at a resolution, and written as BMP, JPEG (quality
// 100), GIF (at most 256 colours), TIFF, PNG (on a transparent background)
// or an enhanced metafile (the WMF choice writes one too).
//
// Sizes are bounded twice: each side to kMaxSide pixels, keeping the
// proportions, and the whole picture to kMaxPixels, so that an absurd size
// or resolution gives a smaller picture instead of exhausting the memory;
// the model's own limit on a bitmap's side applies on top.
#include <filesystem>
#include <string>

#include "platform/gdiplus/geometry/GdiplusTypes.h"

class DGItem;
class DGPage;

namespace ImageExport {

enum Format : int { kBmp = 0, kJpeg, kGif, kTiff, kPng, kWmf, kEmf, kFormatCount };
enum SizeMode : int { kNaturalSize = 0, kZoomSize, kCustomSize };
enum Range : int { kActivePage = 0, kAllPages, kActiveItem, kPageObjects };

// A side of a typed size and a typed resolution stay within these.
constexpr float kMinSide = 1;
constexpr float kMaxSide = 32767;
constexpr int kMinDpi = 1;
constexpr int kMaxDpi = 5000;
// 50 million pixels: a 200 MB bitmap, which the encoders copy once more.
constexpr double kMaxPixels = 50e6;
// Every picture is drawn without grid, guides and page breaks.
constexpr unsigned kDrawingFlags = 0x701C6;

struct Settings {
  int format = kPng;
  int sizeMode = kNaturalSize;
  // The zoom of the zoom size mode, 1 for 100 %.
  float scale = 1;
  // The custom size in pixels at 96 DPI.
  float width = 1;
  float height = 1;
  int dpiX = 96;
  int dpiY = 96;
};

enum class Result { kWritten, kNothingToWrite, kFailed };

// ".bmp", ".jpg", ".gif", ".tif", ".png", ".wmf", ".emf"; the PNG extension
// for a format outside the table.
const char* Extension(int format);
bool IsMetafile(int format);
// The path with the format's extension appended when it holds no "." at
// all (a dot in a folder's name counts).
std::wstring WithExtension(const std::wstring& path, int format);
// Where the page goes when every page is written: the path up to its last
// "." (all of it without one), "_", the page's name with the characters a
// file name cannot hold replaced by "_", and the extension.
std::wstring PagePath(const std::wstring& path, const std::wstring& pageName, int format);

float ClampSide(float side);
int ClampDpi(int dpi);
// The leading digits of a zoom entry ("75%") as a scale (0.75); 0 for text
// that does not start with a digit.
float ZoomOfText(const std::wstring& text);
// Both sides brought within kMaxSide, the other shrunk in proportion.
Gdiplus::SizeF LimitSize(Gdiplus::SizeF size);
// The scales shrunk in proportion so that the outline at those scales
// covers no more than kMaxPixels.
Gdiplus::PointF LimitScales(const Gdiplus::RectF& outline, Gdiplus::PointF scales);

// What each source measures at 96 DPI and zoom 1: a page its paper, the
// page's items their painted bounds, an item its outline with texts, line
// and shadow.
Gdiplus::RectF PageOutline(DGPage& page);
Gdiplus::RectF ObjectsOutline(DGPage& page);
Gdiplus::RectF ItemOutline(DGItem& item);

// Each writes its source to the path (the format's extension appended to a
// bare name). Nothing to write: an item outside a page, a page without
// items, an outline with no area.
Result WritePage(DGPage& page, const Settings& settings, const std::wstring& path);
Result WritePageObjects(DGPage& page, const Settings& settings, const std::wstring& path);
Result WriteItem(DGItem& item, const Settings& settings, const std::wstring& path);

}  // namespace ImageExport
