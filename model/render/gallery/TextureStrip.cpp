/*
 * Lists the pictures of a folder and paints them as tiles in a strip. ListTextureFiles gives the
 * sorted names, and CreateTextureGalleryImage takes such a list with the same folder, so that a
 * cell number is also an index into the names.
 */
#include "model/render/gallery/TextureStrip.h"

#include <algorithm>
#include <memory>
#include <system_error>

#include "model/render/format/Paint.h"
#include "platform/core/Paths.h"
#include "platform/gdiplus/imaging/Image.h"

namespace gallery {
namespace {

constexpr int kOpaqueTexture = 255;
constexpr int kNoTextureIndex = -1;

}  // namespace

Strip CreateTextureGalleryImage(const std::filesystem::path& folder, const std::vector<std::wstring>& names) {
  Strip strip = NewStrip(kTextureCells, kTextureCell, kTextureCell);
  const auto g = StripGraphics(strip);
  const size_t shown = std::min(names.size(), static_cast<size_t>(kTextureCells));
  for (size_t cell = 0; cell < shown; ++cell) {
    Paint texture;
    texture.SetTexture(Platform::WideFromPath(folder / Platform::PathFromWide(names[cell])), kOpaqueTexture,
                       kNoTextureIndex);
    // A texture that gives no brush is skipped without moving the next ones up, so cell i still
    // belongs to names[i].
    if (const auto brush = texture.GetBrush(kTextureCell, kTextureCell, nullptr))
      g->FillRectangle(brush.get(), static_cast<float>(kTextureCell * static_cast<int>(cell)), 0.0f,
                       static_cast<float>(kTextureCell), static_cast<float>(kTextureCell));
  }
  return strip;
}

std::vector<std::wstring> ListTextureFiles(const std::filesystem::path& folder) {
  std::vector<std::wstring> names;
  std::error_code error;
  // With the error_code overload, a folder that cannot be opened gives the end iterator instead of
  // an exception, so the list stays empty.
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (!entry.is_regular_file(error)) continue;
    const std::wstring path = Platform::WideFromPath(entry.path());
    const std::unique_ptr<Gdiplus::Image> picture(Gdiplus::Image::FromFile(path.c_str()));
    // GDI+ reports a failed load through the object's status, so a pointer alone does not prove
    // that the file decoded.
    if (picture && picture->GetLastStatus() == Gdiplus::Ok)
      names.push_back(Platform::WideFromPath(entry.path().filename()));
  }
  // Directory order is unspecified. The comparison goes by character value, so B.png comes before
  // a.png.
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace gallery
