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
// The bytes of a content element written inline: its first child's text
// decoded. None for an element without child and for one whose "Res"
// names a package's media part: those bytes come from the package.
std::optional<std::string> InlineContent(const rapidxml::xml_node<>& element);
// The bytes of a base64 text (an attribute of the older records).
std::string DecodeText(const char* text);

}  // namespace PictureXml
