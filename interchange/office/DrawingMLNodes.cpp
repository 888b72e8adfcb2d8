/*
 * Builds elements and attributes for the DrawingML writers and turns computed values into the
 * whole numbers the format accepts. Append gives null without a parent or document, and the
 * setters ignore a null element, so writers can chain calls without checking each one. Numbers
 * pass through Whole, which Direction and AppendColor also use.
 */
#include "interchange/office/DrawingMLNodes.h"

#include <algorithm>
#include <cmath>

#include "base/TinyXmlSafeText.h"
#include "interchange/office/DrawingMLWriter.h"
#include "model/formula/cells/CellXml.h"
#include "model/render/DGText_Align.h"
#include "model/render/format/ColorUtil.h"

namespace DrawingMLNodes {

Node* Append(Node* parent, const char* name) { return CellXml::AppendCell(parent, name, ""); }

Node* AppendText(Node* parent, const char* name, const std::string& utf8) {
  return CellXml::AppendCell(parent, name, TinyXml::SafeText(utf8));
}

void Set(Node* element, const char* name, const std::string& value) {
  if (element) CellXml::AddAttribute(element, name, value);
}

void SetText(Node* element, const char* name, const std::string& utf8) { Set(element, name, TinyXml::SafeText(utf8)); }

void SetWhole(Node* element, const char* name, long long value) { Set(element, name, std::to_string(value)); }

const char* AnchorName(int vertical) {
  switch (vertical) {
    case DGText_Align_Top:
      return "t";
    case DGText_Align_Middle:
      return "ctr";
    case DGText_Align_Bottom:
      return "b";
    case DGText_Align_Justify:
      return "just";
    default:
      return nullptr;
  }
}

long long Whole(double x, double limit) {
  if (std::isnan(x)) return 0;
  // The clamp has to come before the cast, since converting a double outside the range of long
  // long is undefined.
  return static_cast<long long>(std::clamp(DrawingMLWriter::RoundHalfAway(x), -limit, limit));
}

long long Direction(double degrees) {
  if (!std::isfinite(degrees)) return 0;
  double turned = std::fmod(degrees, 360.0);
  // fmod keeps the sign of its argument, so -90 becomes 270 here and is written as 16200000.
  if (turned < 0) turned += 360;
  const long long written = Whole(turned * 60000);
  // A direction just below a whole turn rounds up to it.
  return written >= 21600000 ? 0 : written;
}

Node* AppendColor(Node* parent, Gdiplus::Color color) {
  Node* element = Append(parent, "a:srgbClr");
  Set(element, "val", ColorUtil::RGBToStringPPT(color));
  // Alpha is rounded to a whole percent first: 128 gives 50 and is written as 50000.
  if (element && color.GetA() != 255) SetWhole(Append(element, "a:alpha"), "val", Whole(color.GetA() / 2.55) * 1000);
  return element;
}

}  // namespace DrawingMLNodes
