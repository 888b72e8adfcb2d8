#pragma once
// The record of an item's note: "Note" with the attributes "Text" (UTF-8),
// "Width" and "Height", written right after the item's transform section.
#include <rapidxml/rapidxml.hpp>

#include "model/document/DGComment.h"

namespace CommentRecord {

// Appends "Note"; nothing for a null element.
void SaveTo(const DGComment& comment, rapidxml::xml_node<>* parent);
// Reads "Note": a missing text is empty, a missing or unreadable size 0.
// False only for a null element.
bool Parse(DGComment& comment, const rapidxml::xml_node<>* element);

}  // namespace CommentRecord
