#include "interchange/office/PPTXml.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "interchange/office/PPTExport.h"
#include "model/formula/sheet/SectionXml.h"

namespace PPTXml {

Node* Append(Node* parent, const char* name) { return SectionXml::AppendElement(parent, name); }

void Set(Node* element, const char* name, const std::string& value) {
  if (element) SectionXml::AddAttribute(element, name, value);
}

long long Whole(double value) {
  const double rounded = PPTExport::RoundHalfAway(value);
  if (std::isnan(rounded)) return 0;
  constexpr double kLowest = std::numeric_limits<int32_t>::min(), kHighest = std::numeric_limits<int32_t>::max();
  if (rounded <= kLowest) return static_cast<long long>(kLowest);
  if (rounded >= kHighest) return static_cast<long long>(kHighest);
  return static_cast<long long>(rounded);
}

std::string WholeText(double value) { return std::to_string(Whole(value)); }

void AppendOffExt(Node* xfrm, int emuPerPixel, const Gdiplus::RectF& rect, Gdiplus::PointF offset) {
  // The corner is summed in single precision, as the drawing's own
  // coordinates are; the product is taken in double.
  const float x = rect.X + offset.X, y = rect.Y + offset.Y;
  Node* off = Append(xfrm, "a:off");
  Set(off, "x", WholeText(double(emuPerPixel) * x));
  Set(off, "y", WholeText(double(emuPerPixel) * y));
  Node* ext = Append(xfrm, "a:ext");
  Set(ext, "cx", WholeText(double(emuPerPixel) * rect.Width));
  Set(ext, "cy", WholeText(double(emuPerPixel) * rect.Height));
}

void AppendPathPoint(Node* path, const char* step, int emuPerPixel, Gdiplus::PointF point) {
  Node* pt = Append(Append(path, step), "a:pt");
  Set(pt, "x", WholeText(double(emuPerPixel) * point.X));
  Set(pt, "y", WholeText(double(emuPerPixel) * point.Y));
}

void AppendBlipFill(Node* pic, const std::string& relationshipId) {
  Node* fill = Append(pic, "p:blipFill");
  Node* blip = Append(fill, "a:blip");
  Set(blip, "r:embed", relationshipId);
  Node* ext = Append(Append(blip, "a:extLst"), "a:ext");
  Set(ext, "uri", "{28A0092B-C50C-407E-A947-70E740481C1C}");
  Node* localDpi = Append(ext, "a14:useLocalDpi");
  Set(localDpi, "xmlns:a14", "http://schemas.microsoft.com/office/drawing/2010/main");
  Set(localDpi, "val", "0");
  Append(Append(fill, "a:stretch"), "a:fillRect");
}

void AppendImageRelationship(Node* relationships, const std::string& id, const std::string& mediaFileName) {
  Node* relationship = Append(relationships, "Relationship");
  Set(relationship, "Id", id);
  Set(relationship, "Type", "http://schemas.openxmlformats.org/officeDocument/2006/relationships/image");
  Set(relationship, "Target", "../media/" + mediaFileName);
}

}  // namespace PPTXml
