#pragma once
// The text block of the oldest file layout: a lower-case "text" element
// whose attributes hold the content, the flags and the placement cells as
// plain numbers or old formula texts, with its character format in
// "text-style" children.
#include <rapidxml/rapidxml.hpp>

class DGItem;
class DGText;

namespace OldTextBlock {

// Reads the element into text, the index-th block (from 1) of item; false,
// with nothing changed, for an element not named "text".
bool Parse(DGText& text, const rapidxml::xml_node<>* node, int index, DGItem* item);

}  // namespace OldTextBlock
