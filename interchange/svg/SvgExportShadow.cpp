// Shadows: a group just before its item holding the item's outline in the
// shadow colour, moved, scaled or skewed about the middle of the outline's
// bottom edge, and blurred through a filter shared by blur value. A group
// that casts one shadow for all its members gives it their outlines, each
// placed inside its group as the members are.
#include <cmath>

#include "interchange/svg/SvgElements.h"
#include "interchange/svg/SvgExport.h"
#include "interchange/svg/SvgNumbers.h"
#include "model/formula/sheet/DGMiscSheet.h"
#include "model/geometry/DGGroup.h"
#include "model/geometry/DGShape.h"
#include "model/render/EffectFormat.h"
#include "model/render/ShapeFormat.h"
#include "model/render/format/ColorUtil.h"

namespace {

using SvgNumbers::General;

// The constant the perspective's angle is turned into radians with.
constexpr double kShadowPi = 3.1415926;

std::string ShadowColor(const Shadow& shadow) { return ColorUtil::RGBToString(shadow.GetColor().ToColor()); }

// Alpha runs from 0 to 255 and SVG opacity from 0 to 1, so 51 becomes 0.2.
std::string ShadowOpacity(const Shadow& shadow) { return General(shadow.GetAlpha() / 255.0); }

std::string FilledShadowStyle(const Shadow& shadow) {
  return "fill:" + ShadowColor(shadow) + "; fill-rule:nonzero;fill-opacity:" + ShadowOpacity(shadow) + "; stroke:none;";
}

// The shadow's offset, scale and skew about the middle of the bottom edge
// of the item's outline.
std::string ShadowTransform(const Shadow& shadow, const Gdiplus::RectF& outline) {
  // The pivot of the whole transform: an outline at (10, 20) of 40 by 30 gives cx = 30 and by =
  // 50.
  const double cx = outline.X + outline.Width * 0.5, by = outline.Y + outline.Height;
  const Gdiplus::PointF offset = shadow.GetOffset();
  const float scale = shadow.GetScale();
  // SVG applies a transform list from right to left: the pivot goes to the origin, the shape is
  // scaled or skewed there, then it goes back with the offset added. With the pivot (30, 50),
  // offset (5, 5) and scale 0.5, the corner (10, 20) becomes (-20, -30), then (-10, -15), then
  // (25, 40).
  std::string text = "translate(" + General(cx + offset.X) + "," + General(by + offset.Y) + ")";
  if (shadow.GetMode() == Shadow::kPerspective) {
    const double angle = shadow.GetAngle();
    // Skew comes before this flattening, as the list is read from the right. At 45 degrees a point
    // 10 above the pivot moves 10 to the right, and its height shrinks to 7.07; points on the
    // bottom edge keep their place under the item.
    text += " scale(1," + General(std::cos(angle * kShadowPi / 180)) + ")";
    text += " skewX(" + General(-angle) + ")";
    // In perspective the scale changes the height alone. It acts ahead of the skew, so a lower
    // shadow also leans out less far.
    if (scale != 1) text += " scale(1," + General(scale) + ")";
  } else if (scale != 1) {
    text += " scale(" + General(scale) + "," + General(scale) + ")";
  }
  return text + " translate(" + General(-cx) + "," + General(-by) + ") ";
}

bool HasOwnGeometry(DGItem& item) {
  DGShape* shape = item.ObjToShape();
  return shape && shape->GetGeomCount() > 0;
}

}  // namespace

// Returns a new element that the caller owns, or null when the item casts no shadow of its own. A
// blur may also add a filter to the shared definitions.
TiXmlElement* SvgExport::ExportShadow(DGItem* item) {
  if (!item) return nullptr;
  const Shadow& shadow = item->GetFormat().m_effect;
  if (shadow.GetMode() == Shadow::kNone || shadow.GetMode() == Shadow::kInner) return nullptr;
  DGGroup* group = item->ObjToGroup();
  // A group without the group shadow setting and without geometry of its own has no outline to
  // cast, so it gets no element.
  if (group && !group->GetGroupSheet().GroupShadow && !HasOwnGeometry(*group)) return nullptr;
  auto* element = new TiXmlElement("g");
  element->SetAttribute("dg:type", "shadow");
  // The item's own transform stands last and so acts first: it takes the outline into the parent's
  // space, where the shadow's pivot lies.
  SvgElements::Set(*element, "transform", ShadowTransform(shadow, item->GetOutline()) + GetTransformString(item));
  const std::string color = ShadowColor(shadow), opacity = ShadowOpacity(shadow);
  // An item that is not a shape has no sections, so GetShapePath gives the rectangle of its width
  // and height.
  if (!item->ObjToShape()) {
    std::string box;
    GetShapePath(box, item, false);
    TiXmlElement* path = SvgElements::Append(*element, "path");
    SvgElements::Set(*path, "d", box);
    SvgElements::Set(*path, "style", "fill:" + color + "; fill-opacity:" + opacity + "; stroke:none;");
  } else if (group) {
    std::string outline;
    GetShapePath(outline, group, false);
    if (!outline.empty()) {
      TiXmlElement* path = SvgElements::Append(*element, "path");
      SvgElements::Set(*path, "d", outline);
      SvgElements::Set(*path, "style", FilledShadowStyle(shadow));
    }
    // Members are appended inside the element, so the shadow's transform and filter act on all
    // their outlines together.
    for (DGObject* child = group->GetFirstChild(); child; child = child->GetNext())
      if (DGShape* member = child->ObjToShape()) GetGroupShadowPath(member, element, &shadow);
  } else {
    std::string outline;
    GetShapePath(outline, item, false);
    TiXmlElement* path = SvgElements::Append(*element, "path");
    if (!outline.empty() || item->GetFillFormat().GetType() == Paint::ePaintNone) {
      SvgElements::Set(*path, "d", outline);
      const bool evenOdd = item->GetMiscSheet().IsMiscFlag(DGMiscSheet::kFillAlternate);
      SvgElements::Set(*path, "style",
                       "fill:" + color + ";" + (evenOdd ? "fill-rule:evenodd;" : "") + " fill-opacity:" + opacity +
                           "; stroke:none;");
    } else {
      // No section offers a fill outline although the format has a fill. The shadow then follows
      // the sections that show a line, and is stroked instead of filled.
      std::string line;
      GetShapePath(line, item, true);
      SvgElements::Set(*path, "d", line);
      SvgElements::Set(*path, "style", "fill:none;stroke:" + color + "; stroke-opacity:" + opacity + ";");
    }
  }
  // The filter sits on the group and not on single paths, so overlapping outlines are blurred as
  // one picture.
  if (const std::string filter = ExportShadowEffect(&shadow); !filter.empty())
    SvgElements::Set(*element, "filter", filter);
  return element;
}

// Calls itself for nested members. Each level adds a "g" with the member's transform inside its
// parent's, so placements add up as they do for the members themselves. Colour and opacity come
// from the one shadow handed down; the members' own are not looked at.
void SvgExport::GetGroupShadowPath(DGItem* item, TiXmlElement* parent, const Shadow* shadow) {
  if (!item || !parent || !shadow) return;
  TiXmlElement* group = SvgElements::Append(*parent, "g");
  SvgElements::Set(*group, "transform", GetTransformString(item));
  std::string outline;
  GetShapePath(outline, item, false);
  if (!outline.empty()) {
    TiXmlElement* path = SvgElements::Append(*group, "path");
    SvgElements::Set(*path, "d", outline);
    SvgElements::Set(*path, "style", FilledShadowStyle(*shadow));
  }
  for (DGObject* child = item->GetFirstChild(); child; child = child->GetNext())
    if (DGShape* member = child->ObjToShape()) GetGroupShadowPath(member, group, shadow);
}

// Returns the filter reference for the blur, or an empty string for no blur, on which ExportShadow
// leaves the attribute out.
std::string SvgExport::ExportShadowEffect(const Shadow* shadow) {
  if (!shadow || shadow->GetBlur() == 0) return {};
  const float blur = shadow->GetBlur();
  for (const SvgFilterDef& def : m_filterDefs)
    if (def.blur == blur) return "url(#fltr" + std::to_string(def.id) + ")";
  TiXmlElement* filter = SvgElements::Append(*m_filters, "filter");
  TiXmlElement* gaussian = SvgElements::Append(*filter, "feGaussianBlur");
  gaussian->SetAttribute("in", "SourceAlpha");
  SvgElements::Set(*gaussian, "stdDeviation", General(blur));
  gaussian->SetAttribute("result", "blur");
  // Ids follow the length of the list, so entries must only ever be added; removing one would let
  // a later filter take an id already in use.
  const int id = static_cast<int>(m_filterDefs.size()) + 1;
  m_filterDefs.push_back({blur, id});
  SvgElements::Set(*filter, "id", "fltr" + std::to_string(id));
  return "url(#fltr" + std::to_string(id) + ")";
}
