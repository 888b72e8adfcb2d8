/*
 * Maps the filter index of a file dialog to the extension and export road of that kind through one
 * constant table, and completes a path with an extension.
 */
#include "app/view/export/ExportAsKinds.h"

#include <array>
#include <cwctype>

#include "app/view/export/ImageExport.h"

namespace {

using ExportAsKinds::Kind;
using ExportAsKinds::Road;

// The position is the meaning: filter index 5 reads row 4, ".bmp". A new kind needs its row at the
// place of its filter and a higher kLastFilter; with a row too few the array would still compile
// and end in a null extension.
constexpr std::array<Kind, ExportAsKinds::kLastFilter> kKinds = {{
    {L".dgdx", Road::kDocument, 0},
    {L".dgx", Road::kDocument, 0},
    {L".html", Road::kHtml, 0},
    {L".pdf", Road::kPdf, 0},
    {L".bmp", Road::kImage, ImageExport::kBmp},
    {L".jpg", Road::kImage, ImageExport::kJpeg},
    {L".gif", Road::kImage, ImageExport::kGif},
    {L".tif", Road::kImage, ImageExport::kTiff},
    {L".png", Road::kImage, ImageExport::kPng},
    {L".wmf", Road::kImage, ImageExport::kWmf},
    {L".emf", Road::kImage, ImageExport::kEmf},
    {L".svg", Road::kSvg, 0},
    {L".ps", Road::kPostScript, 0},
    {L".eps", Road::kEps, 0},
    {L".docx", Road::kWord, 0},
    {L".xlsx", Road::kExcel, 0},
    {L".pptx", Road::kPowerPoint, 0},
    {L".vsdx", Road::kVisio, 0},
}};

bool EndsWithIgnoringCase(const std::wstring& text, const std::wstring& end) {
  if (text.size() < end.size()) return false;
  for (size_t n = 0; n < end.size(); ++n)
    if (std::towlower(text[text.size() - end.size() + n]) != std::towlower(end[n])) return false;
  return true;
}

}  // namespace

namespace ExportAsKinds {

const Kind* KindOfFilter(int filterIndex) {
  // Filter indexes count from 1, so 0 gives null rather than the first row.
  if (filterIndex < kFirstFilter || filterIndex > kLastFilter) return nullptr;
  return &kKinds[static_cast<size_t>(filterIndex - kFirstFilter)];
}

std::wstring WithExtension(const std::wstring& path, const std::wstring& extension) {
  return EndsWithIgnoringCase(path, extension) ? path : path + extension;
}

}  // namespace ExportAsKinds
