#pragma once
// The writer of a document as a PowerPoint presentation package (Office Open XML):
// it writes the package as a folder tree under the program's temporary
// export area and leaves the zipping to its caller, which zips the root's
// "[Content_Types].xml" and the folders "_rels", "docProps" and "ppt".
// The export commands stay disabled until the writer is built; this is
// the interface they call.
#include <string>

class DGDocument;

class PPTExport {
 public:
  explicit PPTExport(DGDocument* document);
  ~PPTExport();

  // The scale from document pixels to the package (default 0.76), each
  // page's items as one group, the background layers too, the active page
  // only.
  void SetOptions(float scale, bool asGroup, bool background, bool activePageOnly);
  // Writes the package into a fresh folder named after the work-folder
  // name; true on success.
  bool Export(std::wstring name);
  // Deletes the package folder.
  void RemoveTempFiles();

  // Set by Export, each ending in a separator: the package root and its
  // "_rels", "docProps" and "ppt" folders.
  std::wstring m_strRootDir;
  std::wstring m_strRelsDir;
  std::wstring m_strDocPropsDir;
  std::wstring m_strPptDir;

 private:
  DGDocument* m_pDocument;
};
