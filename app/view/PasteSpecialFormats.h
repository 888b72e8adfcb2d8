#pragma once
// What paste special offers of the clipboard's content, in this order: the
// drawing's own data under its own name, then rich text, text, enhanced
// metafile, packed bitmap and bitmap, each that the clipboard holds, under
// its description from the language library.
#include <string>
#include <vector>

namespace Platform {
class Clipboard;
}

namespace PasteSpecialFormats {

struct Entry {
  unsigned format;
  std::wstring name;
};

std::vector<Entry> Offered(Platform::Clipboard& clipboard);

}  // namespace PasteSpecialFormats
