// The fixed parts of the Word package: the content types, the document
// properties and the package relationships. Only the page count, the
// user's name and the time of writing vary.
#include <string>

#include "base/XmlParser.h"
#include "interchange/office/DrawingMLNodes.h"
#include "interchange/office/OfficeXml.h"
#include "interchange/office/OpenXmlNames.h"
#include "interchange/office/WordExport.h"
#include "model/document/DGDocument.h"
#include "model/document/support/ProductStrings.h"
#include "platform/core/Utf.h"

using DrawingMLNodes::Set;

namespace {

// Each WordprocessingML override in FileContentType adds its own ending to this prefix, so
// "styles+xml" gives "application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml".
// The prefix ends in the dot, and an ending must not start with one.
constexpr const char* kWordprocessingMLType = "application/vnd.openxmlformats-officedocument.wordprocessingml.";

}  // namespace

// Writes the package's type list: the shared defaults first, then one override for each part that
// has a type of its own. An override names its part by a path from the package root with a leading
// slash, while the targets in FileRels go without one. A part that is added, renamed or dropped
// has to change here as well. Returns false when the file cannot be saved.
bool WordExport::FileContentType() {
  XmlDocument part;
  XmlNode* types = OfficeXml::StartPart(part, "Types");
  Set(types, "xmlns", OpenXml::kContentTypesNs);
  OfficeXml::AppendPackageDefaultTypes(types);
  // A std::string, because two character pointers cannot be joined with +.
  const std::string wordML = kWordprocessingMLType;
  OfficeXml::AppendOverrideType(types, "/word/document.xml", wordML + "document.main+xml");
  OfficeXml::AppendOverrideType(types, "/word/styles.xml", wordML + "styles+xml");
  // This part's type belongs to another family, so it is spelled out in full instead of built from
  // the prefix.
  OfficeXml::AppendOverrideType(types, "/word/stylesWithEffects.xml", "application/vnd.ms-word.stylesWithEffects+xml");
  OfficeXml::AppendOverrideType(types, "/word/settings.xml", wordML + "settings+xml");
  OfficeXml::AppendOverrideType(types, "/word/webSettings.xml", wordML + "webSettings+xml");
  OfficeXml::AppendOverrideType(types, "/word/fontTable.xml", wordML + "fontTable+xml");
  OfficeXml::AppendOverrideType(types, "/word/theme/theme1.xml",
                                "application/vnd.openxmlformats-officedocument.theme+xml");
  OfficeXml::AppendOverrideType(types, "/docProps/core.xml",
                                "application/vnd.openxmlformats-package.core-properties+xml");
  OfficeXml::AppendOverrideType(types, "/docProps/app.xml",
                                "application/vnd.openxmlformats-officedocument.extended-properties+xml");
  // The packaging standard fixes this name, brackets included, and its place in the package root.
  return XmlParser::SaveToFile(m_strRootDir + L"[Content_Types].xml", &part, false);
}

// Writes the core properties. The user is looked up once, so creator and last editor always agree,
// and the revision is 1 on every export.
bool WordExport::FileCore() {
  XmlDocument part;
  XmlNode* core = OfficeXml::StartCoreProperties(part);
  const std::string user = OfficeXml::PropertiesUserName();
  DrawingMLNodes::AppendText(core, "dc:creator", user);
  DrawingMLNodes::AppendText(core, "cp:lastModifiedBy", user);
  DrawingMLNodes::AppendText(core, "cp:revision", "1");
  OfficeXml::AppendCoreDates(core);
  return XmlParser::SaveToFile(m_strDocPropsDir + L"core.xml", &part, false);
}

// Writes the extended properties as plain text elements, in the order of the list below.
bool WordExport::FileApp() {
  XmlDocument part;
  XmlNode* properties = OfficeXml::StartPart(part, "Properties");
  Set(properties, "xmlns", OpenXml::kExtendedPropertiesNs);
  Set(properties, "xmlns:vt", OpenXml::kDocPropsVTypesNs);
  // The document's page count, also when only the active page is written.
  const std::string pages = std::to_string(m_pDocument ? m_pDocument->GetPagesCount() : 0);
  // The first entry spells out its pair type because the braced list takes its element type from
  // it; the bare pairs after it convert to that type. Pages and Application are worked out at run
  // time, while the word, character, line and paragraph counts are constants and do not follow the
  // content.
  for (const auto& [name, value] : {std::pair<const char*, std::string>{"Template", "Normal.dotm"},
                                    {"TotalTime", "1"},
                                    {"Pages", pages},
                                    {"Words", "0"},
                                    {"Characters", "1"},
                                    {"Application", Platform::WideToUtf8(GetProductFullName())},
                                    {"DocSecurity", "0"},
                                    {"Lines", "1"},
                                    {"Paragraphs", "1"},
                                    {"ScaleCrop", "false"},
                                    {"Company", ""},
                                    {"LinksUpToDate", "false"},
                                    {"CharactersWithSpaces", "1"},
                                    {"SharedDoc", "false"},
                                    {"HyperlinksChanged", "false"},
                                    {"AppVersion", "14.0000"}})
    DrawingMLNodes::AppendText(properties, name, value);
  return XmlParser::SaveToFile(m_strDocPropsDir + L"app.xml", &part, false);
}

// Links the package to its main document and its two property parts; a reader finds
// word/document.xml through the relationship type, not the path. The ids need to be unique only
// within this part, so they do not clash with the "rId" numbers drawn from m_nRelId for the
// document's own relationships.
bool WordExport::FileRels() {
  XmlDocument part;
  XmlNode* relationships = OfficeXml::StartPart(part, "Relationships");
  Set(relationships, "xmlns", OpenXml::kPackageRelationshipsNs);
  OfficeXml::AppendRelationship(relationships, "rId3", OpenXml::kExtendedPropertiesRel, "docProps/app.xml");
  OfficeXml::AppendRelationship(relationships, "rId2", OpenXml::kCorePropertiesRel, "docProps/core.xml");
  OfficeXml::AppendRelationship(relationships, "rId1", OpenXml::kOfficeDocumentRel, "word/document.xml");
  return XmlParser::SaveToFile(m_strRelsDir + L".rels", &part, false);
}
