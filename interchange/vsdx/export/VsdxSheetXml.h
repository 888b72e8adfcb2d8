#pragma once
// The shape-sheet elements the block, section and text writers repeat: a
// "Section" named by "N", its "Row" elements numbered by "IX" or named by
// "N", and a text node among the markers of a "Text" element. Each is
// appended to the element given, which need not lie in the document yet.
#include <string_view>

#include "interchange/vsdx/export/VsdxPartXml.h"

namespace VsdxSheetXml {

using VsdxPartXml::Document;
using VsdxPartXml::Node;

// The name is a literal that outlives the tree.
Node* AppendElement(Document& document, Node& parent, const char* name);
Node* AppendSection(Document& document, Node& shape, const char* name);
Node* AppendRow(Document& document, Node& section, int index);
Node* AppendNamedRow(Document& document, Node& section, std::string_view name);
// A copy of the text, made fit for XML as every value of the package is.
void AppendTextNode(Document& document, Node& parent, std::string_view text);

}  // namespace VsdxSheetXml
