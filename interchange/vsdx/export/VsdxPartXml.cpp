/*
 * Builds the XML tree of a package part on rapidxml, with helpers that add elements, text and
 * attributes from the document's own pool. A part starts with its declaration and root; most
 * helpers then climb from an attached node to find the pool. Optional allocator hooks keep
 * released pool blocks in one shared list, from which later documents take them until the list is
 * emptied.
 */
#include "interchange/vsdx/export/VsdxPartXml.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <new>
#include <vector>

#include "base/TinyXmlSafeText.h"
#include "base/XmlParser.h"
#include "platform/core/Numbers.h"

namespace VsdxPartXml {

namespace {

// Each block carries its size in front, where the pool does not look.
constexpr size_t kBlockHeader = alignof(std::max_align_t);

std::vector<void*>& KeptBlocks() {
  static std::vector<void*> blocks;
  return blocks;
}

size_t BlockSize(void* block) { return *static_cast<size_t*>(block); }

void* TakeBlock(size_t size) {
  std::vector<void*>& kept = KeptBlocks();
  // The search starts at the block kept last and takes exact sizes only, so the size stored in
  // front of a block stays true when it is used again.
  for (size_t i = kept.size(); i-- > 0;) {
    if (BlockSize(kept[i]) != size) continue;
    void* block = kept[i];
    kept.erase(kept.begin() + static_cast<std::ptrdiff_t>(i));
    return static_cast<char*>(block) + kBlockHeader;
  }
  void* block = std::malloc(size + kBlockHeader);
  if (!block) throw std::bad_alloc();
  *static_cast<size_t*>(block) = size;
  return static_cast<char*>(block) + kBlockHeader;
}

void KeepBlock(void* memory) { KeptBlocks().push_back(static_cast<char*>(memory) - kBlockHeader); }

}  // namespace

// rapidxml accepts an allocator only while the pool is unused, so this must come before the
// document's first node or string.
void KeepBlocks(Document& document) { document.set_allocator(TakeBlock, KeepBlock); }

// Frees only blocks that documents have given back. One that a live document still uses joins the
// list later.
void ReleaseKeptBlocks() {
  for (void* block : KeptBlocks()) std::free(block);
  KeptBlocks().clear();
  KeptBlocks().shrink_to_fit();
}

Document* DocumentOf(Node* node) {
  if (!node) return nullptr;
  Node* top = node;
  while (top->parent()) top = top->parent();
  // A detached branch ends at a node that is no document, which gives null; Append then adds
  // nothing.
  return top->type() == rapidxml::node_document ? static_cast<Document*>(top) : nullptr;
}

// rapidxml keeps the name's pointer without copying it, so the name must outlive the document, as
// a literal does.
Node* Element(Document& document, const char* name) { return document.allocate_node(rapidxml::node_element, name); }

Node* Append(Node* parent, const char* name) {
  Document* document = DocumentOf(parent);
  if (!document) return nullptr;
  Node* element = Element(*document, name);
  parent->append_node(element);
  return element;
}

Node* AppendText(Node* parent, const char* name, std::string_view text) {
  Node* element = Append(parent, name);
  if (element && !text.empty()) {
    const std::string safe = TinyXml::SafeText(text);
    Document* document = DocumentOf(element);
    element->value(document->allocate_string(safe.c_str(), safe.size()), safe.size());
  }
  return element;
}

void Attribute(Document& document, Node* element, const char* name, std::string_view value) {
  // Most values are numbers and names of printable ASCII, which XML holds
  // as they are; only the others need mending.
  const bool plain = std::all_of(value.begin(), value.end(), [](char c) { return c >= 0x20 && c < 0x7F; });
  // A byte of 0x80 or more fails the test above whether char is signed, and so negative, or
  // unsigned, and so too large.
  const std::string mended = plain ? std::string() : TinyXml::SafeText(value);
  const std::string_view safe = plain ? value : std::string_view(mended);
  // An empty value needs no copy; the pool would measure a null text.
  const char* text = safe.empty() ? "" : document.allocate_string(safe.data(), safe.size());
  element->append_attribute(document.allocate_attribute(name, text, 0, safe.size()));
}

void Attribute(Node* element, const char* name, std::string_view value) {
  if (Document* document = DocumentOf(element)) Attribute(*document, element, name, value);
}

Node* BeginPart(Document& document, const char* root) {
  // The declaration goes in before the root, as XML requires it to come first.
  XmlParser::SaveDeclaration(&document, true);
  Node* element = Element(document, root);
  document.append_node(element);
  return element;
}

std::string Number(double value) { return std::isfinite(value) ? Platform::FormatGeneral(value, 6) : "0"; }

}  // namespace VsdxPartXml
