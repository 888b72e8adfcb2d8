/*
 * Turns a gallery position into a texture or hatch on the caller's fill. Both functions check the
 * position before they write, so a refused entry leaves the fill as it was.
 */
#include "app/view/GalleryFillPaints.h"

#include <filesystem>
#include <string>
#include <vector>

#include "model/render/format/Paint.h"
#include "model/render/gallery/GalleryPaints.h"
#include "model/render/gallery/HatchStrip.h"
#include "model/render/gallery/TextureStrip.h"
#include "platform/core/Folders.h"
#include "platform/core/Paths.h"

namespace {

// The texture gallery's pictures, in the program's folder.
constexpr const char* kTextureFolder = "Texture";

}  // namespace

std::filesystem::path GalleryTextureFolder() { return Platform::ProgramFolder() / kTextureFolder; }

bool TakeGalleryTexture(Paint& fill, int entry) {
  const std::filesystem::path folder = GalleryTextureFolder();
  // The folder is listed anew on each call, so an entry means the place in the present listing and
  // can shift when files come or go.
  const std::vector<std::wstring> names = gallery::ListTextureFiles(folder);
  if (entry < 0 || static_cast<size_t>(entry) >= names.size()) return false;
  fill.SetTexture(Platform::WideFromPath(folder / Platform::PathFromWide(names[static_cast<size_t>(entry)])),
                  kOpaqueTexture, kNoTextureIndex);
  return true;
}

bool TakeGalleryHatch(Paint& fill, int style) {
  if (style < 0 || style >= gallery::kHatchCells) return false;
  // The old colour is read before SetHatch replaces the paint, and the background is derived from
  // it.
  const Gdiplus::Color fore = fill.GetColorAt(0).ToColor();
  fill.SetHatch(style, DGColor(fore), DGColor(gallery::HatchBackground(fore)));
  return true;
}
