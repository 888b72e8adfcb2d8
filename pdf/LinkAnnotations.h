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
#include <vector>

namespace LinkAnnotations {

struct Area {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

// A link's area and target: an address already encoded for a PDF string,
// or, when it has none, a page counted from 1.
struct Link {
  Area area;
  std::string uri;
  int page = 0;
};

// A PDF whose pages carry links is one structure. Begin it on the first
// page and end it after the last, each time after the page's drawing.
void BeginDocument(cairo_t* cr);
void EndDocument(cairo_t* cr);

// The links of the page being drawn. They are written after the page's
// drawing, together with the page's name as the target of links to it
// (also from pages before it): cairo drops the tags it recorded before an
// opaque picture that covers the whole page.
class PageLinks {
 public:
  void AddWebLink(const Area& area, std::string_view url);
  void AddLaunchLink(const Area& area, std::string_view path);
  // page counts the document's pages from 1.
  void AddLocalLink(const Area& area, int page);
  // Names the current page and writes its links; the list is empty after.
  void Write(cairo_t* cr, int page);
  // The links for a writer of its own; the list is empty after.
  std::vector<Link> Take();

 private:
  std::vector<Link> m_links;
};

// The tag attribute text of a link to the address: the address quoted
// with its quotes escaped, and spaces, control characters, bytes beyond
// ASCII, backslashes and parentheses percent-encoded (a URI holds none of
// them as they are); nothing for an address no PDF reader takes (empty,
// or above the 32767 bytes of a PDF string).
std::optional<std::string> UriAttribute(std::string_view uri);
// The address percent-encoded as in the attribute, without the quotes.
std::optional<std::string> EncodedUri(std::string_view uri);
// "file://" and the absolute path, its reserved characters encoded.
std::string FileUri(std::string_view path);

}  // namespace LinkAnnotations
