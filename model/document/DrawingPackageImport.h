#pragma once
// Opening another program's packaged drawings (".vsdx"). Their importer
// lives in a library above the model, which the program (or a test)
// installs here when it starts; the model reaches it only through this
// entry and never links that library.
#include <string>

#include "model/document/DocumentLoadResult.h"

class DGDocument;

namespace DrawingPackageImport {

// Reads the package at the path into the document, whose pages it replaces
// only when the import succeeds; a damaged package names what could not be
// read in damage.
using Importer = DocumentLoadResult (*)(DGDocument& document, const std::wstring& path, DamageSpot& damage);

// Installs the importer; null removes it.
void Register(Importer importer);
// The installed importer's result; kNoImporter while none is installed.
DocumentLoadResult Open(DGDocument& document, const std::wstring& path, DamageSpot& damage);

}  // namespace DrawingPackageImport
