#pragma once
// Opening another program's XML drawings (".vdx"). Their importer lies
// above the lower model (model/import), which installs it here when the
// library loads; the document reaches it only through this entry.
#include <string>

class DGDocument;

namespace DrawingXmlReader {

// Reads the drawing at the path into the document, whose pages it replaces
// only when the import succeeds; false when it fails.
using Importer = bool (*)(DGDocument& document, const std::wstring& path);

// Installs the importer; null removes it.
void Register(Importer importer);
// The installed importer's answer; false while none is installed.
bool Open(DGDocument& document, const std::wstring& path);

}  // namespace DrawingXmlReader
