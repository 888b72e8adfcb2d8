#pragma once
// The writer of a document as a Visio package (".vsdx"): it writes the
// package as a folder tree under the program's temporary export area and
// leaves the zipping to its caller, which zips the root's
// "[Content_Types].xml" and the folders "_rels", "docProps" and "visio".
// The export command stays disabled until the writer is built; this is the
// interface it calls.
#include <string>

class DGDocument;

class VsdxExporter {
 public:
  explicit VsdxExporter(DGDocument* document);
  ~VsdxExporter();

  // Writes the package into a fresh folder named after the work-folder
  // name; true on success.
  bool Export(std::wstring name);
  // Deletes the package folder.
  void RemoveTempFiles();

  // Set by Export, each ending in a separator: the package root and its
  // "_rels", "docProps" and "visio" folders.
  std::wstring m_strRootDir;
  std::wstring m_strRelsDir;
  std::wstring m_strDocPropsDir;
  std::wstring m_strVisioDir;

 private:
  DGDocument* m_pDocument;
};
