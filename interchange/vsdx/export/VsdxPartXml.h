#pragma once
// Building the Visio writer's XML trees. Names are literals that outlive the
// tree; every value is copied into the document's pool after it has been
// made fit for XML (malformed UTF-8 mended, characters XML cannot hold
// dropped), so that no text of the model can make a part malformed.
#include <string>
#include <string_view>

#include <rapidxml/rapidxml.hpp>

namespace VsdxPartXml {

using Node = rapidxml::xml_node<>;
using Document = rapidxml::xml_document<>;

// The document that holds the node, or null when it lies in none.
Document* DocumentOf(Node* node);
// A new element of the document, not attached.
Node* Element(Document& document, const char* name);
// A new element appended as the last child of parent; null when parent is
// null or lies in no document.
Node* Append(Node* parent, const char* name);
// The same, holding the text as its content.
Node* AppendText(Node* parent, const char* name, std::string_view text);
// Appends the attribute as the last of the element's, its value copied into
// the document's pool; the name must outlive the tree.
void Attribute(Document& document, Node* element, const char* name, std::string_view value);
// The same for an element that lies in a document; nothing otherwise.
void Attribute(Node* element, const char* name, std::string_view value);
// Appends the declaration (version, encoding, standalone "yes") and the
// root element to an empty document.
Node* BeginPart(Document& document, const char* root);

// The pool blocks of a part's tree are kept for the next part's: a page
// part's tree is megabytes, and fresh memory costs a page fault for every
// page of it. Set on an empty document; the kept blocks are freed by
// ReleaseKeptBlocks, once no document that uses them is left. One export
// at a time uses them, as the writer's shared state requires anyway.
void KeepBlocks(Document& document);
void ReleaseKeptBlocks();

// A number as every value and formula of the package prints it: at most
// six significant digits, no trailing zeros, exponent form below 0.0001 and
// from a million on; a number that is not finite is written as 0.
std::string Number(double value);

}  // namespace VsdxPartXml
