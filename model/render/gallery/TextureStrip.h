#pragma once
// The texture gallery: the first 24 picture files of the texture folder,
// each tiled over its cell; cells without a file stay white.
#include <filesystem>
#include <string>
#include <vector>

#include "model/render/gallery/GalleryStrip.h"

namespace gallery {

inline constexpr int kTextureCells = 24;
inline constexpr int kTextureCell = 40;

// `names` are file names in the folder, in gallery order; a file that
// cannot be read leaves its cell white.
Strip CreateTextureGalleryImage(const std::filesystem::path& folder, const std::vector<std::wstring>& names);

// The names of the picture files in the folder that decode, in name order:
// the gallery's items, whose pictures both the strip and the texture
// command take from there. None when the folder cannot be read.
std::vector<std::wstring> ListTextureFiles(const std::filesystem::path& folder);

}  // namespace gallery
