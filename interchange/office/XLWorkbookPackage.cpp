// The parts every workbook package holds. Only the worksheet count, the
// drawings, the cell texts, the user's name and the time vary.
#include "interchange/office/XLWorkbookPackage.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "base/FileHelpers.h"
#include "base/XmlParser.h"
#include "interchange/office/DrawingMLNodes.h"
#include "interchange/office/OfficePackageFolder.h"
#include "interchange/office/OfficeXml.h"
#include "interchange/office/OpenXmlNames.h"
#include "interchange/office/XLCellGrid.h"
#include "model/document/support/ProductStrings.h"
#include "model/import/WorkbookReader.h"
#include "platform/core/Utf.h"

using DrawingMLNodes::Append;
using DrawingMLNodes::AppendText;
using DrawingMLNodes::Set;

namespace {

// Lays out a workbook package in a folder and fills it with its parts, the worksheets' cell texts
// included. MakePackageFolders comes first, since it sets the paths the other methods write to.
// FileSheet stores no text in a cell but an index into a table of strings that grows from sheet to
// sheet, so FileSharedStrings belongs after the last FileSheet. The caller passes the sheet count
// and the numbers of the drawn sheets, and these must agree with the FileSheet calls made.
// RemoveTempFiles deletes the folder at the end.
constexpr const char* kSpreadsheetMLType = "application/vnd.openxmlformats-officedocument.spreadsheetml.";

// Sheet k gets "rId" + k, matching the id FileWorkbook gives its entry.
void AppendWorkbookRelationships(DrawingMLNodes::Node* relationships, int sheets) {
  for (int k = 1; k <= sheets; ++k)
    OfficeXml::AppendRelationship(relationships, "rId" + std::to_string(k), OpenXml::kWorksheetRel,
                                  "worksheets/sheet" + std::to_string(k) + ".xml");
  // The fixed parts take the three ids after the sheets', which keeps ids unique: with two sheets,
  // styles are rId3, the theme rId4 and the shared strings rId5.
  OfficeXml::AppendRelationship(relationships, "rId" + std::to_string(sheets + 1), OpenXml::kStylesRel, "styles.xml");
  OfficeXml::AppendRelationship(relationships, "rId" + std::to_string(sheets + 2), OpenXml::kThemeRel,
                                "theme/theme1.xml");
  // Leads readers to the table that the cells written by FileSheet index into.
  OfficeXml::AppendRelationship(relationships, "rId" + std::to_string(sheets + 3), OpenXml::kSharedStringsRel,
                                "sharedStrings.xml");
}

// A cell's reference: its column's letters ("A" to "Z", then "AA" on) and
// its row, both counted from 0 here.
std::string CellReference(size_t row, size_t column) {
  // The letters are found from the last to the first, each put in front of those before. There is
  // no zero digit in this numbering, hence the 1 taken off before each division. Column 27 starts
  // as 28: 27 % 26 gives "B", 27 / 26 leaves 1, which gives "A" and ends the loop, so the result
  // is "AB". Column 25 is "Z" and column 26 is "AA".
  std::string letters;
  for (size_t rest = column + 1; rest > 0; rest = (rest - 1) / 26)
    letters.insert(letters.begin(), static_cast<char>('A' + (rest - 1) % 26));
  return letters + std::to_string(row + 1);
}

// The cells the rows fill: "A1" alone when there are none, as for an empty
// worksheet.
std::string UsedRange(const std::vector<TableRow>& rows) {
  // The widest row sets the last column, and empty texts count towards it: three rows of 2, 5 and
  // 1 cells give "A1:E3".
  size_t columns = 0;
  for (const TableRow& row : rows) columns = std::max(columns, row.size());
  // Also keeps the unsigned subtractions below from wrapping round at zero.
  if (rows.empty() || columns == 0) return "A1";
  return "A1:" + CellReference(rows.size() - 1, columns - 1);
}

// Checks rows and columns against the workbook's limits; a table of exactly the largest size still
// fits.
bool FitsWorkbook(const std::vector<TableRow>& rows) {
  if (rows.size() > kWorkbookRows) return false;
  for (const TableRow& row : rows)
    if (row.size() > kWorkbookColumns) return false;
  return true;
}

}  // namespace

// Sets all the paths before making any folder, so they are filled in even when the result is false
// and RemoveTempFiles then still has a root to delete. Names are joined on without a separator, so
// the root must come with one at its end, as the subfolders do.
bool XLWorkbookPackage::MakePackageFolders(const std::wstring& name) {
  m_strRootDir = OfficePackageFolder::Fresh(name);
  m_strRelsDir = m_strRootDir + L"_rels/";
  m_strDocPropsDir = m_strRootDir + L"docProps/";
  m_strXlDir = m_strRootDir + L"xl/";
  m_strWorksheetsDir = m_strXlDir + L"worksheets/";
  m_strSheetRelsDir = m_strWorksheetsDir + L"_rels/";
  m_strXlRelsDir = m_strXlDir + L"_rels/";
  m_strThemeDir = m_strXlDir + L"theme/";
  // Once one folder fails, the && skips the remaining ones.
  bool made = OfficePackageFolder::Make(m_strRootDir);
  // In this order, each folder after the one that holds it.
  for (const std::wstring* folder : {&m_strRelsDir, &m_strDocPropsDir, &m_strXlDir, &m_strWorksheetsDir,
                                     &m_strSheetRelsDir, &m_strXlRelsDir, &m_strThemeDir})
    made = made && OfficePackageFolder::Make(*folder);
  return made;
}

// Copies the styles and the theme, which are not generated here. The xl and theme folders must
// exist already, and the theme is not tried if the styles fail.
bool XLWorkbookPackage::CopyTemplateParts() const {
  const std::filesystem::path templates = OfficePackageFolder::Templates("DX");
  return OfficePackageFolder::CopyTemplate(templates / "e1.xml", m_strXlDir + L"styles.xml") &&
         OfficePackageFolder::CopyTemplate(templates / "e2.xml", m_strThemeDir + L"theme1.xml");
}

// Deletes the root with everything in it, so the finished package must have been taken out of the
// folder before. Without a root set, as before MakePackageFolders, it does nothing. The path is
// kept afterwards.
void XLWorkbookPackage::RemoveTempFiles() {
  if (!m_strRootDir.empty()) DeleteFolder(m_strRootDir);
}

// Each part gets its type by its path from the package root. The sheets count from 1 up, while
// drawnSheets lists the numbers of the sheets with a drawing and may have gaps: {1, 3} names
// drawing1 and drawing3.
bool XLWorkbookPackage::FileContentType(int sheets, const std::vector<int>& drawnSheets) const {
  rapidxml::xml_document<> part;
  DrawingMLNodes::Node* types = OfficeXml::StartPart(part, "Types");
  Set(types, "xmlns", OpenXml::kContentTypesNs);
  OfficeXml::AppendPackageDefaultTypes(types);
  const std::string spreadsheetML = kSpreadsheetMLType;
  OfficeXml::AppendOverrideType(types, "/xl/workbook.xml", spreadsheetML + "sheet.main+xml");
  for (int k = 1; k <= sheets; ++k)
    OfficeXml::AppendOverrideType(types, "/xl/worksheets/sheet" + std::to_string(k) + ".xml",
                                  spreadsheetML + "worksheet+xml");
  OfficeXml::AppendOverrideType(types, "/xl/theme/theme1.xml",
                                "application/vnd.openxmlformats-officedocument.theme+xml");
  OfficeXml::AppendOverrideType(types, "/xl/styles.xml", spreadsheetML + "styles+xml");
  OfficeXml::AppendOverrideType(types, "/xl/sharedStrings.xml", spreadsheetML + "sharedStrings+xml");
  // These should be the numbers for which FileSheet is called with withDrawing set, as that call
  // links to the drawing of the same number.
  for (const int k : drawnSheets)
    OfficeXml::AppendOverrideType(types, "/xl/drawings/drawing" + std::to_string(k) + ".xml",
                                  "application/vnd.openxmlformats-officedocument.drawing+xml");
  OfficeXml::AppendOverrideType(types, "/docProps/core.xml",
                                "application/vnd.openxmlformats-package.core-properties+xml");
  OfficeXml::AppendOverrideType(types, "/docProps/app.xml",
                                "application/vnd.openxmlformats-officedocument.extended-properties+xml");
  return XmlParser::SaveToFile(m_strRootDir + L"[Content_Types].xml", &part, false);
}

// Writes the user as creator and last modifier, and one time stamp as both created and modified,
// so the two times cannot differ.
bool XLWorkbookPackage::FileCore() const {
  rapidxml::xml_document<> part;
  DrawingMLNodes::Node* core = OfficeXml::StartPart(part, "cp:coreProperties");
  Set(core, "xmlns:cp", OpenXml::kCorePropertiesNs);
  Set(core, "xmlns:dc", OpenXml::kDublinCoreNs);
  Set(core, "xmlns:dcterms", OpenXml::kDublinCoreTermsNs);
  Set(core, "xmlns:dcmitype", OpenXml::kDcmiTypeNs);
  Set(core, "xmlns:xsi", OpenXml::kSchemaInstanceNs);
  const std::string user = OfficeXml::PropertiesUserName();
  AppendText(core, "dc:creator", user);
  AppendText(core, "cp:lastModifiedBy", user);
  const std::string stamp = OfficeXml::UtcTimeStamp();
  // The type attribute marks the text as a W3CDTF date, which the format asks for on both
  // elements.
  for (const char* name : {"dcterms:created", "dcterms:modified"})
    Set(AppendText(core, name, stamp), "xsi:type", "dcterms:W3CDTF");
  return XmlParser::SaveToFile(m_strDocPropsDir + L"core.xml", &part, false);
}

// Writes the application properties. The heading's number, the title list's size and the titles
// themselves all follow from the one count and must stay in step.
bool XLWorkbookPackage::FileApp(int sheets) const {
  rapidxml::xml_document<> part;
  DrawingMLNodes::Node* properties = OfficeXml::StartPart(part, "Properties");
  Set(properties, "xmlns", OpenXml::kExtendedPropertiesNs);
  Set(properties, "xmlns:vt", OpenXml::kDocPropsVTypesNs);
  AppendText(properties, "Application", Platform::WideToUtf8(GetProductFullName()));
  AppendText(properties, "DocSecurity", "0");
  AppendText(properties, "ScaleCrop", "false");
  // Holds one label and its count, so its size is 2 whatever the number of sheets.
  DrawingMLNodes::Node* pairs = Append(Append(properties, "HeadingPairs"), "vt:vector");
  Set(pairs, "size", "2");
  Set(pairs, "baseType", "variant");
  AppendText(Append(pairs, "vt:variant"), "vt:lpstr", "Worksheet");
  AppendText(Append(pairs, "vt:variant"), "vt:i4", std::to_string(sheets));
  DrawingMLNodes::Node* titles = Append(Append(properties, "TitlesOfParts"), "vt:vector");
  Set(titles, "size", std::to_string(sheets));
  Set(titles, "baseType", "lpstr");
  for (int k = 1; k <= sheets; ++k) AppendText(titles, "vt:lpstr", "sheet" + std::to_string(k));
  for (const auto& [name, value] : {std::pair{"LinksUpToDate", "false"},
                                    {"SharedDoc", "false"},
                                    {"HyperlinksChanged", "false"},
                                    {"AppVersion", "14.0300"}})
    AppendText(properties, name, value);
  return XmlParser::SaveToFile(m_strDocPropsDir + L"app.xml", &part, false);
}

// Writes the workbook, its relationships and the package's relationships, stopping at the first
// save that fails. The shared strings are left to FileSharedStrings, though the relationship to
// them is written here.
bool XLWorkbookPackage::FileWorkbook(int sheets) const {
  rapidxml::xml_document<> workbook;
  DrawingMLNodes::Node* book = OfficeXml::StartPart(workbook, "workbook");
  Set(book, "xmlns", OpenXml::kSpreadsheetMLNs);
  Set(book, "xmlns:r", OpenXml::kRelationshipsNs);
  DrawingMLNodes::Node* version = Append(book, "fileVersion");
  for (const auto& [name, value] :
       {std::pair{"appName", "xl"}, {"lastEdited", "5"}, {"lowestEdited", "5"}, {"rupBuild", "9302"}})
    Set(version, name, value);
  Set(Append(book, "workbookPr"), "defaultThemeVersion", "124226");
  DrawingMLNodes::Node* view = Append(Append(book, "bookViews"), "workbookView");
  for (const auto& [name, value] :
       {std::pair{"xWindow", "360"}, {"yWindow", "105"}, {"windowWidth", "28035"}, {"windowHeight", "12330"}})
    Set(view, name, value);
  DrawingMLNodes::Node* sheetList = Append(book, "sheets");
  for (int k = 1; k <= sheets; ++k) {
    DrawingMLNodes::Node* sheet = Append(sheetList, "sheet");
    Set(sheet, "name", "Sheet" + std::to_string(k));
    Set(sheet, "sheetId", std::to_string(k));
    // The id is looked up in workbook.xml.rels, saved below with the same numbering.
    Set(sheet, "r:id", "rId" + std::to_string(k));
  }
  Set(Append(book, "calcPr"), "calcId", "144525");
  if (!XmlParser::SaveToFile(m_strXlDir + L"workbook.xml", &workbook, false)) return false;

  rapidxml::xml_document<> workbookRels;
  DrawingMLNodes::Node* relationships = OfficeXml::StartPart(workbookRels, "Relationships");
  Set(relationships, "xmlns", OpenXml::kPackageRelationshipsNs);
  AppendWorkbookRelationships(relationships, sheets);
  if (!XmlParser::SaveToFile(m_strXlRelsDir + L"workbook.xml.rels", &workbookRels, false)) return false;

  rapidxml::xml_document<> packageRels;
  DrawingMLNodes::Node* package = OfficeXml::StartPart(packageRels, "Relationships");
  Set(package, "xmlns", OpenXml::kPackageRelationshipsNs);
  // Ids count afresh in each relationships part, so these three are independent of the workbook's
  // own.
  OfficeXml::AppendRelationship(package, "rId1", OpenXml::kOfficeDocumentRel, "xl/workbook.xml");
  OfficeXml::AppendRelationship(package, "rId2", OpenXml::kCorePropertiesRel, "docProps/core.xml");
  OfficeXml::AppendRelationship(package, "rId3", OpenXml::kExtendedPropertiesRel, "docProps/app.xml");
  return XmlParser::SaveToFile(m_strRelsDir + L".rels", &packageRels, false);
}

// Writes one worksheet and adds its texts to the shared table, which is why this method is not
// const. Rows beyond the limits are refused before anything is stored or saved; after a failed
// save, the texts already added stay in the table.
bool XLWorkbookPackage::FileSheet(int number, const std::vector<TableRow>& rows, bool withDrawing) {
  if (!FitsWorkbook(rows)) return false;
  const std::wstring name = L"sheet" + std::to_wstring(number) + L".xml";
  rapidxml::xml_document<> part;
  DrawingMLNodes::Node* sheet = OfficeXml::StartPart(part, "worksheet");
  Set(sheet, "xmlns", OpenXml::kSpreadsheetMLNs);
  Set(sheet, "xmlns:r", OpenXml::kRelationshipsNs);
  Set(sheet, "xmlns:mc", OpenXml::kMarkupCompatibilityNs);
  Set(sheet, "mc:Ignorable", "x14ac");
  Set(sheet, "xmlns:x14ac", "http://schemas.microsoft.com/office/spreadsheetml/2009/9/ac");
  // Worked out from the row sizes, so it can reach past the last cell actually written.
  Set(Append(sheet, "dimension"), "ref", UsedRange(rows));
  Set(Append(Append(sheet, "sheetViews"), "sheetView"), "workbookViewId", "0");
  DrawingMLNodes::Node* format = Append(sheet, "sheetFormatPr");
  Set(format, "defaultRowHeight", "13.5");
  Set(format, "x14ac:dyDescent", "0.15");
  // One entry covers columns 1 to 16384 and gives them all the grid's width, as a drawing anchored
  // by cells depends on how wide the columns are. It must come before the sheet data, because the
  // order of a worksheet's children is fixed.
  if (withDrawing) {
    DrawingMLNodes::Node* columns = Append(Append(sheet, "cols"), "col");
    for (const auto& [attribute, value] :
         {std::pair{"min", "1"}, {"max", "16384"}, {"width", XLCellGrid::kColumnWidth}, {"customWidth", "1"}})
      Set(columns, attribute, value);
  }
  DrawingMLNodes::Node* data = Append(sheet, "sheetData");
  for (size_t r = 0; r < rows.size(); ++r) {
    // The row element is made at its first filled cell, so a row of empty texts leaves none. Gaps
    // do no harm, since rows and cells carry their own references: with only the third row filled,
    // the first element written has r="3".
    DrawingMLNodes::Node* row = nullptr;
    for (size_t c = 0; c < rows[r].size(); ++c) {
      if (rows[r][c].empty()) continue;
      if (!row) Set(row = Append(data, "row"), "r", std::to_string(r + 1));
      DrawingMLNodes::Node* cell = Append(row, "c");
      Set(cell, "r", CellReference(r, c));
      // Type "s" says that the value is an index into the shared strings and not the text itself.
      Set(cell, "t", "s");
      AppendText(cell, "v", std::to_string(SharedString(rows[r][c])));
    }
  }
  DrawingMLNodes::Node* phonetic = Append(sheet, "phoneticPr");
  Set(phonetic, "fontId", "1");
  Set(phonetic, "type", "noConversion");
  DrawingMLNodes::Node* margins = Append(sheet, "pageMargins");
  for (const auto& [side, inches] : {std::pair{"left", "0.7"},
                                     {"right", "0.7"},
                                     {"top", "0.75"},
                                     {"bottom", "0.75"},
                                     {"header", "0.3"},
                                     {"footer", "0.3"}})
    Set(margins, side, inches);
  if (!withDrawing) return XmlParser::SaveToFile(m_strWorksheetsDir + name, &part, false);
  // The id is resolved in the sheet's own relationships part, written just below; without a
  // drawing neither is written.
  Set(Append(sheet, "drawing"), "r:id", "rId1");
  if (!XmlParser::SaveToFile(m_strWorksheetsDir + name, &part, false)) return false;
  rapidxml::xml_document<> relationshipsPart;
  DrawingMLNodes::Node* relationships = OfficeXml::StartPart(relationshipsPart, "Relationships");
  Set(relationships, "xmlns", OpenXml::kPackageRelationshipsNs);
  OfficeXml::AppendRelationship(relationships, "rId1", OpenXml::kDrawingRel,
                                "../drawings/drawing" + std::to_string(number) + ".xml");
  // Named after the sheet with ".rels" added, as in "sheet1.xml.rels", which is how readers find
  // it.
  return XmlParser::SaveToFile(m_strSheetRelsDir + name + L".rels", &relationshipsPart, false);
}

// Writes the texts in the order they were first met, because a cell's index is a position in this
// list. A sheet filed after this could refer to entries the saved part lacks. With no texts the
// part is still written, since the content types and the workbook's relationships name it.
bool XLWorkbookPackage::FileSharedStrings() const {
  rapidxml::xml_document<> part;
  DrawingMLNodes::Node* strings = OfficeXml::StartPart(part, "sst");
  Set(strings, "xmlns", OpenXml::kSpreadsheetMLNs);
  Set(strings, "uniqueCount", std::to_string(m_sharedStrings.size()));
  for (const std::wstring& text : m_sharedStrings)
    // Blanks at either end and TABs are part of the text.
    Set(AppendText(Append(strings, "si"), "t", Platform::WideToUtf8(text)), "xml:space", "preserve");
  return XmlParser::SaveToFile(m_strXlDir + L"sharedStrings.xml", &part, false);
}

// Returns the text's position in the table, adding it if it is new: "a", "b", "a" give 0, 1, 0.
int XLWorkbookPackage::SharedString(const std::wstring& text) {
  // The size before the push is the position the text is about to take. A text already present
  // keeps its old index and the offered one is dropped. The map and the list must grow together,
  // or the indices would stop matching.
  const auto [at, added] = m_sharedStringIndex.try_emplace(text, static_cast<int>(m_sharedStrings.size()));
  if (added) m_sharedStrings.push_back(text);
  return at->second;
}
