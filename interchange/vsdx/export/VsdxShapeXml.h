#pragma once
// What the Visio item writers share beside the exporter's own members: the
// "Shape" element and the boxes of texts that become shapes of their own.
#include <string>

#include <rapidxml/rapidxml.hpp>

#include "platform/gdiplus/geometry/GdiplusTypes.h"

class DGItem;
class DGText;
class FBool;

namespace VsdxShapeXml {

using XmlNode = rapidxml::xml_node<>;

// Appends "Shape" with "ID" and "Type" ("Shape", "Group" or "Foreign");
// null when the parent lies in no XML document.
XmlNode* AppendShape(XmlNode* parent, long long id, const char* type);

// "Sheet." + the ID + "!" + the host's cell, "*" and the share: a length
// that follows its host sheet's Width or Height. Empty when the share is
// not finite (a host of no size).
std::string SheetShare(int sheetId, const char* cell, float share);

// The cell written as "HideText" for an item with a text: its HideText cell
// when true, else its HideShape cell when that has a formula; null for none.
FBool* HideTextSource(DGItem& item);

// The box of a text at its top left corner (x, y) with its width and
// height; a text that sizes itself to its content is widened by the factor
// about its centre, as the text shapes show it.
Gdiplus::RectF TextShapeBox(DGText& text, Gdiplus::PointF topLeft, float widening);

}  // namespace VsdxShapeXml
