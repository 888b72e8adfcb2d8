#pragma once
// The small pieces of slide markup that the table, picture and Gantt
// writers share: the placement of a box, path points, and the picture
// fill with its relationship. Elements are made through DrawingMLNodes.
#include <string>

#include <rapidxml/rapidxml.hpp>

#include "interchange/office/DrawingMLFlavour.h"
#include "platform/gdiplus/geometry/GdiplusTypes.h"

namespace PPTXml {

using Node = rapidxml::xml_node<>;

// "a:off" at emuPerPixel × (rect's corner + offset), then "a:ext" of the
// rect's size, into the transform element.
void AppendOffExt(Node* xfrm, int emuPerPixel, const Gdiplus::RectF& rect, Gdiplus::PointF offset);
// The step of a path ("a:moveTo", "a:lnTo") holding its "a:pt".
void AppendPathPoint(Node* path, const char* step, int emuPerPixel, Gdiplus::PointF point);

// The package's picture fill: the blip embedding the relationship (and
// declaring its prefix where the part's root does not), marked for the
// picture's own resolution, stretched over the shape.
void AppendBlipFill(Node* pic, const DrawingMLFlavour& flavour, const std::string& relationshipId);
// The image relationship of a part, to the media file as the part names
// it; nothing without a relationship part.
void AppendImageRelationship(Node* relationships, const std::string& id, const std::string& target);

}  // namespace PPTXml
