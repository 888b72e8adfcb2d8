#include "pdf/PicturePdf.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>

#include "pdf/FlateStream.h"
#include "pdf/PictureSurfaces.h"
#include "platform/core/Assert.h"

namespace {

// A number in a PDF content stream or dictionary: plain decimals, whatever
// the process's locale.
std::string Number(double value) {
  char text[64];
  const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 4);
  return std::string(text, result.ptr);
}

std::string Reference(int object) { return std::to_string(object) + " 0 R"; }

// The pixels of an image surface, one row at a time: colour without the
// premultiplied alpha, one grey channel where every pixel is grey, and the
// alpha alone.
class PictureRows {
 public:
  explicit PictureRows(cairo_surface_t* picture)
      : m_data(cairo_image_surface_get_data(picture)),
        m_stride(cairo_image_surface_get_stride(picture)),
        m_width(cairo_image_surface_get_width(picture)),
        m_height(cairo_image_surface_get_height(picture)),
        m_hasAlpha(cairo_image_surface_get_format(picture) == CAIRO_FORMAT_ARGB32) {
    // Without a branch a pixel, so the compiler can take several at once:
    // the alpha bits every pixel has, and any difference between red and
    // green or green and blue. A row at a time, up to the first that
    // settles both answers.
    uint32_t sharedAlpha = kOpaque, channelDifference = 0;
    for (int y = 0; y < m_height && ((m_hasAlpha && sharedAlpha == kOpaque) || channelDifference == 0); ++y) {
      const uint32_t* pixels = Row(y);
      for (int x = 0; x < m_width; ++x) {
        sharedAlpha &= pixels[x];
        channelDifference |= (pixels[x] ^ (pixels[x] >> 8)) & 0xFFFF;
      }
    }
    m_opaque = !m_hasAlpha || sharedAlpha == kOpaque;
    m_grey = channelDifference == 0;
  }

  int Width() const { return m_width; }
  int Height() const { return m_height; }
  bool IsOpaque() const { return m_opaque; }
  const char* ColourSpace() const { return m_grey ? "/DeviceGray" : "/DeviceRGB"; }

  void Colour(int y, std::vector<unsigned char>& row) const {
    const int channels = m_grey ? 1 : 3;
    row.resize(static_cast<size_t>(m_width) * channels);
    const uint32_t* pixels = Row(y);
    unsigned char* out = row.data();
    // Opaque pixels are their colour as they are: the bytes alone.
    if (m_opaque && m_grey) {
      for (int x = 0; x < m_width; ++x) out[x] = static_cast<unsigned char>(pixels[x]);
    } else if (m_opaque) {
      for (int x = 0; x < m_width; ++x, out += 3) {
        out[0] = static_cast<unsigned char>(pixels[x] >> 16);
        out[1] = static_cast<unsigned char>(pixels[x] >> 8);
        out[2] = static_cast<unsigned char>(pixels[x]);
      }
    } else {
      for (int x = 0; x < m_width; ++x, out += channels) {
        const unsigned alpha = pixels[x] >> 24;
        // Blue is also the grey channel.
        out[channels - 1] = Unpremultiplied(pixels[x] & 0xFF, alpha);
        if (channels == 3) {
          out[0] = Unpremultiplied((pixels[x] >> 16) & 0xFF, alpha);
          out[1] = Unpremultiplied((pixels[x] >> 8) & 0xFF, alpha);
        }
      }
    }
  }

  void Alpha(int y, std::vector<unsigned char>& row) const {
    row.resize(static_cast<size_t>(m_width));
    const uint32_t* pixels = Row(y);
    for (int x = 0; x < m_width; ++x) row[static_cast<size_t>(x)] = static_cast<unsigned char>(pixels[x] >> 24);
  }

 private:
  static constexpr uint32_t kOpaque = 0xFF000000;

  const uint32_t* Row(int y) const {
    return reinterpret_cast<const uint32_t*>(m_data + static_cast<ptrdiff_t>(y) * m_stride);
  }

  // Opaque pixels, most of a page, skip the division.
  static unsigned char Unpremultiplied(unsigned value, unsigned alpha) {
    if (alpha == 0xFF) return static_cast<unsigned char>(value);
    return static_cast<unsigned char>(alpha == 0 ? 0 : std::min(255u, (value * 255 + alpha / 2) / alpha));
  }

  const unsigned char* m_data;
  int m_stride;
  int m_width;
  int m_height;
  bool m_hasAlpha;
  bool m_opaque;
  bool m_grey;
};

// The rows one reader gives, compressed.
template <class Reader>
bool Compressed(const PictureRows& rows, Reader read, std::string& output) {
  FlateStream flate;
  std::vector<unsigned char> row;
  for (int y = 0; y < rows.Height(); ++y) {
    read(y, row);
    if (!flate.Add(row.data(), row.size(), y + 1 == rows.Height(), output)) return false;
  }
  return true;
}

// A surface of pixels in one of the formats the rows read.
bool IsReadable(cairo_surface_t* picture) {
  if (!PictureSurfaces::IsUsable(picture)) return false;
  const cairo_format_t format = cairo_image_surface_get_format(picture);
  return format == CAIRO_FORMAT_ARGB32 || format == CAIRO_FORMAT_RGB24;
}

std::string ImageDictionary(const PictureRows& rows, const char* colourSpace) {
  return "/Type /XObject /Subtype /Image /Width " + std::to_string(rows.Width()) + " /Height " +
         std::to_string(rows.Height()) + " /ColorSpace " + colourSpace +
         " /BitsPerComponent 8 /Interpolate true /Filter /FlateDecode";
}

}  // namespace

PicturePdf::PicturePdf(int pageCount)
    : m_pageCount(pageCount), m_nextObject(kFirstPage + pageCount), m_offsets(m_nextObject, 0) {
  // The binary comment tells readers the file holds bytes beyond ASCII.
  m_output = "%PDF-1.5\n%\xE2\xE3\xCF\xD3\n";
}

int PicturePdf::NewObject() {
  m_offsets.push_back(0);
  return m_nextObject++;
}

void PicturePdf::BeginObject(int object) {
  m_offsets[static_cast<size_t>(object)] = m_output.size();
  m_output += std::to_string(object) + " 0 obj\n";
}

void PicturePdf::WriteStream(int object, const std::string& dictionary, const std::string& data) {
  BeginObject(object);
  m_output += "<< " + dictionary + " /Length " + std::to_string(data.size()) + " >>\nstream\n";
  m_output += data;
  m_output += "\nendstream\nendobj\n";
}

void PicturePdf::BeginPage(Gdiplus::SizeF points) {
  // A page past the count would take the object number of another object.
  QUILLO_ASSERT(m_pagesBegun < m_pageCount);
  ++m_pagesBegun;
  m_pageSize = points;
  m_content.clear();
  m_images.clear();
}

bool PicturePdf::DrawPicture(cairo_surface_t* picture, double x, double y, double width, double height) {
  if (!IsReadable(picture)) return false;
  const int image = NewObject();
  if (!WriteImage(image, picture)) {
    m_failed = true;
    return false;
  }
  const std::string name = "/I" + std::to_string(image);
  m_images += name + " " + Reference(image) + " ";
  // Image space is the unit square, its origin at the bottom left.
  m_content += "q " + Number(width) + " 0 0 " + Number(height) + " " + Number(x) + " " +
               Number(m_pageSize.Height - y - height) + " cm " + name + " Do Q\n";
  return true;
}

bool PicturePdf::WriteImage(int object, cairo_surface_t* picture) {
  cairo_surface_flush(picture);
  const PictureRows rows(picture);
  std::string dictionary = ImageDictionary(rows, rows.ColourSpace());
  if (!rows.IsOpaque()) {
    std::string alpha;
    if (!Compressed(
            rows, [&](int y, std::vector<unsigned char>& row) { rows.Alpha(y, row); }, alpha))
      return false;
    const int mask = NewObject();
    WriteStream(mask, ImageDictionary(rows, "/DeviceGray"), alpha);
    dictionary += " /SMask " + Reference(mask);
  }
  std::string colour;
  if (!Compressed(
          rows, [&](int y, std::vector<unsigned char>& row) { rows.Colour(y, row); }, colour))
    return false;
  WriteStream(object, dictionary, colour);
  return true;
}

std::string PicturePdf::Annotation(const LinkAnnotations::Link& link) const {
  const LinkAnnotations::Area& area = link.area;
  const double top = m_pageSize.Height;
  std::string annotation = "<< /Type /Annot /Subtype /Link /Border [0 0 0] /Rect [" + Number(area.left) + " " +
                           Number(top - area.bottom) + " " + Number(area.right) + " " + Number(top - area.top) + "] ";
  // The address holds no parenthesis, backslash or control byte: it
  // stands in a PDF string as it is.
  if (!link.uri.empty())
    annotation += "/A << /S /URI /URI (" + link.uri + ") >>";
  else
    annotation += "/Dest [" + Reference(PageObject(link.page)) + " /Fit]";
  return annotation + " >>";
}

void PicturePdf::EndPage(LinkAnnotations::PageLinks& links) {
  std::string annotations;
  for (const LinkAnnotations::Link& link : links.Take()) {
    if (link.uri.empty() && (link.page < 1 || link.page > m_pageCount)) continue;
    const int annotation = NewObject();
    BeginObject(annotation);
    m_output += Annotation(link) + "\nendobj\n";
    annotations += Reference(annotation) + " ";
  }
  const int content = NewObject();
  WriteStream(content, "", m_content);
  BeginObject(PageObject(m_pagesBegun));
  m_output += "<< /Type /Page /Parent " + Reference(kPageTree) + " /MediaBox [0 0 " + Number(m_pageSize.Width) + " " +
              Number(m_pageSize.Height) + "] /Resources << /XObject << " + m_images + ">> >> /Contents " +
              Reference(content) + " /Annots [" + annotations + "] >>\nendobj\n";
}

std::optional<std::string> PicturePdf::Finish() {
  if (m_failed) return std::nullopt;
  // The page tree lists every page: one never begun would be missing.
  QUILLO_ASSERT(m_pagesBegun == m_pageCount);
  std::string kids;
  for (int page = 1; page <= m_pageCount; ++page) kids += Reference(PageObject(page)) + " ";
  BeginObject(kPageTree);
  m_output += "<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(m_pageCount) + " >>\nendobj\n";
  BeginObject(kCatalog);
  m_output += "<< /Type /Catalog /Pages " + Reference(kPageTree) + " >>\nendobj\n";
  const size_t xref = m_output.size();
  m_output += "xref\n0 " + std::to_string(m_offsets.size()) + "\n0000000000 65535 f \n";
  char entry[32];
  for (size_t object = 1; object < m_offsets.size(); ++object) {
    std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", m_offsets[object]);
    m_output += entry;
  }
  m_output += "trailer\n<< /Size " + std::to_string(m_offsets.size()) + " /Root " + Reference(kCatalog) +
              " >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
  return std::move(m_output);
}
