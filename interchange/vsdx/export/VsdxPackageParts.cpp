// The package's fixed parts: content types, window settings, the document's
// and the package's relationships, and the three property parts.
#include <chrono>
#include <ctime>
#include <string>

#include "base/FileHelpers.h"
#include "interchange/vsdx/VsdxExporter.h"
#include "interchange/vsdx/export/VsdxBackgroundPages.h"
#include "interchange/vsdx/export/VsdxPartXml.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGPage.h"
#include "model/document/support/DGUnits.h"
#include "model/document/support/ProductStrings.h"
#include "model/document/support/TempFileManager.h"
#include "platform/core/LocalTime.h"
#include "platform/core/Utf.h"

namespace {

using Node = VsdxPartXml::Node;

// Bound to the prefix vt in app.xml and custom.xml, whose typed values such as vt:i4 need it.
constexpr char kPropertyTypesNamespace[] = "http://schemas.openxmlformats.org/officeDocument/2006/docPropsVTypes";

// Adds the pairs in the order given. Values are copied into the document's pool, but only the
// pointer of a name is kept, so names must outlive the part; the callers pass literals.
void Attributes(Node* element, std::initializer_list<std::pair<const char*, std::string>> attributes) {
  for (const auto& [name, value] : attributes) VsdxPartXml::Attribute(element, name, value);
}

// Ids have to be unique within one relationships part. Their order has no meaning, so callers may
// add rId2 before rId1.
void Relationship(Node* root, const char* id, const char* type, const char* target) {
  Attributes(VsdxPartXml::Append(root, "Relationship"), {{"Id", id}, {"Type", type}, {"Target", target}});
}

// The user's name as the product folder's path holds it, after "Users";
// "Unknow" when the path has none.
std::string UserName() {
  const std::wstring folder = TempFileManager::GetUserDirName();
  // In C:\Users\me\Temp the match is at 3, the name starts at 3 + 6 = 9 and the next separator is
  // at 11, so 11 - 3 - 6 = 2 characters, "me", are taken.
  const size_t users = folder.find(L"Users");
  // The 6 covers the five letters and one separator. A path that ends right after "Users" stops
  // here.
  if (users == std::wstring::npos || users + 6 > folder.size()) return "Unknow";
  const size_t end = folder.find_first_of(L"\\/", users + 6);
  // A name that ends the path, with no separator after it, counts as no name.
  if (end == std::wstring::npos) return "Unknow";
  return Platform::WideToUtf8(folder.substr(users + 6, end - users - 6));
}

// The moment of writing in UTC, as the package's dates are read.
std::string UtcStamp(std::time_t now) {
  std::tm fields{};
  // Starts as an empty string, so a time that cannot be converted gives "". A stamp such as
  // 2024-05-01T10:00:00Z needs 21 bytes with its terminator.
  char text[32] = "";
  if (gmtime_r(&now, &fields)) std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &fields);
  return text;
}

// Local time as "2024-May-01 10:00:00", with English month names whatever
// the process locale.
std::string LocalFileTime(std::time_t now) {
  static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  std::tm fields{};
  // On failure the result is empty, and FileCustom then writes the element without text.
  if (!Platform::LocalTime(now, fields)) return {};
  char text[40];
  // tm_year counts from 1900 and tm_mon from 0, so 124 and 4 give 2024 and May.
  std::snprintf(text, sizeof text, "%04d-%s-%02d %02d:%02d:%02d", fields.tm_year + 1900, kMonths[fields.tm_mon % 12],
                fields.tm_mday, fields.tm_hour, fields.tm_min, fields.tm_sec);
  return text;
}

}  // namespace

// Declares types by file extension first, then by part name. The default for xml is only
// application/xml, so parts with a more exact type, such as the pages and the property parts, need
// an override of their own.
bool VsdxExporter::FileContentType() {
  XmlDocument part;
  Node* types = VsdxPartXml::BeginPart(part, "Types");
  VsdxPartXml::Attribute(types, "xmlns", "http://schemas.openxmlformats.org/package/2006/content-types");
  static constexpr std::pair<const char*, const char*> kDefaults[] = {
      {"jpeg", "image/jpeg"},    {"png", "image/png"},
      {"bmp", "image/bmp"},      {"gif", "image/gif"},
      {"tiff", "image/tiff"},    {"wmf", "image/wmf"},
      {"emf", "image/x-emf"},    {"rels", "application/vnd.openxmlformats-package.relationships+xml"},
      {"xml", "application/xml"}};
  for (const auto& [extension, type] : kDefaults)
    Attributes(VsdxPartXml::Append(types, "Default"), {{"Extension", extension}, {"ContentType", type}});
  const auto override = [types](const std::string& name, const char* type) {
    Attributes(VsdxPartXml::Append(types, "Override"), {{"PartName", name}, {"ContentType", type}});
  };
  // Part names start at the package root with a slash, unlike the relative targets of the
  // relationships, and must match the places where the parts are saved.
  override("/visio/document.xml", "application/vnd.ms-visio.drawing.main+xml");
  override("/docProps/core.xml", "application/vnd.openxmlformats-package.core-properties+xml");
  override("/docProps/app.xml", "application/vnd.openxmlformats-officedocument.extended-properties+xml");
  override("/docProps/custom.xml", "application/vnd.openxmlformats-officedocument.custom-properties+xml");
  override("/visio/pages/pages.xml", "application/vnd.ms-visio.pages+xml");
  // This count must run as the one in ExportPages does: backgrounds first, then the pages
  // themselves, with null pages using up no number. With three pages of which the first and third
  // have a background, page1 and page2 are the backgrounds and page3 to page5 the pages.
  int k = 1;
  for (const bool backgrounds : {true, false}) {
    for (int i = 0; i < m_pDocument->GetPagesCount(); ++i) {
      DGPage* page = m_pDocument->GetPageByIndex(i);
      if (!page) continue;
      if (backgrounds && VsdxBackgroundPages::BackgroundMode(*page) == VsdxBackgroundPages::kForeground) continue;
      override("/visio/pages/page" + std::to_string(k++) + ".xml", "application/vnd.ms-visio.page+xml");
    }
  }
  // No theme part is written, so none is declared.
  override("/visio/windows.xml", "application/vnd.ms-visio.windows+xml");
  return SavePart(part, m_strRoot + L"[Content_Types].xml", false);
}

// Writes a fixed window layout. No value comes from the document, so the view centre is the same
// whatever the page size.
bool VsdxExporter::FileWondiws() {
  XmlDocument part;
  Node* windows = VsdxPartXml::BeginPart(part, "Windows");
  Attributes(windows, {{"ClientWidth", "1438"},
                       {"ClientHeight", "590"},
                       {"xmlns", "http://schemas.microsoft.com/office/visio/2012/main"},
                       {"xmlns:r", "http://schemas.openxmlformats.org/officeDocument/2006/relationships"},
                       {"xml:space", "preserve"}});
  Node* window = VsdxPartXml::Append(windows, "Window");
  Attributes(window, {{"ID", "0"},
                      {"WindowType", "Drawing"},
                      {"WindowState", "1073741824"},
                      {"WindowLeft", "-8"},
                      {"WindowTop", "-30"},
                      {"WindowWidth", "1454"},
                      {"WindowHeight", "628"},
                      {"ContainerType", "Page"},
                      {"Page", "0"},
                      {"ViewScale", "-1"},
                      {"ViewCenterX", "5.8428775948461"},
                      {"ViewCenterY", "4.1428060128848"}});
  static constexpr std::pair<const char*, const char*> kSettings[] = {
      {"ShowRulers", "1"},           {"ShowGrid", "0"},        {"ShowPageBreaks", "1"}, {"ShowGuides", "1"},
      {"ShowConnectionPoints", "1"}, {"GlueSettings", "9"},    {"SnapSettings", "294"}, {"SnapExtensions", "34"},
      {"DynamicGridEnabled", "1"},   {"TabSplitterPos", "0.5"}};
  // These settings are child elements with text, while the values above are attributes of the
  // window.
  for (const auto& [name, value] : kSettings) VsdxPartXml::AppendText(window, name, value);
  return SavePart(part, m_strVisio + L"windows.xml", false);
}

// Targets are relative to the folder of the part they belong to: seen from visio/document.xml,
// pages/pages.xml means /visio/pages/pages.xml, the name declared in the content types.
bool VsdxExporter::FileDocumentRels() {
  XmlDocument part;
  Node* root = BeginRelationships(part);
  Relationship(root, "rId2", "http://schemas.microsoft.com/visio/2010/relationships/windows", "windows.xml");
  Relationship(root, "rId1", "http://schemas.microsoft.com/visio/2010/relationships/pages", "pages/pages.xml");
  return SavePart(part, m_strVisioRels + L"document.xml.rels", false);
}

// Here the targets are relative to the package root. The thumbnail is looked for on disk, so it
// has to be written before this call; without it rId2 stays unused and the other ids keep their
// values.
bool VsdxExporter::FileRels() {
  XmlDocument part;
  Node* root = BeginRelationships(part);
  Relationship(root, "rId3", "http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties",
               "docProps/core.xml");
  // A document without pages has no thumbnail, and the package names only
  // the parts it holds.
  if (IsFileExist(m_strDocProps + L"thumbnail.emf"))
    Relationship(root, "rId2", "http://schemas.openxmlformats.org/package/2006/relationships/metadata/thumbnail",
                 "docProps/thumbnail.emf");
  Relationship(root, "rId1", "http://schemas.microsoft.com/visio/2010/relationships/document", "visio/document.xml");
  Relationship(root, "rId5", "http://schemas.openxmlformats.org/officeDocument/2006/relationships/custom-properties",
               "docProps/custom.xml");
  Relationship(root, "rId4", "http://schemas.openxmlformats.org/officeDocument/2006/relationships/extended-properties",
               "docProps/app.xml");
  return SavePart(part, m_strRootRels + L".rels", false);
}

bool VsdxExporter::FileApp() {
  XmlDocument part;
  Node* properties = VsdxPartXml::BeginPart(part, "Properties");
  Attributes(properties, {{"xmlns", "http://schemas.openxmlformats.org/officeDocument/2006/extended-properties"},
                          {"xmlns:vt", kPropertyTypesNamespace}});
  // The program that wrote the package is this one.
  VsdxPartXml::AppendText(properties, "Application", Platform::WideToUtf8(GetProductFullName()));
  VsdxPartXml::AppendText(properties, "ScaleCrop", "false");
  Node* vector = VsdxPartXml::Append(VsdxPartXml::Append(properties, "HeadingPairs"), "vt:vector");
  // The size counts variants, not pairs: two headings with a label and a number each give 4.
  // Another heading in the table below has to raise it by 2.
  Attributes(vector, {{"size", "4"}, {"baseType", "variant"}});
  static constexpr std::pair<const char*, const char*> kHeadings[] = {
      {"vt:lpstr", "Pages"}, {"vt:i4", "1"}, {"vt:lpstr", "Masters"}, {"vt:i4", "0"}};
  for (const auto& [type, value] : kHeadings)
    VsdxPartXml::AppendText(VsdxPartXml::Append(vector, "vt:variant"), type, value);
  VsdxPartXml::Append(properties, "Manager");
  VsdxPartXml::AppendText(properties, "LinksUpToDate", "false");
  VsdxPartXml::AppendText(properties, "SharedDoc", "false");
  VsdxPartXml::Append(properties, "HyperlinkBase");
  VsdxPartXml::AppendText(properties, "HyperlinksChanged", "false");
  VsdxPartXml::AppendText(properties, "AppVersion", "15.0");
  return SavePart(part, m_strDocProps + L"app.xml", false);
}

bool VsdxExporter::FileCore() {
  XmlDocument part;
  Node* core = VsdxPartXml::BeginPart(part, "cp:coreProperties");
  // The prefixes used in the element names and in the xsi:type values below have to be declared on
  // this root, or a namespace-aware reader cannot resolve them.
  Attributes(core, {{"xmlns:cp", "http://schemas.openxmlformats.org/package/2006/metadata/core-properties"},
                    {"xmlns:dc", "http://purl.org/dc/elements/1.1/"},
                    {"xmlns:dcterms", "http://purl.org/dc/terms/"},
                    {"xmlns:dcmitype", "http://purl.org/dc/dcmitype/"},
                    {"xmlns:xsi", "http://www.w3.org/2001/XMLSchema-instance"}});
  const std::string user = UserName();
  // One reading of the clock serves the printed, created and modified dates, so the three agree.
  const std::string stamp = UtcStamp(std::chrono::system_clock::to_time_t(std::chrono::system_clock::now()));
  // Properties without a value are left out: a reader of the package
  // takes the text after an empty element for its value.
  VsdxPartXml::AppendText(core, "dc:creator", user);
  VsdxPartXml::AppendText(core, "cp:lastModifiedBy", user);
  VsdxPartXml::AppendText(core, "cp:revision", "1");
  VsdxPartXml::AppendText(core, "cp:lastPrinted", stamp);
  // AppendText returns the element it made, which lets the type attribute go straight onto it.
  // W3CDTF is the date form that UtcStamp writes.
  VsdxPartXml::Attribute(VsdxPartXml::AppendText(core, "dcterms:created", stamp), "xsi:type", "dcterms:W3CDTF");
  VsdxPartXml::Attribute(VsdxPartXml::AppendText(core, "dcterms:modified", stamp), "xsi:type", "dcterms:W3CDTF");
  VsdxPartXml::AppendText(core, "dc:language", "en-US");
  return SavePart(part, m_strDocProps + L"core.xml", false);
}

bool VsdxExporter::FileCustom() {
  XmlDocument part;
  Node* properties = VsdxPartXml::BeginPart(part, "Properties");
  Attributes(properties, {{"xmlns", "http://schemas.openxmlformats.org/officeDocument/2006/custom-properties"},
                          {"xmlns:vt", kPropertyTypesNamespace}});
  const DGPage* first = m_pDocument ? m_pDocument->GetPageByIndex(0) : nullptr;
  // Yards, feet or inches on the first page make IsMetric false. Another unit, or no first page,
  // leaves it true.
  const bool imperial = first && (first->GetPageUnit() == DGUnit_YD || first->GetPageUnit() == DGUnit_FT ||
                                  first->GetPageUnit() == DGUnit_IN);
  const std::string edited = LocalFileTime(std::chrono::system_clock::to_time_t(std::chrono::system_clock::now()));
  // kValues and kNames run in parallel: entry 3 is IsMetric with its vt:bool. A new property needs
  // an entry in both and a higher loop bound.
  const std::pair<const char*, std::string> kValues[] = {{"vt:lpwstr", ""},
                                                         {"vt:i4", "1007751492"},
                                                         {"vt:i4", "1007751492"},
                                                         {"vt:bool", imperial ? "false" : "true"},
                                                         {"vt:filetime", edited}};
  static constexpr const char* kNames[] = {"_VPID_ALTERNATENAMES", "BuildNumberCreated", "BuildNumberEdited",
                                           "IsMetric", "TimeEdited"};
  for (int i = 0; i < 5; ++i) {
    Node* property = VsdxPartXml::Append(properties, "property");
    // Property ids 0 and 1 are reserved in property sets, so the numbering starts at 2:
    // TimeEdited, at index 4, gets 6.
    Attributes(
        property,
        {{"fmtid", "{D5CDD505-2E9C-101B-9397-08002B2CF9AE}"}, {"pid", std::to_string(i + 2)}, {"name", kNames[i]}});
    // The first value is empty, so its vt:lpwstr element is written without text.
    VsdxPartXml::AppendText(property, kValues[i].first, kValues[i].second);
  }
  return SavePart(part, m_strDocProps + L"custom.xml", false);
}
