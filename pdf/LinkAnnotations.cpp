#include "pdf/LinkAnnotations.h"

#include <cstdio>
#include <filesystem>

namespace LinkAnnotations {

namespace {

constexpr size_t kLongestPdfString = 32767;
// A structure element around the whole document: without one cairo
// refers the page's annotations to objects it never writes.
constexpr const char* kDocumentTag = "Document";

std::string PageName(int page) { return "page-" + std::to_string(page); }

bool IsPdf(cairo_t* cr) { return cairo_surface_get_type(cairo_get_target(cr)) == CAIRO_SURFACE_TYPE_PDF; }

std::string PercentEncoded(unsigned char byte) {
  char text[4];
  std::snprintf(text, sizeof text, "%%%02X", byte);
  return text;
}

}  // namespace

std::optional<std::string> UriAttribute(std::string_view uri) {
  std::string quoted = "uri='";
  for (const char c : uri) {
    const auto byte = static_cast<unsigned char>(c);
    // cairo writes the address into a PDF string as it is, so the string's
    // own escape and delimiters cannot stand in it either.
    if (byte <= 0x20 || byte >= 0x7F || c == '\\' || c == '(' || c == ')')
      quoted += PercentEncoded(byte);
    else if (c == '\'')
      quoted += {'\\', c};
    else
      quoted += c;
  }
  quoted += '\'';
  if (uri.empty() || quoted.size() > kLongestPdfString) return std::nullopt;
  return quoted;
}

std::string FileUri(std::string_view path) {
  std::error_code error;  // a path that cannot be made absolute stays as given
  std::filesystem::path absolute = std::filesystem::absolute(std::filesystem::path(path), error);
  if (error) absolute = std::filesystem::path(path);
  std::string uri = "file://";
  for (const char c : absolute.generic_string()) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte <= 0x20 || byte == 0x7F || c == '%' || c == '#' || c == '?' || c == '\\')
      uri += PercentEncoded(byte);
    else
      uri += c;
  }
  return uri;
}

void BeginDocument(cairo_t* cr) {
  if (IsPdf(cr)) cairo_tag_begin(cr, kDocumentTag, "");
}

void EndDocument(cairo_t* cr) {
  if (IsPdf(cr)) cairo_tag_end(cr, kDocumentTag);
}

void PageLinks::Add(const Area& area, const std::string& target) {
  m_links.push_back("rect=[" + std::to_string(area.left) + " " + std::to_string(area.top) + " " +
                    std::to_string(area.right - area.left) + " " + std::to_string(area.bottom - area.top) + "] " +
                    target);
}

void PageLinks::AddWebLink(const Area& area, std::string_view url) {
  if (const auto attribute = UriAttribute(url)) Add(area, *attribute);
}

void PageLinks::AddLaunchLink(const Area& area, std::string_view path) {
  if (path.empty()) return;
  if (const auto attribute = UriAttribute(FileUri(path))) Add(area, *attribute);
}

// A named destination: a page number would be lost for pages that are
// not written yet.
void PageLinks::AddLocalLink(const Area& area, int page) {
  if (page >= 1) Add(area, "dest='" + PageName(page) + "'");
}

void PageLinks::Write(cairo_t* cr, int page) {
  std::vector<std::string> links = std::move(m_links);
  m_links.clear();
  if (!IsPdf(cr)) return;
  // The rectangles are in device space whatever matrix the drawing left.
  cairo_save(cr);
  cairo_identity_matrix(cr);
  const std::string name = "name='" + PageName(page) + "' x=0 y=0";
  cairo_tag_begin(cr, CAIRO_TAG_DEST, name.c_str());
  cairo_tag_end(cr, CAIRO_TAG_DEST);
  for (const std::string& link : links) {
    cairo_tag_begin(cr, CAIRO_TAG_LINK, link.c_str());
    cairo_tag_end(cr, CAIRO_TAG_LINK);
  }
  cairo_restore(cr);
}

}  // namespace LinkAnnotations
