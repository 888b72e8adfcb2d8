#pragma once
// A PDF whose pages are pictures, written one picture at a time: each
// picture becomes a Flate-compressed image object as soon as it is drawn,
// so the writer holds the output and one picture's compressed pixels, never
// the pictures of a whole page. cairo's PDF surface keeps every picture of
// a page until the page ends, which for a large page of tiles runs to
// gigabytes.
//
// Pages are numbered from 1 in the order they are begun; links may point
// at any of them, also ahead of the page being written.
#include <cairo.h>

#include <optional>
#include <string>
#include <vector>

#include "pdf/LinkAnnotations.h"
#include "platform/gdiplus/geometry/GdiplusTypes.h"

class PicturePdf {
 public:
  explicit PicturePdf(int pageCount);

  // Pages are begun and ended in turn, pageCount of them.
  void BeginPage(Gdiplus::SizeF points);
  // Places the image surface over the rectangle in points, the origin at
  // the page's top left; false for a surface of no pixels or of a format
  // other than ARGB32 and RGB24, or when it cannot be compressed.
  [[nodiscard]] bool DrawPicture(cairo_surface_t* picture, double x, double y, double width, double height);
  // Writes the page with the links, which the list gives up.
  void EndPage(LinkAnnotations::PageLinks& links);
  // The whole document; nothing when a picture could not be compressed.
  [[nodiscard]] std::optional<std::string> Finish();

 private:
  int NewObject();
  void BeginObject(int object);
  void WriteStream(int object, const std::string& dictionary, const std::string& data);
  // The image object of the picture and its alpha as a soft mask; false
  // when compression fails.
  bool WriteImage(int object, cairo_surface_t* picture);
  std::string Annotation(const LinkAnnotations::Link& link) const;
  int PageObject(int page) const { return kFirstPage + page - 1; }

  static constexpr int kCatalog = 1;
  static constexpr int kPageTree = 2;
  static constexpr int kFirstPage = 3;

  int m_pageCount;
  int m_pagesBegun = 0;
  int m_nextObject;
  bool m_failed = false;
  std::string m_output;
  // Byte offset of every object, by number (0 is the free head).
  std::vector<size_t> m_offsets;
  // The page being written.
  Gdiplus::SizeF m_pageSize;
  std::string m_content;
  std::string m_images;
};
