#pragma once
// Opening and saving a document file by its extension, as the program's
// document class does, without a window: the package ".dgdx", the single
// XML file ".dgx" (also ".ctx", and ".dgd" for its ".dgx" twin) and its
// gzip-compressed form ".dgxz" (also ".ctxz"); another program's XML
// drawing ".vdx" is imported, and its packaged drawing ".vsdx" through the
// importer the program installed (DrawingPackageImport.h). Extensions
// compare in any letter case.
// Pictures are the program's to insert.
#include <string>
#include <system_error>

#include "model/document/DGDocument.h"

namespace DocumentFiles {

enum class Form { kNone, kPackage, kCompressed, kSingleFile, kSingleFileTwin, kDrawingXml, kDrawingPackage };

// The form a path's extension names; kNone for any other.
Form FormOf(const std::wstring& path);

// Reads the file into the document, which is then not modified. A path of
// no document form is kNotADocument.
DocumentLoadResult Open(DGDocument& document, const std::wstring& path, unsigned& parseFlags);
// The same, saying for a damaged file what could not be read.
DocumentLoadResult Open(DGDocument& document, const std::wstring& path, unsigned& parseFlags, DamageSpot& damage);

// Writes the document in the form of the path's extension: a package, a
// compressed file, or else a single XML file, the last two with their
// preview. A Visio drawing that was opened is saved as the package of the
// same name, and path changes to it. The file at the path is replaced in
// one step and only when everything was written; the document counts as
// not modified only then. Before it, the scratch files and temporary
// folders that killed saves of this program left are removed (never those
// of a running one).
bool Save(DGDocument& document, std::wstring& path);
// The same, saying why where the system gave a reason; error stays clear
// for a failure without one.
bool Save(DGDocument& document, std::wstring& path, std::error_code& error);

}  // namespace DocumentFiles
