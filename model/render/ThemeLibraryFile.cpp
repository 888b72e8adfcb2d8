/*
 * Opens and saves the XML document around a theme library, leaving the root's children to the
 * caller's callback. Read checks the root and works out the version flags before calling back.
 * Write stamps the version on a new root, calls back and then saves.
 */
#include "model/render/ThemeLibraryFile.h"

#include <string>
#include <string_view>

#include "base/XmlParser.h"
#include "model/document/support/Version.h"
#include "model/formula/sheet/SectionXml.h"

namespace {

constexpr unsigned kMajor = 7;
constexpr unsigned kMinor = 9;

// Version 7.9 gives (7 << 8) | (9 << 4) = 1936.
unsigned VersionFlags(const ThemeLibraryFile::Node& root) {
  // A missing or malformed text leaves the version as it was.
  Version version(kMajor, kMinor);
  version.FromString(std::string(SectionXml::AttributeText(root, "Version")).c_str());
  return version.ToParseFlag();
}

}  // namespace

namespace ThemeLibraryFile {

bool Read(const std::wstring& path, const char* rootName, const std::function<void(const Node&, unsigned)>& read) {
  rapidxml::xml_document<> document;
  if (!XmlParser::LoadFile(path, &document, 0)) return false;
  const Node* root = SectionXml::FirstElement(document);
  if (!root) return false;
  if (rootName && std::string_view(root->name(), root->name_size()) != rootName) return false;
  // The nodes belong to the local document and die with it, so the callback must copy whatever it
  // keeps.
  read(*root, VersionFlags(*root));
  return true;
}

bool Write(const std::wstring& path, const char* rootName, const std::function<void(Node*)>& write) {
  rapidxml::xml_document<> document;
  Node* root = SectionXml::AppendElement(&document, rootName);
  SectionXml::AddAttribute(root, "Version", Version(kMajor, kMinor).ToString());
  write(root);
  return XmlParser::SaveToFile(path, &document, false);
}

}  // namespace ThemeLibraryFile
