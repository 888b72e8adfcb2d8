// A shape as a slide shape of custom geometry carrying its connection
// sites and text rectangle, and the DrawingML transform of any item: the
// box whose centre is the item's centre, which a reader turns and mirrors
// about that centre.
#include <cmath>
#include <string>
#include <vector>

#include "interchange/office/DrawingMLNodes.h"
#include "interchange/office/GeometryShown.h"
#include "interchange/office/PPTExport.h"
#include "model/formula/sheet/DGCPointSheet.h"
#include "model/formula/sheet/DGHyperLinkSheet.h"
#include "model/formula/sheet/DGMiscSheet.h"
#include "model/formula/sheet/DGTextSheet.h"
#include "model/geometry/DGShape.h"
#include "model/text/DGText.h"
#include "platform/gdiplus/geometry/GraphicsPath.h"
#include "platform/gdiplus/geometry/Matrix.h"

using DrawingMLNodes::Append;
using DrawingMLNodes::Set;
using DrawingMLNodes::SetWhole;

namespace {

// A pin this far off the centre on an axis moves the box when the item
// turns or mirrors.
constexpr float kPinOffCentre = 2;
// Text edges nearer than this to the shape's edges are the shape's edges.
constexpr float kEdgeTolerance = 1;

// An item's DrawingML box in page units, with its turn and mirrors.
struct TransformBox {
  float x = 0, y = 0, width = 0, height = 0, angle = 0;
  bool flipH = false, flipV = false;
};

TransformBox TransformBoxOf(DGItem& item, Gdiplus::PointF offset) {
  TransformBox box;
  box.width = item.GetWidth();
  box.height = item.GetHeight();
  box.angle = item.GetDGAngle().ResultFloat();
  box.flipH = item.IsFlipX();
  box.flipV = item.IsFlipY();
  const float hw = box.width * 0.5f, hh = box.height * 0.5f;
  const Gdiplus::PointF local = item.GetDGLocalPin().ResultPointF();
  Gdiplus::PointF pin = item.GetDGParentPin().ResultPointF();
  const bool offX = std::abs(local.X - hw) > kPinOffCentre, offY = std::abs(local.Y - hh) > kPinOffCentre;
  if (offX || offY) {
    // The centre, mirrored about the pin on each flipped axis and turned
    // about it, tells where the unturned box must stand.
    Gdiplus::PointF centre(hw + (box.flipH && offX ? 2 * (local.X - hw) : 0),
                           hh + (box.flipV && offY ? 2 * (local.Y - hh) : 0));
    Gdiplus::Matrix turn;
    turn.RotateAt(box.angle, local);
    turn.TransformPoints(&centre);
    pin.X += centre.X - hw;
    pin.Y += centre.Y - hh;
  }
  box.x = offset.X + (pin.X - local.X);
  box.y = offset.Y + (pin.Y - local.Y);
  return box;
}

class ShapeEmuScale {
 public:
  explicit ShapeEmuScale(int emuPerPixel) : m_emu(emuPerPixel) {}
  long long operator()(double pixels) const { return DrawingMLNodes::Whole(m_emu * pixels); }

 private:
  double m_emu;
};

void AppendItemTransform(DrawingMLNodes::Node* parent, const TransformBox& box, ShapeEmuScale emu, bool childSpace) {
  DrawingMLNodes::Node* transform = Append(parent, "a:xfrm");
  if (!transform) return;
  if (box.angle != 0) SetWhole(transform, "rot", DrawingMLNodes::Whole(box.angle * 60000.0, DrawingMLNodes::kIntLimit));
  if (box.flipH) Set(transform, "flipH", "true");
  if (box.flipV) Set(transform, "flipV", "true");
  const long long x = emu(box.x), y = emu(box.y), cx = emu(std::abs(box.width)), cy = emu(std::abs(box.height));
  for (const auto& [corner, size] : {std::pair{"a:off", "a:ext"}, {"a:chOff", "a:chExt"}}) {
    DrawingMLNodes::Node* place = Append(transform, corner);
    SetWhole(place, "x", x);
    SetWhole(place, "y", y);
    DrawingMLNodes::Node* extent = Append(transform, size);
    SetWhole(extent, "cx", cx);
    SetWhole(extent, "cy", cy);
    if (!childSpace) break;
  }
}

void AppendShapeGuide(DrawingMLNodes::Node* guides, const std::string& name, long long value, const char* side,
                      long long size) {
  DrawingMLNodes::Node* guide = Append(guides, "a:gd");
  Set(guide, "name", name);
  Set(guide, "fmla", "*/ " + std::to_string(value) + " " + side + " " + std::to_string(size));
}

// One guide pair and one site per connection point; a missing row keeps
// its number, so the names follow the rows.
void AppendConnectionSites(DGItem& item, DrawingMLNodes::Node* guides, DrawingMLNodes::Node* sites, ShapeEmuScale emu,
                           long long width, long long height) {
  DGCPointSheet& points = item.GetCPointsSheet();
  for (int i = 0; i < points.GetCount(); ++i) {
    const DGCPoint* point = points.GetAt(i);
    if (!point) continue;
    const Gdiplus::PointF at = point->Position.ResultPointF();
    const std::string x = "connsiteX" + std::to_string(i), y = "connsiteY" + std::to_string(i);
    AppendShapeGuide(guides, x, emu(at.X), "w", width);
    AppendShapeGuide(guides, y, emu(at.Y), "h", height);
    DrawingMLNodes::Node* site = Append(sites, "a:cxn");
    Set(site, "ang", "0");
    DrawingMLNodes::Node* position = Append(site, "a:pos");
    Set(position, "x", x);
    Set(position, "y", y);
  }
}

DGText* FirstShownShapeText(DGItem& item) {
  DGTextSheet& texts = item.GetTextSheet();
  for (int i = 0; i < texts.GetCount(); ++i)
    if (DGText* text = texts.GetAt(i); text && !text->IsTextEmpty()) return text;
  return nullptr;
}

// The text's box as the geometry's text rectangle: each edge a standard
// guide where it lies on the shape's edge, else a guide of its own.
void AppendTextRectangle(DGItem& item, DGText& text, DrawingMLNodes::Node* geometry, DrawingMLNodes::Node* guides,
                         ShapeEmuScale emu, long long width, long long height) {
  DrawingMLNodes::Node* rectangle = Append(geometry, "a:rect");
  const Gdiplus::PointF pin = text.GetDGParentPin().ResultPointF();
  Gdiplus::PointF local = text.GetDGLocalPin().ResultPointF();
  float textWidth = text.GetDGWidth().ResultFloat();
  const float textHeight = text.GetDGHeight().ResultFloat();
  // A text that grows with its content may be laid out wider than its box.
  constexpr unsigned kExtendToContent = 2;
  if (text.GetTextMode() == kExtendToContent) {
    const CRect laidOut = text.GetCacheRichEditRect();
    const float laidOutWidth = static_cast<float>(std::abs(laidOut.right - laidOut.left));
    if (textWidth != 0 && textWidth + 1 < laidOutWidth) {
      local.X = laidOutWidth * local.X / textWidth;
      textWidth = laidOutWidth;
    }
  }
  const float left = pin.X - local.X, top = pin.Y - local.Y;
  const float right = left + textWidth, bottom = top + textHeight;
  const float w = item.GetWidth(), h = item.GetHeight();
  const bool atLeft = std::abs(left) < kEdgeTolerance, atTop = std::abs(top) < kEdgeTolerance;
  const bool atRight = std::abs(textWidth - w) < kEdgeTolerance && atLeft;
  const bool atBottom = std::abs(textHeight - h) < kEdgeTolerance && atTop;
  if (!atLeft) AppendShapeGuide(guides, "rtl", emu(left), "w", width);
  if (!atTop) AppendShapeGuide(guides, "rtt", emu(top), "h", height);
  if (!atRight) AppendShapeGuide(guides, "rtr", emu(right), "w", width);
  if (!atBottom) AppendShapeGuide(guides, "rtb", emu(bottom), "h", height);
  Set(rectangle, "l", atLeft ? "l" : "rtl");
  Set(rectangle, "t", atTop ? "t" : "rtt");
  Set(rectangle, "r", atRight ? "r" : "rtr");
  Set(rectangle, "b", atBottom ? "b" : "rtb");
}

// The item's centre and box as insets of its fill's bounds, fractions of
// the bounds' size; false when the fill has no area to measure against.
bool FillFractions(DGShape& shape, float (&fractions)[8]) {
  Gdiplus::GraphicsPath path(Gdiplus::FillModeAlternate);
  static_cast<void>(shape.GetFillPath(path));  // the sections it could not take do not change the bounds
  path.Flatten(nullptr, 0.25f);
  Gdiplus::RectF bounds;
  path.GetBounds(&bounds);
  if (!(bounds.Width > 0 && bounds.Height > 0)) return false;
  const float w = shape.GetWidth(), h = shape.GetHeight();
  const float values[8] = {(w / 2 - bounds.X) / bounds.Width,
                           (h / 2 - bounds.Y) / bounds.Height,
                           (bounds.X + bounds.Width - w / 2) / bounds.Width,
                           (bounds.Y + bounds.Height - h / 2) / bounds.Height,
                           -bounds.X / bounds.Width,
                           -bounds.Y / bounds.Height,
                           (bounds.X + bounds.Width - w) / bounds.Width,
                           (bounds.Y + bounds.Height - h) / bounds.Height};
  for (int i = 0; i < 8; ++i) fractions[i] = values[i];
  return true;
}

}  // namespace

DrawingMLWriter::XmlNode* DrawingMLWriter::AppendItemName(DGItem& item, XmlNode* names, bool withLink) {
  XmlNode* name = Append(names, m_flavour.itemName);
  if (!name) return nullptr;
  SetWhole(name, "id", static_cast<long long>(item.GetID()));
  DrawingMLNodes::SetText(name, "name", item.GetName8());
  if (withLink && item.GetHyperLinkSheet().GetCount() > 0) ExportHyperlink(item.GetHyperLinkSheet(), name);
  return name;
}

Gdiplus::PointF DrawingMLWriter::ExportTransform(DGItem* pItem, XmlNode* pParent, Gdiplus::PointF ptOffset,
                                                 bool bGroupXfrm) {
  if (!pItem || !pParent || !pParent->document()) return {0, 0};
  const TransformBox box = TransformBoxOf(*pItem, ptOffset);
  AppendItemTransform(pParent, box, ShapeEmuScale(m_nEmuPerPixel), bGroupXfrm);
  return {box.x, box.y};
}

void DrawingMLWriter::ExportShapeProperties(DGShape* pShape, XmlNode* properties, Gdiplus::PointF ptOffset,
                                            bool bInTextGroup, bool bNoEffect) {
  if (!pShape || !properties || !properties->document()) return;
  const ShapeEmuScale emu(m_nEmuPerPixel);
  TransformBox box;
  if (bInTextGroup) {
    // The text group carries the turn and mirrors; the shape fills its box.
    box.x = ptOffset.X;
    box.y = ptOffset.Y;
    box.width = pShape->GetWidth();
    box.height = pShape->GetHeight();
  } else {
    box = TransformBoxOf(*pShape, ptOffset);
  }
  AppendItemTransform(properties, box, emu, false);

  XmlNode* geometry = Append(properties, "a:custGeom");
  Append(geometry, "a:avLst");
  XmlNode* guides = Append(geometry, "a:gdLst");
  Append(geometry, "a:ahLst");
  XmlNode* sites = Append(geometry, "a:cxnLst");
  const long long width = emu(std::abs(box.width)), height = emu(std::abs(box.height));
  AppendConnectionSites(*pShape, guides, sites, emu, width, height);
  if (!bInTextGroup && pShape->GetNotEmptyTextCount() == 1)
    if (DGText* text = FirstShownShapeText(*pShape))
      AppendTextRectangle(*pShape, *text, geometry, guides, emu, width, height);
  if (pShape->ObjToConnectLine())
    ExportConnectLinePath(pShape, geometry);
  else
    ExportPath(pShape, geometry, false);

  float fractions[8];
  const bool asWhole =
      pShape->GetMiscSheet().IsMiscFlag(DGMiscSheet::kFillAsWhole) && FillFractions(*pShape, fractions);
  ExportPaint(&pShape->GetFillFormat(), properties, asWhole ? fractions : nullptr);
  ExportLineFmt(&pShape->GetLineFormat(), properties);
  if (!bNoEffect) ExportEffect(&pShape->GetEffectFormat(), properties);
}

void DrawingMLWriter::ExportShape(DGShape* pShape, XmlNode* pParent, Gdiplus::PointF ptOffset, bool bInTextGroup,
                                  bool bNoEffect) {
  if (!pShape || pShape->GetMiscSheet().IsHidden()) return;
  if (NoShowGeom(*pShape) && pShape->GetNotEmptyTextCount() == 0) return;
  XmlNode* shape = AppendOwnShape(pParent);
  if (!shape) return;
  XmlNode* names = Append(shape, m_flavour.shapeNames);
  // A text group that carries the link leaves it off its geometry.
  AppendItemName(*pShape, names, !(bInTextGroup && m_flavour.groupsCarryLinks));
  Append(names, m_flavour.shapeDrawingNames);
  if (m_flavour.appNames) Append(names, m_flavour.appNames);

  ExportShapeProperties(pShape, Append(shape, m_flavour.shapeProperties), ptOffset, bInTextGroup, bNoEffect);

  if (bInTextGroup) return;
  DGTextSheet& texts = pShape->GetTextSheet();
  for (int i = 0; i < texts.GetCount(); ++i)
    if (DGText* text = texts.GetAt(i); text && !text->IsTextEmpty()) ExportText(text, shape, false);
}
