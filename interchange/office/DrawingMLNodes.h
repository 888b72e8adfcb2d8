#pragma once
// What the DrawingML writers share to build their elements: elements and
// attributes allocated in the document's pool, whole numbers as the
// package writes them, and the colour element. Nothing is written into a
// tree without a document at its root.
#include <string>

#include <rapidxml/rapidxml.hpp>

#include "platform/gdiplus/drawing/Color.h"

namespace DrawingMLNodes {

using Node = rapidxml::xml_node<>;

// The widest coordinate DrawingML accepts, in EMU.
inline constexpr double kCoordinateLimit = 27273042316900.0;
// The widest 32-bit attribute (angles, percentages, sizes).
inline constexpr double kIntLimit = 2147483647.0;

// An empty element appended as the last child of parent; null when parent
// is null or lies in no document.
Node* Append(Node* parent, const char* name);
// The element with text (characters XML cannot hold dropped).
Node* AppendText(Node* parent, const char* name, const std::string& utf8);
// Nothing for a null element.
void Set(Node* element, const char* name, const std::string& value);
// The same for text from outside: characters XML cannot hold dropped.
void SetText(Node* element, const char* name, const std::string& utf8);
void SetWhole(Node* element, const char* name, long long value);

// x rounded half away from zero and held within ±limit; not-a-number
// gives 0. Every computed number of the package goes through it.
long long Whole(double x, double limit = kCoordinateLimit);
// An angle in degrees as 60000ths, turned into [0, 360) first: the
// direction attributes accept no other range.
long long Direction(double degrees);

// The text anchor of a vertical alignment: "t", "ctr", "b" or "just";
// null for any other value, which writes no anchor.
const char* AnchorName(int vertical);

// "a:srgbClr" with the six upper-case hexadecimal digits of red, green and
// blue, and an "a:alpha" child in thousandths of a percent unless opaque.
Node* AppendColor(Node* parent, Gdiplus::Color color);

}  // namespace DrawingMLNodes
