#pragma once
// The writer of a document as an Excel workbook package (Office Open XML):
// one worksheet per exported page, each with one drawing part holding the
// page's items as shapes anchored over the cell grid, and at least three
// worksheets in all. It writes the package as a folder tree under the
// user's export folder and leaves the zipping to its caller.
//
// Every writer is a member: they share the drawing's relationship list and
// the running numbers of shapes, relationships (per drawing) and media
// files (per package). Each appends its elements as the last children of
// the parent it is given and writes nothing when the parent is null or
// lies in no XML document.
#include <string>
#include <vector>

#include "interchange/office/DrawingMLWriter.h"
#include "interchange/office/XLWorkbookPackage.h"
#include "platform/gdiplus/geometry/GdiplusTypes.h"

class DGDocument;
class DGHyperLinkSheet;
class DGItem;
class DGPage;
class DGTable;
class DGTableCell;

class XLExport : public DrawingMLWriter, public XLWorkbookPackage {
 public:
  // At scale 1.0: 10000 EMU per pixel, fonts at 100 %; background layers
  // left out.
  explicit XLExport(DGDocument* document);
  XLExport(const XLExport&) = default;
  XLExport& operator=(const XLExport&) = default;
  ~XLExport() override = default;

  // Makes the package folder and writes the parts that do not depend on the
  // drawings; false when a folder, part or template copy could not be
  // written.
  bool InitExporting(std::wstring strName);
  // Writes the whole package into a fresh folder named after strName; false
  // when any folder or part of it could not be written.
  bool Export(std::wstring strName);

 protected:
  // One page's drawing part, and the cell anchor of an item or, without
  // one, of the rectangle: null without a parent, the parent itself when it
  // lies in no document.
  bool ExportPage(DGPage* page, XmlDocument* drawing);
  XmlNode* PreSecItem(DGItem* item, XmlNode* parent, Gdiplus::PointF ptOffset, Gdiplus::RectF rect);
  // Sends the item to the writer of its kind, in a cell anchor of its own
  // when bTopLevel; false for no item or a guide line.
  bool ExportItem(DGItem* item, XmlNode* parent, Gdiplus::PointF ptOffset, bool bNoEffect, bool bTopLevel);

  // The click action of a shape: a web address or file, or the first cell
  // of a page's worksheet.
  void ExportHyperlink(DGHyperLinkSheet& pLinks, XmlNode* pParent) override;
  bool ExportMember(DGItem* item, XmlNode* parent, Gdiplus::PointF ptOffset, bool bNoEffect) override;

  // Tables as groups of cell shapes: each cell a text box that paints its
  // fill, strokes the sides its borders name and holds its text.
  void ExportTable(DGTable* pTable, XmlNode* pParent, Gdiplus::PointF ptOffset);
  void ExportTableCell(DGTableCell* pCell, XmlNode* pParent, Gdiplus::PointF ptOffset, DGTable* pTable);

  // Set by InitExporting, each ending in a separator.
  std::wstring m_strDrawingsDir;
  std::wstring m_strDrawingRelsDir;

 private:
  // The worksheets the package lists and writes: one per exported page, at
  // least three.
  int SheetCount() const;
  // Whether the page shows an item to draw on its worksheet.
  bool HasDrawing(DGPage& page) const;
  // The numbers of the worksheets that hold a drawing.
  std::vector<int> DrawnSheets() const;
  // Writes worksheet n, with its drawing and their relationship parts when
  // the page has a drawing.
  [[nodiscard]] bool ExportSheet(DGPage* page, int number);
};
