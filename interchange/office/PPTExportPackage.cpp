// The fixed parts of the presentation package: the content types, the
// presentation with its relationships, the document properties and the
// package relationships. Only the slide count, the user's name and the
// time of writing vary.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "base/XmlParser.h"
#include "interchange/office/OfficeXml.h"
#include "interchange/office/OpenXmlNames.h"
#include "interchange/office/PPTExport.h"
#include "platform/core/LoginName.h"
#include "platform/core/Paths.h"

using OfficeXml::AddAttribute;
using OfficeXml::AppendElement;
using OfficeXml::AppendRelationship;
using OfficeXml::SetText;

namespace {

constexpr const char* kPresentationMLType = "application/vnd.openxmlformats-officedocument.presentationml.";
// The relationship numbers before the first slide's in "presentation.xml.rels".
constexpr int kPresentationRelsBeforeSlides = 5;
constexpr int kFirstSlideId = 256;
constexpr int kPackageLayoutCount = 11;

void AppendDefaultType(OfficeXml::Node* types, const char* extension, const char* contentType) {
  if (OfficeXml::Node* entry = AppendElement(types, "Default")) {
    AddAttribute(*entry, "Extension", extension);
    AddAttribute(*entry, "ContentType", contentType);
  }
}

void AppendOverrideType(OfficeXml::Node* types, const std::string& partName, const std::string& contentType) {
  if (OfficeXml::Node* entry = AppendElement(types, "Override")) {
    AddAttribute(*entry, "PartName", partName);
    AddAttribute(*entry, "ContentType", contentType);
  }
}

OfficeXml::Node* AppendPropertyText(OfficeXml::Node* parent, const char* name, const std::string& text) {
  OfficeXml::Node* element = AppendElement(parent, name);
  if (element) SetText(*element, text);
  return element;
}

// The moment of writing in the W3C form, in UTC.
std::string UtcTimeStamp() {
  using namespace std::chrono;
  const auto now = floor<seconds>(system_clock::now());
  const auto day = floor<days>(now);
  const year_month_day date(day);
  const hh_mm_ss time(now - day);
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02dZ", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                static_cast<int>(time.seconds().count()));
  return text;
}

// The login name; "Unknow" when the system names no user.
std::string PropertiesUserName() {
  const std::string name = Platform::LoginName();
  return name.empty() ? "Unknow" : OfficeXml::SafeText(name);
}

void AppendLevelStyle(OfficeXml::Node* textStyle, int level) {
  OfficeXml::Node* paragraph = AppendElement(textStyle, "a:lvl" + std::to_string(level) + "pPr");
  if (!paragraph) return;
  AddAttribute(*paragraph, "marL", (level - 1) * 457200LL);
  AddAttribute(*paragraph, "algn", "l");
  AddAttribute(*paragraph, "defTabSz", "914400");
  AddAttribute(*paragraph, "rtl", "0");
  AddAttribute(*paragraph, "eaLnBrk", "1");
  AddAttribute(*paragraph, "latinLnBrk", "0");
  AddAttribute(*paragraph, "hangingPunct", "1");
  OfficeXml::Node* run = AppendElement(paragraph, "a:defRPr");
  AddAttribute(*run, "sz", "1800");
  AddAttribute(*run, "kern", "1200");
  AddAttribute(*AppendElement(AppendElement(run, "a:solidFill"), "a:schemeClr"), "val", "tx1");
  for (const auto& [script, face] : {std::pair{"a:latin", "+mn-lt"}, {"a:ea", "+mn-ea"}, {"a:cs", "+mn-cs"}})
    AddAttribute(*AppendElement(run, script), "typeface", face);
}

}  // namespace

bool PPTExport::FileContentType() {
  XmlDocument part;
  OfficeXml::Node* types = OfficeXml::StartPart(part, "Types");
  AddAttribute(*types, "xmlns", OpenXml::kContentTypesNs);
  for (const char* picture : {"jpeg", "png", "bmp", "gif", "tiff", "wmf", "emf"})
    AppendDefaultType(types, picture, (std::string("image/") + picture).c_str());
  AppendDefaultType(types, "rels", "application/vnd.openxmlformats-package.relationships+xml");
  AppendDefaultType(types, "xml", "application/xml");
  const std::string presentationML = kPresentationMLType;
  AppendOverrideType(types, "/ppt/presentation.xml", presentationML + "presentation.main+xml");
  AppendOverrideType(types, "/ppt/slideMasters/slideMaster1.xml", presentationML + "slideMaster+xml");
  const size_t slides = ExportedPages().size();
  for (size_t k = 1; k <= slides; ++k)
    AppendOverrideType(types, "/ppt/slides/slide" + std::to_string(k) + ".xml", presentationML + "slide+xml");
  AppendOverrideType(types, "/ppt/presProps.xml", presentationML + "presProps+xml");
  AppendOverrideType(types, "/ppt/viewProps.xml", presentationML + "viewProps+xml");
  AppendOverrideType(types, "/ppt/theme/theme1.xml", "application/vnd.openxmlformats-officedocument.theme+xml");
  AppendOverrideType(types, "/ppt/tableStyles.xml", presentationML + "tableStyles+xml");
  for (int k = 1; k <= kPackageLayoutCount; ++k)
    AppendOverrideType(types, "/ppt/slideLayouts/slideLayout" + std::to_string(k) + ".xml",
                       presentationML + "slideLayout+xml");
  AppendOverrideType(types, "/docProps/core.xml", "application/vnd.openxmlformats-package.core-properties+xml");
  AppendOverrideType(types, "/docProps/app.xml",
                     "application/vnd.openxmlformats-officedocument.extended-properties+xml");
  return XmlParser::SaveToFile(m_strRootDir + L"[Content_Types].xml", &part, false);
}

bool PPTExport::FilePresentationRels() {
  XmlDocument part;
  OfficeXml::Node* relationships = OfficeXml::StartPart(part, "Relationships");
  AddAttribute(*relationships, "xmlns", OpenXml::kPackageRelationshipsNs);
  AppendRelationship(relationships, "rId1", OpenXml::kSlideMasterRel, "slideMasters/slideMaster1.xml");
  AppendRelationship(relationships, "rId2", OpenXml::kTableStylesRel, "tableStyles.xml");
  AppendRelationship(relationships, "rId3", OpenXml::kThemeRel, "theme/theme1.xml");
  AppendRelationship(relationships, "rId4", OpenXml::kViewPropsRel, "viewProps.xml");
  AppendRelationship(relationships, "rId5", OpenXml::kPresPropsRel, "presProps.xml");
  const size_t slides = ExportedPages().size();
  for (size_t k = 1; k <= slides; ++k)
    AppendRelationship(relationships, "rId" + std::to_string(k + kPresentationRelsBeforeSlides), OpenXml::kSlideRel,
                       "slides/slide" + std::to_string(k) + ".xml");
  return XmlParser::SaveToFile(m_strPptRelsDir + L"presentation.xml.rels", &part, false);
}

bool PPTExport::FilePresentation() {
  XmlDocument part;
  OfficeXml::Node* presentation = OfficeXml::StartPart(part, "p:presentation");
  AddAttribute(*presentation, "xmlns:a", OpenXml::kDrawingMLNs);
  AddAttribute(*presentation, "xmlns:r", OpenXml::kRelationshipsNs);
  AddAttribute(*presentation, "xmlns:p", OpenXml::kPresentationMLNs);
  AddAttribute(*presentation, "saveSubsetFonts", "1");
  OfficeXml::Node* master = AppendElement(AppendElement(presentation, "p:sldMasterIdLst"), "p:sldMasterId");
  AddAttribute(*master, "id", "2147483648");
  AddAttribute(*master, "r:id", "rId1");
  OfficeXml::Node* slideList = AppendElement(presentation, "p:sldIdLst");
  const size_t slides = ExportedPages().size();
  for (size_t k = 1; k <= slides; ++k) {
    OfficeXml::Node* slide = AppendElement(slideList, "p:sldId");
    AddAttribute(*slide, "id", static_cast<long long>(kFirstSlideId + k - 1));
    AddAttribute(*slide, "r:id", "rId" + std::to_string(k + kPresentationRelsBeforeSlides));
  }
  OfficeXml::Node* slideSize = AppendElement(presentation, "p:sldSz");
  AddAttribute(*slideSize, "cx", "9144000");
  AddAttribute(*slideSize, "cy", "6858000");
  AddAttribute(*slideSize, "type", "screen4x3");
  OfficeXml::Node* notesSize = AppendElement(presentation, "p:notesSz");
  AddAttribute(*notesSize, "cx", "6858000");
  AddAttribute(*notesSize, "cy", "9144000");
  OfficeXml::Node* textStyle = AppendElement(presentation, "p:defaultTextStyle");
  AddAttribute(*AppendElement(AppendElement(textStyle, "a:defPPr"), "a:defRPr"), "lang", "zh-CN");
  for (int level = 1; level <= 9; ++level) AppendLevelStyle(textStyle, level);
  return XmlParser::SaveToFile(m_strPptDir + L"presentation.xml", &part, false);
}

bool PPTExport::FileCore() {
  XmlDocument part;
  OfficeXml::Node* core = OfficeXml::StartPart(part, "cp:coreProperties");
  AddAttribute(*core, "xmlns:cp", OpenXml::kCorePropertiesNs);
  AddAttribute(*core, "xmlns:dc", OpenXml::kDublinCoreNs);
  AddAttribute(*core, "xmlns:dcterms", OpenXml::kDublinCoreTermsNs);
  AddAttribute(*core, "xmlns:dcmitype", OpenXml::kDcmiTypeNs);
  AddAttribute(*core, "xmlns:xsi", OpenXml::kSchemaInstanceNs);
  const std::string user = PropertiesUserName();
  AppendPropertyText(core, "dc:title", "PowerPoint Presentation");
  AppendPropertyText(core, "dc:creator", user);
  AppendPropertyText(core, "cp:lastModifiedBy", user);
  AppendPropertyText(core, "cp:revision", "1");
  const std::string stamp = UtcTimeStamp();
  for (const char* name : {"dcterms:created", "dcterms:modified"})
    AddAttribute(*AppendPropertyText(core, name, stamp), "xsi:type", "dcterms:W3CDTF");
  return XmlParser::SaveToFile(m_strDocPropsDir + L"core.xml", &part, false);
}

bool PPTExport::FileApp() {
  XmlDocument part;
  OfficeXml::Node* properties = OfficeXml::StartPart(part, "Properties");
  AddAttribute(*properties, "xmlns", OpenXml::kExtendedPropertiesNs);
  AddAttribute(*properties, "xmlns:vt", OpenXml::kDocPropsVTypesNs);
  const std::string slides = std::to_string(ExportedPages().size());
  for (const auto& [name, value] : {std::pair<const char*, std::string>{"TotalTime", "0"},
                                    {"Words", "0"},
                                    {"Application", "Microsoft Office PowerPoint"},
                                    {"PresentationFormat", "0"},
                                    {"Paragraphs", "0"},
                                    {"Slides", slides},
                                    {"Notes", "0"},
                                    {"HiddenSlides", "0"},
                                    {"MMClips", "0"},
                                    {"ScaleCrop", "false"}})
    AppendPropertyText(properties, name, value);
  OfficeXml::Node* pairs = AppendElement(AppendElement(properties, "HeadingPairs"), "vt:vector");
  AddAttribute(*pairs, "size", "4");
  AddAttribute(*pairs, "baseType", "variant");
  for (const auto& [kind, value] :
       {std::pair{"vt:lpstr", "Topic"}, {"vt:i4", "1"}, {"vt:lpstr", "Slide Title"}, {"vt:i4", "1"}})
    AppendPropertyText(AppendElement(pairs, "vt:variant"), kind, value);
  OfficeXml::Node* titles = AppendElement(AppendElement(properties, "TitlesOfParts"), "vt:vector");
  AddAttribute(*titles, "size", "2");
  AddAttribute(*titles, "baseType", "lpstr");
  AppendPropertyText(titles, "vt:lpstr", "Office Theme");
  AppendPropertyText(titles, "vt:lpstr", "PowerPoint Presentation");
  for (const auto& [name, value] : {std::pair{"LinksUpToDate", "false"},
                                    {"SharedDoc", "false"},
                                    {"HyperlinksChanged", "false"},
                                    {"AppVersion", "14.0000"}})
    AppendPropertyText(properties, name, value);
  return XmlParser::SaveToFile(m_strDocPropsDir + L"app.xml", &part, false);
}

bool PPTExport::FileRels() {
  XmlDocument part;
  OfficeXml::Node* relationships = OfficeXml::StartPart(part, "Relationships");
  AddAttribute(*relationships, "xmlns", OpenXml::kPackageRelationshipsNs);
  AppendRelationship(relationships, "rId3", OpenXml::kCorePropertiesRel, "docProps/core.xml");
  // A thumbnail that could not be drawn (no pages) or written is left out
  // rather than named: a relationship to a missing part damages the package.
  std::error_code ignored;
  if (std::filesystem::is_regular_file(Platform::PathFromWide(m_strDocPropsDir + L"thumbnail.jpeg"), ignored))
    AppendRelationship(relationships, "rId2", OpenXml::kThumbnailRel, "docProps/thumbnail.jpeg");
  AppendRelationship(relationships, "rId1", OpenXml::kOfficeDocumentRel, "ppt/presentation.xml");
  AppendRelationship(relationships, "rId4", OpenXml::kExtendedPropertiesRel, "docProps/app.xml");
  return XmlParser::SaveToFile(m_strRelsDir + L".rels", &part, false);
}
