#pragma once
// The record of an item's attachment: "Attachment" with "Name" (UTF-8) and,
// in a single file, "Path". A package keeps the file itself: the save
// copies it into the package's media and writes "Res" instead of the path;
// the load copies it out again to a temporary file that goes with the
// document.
#include <rapidxml/rapidxml.hpp>

#include "model/document/DGAttachment.h"

class DGDocument;

namespace AttachmentRecord {

// Appends "Attachment". An attached file that a package save can no longer
// read is reported to the document, and the element keeps only its name.
void SaveTo(const DGAttachment& attachment, rapidxml::xml_node<>* parent, DGDocument* document);
// Reads "Attachment". A package's copy becomes a temporary file deleted
// with the document; a reference that finds no file leaves the path empty.
void Parse(DGAttachment& attachment, const rapidxml::xml_node<>& element, DGDocument* document);

}  // namespace AttachmentRecord
