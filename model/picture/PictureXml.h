#pragma once
// The content elements of the picture records: the bytes of a picture file
// (or of an embedded object) as base64 text in one CDATA section, or in a
// package a "Res" attribute naming the media part that holds them. Also
// the numbers of the attribute and element names the records switch on.
#include <optional>
#include <string>

#include <rapidxml/rapidxml.hpp>

namespace PictureName {
// The current layout.
constexpr int kData = 634;
constexpr int kEmf = 635;
constexpr int kX = 643;
constexpr int kY = 644;
constexpr int kImageFormat = 766;
// The older lower-case layout.
constexpr int kOldData = 82;
constexpr int kOldExtentX = 86;
constexpr int kOldExtentY = 87;
constexpr int kOldEmf = 88;
}  // namespace PictureName

namespace PictureXml {

// Appends the element holding the bytes as base64 in a CDATA section.
rapidxml::xml_node<>* AppendContent(rapidxml::xml_node<>* parent, const char* name, const std::string& bytes);
// Appends the element of a picture file: while a package is written the
// file goes to the package's media (once however many items show it) and
// the element names it with "Res"; otherwise as AppendContent.
rapidxml::xml_node<>* AppendPicture(rapidxml::xml_node<>* parent, const char* name, const std::string& bytes,
                                    const std::string& extension);
// The bytes of a content element: with a "Res", the package media part it
// names; otherwise its first child's text decoded. None for an element
// without child and for a "Res" the package being read does not hold,
// which the build report counts as missing media.
std::optional<std::string> Content(const rapidxml::xml_node<>& element);
// The bytes of a base64 text (an attribute of the older records).
std::string DecodeText(const char* text);

}  // namespace PictureXml
