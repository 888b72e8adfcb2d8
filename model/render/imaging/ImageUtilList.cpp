// Image lists as text: the icons of a library file's preview.
#include <cstdint>
#include <cstring>
#include <string_view>

#include "base/Base64Util.h"
#include "model/render/imaging/ImageUtil.h"
#include "platform/gdiplus/drawing/Graphics.h"

using namespace Gdiplus;

namespace {

// The background the list's icons are drawn on when they are written.
const Color ListIconBackground(0xFF, 0x6C, 0x8F, 0xBE);

uint32_t BigEndian32(const std::string& bytes, size_t at) {
  return uint32_t(uint8_t(bytes[at])) << 24 | uint32_t(uint8_t(bytes[at + 1])) << 16 |
         uint32_t(uint8_t(bytes[at + 2])) << 8 | uint32_t(uint8_t(bytes[at + 3]));
}

// A PNG file names its size in its first chunk, before any pixel data: a
// hostile side is turned away before the decoder allocates for it.
bool DeclaresOversizedPng(const std::string& bytes) {
  static constexpr std::string_view Signature("\x89PNG\r\n\x1a\n", 8);
  constexpr size_t WidthAt = 16, HeightAt = 20;
  if (bytes.size() < HeightAt + 4 || std::string_view(bytes).substr(0, Signature.size()) != Signature) return false;
  const uint32_t limit = ImageUtil::kMaxListIconSide;
  return BigEndian32(bytes, WidthAt) > limit || BigEndian32(bytes, HeightAt) > limit;
}

std::string ListIconText(Bitmap& icon) {
  constexpr int Side = ImageUtil::kListIconSide;
  Bitmap tile(Side, Side, PixelFormat24bppRGB);
  Graphics graphics(&tile);
  graphics.Clear(ListIconBackground);
  graphics.DrawImage(&icon, RectF(0, 0, REAL(Side), REAL(Side)));
  return ImageUtil::SaveImageToString(&tile, "image/png");
}

}  // namespace

std::unique_ptr<Bitmap> ImageUtil::LoadListIcon(const std::string& bytes) {
  if (bytes.empty() || DeclaresOversizedPng(bytes)) return nullptr;
  auto icon = std::make_unique<Bitmap>(reinterpret_cast<const BYTE*>(bytes.data()), bytes.size());
  return icon->GetLastStatus() == Ok ? std::move(icon) : nullptr;
}

void ImageUtil::LoadImageListFromString(ImageList& list, const char* text) {
  if (!text) return;
  std::string_view rest(text);
  while (!rest.empty()) {
    const size_t end = rest.find(';');
    const std::string_view piece = rest.substr(0, end);
    std::unique_ptr<Bitmap> icon = LoadListIcon(Base64Util::Decode(piece.data(), int(piece.size())));
    if (!icon) return;
    list.push_back(std::move(icon));
    if (end == std::string_view::npos) return;
    rest.remove_prefix(end + 1);
  }
}

std::string ImageUtil::SaveImageListToString(const ImageList& list) {
  std::string text;
  for (const std::unique_ptr<Bitmap>& icon : list)
    if (icon) text += ListIconText(*icon) + ";";
  return text;
}
