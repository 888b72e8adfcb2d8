/*
 * Writes recurring fragments of drawing markup as children of an element the caller supplies. The
 * helpers keep no state and do not call each other. The order in which a caller uses them becomes
 * the order of the elements, which the schema fixes.
 */
#include "interchange/office/PPTXml.h"

#include "interchange/office/DrawingMLNodes.h"
#include "interchange/office/OfficeXml.h"
#include "interchange/office/OpenXmlNames.h"

namespace PPTXml {

using DrawingMLNodes::Append;
using DrawingMLNodes::Set;
using DrawingMLNodes::SetWhole;
using DrawingMLNodes::Whole;

void AppendOffExt(Node* xfrm, int emuPerPixel, const Gdiplus::RectF& rect, Gdiplus::PointF offset) {
  // The corner is summed in single precision, as the drawing's own
  // coordinates are; the product is taken in double.
  const float x = rect.X + offset.X, y = rect.Y + offset.Y;
  // At 9525 EMU per pixel, a corner at 10 with an offset of 2.5 gives 12.5 × 9525 = 119062.5,
  // which Whole then turns into an integer.
  Node* off = Append(xfrm, "a:off");
  SetWhole(off, "x", Whole(double(emuPerPixel) * x));
  SetWhole(off, "y", Whole(double(emuPerPixel) * y));
  Node* ext = Append(xfrm, "a:ext");
  SetWhole(ext, "cx", Whole(double(emuPerPixel) * rect.Width));
  SetWhole(ext, "cy", Whole(double(emuPerPixel) * rect.Height));
}

// No offset is added, unlike in AppendOffExt: the point is scaled just as the caller gives it.
void AppendPathPoint(Node* path, const char* step, int emuPerPixel, Gdiplus::PointF point) {
  Node* pt = Append(Append(path, step), "a:pt");
  SetWhole(pt, "x", Whole(double(emuPerPixel) * point.X));
  SetWhole(pt, "y", Whole(double(emuPerPixel) * point.Y));
}

void AppendBlipFill(Node* pic, const DrawingMLFlavour& flavour, const std::string& relationshipId) {
  Node* fill = Append(pic, flavour.blipFill);
  Node* blip = Append(fill, "a:blip");
  // Without a binding for the prefix r, the r:embed below would make the part invalid XML.
  if (flavour.blipDeclaresRelationships) Set(blip, "xmlns:r", OpenXml::kRelationshipsNs);
  Set(blip, "r:embed", relationshipId);
  if (flavour.pictureForPrint) Set(blip, "cstate", "print");
  Node* ext = Append(Append(blip, "a:extLst"), "a:ext");
  Set(ext, "uri", "{28A0092B-C50C-407E-A947-70E740481C1C}");
  Node* localDpi = Append(ext, "a14:useLocalDpi");
  // Bound on the element itself, so the part's root need not declare a14.
  Set(localDpi, "xmlns:a14", "http://schemas.microsoft.com/office/drawing/2010/main");
  Set(localDpi, "val", "0");
  // The stretch must follow the blip; an empty a:fillRect means the whole shape.
  Append(Append(fill, "a:stretch"), "a:fillRect");
}

void AppendImageRelationship(Node* relationships, const std::string& id, const std::string& target) {
  OfficeXml::AppendRelationship(relationships, id,
                                "http://schemas.openxmlformats.org/officeDocument/2006/relationships/image", target);
}

}  // namespace PPTXml
