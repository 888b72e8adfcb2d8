/*
 * Builds the parts that surround a package's content. StartPart opens a part and returns its root,
 * and the Append functions then add entries below the node they are given. For the core
 * properties, StartCoreProperties has to come before AppendCoreDates, which writes names with
 * prefixes declared on that root.
 */
#include "interchange/office/OfficeXml.h"

#include <chrono>
#include <cstdio>

#include "base/XmlParser.h"
#include "interchange/office/DrawingMLNodes.h"
#include "interchange/office/OpenXmlNames.h"
#include "platform/core/LoginName.h"

namespace OfficeXml {

// Expects an empty document, since XML allows nothing ahead of the declaration.
Node* StartPart(rapidxml::xml_document<>& part, const char* rootName) {
  XmlParser::SaveDeclaration(&part, true);
  return DrawingMLNodes::Append(&part, rootName);
}

Node* AppendRelationship(Node* relationships, const std::string& id, const char* type, const std::string& target,
                         bool external) {
  Node* relationship = DrawingMLNodes::Append(relationships, "Relationship");
  DrawingMLNodes::Set(relationship, "Id", id);
  DrawingMLNodes::Set(relationship, "Type", type);
  DrawingMLNodes::SetText(relationship, "Target", target);
  // Left out for targets inside the package, because the packaging standard takes a missing
  // TargetMode as internal.
  if (external) DrawingMLNodes::Set(relationship, "TargetMode", "External");
  return relationship;
}

void AppendDefaultType(Node* types, const char* extension, const char* contentType) {
  if (Node* entry = DrawingMLNodes::Append(types, "Default")) {
    DrawingMLNodes::Set(entry, "Extension", extension);
    DrawingMLNodes::Set(entry, "ContentType", contentType);
  }
}

void AppendOverrideType(Node* types, const std::string& partName, const std::string& contentType) {
  if (Node* entry = DrawingMLNodes::Append(types, "Override")) {
    DrawingMLNodes::Set(entry, "PartName", partName);
    DrawingMLNodes::Set(entry, "ContentType", contentType);
  }
}

void AppendPackageDefaultTypes(Node* types) {
  // The extension doubles as the image subtype, "png" giving "image/png". Picture parts must use
  // these very extensions; "jpg", for one, is not listed.
  for (const char* picture : {"jpeg", "png", "bmp", "gif", "tiff", "wmf", "emf"})
    AppendDefaultType(types, picture, (std::string("image/") + picture).c_str());
  AppendDefaultType(types, "rels", "application/vnd.openxmlformats-package.relationships+xml");
  AppendDefaultType(types, "xml", "application/xml");
}

Node* StartCoreProperties(rapidxml::xml_document<>& part) {
  Node* core = StartPart(part, "cp:coreProperties");
  DrawingMLNodes::Set(core, "xmlns:cp", OpenXml::kCorePropertiesNs);
  DrawingMLNodes::Set(core, "xmlns:dc", OpenXml::kDublinCoreNs);
  DrawingMLNodes::Set(core, "xmlns:dcterms", OpenXml::kDublinCoreTermsNs);
  DrawingMLNodes::Set(core, "xmlns:dcmitype", OpenXml::kDcmiTypeNs);
  DrawingMLNodes::Set(core, "xmlns:xsi", OpenXml::kSchemaInstanceNs);
  return core;
}

void AppendCoreDates(Node* core) {
  // Read once for both elements, so that they stay equal even when the second changes in between.
  const std::string stamp = UtcTimeStamp();
  // The xsi:type attribute is required on these dates, and its value relies on the dcterms prefix
  // being bound on the root.
  for (const char* name : {"dcterms:created", "dcterms:modified"})
    DrawingMLNodes::Set(DrawingMLNodes::AppendText(core, name, stamp), "xsi:type", "dcterms:W3CDTF");
}

std::string UtcTimeStamp() {
  using namespace std::chrono;
  // Cut to whole seconds, then split into day and time of day: 90061 seconds after the epoch are
  // day 1 and 3661 seconds, written 1970-01-02T01:01:01Z.
  const auto now = floor<seconds>(system_clock::now());
  const auto day = floor<days>(now);
  const year_month_day date(day);
  const hh_mm_ss time(now - day);
  // A four-digit year makes 20 characters and the terminator, which fits with room to spare.
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02dZ", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                static_cast<int>(time.seconds().count()));
  return text;
}

std::string PropertiesUserName() {
  const std::string name = Platform::LoginName();
  return name.empty() ? "Unknow" : name;
}

}  // namespace OfficeXml
