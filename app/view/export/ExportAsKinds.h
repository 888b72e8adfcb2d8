#pragma once
// The kinds of file the export-as command writes, in the order of its
// file dialog's filter, which picks the road: the document's own save, a
// web page, PDF, a picture through the image export dialog, SVG,
// PostScript and EPS, and the Office and Visio packages.
#include <string>

namespace ExportAsKinds {

enum class Road { kDocument, kHtml, kPdf, kImage, kSvg, kPostScript, kEps, kWord, kExcel, kPowerPoint, kVisio };

struct Kind {
  const wchar_t* extension;
  Road road;
  // The image export dialog's format, for the picture kinds.
  int imageFormat;
};

constexpr int kFirstFilter = 1;
constexpr int kLastFilter = 18;

// The kind of the filter index, 1 to 18; null outside.
const Kind* KindOfFilter(int filterIndex);

// The path with the extension appended unless its last characters already
// are that extension in any letter case ("Plan.DGDX" stays, "photo.tiff"
// becomes "photo.tiff.tif").
std::wstring WithExtension(const std::wstring& path, const std::wstring& extension);

}  // namespace ExportAsKinds
