#pragma once
// Another program's drawing turned into a document file of this program
// without a window, as the folder conversion does for each drawing.
#include <string>

class VisioParse {
 public:
  // Reads the XML drawing (".vdx") or the packaged drawing (".vsdx", through
  // the importer the program installed) at source and writes the document
  // in the form of target's extension. False, with nothing written, when
  // the drawing cannot be read or the target already exists: a conversion
  // never replaces a file, so a document of the same name beside the
  // drawing is never lost.
  static bool ConvertvdxToDgxFile(const std::wstring& source, const std::wstring& target);
};
