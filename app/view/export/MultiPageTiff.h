#pragma once
// Every page of a document as one frame of a TIFF file, each drawn at its
// own size (96 DPI, zoom 1) without grid, guides and page breaks: the
// first page on its page colour, the others on white. A page that gives no
// picture adds no frame.
#include <string>

class DGDocument;

namespace MultiPageTiff {

// False, with no file written, when no page gives a picture or the file
// cannot be written.
[[nodiscard]] bool Write(DGDocument& document, const std::wstring& path);

}  // namespace MultiPageTiff
