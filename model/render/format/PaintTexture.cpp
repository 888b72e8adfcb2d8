// Texture pictures of a paint: loading, reducing and saving.
#include <algorithm>

#include "base/StringConversions.h"
#include "model/render/format/Paint.h"
#include "model/render/imaging/ImageUtil.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/imaging/Bitmap.h"

using namespace Gdiplus;

namespace {

// Photographs and bitmaps larger than this on their larger side are stored
// reduced: a texture tiles, it need not keep a camera's resolution.
constexpr float kLargestSide = 800;

bool IsReducible(const Bitmap& picture) {
  GUID format;
  picture.GetRawFormat(&format);
  return format == ImageFormatJPEG || format == ImageFormatBMP || format == ImageFormatMemoryBMP;
}

}  // namespace

std::unique_ptr<Bitmap> Paint::LoadTexture(const std::wstring& path) {
  Bitmap loaded(path.c_str());
  if (loaded.GetLastStatus() != Ok) return nullptr;
  const float width = static_cast<float>(loaded.GetWidth());
  const float height = static_cast<float>(loaded.GetHeight());
  const float larger = std::max(width, height);
  if (!IsReducible(loaded) || larger <= kLargestSide) return std::unique_ptr<Bitmap>(loaded.Clone());
  const float scale = larger / kLargestSide;
  auto reduced =
      std::make_unique<Bitmap>(static_cast<INT>(width / scale), static_cast<INT>(height / scale), PixelFormat32bppARGB);
  Graphics g(reduced.get());
  g.DrawImage(&loaded, RectF(0, 0, static_cast<float>(reduced->GetWidth()), static_cast<float>(reduced->GetHeight())),
              0, 0, width, height, UnitPixel);
  return reduced;
}

void Paint::SetTexture(const std::wstring& path, int opacity, int index) {
  Clear();
  m_type = ePaintTexture;
  m_texture = LoadTexture(path);
  // A negative opacity would become a negative alpha factor.
  SetTextureAlpha(opacity);
  m_count = index;
}

void Paint::ChangeTexture(const std::wstring& path, int index) {
  if (m_type != ePaintTexture) return;
  m_texture = LoadTexture(path);
  m_count = index;
}

bool Paint::SaveBmpTextureToFile(const std::wstring& path) const {
  if (!m_texture) return false;
  CLSID encoder;
  GUID format;
  m_texture->GetRawFormat(&format);
  const std::string mimeType = ImageUtil::GetImageFormatStr(m_texture.get(), format);
  if (ImageUtil::GetEncoderClsid(UTF8ToWCS(mimeType).c_str(), &encoder) < 0) return false;
  return m_texture->Save(path.c_str(), &encoder) == Ok;
}
