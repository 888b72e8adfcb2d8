#include "thumbnail/ThumbnailPicture.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <algorithm>
#include <cstdint>

void ThumbnailPicture::Unref::operator()(GdkPixbuf* pixbuf) const {
  if (pixbuf) g_object_unref(pixbuf);
}

namespace {

// Previews are small; a picture claiming more pixels than this is damage or
// a decompression bomb, refused before its pixels are allocated.
constexpr int64_t kMaxPixels = int64_t{8192} * 8192;

// Asking the loader for a size of zero ends the load with an error.
void RefuseHugePictures(GdkPixbufLoader* loader, int width, int height, gpointer) {
  if (int64_t{width} * height > kMaxPixels) gdk_pixbuf_loader_set_size(loader, 0, 0);
}

}  // namespace

std::optional<ThumbnailPicture> ThumbnailPicture::FromBytes(std::string_view bytes) {
  if (bytes.empty()) return std::nullopt;
  GdkPixbufLoader* loader = gdk_pixbuf_loader_new();
  g_signal_connect(loader, "size-prepared", G_CALLBACK(RefuseHugePictures), nullptr);
  const bool written =
      gdk_pixbuf_loader_write(loader, reinterpret_cast<const guchar*>(bytes.data()), bytes.size(), nullptr);
  // The loader is closed even after a failed write, as it must be before it is freed.
  const bool closed = gdk_pixbuf_loader_close(loader, nullptr);
  GdkPixbuf* pixbuf = written && closed ? gdk_pixbuf_loader_get_pixbuf(loader) : nullptr;
  if (pixbuf) g_object_ref(pixbuf);
  g_object_unref(loader);
  if (!pixbuf) return std::nullopt;
  return ThumbnailPicture(pixbuf);
}

int ThumbnailPicture::Width() const { return gdk_pixbuf_get_width(m_pixbuf.get()); }
int ThumbnailPicture::Height() const { return gdk_pixbuf_get_height(m_pixbuf.get()); }

ThumbnailPicture ThumbnailPicture::ScaledToFit(int size) const {
  const int width = Width(), height = Height();
  if (width <= size && height <= size) return *this;
  const double scale = static_cast<double>(size) / std::max(width, height);
  const int scaledWidth = std::max(1, static_cast<int>(width * scale + 0.5));
  const int scaledHeight = std::max(1, static_cast<int>(height * scale + 0.5));
  GdkPixbuf* scaled = gdk_pixbuf_scale_simple(m_pixbuf.get(), scaledWidth, scaledHeight, GDK_INTERP_BILINEAR);
  return scaled ? ThumbnailPicture(scaled) : *this;  // without memory for the copy, the picture as it is
}

bool ThumbnailPicture::SavePng(const std::filesystem::path& path) const {
  if (gdk_pixbuf_save(m_pixbuf.get(), path.c_str(), "png", nullptr, nullptr)) return true;
  std::error_code ignored;  // the failure is what the caller learns; a partial file must not stay
  std::filesystem::remove(path, ignored);
  return false;
}
