#pragma once
// A decoded picture for a thumbnail: made from the bytes of an image file in
// any format gdk-pixbuf reads (the previews are JPEG, PNG, GIF or BMP),
// scaled down to fit a square and written as PNG.
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

typedef struct _GdkPixbuf GdkPixbuf;

class ThumbnailPicture {
 public:
  // Nothing when the bytes are not a whole picture gdk-pixbuf can decode:
  // a cut file counts as damaged, though the loaders fill its missing rows.
  static std::optional<ThumbnailPicture> FromBytes(std::string_view bytes);

  int Width() const;
  int Height() const;
  // The picture shrunk, keeping its proportions, so that neither side
  // exceeds size; a picture that fits already is returned as it is.
  ThumbnailPicture ScaledToFit(int size) const;
  // False, leaving no file behind, when the PNG cannot be written.
  bool SavePng(const std::filesystem::path& path) const;

 private:
  struct Unref {
    void operator()(GdkPixbuf* pixbuf) const;
  };
  explicit ThumbnailPicture(GdkPixbuf* pixbuf) : m_pixbuf(pixbuf, Unref{}) {}

  std::shared_ptr<GdkPixbuf> m_pixbuf;
};
