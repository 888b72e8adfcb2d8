/*
 * Turns library files into SymbolLibrary objects and back. Both readers go through
 * LibraryDocument, which parses the file, finds the root and then hands out the icons. The full
 * reader takes the icons before the symbols, because symbols are read only when there are icons,
 * and gives each item to the function for its layout. The writer produces the current layout
 * alone. Failures come back as null or false with the reason in the error text.
 */
#include "model/library/LibraryFile.h"

#include <rapidxml/rapidxml.hpp>
#include <string_view>

#include "base/XmlParser.h"
#include "base/XmlPrinter.h"
#include "model/formula/sheet/SectionXml.h"
#include "model/library/LibraryPaths.h"
#include "model/library/ShapeNameTable.h"
#include "model/library/ThumbnailArchive.h"
#include "model/render/imaging/ImageUtil.h"
#include "platform/core/Utf.h"

using Node = rapidxml::xml_node<>;

namespace {

std::string Attribute(const Node& element, std::string_view name) {
  return std::string(SectionXml::AttributeText(element, name));
}

// The first non-empty of two attributes, as older files spell them.
std::string AttributeOr(const Node& element, std::string_view name, std::string_view older) {
  std::string value = Attribute(element, name);
  return value.empty() ? Attribute(element, older) : value;
}

const Node* ChildOf(const Node& parent, std::string_view name, std::string_view older) {
  const Node* child = SectionXml::First(parent, name);
  return child ? child : SectionXml::First(parent, older);
}

std::string FileAndReason(const std::wstring& path, const std::string& reason) {
  return "\"" + Platform::WideToUtf8(path) + "\": " + reason;
}

// Owns the parsed tree. m_root points into m_document, so nodes taken from it end with this object
// and callers copy what they keep. Load must have returned true before Root or ReadIcons is
// called, since both dereference m_root.
class LibraryDocument {
 public:
  bool Load(const std::wstring& path, int flags, std::string& error) {
    int line = 0;
    if (!XmlParser::LoadFile(path, &m_document, flags, line)) {
      error = FileAndReason(path, "not a well-formed library file (line " + std::to_string(line) + ")");
      return false;
    }
    m_root = SectionXml::First(m_document, "Template");
    if (!m_root) m_root = SectionXml::First(m_document, "template");
    if (!m_root) error = FileAndReason(path, "no \"Template\" element");
    return m_root != nullptr;
  }

  const Node& Root() const { return *m_root; }

  // Icons from the thumbnail archive the root names, else from the inline
  // image-list text.
  bool ReadIcons(ImageList& icons, std::string& error) const {
    // An archive named on the root decides the outcome alone: when it cannot be read, the inline
    // images are not tried.
    const std::string archive = AttributeOr(*m_root, "Preview", "imagelist");
    if (!archive.empty()) return ReadThumbnailArchive(ThumbnailArchivePath(archive), icons, error);
    // The writer puts the text into a CDATA child, which rapidxml does not copy into the element's
    // own value, hence first_node here while "imagelist" gives its value directly. A "Preview"
    // element, even an empty one, keeps "imagelist" from being looked at.
    if (const Node* preview = SectionXml::Last(*m_root, "Preview")) {
      if (const Node* text = preview->first_node()) ImageUtil::LoadImageListFromString(icons, text->value());
    } else if (const Node* list = SectionXml::Last(*m_root, "imagelist")) {
      ImageUtil::LoadImageListFromString(icons, list->value());
    }
    return true;
  }

 private:
  rapidxml::xml_document<> m_document;
  const Node* m_root = nullptr;
};

SymbolRecord CurrentLayoutSymbol(const Node& item, const ShapeNameTable& table) {
  SymbolRecord symbol{Attribute(item, "Name"), Attribute(item, "NameU"), Attribute(item, "Prompt"),
                      Attribute(item, "PromptU"), ""};
  symbol.name = ShapeNameTable::Local(table.names, symbol.nameU, symbol.name);
  symbol.prompt = ShapeNameTable::Local(table.prompts, symbol.promptU, symbol.prompt);
  // The first child is the comment with the item text; the tree holds it only because
  // ReadLibraryFile loads with kKeepComments.
  if (const Node* text = item.first_node()) symbol.xml.assign(text->value(), text->value_size());
  return symbol;
}

// Older items hold "name" and "prompt" children beside the item element(s)
// themselves, whose compact print is the item text; read in document order,
// so of the names set the last counts.
SymbolRecord OlderLayoutSymbol(const Node& item) {
  SymbolRecord symbol;
  for (const Node* child = SectionXml::FirstElement(item); child; child = SectionXml::NextElement(*child)) {
    const std::string_view name(child->name(), child->name_size());
    if (name == "name") {
      symbol.name.assign(child->value(), child->value_size());
    } else if (name == "prompt") {
      symbol.prompt.assign(child->value(), child->value_size());
    } else {
      // An empty Name leaves an earlier one standing. A "name" child "Box" followed by an element
      // with the Name "Cube" makes the symbol "Cube"; in the other order it is "Box".
      if (const std::string shapeName = Attribute(*child, "Name"); !shapeName.empty()) symbol.name = shapeName;
      if (const std::string shapeNameU = Attribute(*child, "NameU"); !shapeNameU.empty()) symbol.nameU = shapeNameU;
      symbol.xml += PrintXml(*child, true);
    }
  }
  return symbol;
}

// The layout is chosen item by item, by whether the item has attributes, so one file may mix both.
// Each child node gives one record, even an empty one, because symbols and icons are paired by
// position.
void ReadSymbols(const Node& items, const ShapeNameTable& table, std::vector<SymbolRecord>& symbols) {
  for (const Node* item = items.first_node(); item; item = item->next_sibling()) {
    SymbolRecord symbol = item->first_attribute() ? CurrentLayoutSymbol(*item, table) : OlderLayoutSymbol(*item);
    if (symbol.promptU.empty()) symbol.promptU = symbol.prompt;
    symbols.push_back(std::move(symbol));
  }
}

Node* AppendWithAttributes(Node* parent, const char* element,
                           std::initializer_list<std::pair<const char*, const std::string*>> attributes) {
  Node* node = SectionXml::AppendElement(parent, element);
  for (const auto& [name, value] : attributes) SectionXml::AddAttribute(node, name, *value);
  return node;
}

// The parent must already hang in the document, because the pool is found by walking up from it.
// The text is copied into that pool, so a temporary such as the image-list string may be passed;
// the copy has no terminator of its own, so its size goes into the node too.
void AppendChildNode(Node* parent, rapidxml::node_type type, const std::string& text) {
  rapidxml::memory_pool<>* pool = parent->document();
  parent->append_node(
      pool->allocate_node(type, nullptr, pool->allocate_string(text.data(), text.size()), 0, text.size()));
}

}  // namespace

std::unique_ptr<SymbolLibrary> ReadLibraryFile(const std::wstring& path, const std::string& name, std::string& error) {
  LibraryDocument document;
  if (!document.Load(path, XmlParser::kKeepComments, error)) return nullptr;
  auto library = std::make_unique<SymbolLibrary>();
  const std::string fileName = AttributeOr(document.Root(), "Name", "name");
  // A name from the caller replaces only the display name. With the file's Name "Flow", no NameU
  // and the caller's "My shapes", name becomes "My shapes" and nameU "Flow".
  library->name = name.empty() ? fileName : name;
  library->nameU = Attribute(document.Root(), "NameU");
  if (library->nameU.empty()) library->nameU = fileName;
  library->path = path;
  if (!document.ReadIcons(library->icons, error)) return nullptr;
  // Symbols go with their icons by position; a library without icons
  // cannot show them.
  const Node* items = ChildOf(document.Root(), "Items", "items");
  if (items && !library->icons.empty()) ReadSymbols(*items, ShapeNameTable::Load(path), library->symbols);
  return library;
}

bool ReadLibraryIcons(const std::wstring& path, ImageList& icons, std::string& error) {
  LibraryDocument document;
  return document.Load(path, 0, error) && document.ReadIcons(icons, error);
}

bool WriteLibraryFile(const std::wstring& path, const SymbolLibrary& library, std::string& error) {
  static const std::string Version("7.9");
  rapidxml::xml_document<> document;
  XmlParser::SaveDeclaration(&document, false);
  Node* root = AppendWithAttributes(&document, "Template",
                                    {{"Name", &library.name}, {"NameU", &library.nameU}, {"Version", &Version}});
  Node* items = SectionXml::AppendElement(root, "Items");
  for (const SymbolRecord& symbol : library.symbols) {
    Node* item = AppendWithAttributes(
        items, "Item",
        {{"Name", &symbol.name}, {"NameU", &symbol.nameU}, {"Prompt", &symbol.prompt}, {"PromptU", &symbol.promptU}});
    AppendChildNode(item, rapidxml::node_comment, symbol.xml);
  }
  // The root gets no attribute naming an archive, so on reading back ReadIcons comes to this
  // element and takes its first child.
  AppendChildNode(SectionXml::AppendElement(root, "Preview"), rapidxml::node_cdata,
                  ImageUtil::SaveImageListToString(library.icons));
  std::error_code failure;
  if (XmlParser::SaveToFile(path, &document, false, failure)) return true;
  error = FileAndReason(path, failure.message());
  return false;
}
