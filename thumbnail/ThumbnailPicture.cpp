#include "thumbnail/ThumbnailPicture.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/CFree.h"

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

// The rows of the picture that its bytes filled. The loaders take a cut
// file for a whole one and leave the rows past the cut grey or empty; only
// the rows they report show that the data reached them.
struct RowsFilled {
  std::vector<bool> filled;
  size_t missing = 0;
  bool counting = true;
};

void OnAreaPrepared(GdkPixbufLoader* loader, gpointer data) {
  auto* rows = static_cast<RowsFilled*>(data);
  rows->missing = static_cast<size_t>(gdk_pixbuf_get_height(gdk_pixbuf_loader_get_pixbuf(loader)));
  rows->filled.assign(rows->missing, false);
}

void OnAreaUpdated(GdkPixbufLoader*, int, int y, int, int height, gpointer data) {
  auto* rows = static_cast<RowsFilled*>(data);
  if (!rows->counting) return;
  const size_t end = std::min(rows->filled.size(), static_cast<size_t>(std::max(0, y + height)));
  for (size_t row = static_cast<size_t>(std::max(0, y)); row < end; ++row)
    if (!rows->filled[row]) {
      rows->filled[row] = true;
      --rows->missing;
    }
}

// The JPEG loader ends a cut file with a made-up end marker when it is
// closed, and reports the missing rows decoded as grey; so for a JPEG only
// the rows reported while the bytes are written count. Named up front, the
// loader decodes them then: one left to guess the format holds small files
// back until it is closed.
bool IsJpeg(std::string_view bytes) { return bytes.starts_with("\xFF\xD8"); }

// A GIF's frame may cover only part of its picture, and its loader fails on
// a cut file by itself: its rows are not counted.
bool IsGif(std::string_view bytes) { return bytes.starts_with("GIF8"); }

}  // namespace

std::optional<ThumbnailPicture> ThumbnailPicture::FromBytes(std::string_view bytes) {
  if (bytes.empty()) return std::nullopt;
  const bool jpeg = IsJpeg(bytes);
  RowsFilled rows;  // outlives the loader, whose handlers fill it
  const std::unique_ptr<GdkPixbufLoader, Platform::CFree<g_object_unref>> loader(
      jpeg ? gdk_pixbuf_loader_new_with_type("jpeg", nullptr) : gdk_pixbuf_loader_new());
  if (!loader) return std::nullopt;
  g_signal_connect(loader.get(), "size-prepared", G_CALLBACK(RefuseHugePictures), nullptr);
  g_signal_connect(loader.get(), "area-prepared", G_CALLBACK(OnAreaPrepared), &rows);
  g_signal_connect(loader.get(), "area-updated", G_CALLBACK(OnAreaUpdated), &rows);
  const bool written =
      gdk_pixbuf_loader_write(loader.get(), reinterpret_cast<const guchar*>(bytes.data()), bytes.size(), nullptr);
  rows.counting = !jpeg;
  // The loader is closed even after a failed write, as it must be before it is freed.
  const bool closed = gdk_pixbuf_loader_close(loader.get(), nullptr);
  const bool whole = rows.missing == 0 || IsGif(bytes);
  GdkPixbuf* pixbuf = written && closed && whole ? gdk_pixbuf_loader_get_pixbuf(loader.get()) : nullptr;
  if (!pixbuf) return std::nullopt;
  g_object_ref(pixbuf);  // the picture outlives its loader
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
