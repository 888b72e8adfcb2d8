/*
 * Writes a document's pages as a workbook folder tree, the first page as worksheet 1. Export runs
 * InitExporting for the folders and the parts common to the workbook, then writes one sheet per
 * page and fills up with empty sheets. The content types and ExportSheet both rely on HasDrawing,
 * so the drawings listed and the drawings written agree only while they share that test. The first
 * step that fails ends the export.
 */
#include "interchange/office/XLExport.h"

#include <algorithm>
#include <vector>

#include "base/XmlParser.h"
#include "interchange/office/DrawingMLNodes.h"
#include "interchange/office/OfficePackageFolder.h"
#include "interchange/office/OfficePageItems.h"
#include "interchange/office/OfficeXml.h"
#include "interchange/office/OpenXmlNames.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGPage.h"

namespace {

// A workbook opens with at least this many worksheets.
constexpr int kLeastSheetCount = 3;

}  // namespace

XLExport::XLExport(DGDocument* document) : DrawingMLWriter(document, kSpreadsheetFlavour, 1.0f, false) {}

bool XLExport::InitExporting(std::wstring strName) {
  if (!m_pDocument) return false;
  m_nShapeId = static_cast<int>(DGPage::currentMaxID + 1);
  if (!MakePackageFolders(strName)) return false;
  m_strMediaDir = m_strXlDir + L"media/";
  m_strDrawingsDir = m_strXlDir + L"drawings/";
  m_strDrawingRelsDir = m_strDrawingsDir + L"_rels/";
  // In this order, each folder after the one that holds it.
  for (const std::wstring* folder : {&m_strMediaDir, &m_strDrawingsDir, &m_strDrawingRelsDir})
    if (!OfficePackageFolder::Make(*folder)) return false;
  const int sheets = SheetCount();
  const bool partsWritten = FileContentType(sheets, DrawnSheets()) && FileApp(sheets) && FileCore() &&
                            FileWorkbook(sheets) && FileSharedStrings();
  return partsWritten && CopyTemplateParts();
}

bool XLExport::Export(std::wstring strName) {
  if (!InitExporting(strName)) return false;
  m_nImageIndex = 1;
  const std::vector<DGPage*> pages = ExportedPages();
  for (size_t k = 0; k < pages.size(); ++k)
    if (!ExportSheet(pages[k], static_cast<int>(k) + 1)) return false;
  // One exported page leaves sheets 2 and 3 to be written empty; with three or more pages the loop
  // does not run. The workbook parts were already given SheetCount, so each number up to it needs
  // its file.
  for (int number = static_cast<int>(pages.size()) + 1; number <= SheetCount(); ++number)
    if (!FileSheet(number, {}, false)) return false;
  return true;
}

bool XLExport::ExportSheet(DGPage* page, int number) {
  const bool drawn = HasDrawing(*page);
  if (!FileSheet(number, {}, drawn)) return false;
  if (!drawn) return true;
  const std::wstring name = L"drawing" + std::to_wstring(number) + L".xml";
  XmlDocument relationships;
  XmlNode* root = OfficeXml::StartPart(relationships, "Relationships");
  DrawingMLNodes::Set(root, "xmlns", OpenXml::kPackageRelationshipsNs);
  // The shared list points into this call's own document, so it is set before the page is drawn
  // and cleared before the document goes away.
  m_pSlideRels = root;
  // The count restarts for each drawing, because each has its own relationship part.
  m_nRelId = 2;
  XmlDocument drawing;
  ExportPage(page, &drawing);
  m_pSlideRels = nullptr;
  if (!XmlParser::SaveToFile(m_strDrawingsDir + name, &drawing, false)) return false;
  // A drawing that links nothing has no relationship part.
  return !root->first_node() || XmlParser::SaveToFile(m_strDrawingRelsDir + name + L".rels", &relationships, false);
}

int XLExport::SheetCount() const { return std::max(static_cast<int>(ExportedPages().size()), kLeastSheetCount); }

std::vector<int> XLExport::DrawnSheets() const {
  std::vector<int> drawn;
  const std::vector<DGPage*> pages = ExportedPages();
  // Sheet numbers start at 1: if only the first and third pages have something to draw, the result
  // is 1 and 3.
  for (size_t k = 0; k < pages.size(); ++k)
    if (HasDrawing(*pages[k])) drawn.push_back(static_cast<int>(k) + 1);
  return drawn;
}

bool XLExport::HasDrawing(DGPage& page) const {
  return OfficePageItems::ShownItemCount(OfficePageItems::ExportedLayers(page, m_bBackground), 1) > 0;
}
