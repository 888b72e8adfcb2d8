/*
 * Turns a project's tree of items into XML and back, through a document that exists only during
 * one Load or Save. Load checks the root's name and then walks the "Item" elements recursively,
 * with one running count for the whole tree. Each page path passes IsInsideProject on the way in,
 * and a page that fails it keeps its other fields. Save builds the same nesting in memory and
 * leaves writing the file and reporting errors to XmlParser.
 */
#include "model/project/ProjectFile.h"

#include <charconv>
#include <cstring>
#include <string>

#include "base/StringConversions.h"
#include "base/XmlParser.h"
#include "platform/core/Paths.h"

namespace fs = std::filesystem;
using XmlNode = rapidxml::xml_node<>;

namespace {

constexpr const char* kRootName = "DGM";
constexpr const char* kItemsName = "Items";
constexpr const char* kItemName = "Item";

std::string_view AttributeText(const XmlNode& element, const char* name) {
  // The view points into the parsed document and must not outlive it. A missing attribute and an
  // empty one look the same to the caller.
  const rapidxml::xml_attribute<>* attribute = element.first_attribute(name);
  return attribute ? std::string_view(attribute->value(), attribute->value_size()) : std::string_view();
}

// A missing or unreadable number reads as 0.
int AttributeNumber(const XmlNode& element, const char* name) {
  const std::string_view text = AttributeText(element, name);
  int value = 0;
  // The whole text has to be a number: "-4" gives -4, while "x7", "7x", " 7" and a value too large
  // for an int give 0.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

// Stored paths may come from a system that writes '\' between the parts.
std::wstring StoredPagePath(std::string_view text) {
  std::wstring path = UTF8ToWCS(text);
  for (wchar_t& c : path)
    if (c == L'\\') c = L'/';
  return ProjectFile::IsInsideProject(Platform::PathFromWide(path)) ? path : std::wstring();
}

// Reads the "Item" children of the element into items; false when the file
// holds more items than a project may.
bool ReadItems(const XmlNode& parent, std::vector<ProjectItem>& items, size_t& count) {
  for (const XmlNode* element = parent.first_node(kItemName); element; element = element->next_sibling(kItemName)) {
    // The count is shared by all levels of the recursion, so the limit holds for the whole tree
    // and not for each list of children.
    if (++count > ProjectFile::kMaxItems) return false;
    ProjectItem item;
    item.title = UTF8ToWCS(AttributeText(*element, "Title"));
    item.image = AttributeNumber(*element, "nImage");
    item.selectedImage = AttributeNumber(*element, "nSelectedImage");
    // IsPage looks at the image, which therefore has to be read first. Path and index of a project
    // or folder are ignored.
    if (item.IsPage()) {
      item.filePath = StoredPagePath(AttributeText(*element, "FilePath"));
      item.pageIndex = std::max(0, AttributeNumber(*element, "PageIndex"));
    }
    if (!ReadItems(*element, item.children, count)) return false;
    items.push_back(std::move(item));
  }
  return true;
}

void AddAttribute(rapidxml::xml_document<>& document, XmlNode& element, const char* name, const std::string& value) {
  // The document stores pointers and does not copy, so the value goes into its own memory pool
  // together with its closing zero. The name is not copied and has to be a constant that outlives
  // the document. The 0 lets the name's length be measured.
  element.append_attribute(
      document.allocate_attribute(name, document.allocate_string(value.c_str(), value.size() + 1), 0, value.size()));
}

void WriteItems(rapidxml::xml_document<>& document, XmlNode& parent, const std::vector<ProjectItem>& items) {
  for (const ProjectItem& item : items) {
    XmlNode* element = document.allocate_node(rapidxml::node_element, kItemName);
    AddAttribute(document, *element, "Title", WCSToUTF8(item.title));
    // Projects and folders get an empty path and index 0 whatever they hold, so every element has
    // the same five attributes.
    AddAttribute(document, *element, "FilePath", item.IsPage() ? WCSToUTF8(item.filePath) : std::string());
    AddAttribute(document, *element, "PageIndex", std::to_string(item.IsPage() ? item.pageIndex : 0));
    AddAttribute(document, *element, "nImage", std::to_string(item.image));
    AddAttribute(document, *element, "nSelectedImage", std::to_string(item.selectedImage));
    parent.append_node(element);
    WriteItems(document, *element, item.children);
  }
}

}  // namespace

namespace ProjectFile {

std::optional<std::vector<ProjectItem>> Load(const fs::path& path) {
  rapidxml::xml_document<> document;
  if (!XmlParser::LoadFile(Platform::WideFromPath(path), &document, 0)) return std::nullopt;
  const XmlNode* root = document.first_node();
  if (!root || std::strcmp(root->name(), kRootName) != 0) return std::nullopt;
  std::vector<ProjectItem> roots;
  size_t count = 0;
  // A root without "Items" is an empty project, not a failure. Exceeding the limit discards the
  // items already read.
  if (const XmlNode* items = root->first_node(kItemsName); items && !ReadItems(*items, roots, count))
    return std::nullopt;
  return roots;
}

bool Save(const fs::path& path, const std::vector<ProjectItem>& roots, std::error_code& error) {
  rapidxml::xml_document<> document;
  XmlParser::SaveDeclaration(&document, true);
  XmlNode* root = document.allocate_node(rapidxml::node_element, kRootName);
  document.append_node(root);
  XmlNode* items = document.allocate_node(rapidxml::node_element, kItemsName);
  root->append_node(items);
  WriteItems(document, *items, roots);
  return XmlParser::SaveToFile(Platform::WideFromPath(path), &document, false, error);
}

bool IsInsideProject(const fs::path& relative) {
  // Root name and root directory are asked for separately because on Windows neither "C:a" nor
  // "\a" counts as absolute, yet both leave the folder.
  if (relative.empty() || relative.is_absolute() || relative.has_root_name() || relative.has_root_directory())
    return false;
  for (const fs::path& part : relative)
    if (part == "..") return false;
  return true;
}

}  // namespace ProjectFile
