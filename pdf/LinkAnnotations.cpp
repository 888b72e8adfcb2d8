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

std::string QuotedAttribute(std::string_view encoded) {
  std::string quoted = "uri='";
  for (const char c : encoded) {
    if (c == '\'') quoted += '\\';
    quoted += c;
  }
  return quoted + '\'';
}

}  // namespace

std::optional<std::string> EncodedUri(std::string_view uri) {
  std::string encoded;
  for (const char c : uri) {
    const auto byte = static_cast<unsigned char>(c);
    // cairo writes the address into a PDF string as it is, so the string's
    // own escape and delimiters cannot stand in it either.
    if (byte <= 0x20 || byte >= 0x7F || c == '\\' || c == '(' || c == ')')
      encoded += PercentEncoded(byte);
    else
      encoded += c;
  }
  if (uri.empty() || encoded.size() > kLongestPdfString) return std::nullopt;
  return encoded;
}

std::optional<std::string> UriAttribute(std::string_view uri) {
  const auto encoded = EncodedUri(uri);
  if (!encoded) return std::nullopt;
  std::string quoted = QuotedAttribute(*encoded);
  if (quoted.size() > kLongestPdfString) return std::nullopt;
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

void PageLinks::AddWebLink(const Area& area, std::string_view url) {
  // Held to what the cairo attribute takes, so both writers keep the same
  // links.
  if (UriAttribute(url)) m_links.push_back({area, *EncodedUri(url), 0});
}

void PageLinks::AddLaunchLink(const Area& area, std::string_view path) {
  if (path.empty()) return;
  AddWebLink(area, FileUri(path));
}

// A named destination: a page number would be lost for pages that are
// not written yet.
void PageLinks::AddLocalLink(const Area& area, int page) {
  if (page >= 1) m_links.push_back({area, std::string(), page});
}

std::vector<Link> PageLinks::Take() {
  std::vector<Link> links = std::move(m_links);
  m_links.clear();
  return links;
}

void PageLinks::Write(cairo_t* cr, int page) {
  const std::vector<Link> links = Take();
  if (!IsPdf(cr)) return;
  // The rectangles are in device space whatever matrix the drawing left.
  cairo_save(cr);
  cairo_identity_matrix(cr);
  const std::string name = "name='" + PageName(page) + "' x=0 y=0";
  cairo_tag_begin(cr, CAIRO_TAG_DEST, name.c_str());
  cairo_tag_end(cr, CAIRO_TAG_DEST);
  for (const Link& link : links) {
    const Area& area = link.area;
    const std::string target = link.uri.empty() ? "dest='" + PageName(link.page) + "'" : QuotedAttribute(link.uri);
    const std::string attributes = "rect=[" + std::to_string(area.left) + " " + std::to_string(area.top) + " " +
                                   std::to_string(area.right - area.left) + " " +
                                   std::to_string(area.bottom - area.top) + "] " + target;
    cairo_tag_begin(cr, CAIRO_TAG_LINK, attributes.c_str());
    cairo_tag_end(cr, CAIRO_TAG_LINK);
  }
  cairo_restore(cr);
}

}  // namespace LinkAnnotations
