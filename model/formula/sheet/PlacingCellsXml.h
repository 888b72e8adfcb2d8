#pragma once
// The seven cells that place an item in its parent, or a text block in its
// item (size, angle, the parent's and the local pin), as children of a
// "Transform" element: every owner writes them under these names in this
// order, so a file read back finds them where its writer put them.
#include <string_view>

#include <rapidxml/rapidxml.hpp>

class FFloat;
class FPoint;

namespace PlacingCellsXml {

// The element names in the order they are written.
inline constexpr std::string_view kNames[] = {"Width", "Height", "Angle", "GPinX", "GPinY", "LocPinX", "LocPinY"};

// Appends the cells to the element.
void Save(rapidxml::xml_node<>* transform, FFloat& width, FFloat& height, FFloat& angle, FPoint& parentPin,
          FPoint& localPin, unsigned flags);

}  // namespace PlacingCellsXml
