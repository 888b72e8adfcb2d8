#pragma once
// The writer of a document as a PowerPoint presentation package (Office Open
// XML): one slide per exported page. It writes the package as a folder tree
// under the user's export folder and leaves the zipping to its caller, which
// zips the root's "[Content_Types].xml" and the folders "_rels", "docProps"
// and "ppt", then calls RemoveTempFiles.
//
// Every writer is a member: they share the slide's relationship list and
// the running numbers of shapes, relationships and media files. Each
// appends its elements as the last children of the parent it is given and
// writes nothing when the parent is null or lies in no XML document.
#include <string>

#include <rapidxml/rapidxml.hpp>

#include "interchange/office/DrawingMLWriter.h"
#include "platform/gdiplus/geometry/GdiplusTypes.h"

class DGDocument;
class DGHyperLinkSheet;
class DGItem;
class DGPage;
class DGTable;
class LineFormat;

class PPTExport : public DrawingMLWriter {
 public:
  explicit PPTExport(DGDocument* document);
  PPTExport(const PPTExport&) = default;
  PPTExport& operator=(const PPTExport&) = default;
  ~PPTExport() = default;

  // Makes the package folder and writes the parts that do not depend on the
  // slides; false when a folder, part or template copy could not be written.
  bool InitExporting(std::wstring strName);
  // Writes the whole package into a fresh folder named after strName; false
  // when any folder or part of it could not be written.
  bool Export(std::wstring strName);
  // Deletes the package folder of the latest export.
  void RemoveTempFiles();

  // Set by InitExporting, each ending in a separator: the package root and
  // its "_rels", "docProps" and "ppt" folders.
  std::wstring m_strRootDir;
  std::wstring m_strRelsDir;
  std::wstring m_strDocPropsDir;
  std::wstring m_strPptDir;

 protected:
  // The fixed package parts; each false when its part could not be saved.
  [[nodiscard]] bool FileContentType();
  [[nodiscard]] bool FilePresentationRels();
  [[nodiscard]] bool FilePresentation();
  [[nodiscard]] bool FileCore();
  [[nodiscard]] bool FileApp();
  [[nodiscard]] bool FileRels();

  // Slides and the dispatch of their items.
  bool ExportPage(DGPage* page, XmlDocument* slide);
  bool ExportItem(DGItem* item, XmlNode* parent, Gdiplus::PointF ptOffset, bool bNoEffect);

  // Shapes, connectors, groups and hyperlinks.
  void ExportHyperlink(DGHyperLinkSheet& pLinks, XmlNode* pParent) override;
  bool ExportMember(DGItem* item, XmlNode* parent, Gdiplus::PointF ptOffset, bool bNoEffect) override;

  // Tables as native tables.
  void ExportTable(DGTable* pTable, XmlNode* pParent, Gdiplus::PointF ptOffset);
  void ExportTableBorder(const LineFormat* pLine, XmlNode* pBorder);

  std::wstring m_strSlidesDir;
  std::wstring m_strSlideRelsDir;
  std::wstring m_strPptRelsDir;
  std::wstring m_strMastersDir;
  std::wstring m_strMasterRelsDir;
  std::wstring m_strLayoutsDir;
  std::wstring m_strLayoutRelsDir;
  std::wstring m_strThemeDir;

 private:
  // Writes the slide part of the page and its relationship part.
  [[nodiscard]] bool ExportSlide(DGPage* page, int number);
  // Copies the template parts from the program folder.
  [[nodiscard]] bool CopyTemplateParts() const;
  // Shrinks the factors so that a drawing of the outline's size fits the
  // slide, keeping its aspect ratio; a drawing that fits keeps them.
  void FitToSlide(const Gdiplus::RectF& outline);
};
