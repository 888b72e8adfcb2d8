#pragma once
// Document files with preview pictures, made in place for the thumbnailer's tests.
#include <gdk-pixbuf/gdk-pixbuf.h>
#include <glib.h>

#include <memory>
#include <string>

#include "archive/CGZip.h"
#include "archive/ZipWriter.h"
#include "platform/core/CFree.h"
#include "platform/core/Paths.h"
#include "platform/testing/TestFolder.h"

using PixbufPtr = std::unique_ptr<GdkPixbuf, Platform::CFree<g_object_unref>>;
template <class T>
using GMemory = std::unique_ptr<T, Platform::CFree<g_free>>;

// The picture's file bytes in the type ("png", "jpeg", "bmp").
inline std::string SavedBytes(GdkPixbuf* pixbuf, const char* type) {
  gchar* saved = nullptr;
  gsize size = 0;
  gdk_pixbuf_save_to_buffer(pixbuf, &saved, &size, type, nullptr, nullptr);
  const GMemory<gchar> buffer(saved);
  return std::string(buffer.get(), size);
}

// An image file of the given size and type ("png", "jpeg", "bmp").
inline std::string PictureBytes(int width, int height, const char* type) {
  const PixbufPtr pixbuf(gdk_pixbuf_new(GDK_COLORSPACE_RGB, FALSE, 8, width, height));
  gdk_pixbuf_fill(pixbuf.get(), 0x3366CCFF);
  return SavedBytes(pixbuf.get(), type);
}

// A picture of a pattern in the type ("png", "jpeg"), cut after two thirds
// of its bytes: the cut runs through its rows, which the loaders fill with
// grey or leave empty.
inline std::string CutPicture(const char* type) {
  const PixbufPtr pixbuf(gdk_pixbuf_new(GDK_COLORSPACE_RGB, FALSE, 8, 96, 64));
  guchar* pixels = gdk_pixbuf_get_pixels(pixbuf.get());
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 96 * 3; ++x)
      pixels[y * gdk_pixbuf_get_rowstride(pixbuf.get()) + x] = static_cast<guchar>(x * y);
  const std::string bytes = SavedBytes(pixbuf.get(), type);
  return bytes.substr(0, bytes.size() * 2 / 3);
}

// Base64 text of bytes, broken into lines of lineLength characters when lineLength > 0.
inline std::string Base64(const std::string& bytes, size_t lineLength = 0) {
  const std::string encoded(
      GMemory<gchar>(g_base64_encode(reinterpret_cast<const guchar*>(bytes.data()), bytes.size())).get());
  if (lineLength == 0) return encoded;
  std::string wrapped;
  for (size_t at = 0; at < encoded.size(); at += lineLength) wrapped += encoded.substr(at, lineLength) + "\r\n";
  return wrapped;
}

inline std::string SingleFileDocument(const std::string& preview, const char* root = "Document",
                                      const char* element = "Preview") {
  return std::string("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?><") + root +
         " Version=\"7.9\"><DocProps/><" + element + ">" + preview + "</" + element + "></" + root + ">";
}

inline std::filesystem::path WriteCompressed(const TestFolder& folder, const std::string& name,
                                             const std::string& content) {
  const std::filesystem::path path = folder.Path() / name;
  zlib::CGZip gzip;
  gzip.Open(Platform::WideFromPath(path), zlib::CGZip::modeWrite);
  gzip.WriteBytes(content.data(), content.size());
  gzip.Close();
  return path;
}

// A package holding document.xml and, when thumbnail is not empty, "thumbnail.jpeg".
inline std::filesystem::path WritePackage(const TestFolder& folder, const std::string& name,
                                          const std::string& thumbnail) {
  const std::filesystem::path path = folder.Path() / name;
  auto archive = ZipWriter::Create(Platform::WideFromPath(path));
  ZipWriter::AddFile(L"document.xml", Platform::WideFromPath(folder.Write("parts/document.xml", "<Document/>")),
                     archive.get());
  if (!thumbnail.empty())
    ZipWriter::AddFile(L"thumbnail.jpeg", Platform::WideFromPath(folder.Write("parts/thumbnail.jpeg", thumbnail)),
                       archive.get());
  ZipWriter::Close(archive);
  return path;
}
