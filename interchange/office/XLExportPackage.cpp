// The fixed parts of the workbook package: the content types, the
// document properties, the workbook with its relationships, the empty
// shared strings, the package relationships and the worksheets. Only the
// worksheet count, the drawings, the user's name and the time vary.
#include <string>
#include <vector>

#include "base/XmlParser.h"
#include "interchange/office/DrawingMLNodes.h"
#include "interchange/office/OfficeXml.h"
#include "interchange/office/OpenXmlNames.h"
#include "interchange/office/XLExport.h"
#include "model/document/page/DGPage.h"
#include "model/document/support/ProductStrings.h"
#include "platform/core/Utf.h"

using DrawingMLNodes::Append;
using DrawingMLNodes::AppendText;
using DrawingMLNodes::Set;

namespace {

// Builds in memory, part by part, the XML that ties a workbook package together, and saves it
// under the folder paths held in members. The parts refer to one another by name and id, and the
// 1-based sheet number links them: sheet 2 is "sheet2.xml", "rId2" in the workbook and, if it has
// a drawing, "drawing2.xml". The methods pass nothing to each other, so the parts agree as long as
// the sheet count and the exported pages stay the same from the first call to the last. Each
// method reports whether its saves succeeded.
constexpr const char* kSpreadsheetMLType = "application/vnd.openxmlformats-officedocument.spreadsheetml.";

// Gives sheet k the id "rId" + k, the same id FileOthers puts on the sheet's entry in the
// workbook. Changing the numbering here without changing it there would leave the entries pointing
// at the wrong parts.
void AppendWorkbookRelationships(DrawingMLNodes::Node* relationships, int sheets) {
  for (int k = 1; k <= sheets; ++k)
    OfficeXml::AppendRelationship(relationships, "rId" + std::to_string(k), OpenXml::kWorksheetRel,
                                  "worksheets/sheet" + std::to_string(k) + ".xml");
  // The ids go on after the last sheet's, since an id must be unique within its relationships
  // part: with three sheets the styles get rId4 and the theme rId5.
  OfficeXml::AppendRelationship(relationships, "rId" + std::to_string(sheets + 1), OpenXml::kStylesRel, "styles.xml");
  OfficeXml::AppendRelationship(relationships, "rId" + std::to_string(sheets + 2), OpenXml::kThemeRel,
                                "theme/theme1.xml");
}

}  // namespace

// Names the type of each part by its path from the package root, with a leading slash. A reader
// learns a part's type here, so a part added elsewhere needs its entry too, unless the default
// types cover its extension.
bool XLExport::FileContentType() {
  XmlDocument part;
  DrawingMLNodes::Node* types = OfficeXml::StartPart(part, "Types");
  Set(types, "xmlns", OpenXml::kContentTypesNs);
  OfficeXml::AppendPackageDefaultTypes(types);
  const std::string spreadsheetML = kSpreadsheetMLType;
  OfficeXml::AppendOverrideType(types, "/xl/workbook.xml", spreadsheetML + "sheet.main+xml");
  // One entry per number from 1, so FileSheet has to be called for the same run of numbers.
  const int sheets = SheetCount();
  for (int k = 1; k <= sheets; ++k)
    OfficeXml::AppendOverrideType(types, "/xl/worksheets/sheet" + std::to_string(k) + ".xml",
                                  spreadsheetML + "worksheet+xml");
  OfficeXml::AppendOverrideType(types, "/xl/theme/theme1.xml",
                                "application/vnd.openxmlformats-officedocument.theme+xml");
  OfficeXml::AppendOverrideType(types, "/xl/styles.xml", spreadsheetML + "styles+xml");
  OfficeXml::AppendOverrideType(types, "/xl/sharedStrings.xml", spreadsheetML + "sharedStrings+xml");
  // Only the worksheets that hold a drawing have one.
  const std::vector<DGPage*> pages = ExportedPages();
  // The number is the page's place among the exported pages, not a running count of drawings: if
  // pages 1 and 3 have drawings, the names are drawing1 and drawing3. FileSheet links its sheet to
  // the drawing of the same number, so the two match.
  for (size_t k = 0; k < pages.size(); ++k)
    if (HasDrawing(*pages[k]))
      OfficeXml::AppendOverrideType(types, "/xl/drawings/drawing" + std::to_string(k + 1) + ".xml",
                                    "application/vnd.openxmlformats-officedocument.drawing+xml");
  OfficeXml::AppendOverrideType(types, "/docProps/core.xml",
                                "application/vnd.openxmlformats-package.core-properties+xml");
  OfficeXml::AppendOverrideType(types, "/docProps/app.xml",
                                "application/vnd.openxmlformats-officedocument.extended-properties+xml");
  return XmlParser::SaveToFile(m_strRootDir + L"[Content_Types].xml", &part, false);
}

// Writes the user as both creator and last modifier. The namespaces declared on the root cover the
// prefixes used by the elements and attributes below.
bool XLExport::FileCore() {
  XmlDocument part;
  DrawingMLNodes::Node* core = OfficeXml::StartPart(part, "cp:coreProperties");
  Set(core, "xmlns:cp", OpenXml::kCorePropertiesNs);
  Set(core, "xmlns:dc", OpenXml::kDublinCoreNs);
  Set(core, "xmlns:dcterms", OpenXml::kDublinCoreTermsNs);
  Set(core, "xmlns:dcmitype", OpenXml::kDcmiTypeNs);
  Set(core, "xmlns:xsi", OpenXml::kSchemaInstanceNs);
  const std::string user = OfficeXml::PropertiesUserName();
  AppendText(core, "dc:creator", user);
  AppendText(core, "cp:lastModifiedBy", user);
  // Taken once, so that the created and modified times are identical.
  const std::string stamp = OfficeXml::UtcTimeStamp();
  for (const char* name : {"dcterms:created", "dcterms:modified"})
    Set(AppendText(core, name, stamp), "xsi:type", "dcterms:W3CDTF");
  return XmlParser::SaveToFile(m_strDocPropsDir + L"core.xml", &part, false);
}

// Writes the application properties, in which the worksheet count appears three times: as the
// heading's number, as the size of the title list and as the number of titles. All three come from
// one variable and must stay equal.
bool XLExport::FileApp() {
  XmlDocument part;
  DrawingMLNodes::Node* properties = OfficeXml::StartPart(part, "Properties");
  Set(properties, "xmlns", OpenXml::kExtendedPropertiesNs);
  Set(properties, "xmlns:vt", OpenXml::kDocPropsVTypesNs);
  AppendText(properties, "Application", Platform::WideToUtf8(GetProductFullName()));
  AppendText(properties, "DocSecurity", "0");
  AppendText(properties, "ScaleCrop", "false");
  const int sheets = SheetCount();
  // A heading pair is two variants, a label and its count, hence the size of 2 however many
  // worksheets there are.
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

// Saves four parts in turn and returns at the first failure, leaving on disk those already saved.
bool XLExport::FileOthers() {
  const int sheets = SheetCount();
  XmlDocument workbook;
  DrawingMLNodes::Node* book = OfficeXml::StartPart(workbook, "workbook");
  Set(book, "xmlns", OpenXml::kSpreadsheetMLNs);
  Set(book, "xmlns:r", OpenXml::kRelationshipsNs);
  DrawingMLNodes::Node* version = Append(book, "fileVersion");
  // The first pair is spelled out to give the list its element type; the plain braces after it are
  // converted to that type.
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
    // Resolved through workbook.xml.rels, which AppendWorkbookRelationships fills below from the
    // same count.
    Set(sheet, "r:id", "rId" + std::to_string(k));
  }
  Set(Append(book, "calcPr"), "calcId", "144525");
  if (!XmlParser::SaveToFile(m_strXlDir + L"workbook.xml", &workbook, false)) return false;

  XmlDocument workbookRels;
  DrawingMLNodes::Node* relationships = OfficeXml::StartPart(workbookRels, "Relationships");
  Set(relationships, "xmlns", OpenXml::kPackageRelationshipsNs);
  AppendWorkbookRelationships(relationships, sheets);
  if (!XmlParser::SaveToFile(m_strXlRelsDir + L"workbook.xml.rels", &workbookRels, false)) return false;

  // The table has a root and no entries; FileSheet writes no cells, so nothing indexes into it.
  XmlDocument strings;
  Set(OfficeXml::StartPart(strings, "sst"), "xmlns", OpenXml::kSpreadsheetMLNs);
  if (!XmlParser::SaveToFile(m_strXlDir + L"sharedStrings.xml", &strings, false)) return false;

  XmlDocument packageRels;
  DrawingMLNodes::Node* package = OfficeXml::StartPart(packageRels, "Relationships");
  Set(package, "xmlns", OpenXml::kPackageRelationshipsNs);
  // Ids are local to their relationships part, so rId1 here does not clash with the first
  // worksheet's rId1. The targets are relative to the package root.
  OfficeXml::AppendRelationship(package, "rId1", OpenXml::kOfficeDocumentRel, "xl/workbook.xml");
  OfficeXml::AppendRelationship(package, "rId2", OpenXml::kCorePropertiesRel, "docProps/core.xml");
  OfficeXml::AppendRelationship(package, "rId3", OpenXml::kExtendedPropertiesRel, "docProps/app.xml");
  return XmlParser::SaveToFile(m_strRelsDir + L".rels", &packageRels, false);
}

// Writes worksheet "number", counted from 1, without cells. With a drawing it also writes the
// sheet's own relationships part, and both saves must succeed.
bool XLExport::FileSheet(int number, bool withDrawing) {
  const std::wstring name = L"sheet" + std::to_wstring(number) + L".xml";
  XmlDocument part;
  DrawingMLNodes::Node* sheet = OfficeXml::StartPart(part, "worksheet");
  Set(sheet, "xmlns", OpenXml::kSpreadsheetMLNs);
  Set(sheet, "xmlns:r", OpenXml::kRelationshipsNs);
  Set(sheet, "xmlns:mc", OpenXml::kMarkupCompatibilityNs);
  // Lets a reader that does not know the x14ac prefix skip its attributes, such as dyDescent
  // below, instead of rejecting the sheet.
  Set(sheet, "mc:Ignorable", "x14ac");
  Set(sheet, "xmlns:x14ac", "http://schemas.microsoft.com/office/spreadsheetml/2009/9/ac");
  Set(Append(sheet, "dimension"), "ref", "A1");
  Set(Append(Append(sheet, "sheetViews"), "sheetView"), "workbookViewId", "0");
  DrawingMLNodes::Node* format = Append(sheet, "sheetFormatPr");
  Set(format, "defaultRowHeight", "13.5");
  Set(format, "x14ac:dyDescent", "0.15");
  // Present though empty, because the format requires the element. The worksheet's children have a
  // fixed order, so the appends here cannot be rearranged freely.
  Append(sheet, "sheetData");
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
  // Has to follow the page margins, and is written just when the relationship it names is written
  // too.
  Set(Append(sheet, "drawing"), "r:id", "rId1");
  if (!XmlParser::SaveToFile(m_strWorksheetsDir + name, &part, false)) return false;
  XmlDocument relationshipsPart;
  DrawingMLNodes::Node* relationships = OfficeXml::StartPart(relationshipsPart, "Relationships");
  Set(relationships, "xmlns", OpenXml::kPackageRelationshipsNs);
  // The target is relative to the worksheet's folder, so "../drawings" leads to xl/drawings.
  OfficeXml::AppendRelationship(relationships, "rId1", OpenXml::kDrawingRel,
                                "../drawings/drawing" + std::to_string(number) + ".xml");
  // The relationships part takes the full name of the part it serves plus ".rels", as in
  // "sheet2.xml.rels"; readers find it by that name.
  return XmlParser::SaveToFile(m_strSheetRelsDir + name + L".rels", &relationshipsPart, false);
}
