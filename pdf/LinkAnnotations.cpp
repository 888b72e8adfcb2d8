#include "pdf/LinkAnnotations.h"

#include <cstdio>
#include <filesystem>

namespace LinkAnnotations {

namespace {

constexpr size_t kLongestPdfString = 32767;

bool IsPdf(cairo_t* cr) { return cairo_surface_get_type(cairo_get_target(cr)) == CAIRO_SURFACE_TYPE_PDF; }

std::string PercentEncoded(unsigned char byte) {
  char text[4];
  std::snprintf(text, sizeof text, "%%%02X", byte);
  return text;
}

// The rectangle is in device space whatever matrix the drawing left set.
void TagLink(cairo_t* cr, const Area& area, const std::string& target) {
  if (!IsPdf(cr)) return;
  const std::string attributes = "rect=[" + std::to_string(area.left) + " " + std::to_string(area.top) + " " +
                                 std::to_string(area.right - area.left) + " " + std::to_string(area.bottom - area.top) +
                                 "] " + target;
  cairo_save(cr);
  cairo_identity_matrix(cr);
  cairo_tag_begin(cr, CAIRO_TAG_LINK, attributes.c_str());
  cairo_tag_end(cr, CAIRO_TAG_LINK);
  cairo_restore(cr);
}

}  // namespace

std::optional<std::string> UriAttribute(std::string_view uri) {
  std::string quoted = "uri='";
  for (const char c : uri) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte <= 0x20 || byte == 0x7F)
      quoted += PercentEncoded(byte);
    else if (c == '\\' || c == '\'')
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

void AddWebLink(cairo_t* cr, const Area& area, std::string_view url) {
  if (const auto attribute = UriAttribute(url)) TagLink(cr, area, *attribute);
}

void AddLaunchLink(cairo_t* cr, const Area& area, std::string_view path) {
  if (path.empty()) return;
  if (const auto attribute = UriAttribute(FileUri(path))) TagLink(cr, area, *attribute);
}

void AddLocalLink(cairo_t* cr, const Area& area, int page) {
  if (page < 1) return;
  TagLink(cr, area, "page=" + std::to_string(page));
}

}  // namespace LinkAnnotations
