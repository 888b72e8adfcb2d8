#include "model/render/gallery/TextureStrip.h"

#include <algorithm>

#include "model/render/format/Paint.h"
#include "platform/core/Paths.h"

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
    if (const auto brush = texture.GetBrush(kTextureCell, kTextureCell, nullptr))
      g->FillRectangle(brush.get(), static_cast<float>(kTextureCell * static_cast<int>(cell)), 0.0f,
                       static_cast<float>(kTextureCell), static_cast<float>(kTextureCell));
  }
  return strip;
}

}  // namespace gallery
