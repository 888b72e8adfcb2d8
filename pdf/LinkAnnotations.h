#pragma once
// Clickable areas of a PDF page over cairo's link tags: a web address, a
// file (as a file: URI of its path) or another page of the document. The
// rectangle is left, top, right and bottom in the page's output units, the
// origin at its top left. Surfaces other than PDF carry no links and
// ignore the calls.
#include <cairo.h>

#include <optional>
#include <string>
#include <string_view>

namespace LinkAnnotations {

struct Area {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

void AddWebLink(cairo_t* cr, const Area& area, std::string_view url);
void AddLaunchLink(cairo_t* cr, const Area& area, std::string_view path);
// page counts the document's pages from 1.
void AddLocalLink(cairo_t* cr, const Area& area, int page);

// The tag attribute text of a link to the address: the address quoted
// with its backslashes and quotes escaped, spaces and control characters
// percent-encoded (a URI has none); nothing for an address no PDF reader
// takes (empty, or above the 32767 bytes of a PDF string).
std::optional<std::string> UriAttribute(std::string_view uri);
// "file://" and the absolute path, its reserved characters encoded.
std::string FileUri(std::string_view path);

}  // namespace LinkAnnotations
