// Group shapes: a group item with its members, and a shape whose texts are
// written as text shapes of their own beside its geometry. Where the
// package lets groups carry click actions, a group's link sits on its own
// name; otherwise on a frame without fill or line (a group) or on the
// geometry's shape (a text group). A group's child
// space equals its own box, so members keep slide coordinates at any depth
// and turn and mirror with the group.
#include <functional>
#include <string>
#include <vector>

#include "interchange/office/DrawingMLNodes.h"
#include "interchange/office/DrawingMLWriter.h"
#include "interchange/office/OfficePageItems.h"
#include "model/formula/sheet/DGMiscSheet.h"
#include "model/formula/sheet/DGTextSheet.h"
#include "model/geometry/DGGroup.h"
#include "model/text/DGText.h"

using DrawingMLNodes::Append;
using DrawingMLNodes::Set;
using DrawingMLNodes::SetWhole;

namespace {

// The group's names; the click action, when the package writes one there,
// goes between the name and the drawing properties.
void AppendGroupNames(DrawingMLNodes::Node* group, const DrawingMLFlavour& flavour, long long id,
                      const std::string& name, const std::function<void(DrawingMLNodes::Node*)>& link) {
  DrawingMLNodes::Node* names = Append(group, flavour.groupNames);
  DrawingMLNodes::Node* shapeName = Append(names, flavour.itemName);
  SetWhole(shapeName, "id", id);
  DrawingMLNodes::SetText(shapeName, "name", name);
  if (link) link(shapeName);
  Append(names, flavour.groupDrawingNames);
  if (flavour.appNames) Append(names, flavour.appNames);
}

// The top-left corner of an upright group's box, as members are offset by.
Gdiplus::PointF UprightCorner(DGItem& item, Gdiplus::PointF offset) {
  const Gdiplus::PointF pin = item.GetDGParentPin().ResultPointF(), local = item.GetDGLocalPin().ResultPointF();
  return {offset.X + pin.X - local.X, offset.Y + pin.Y - local.Y};
}

}  // namespace

std::function<void(DrawingMLWriter::XmlNode*)> DrawingMLWriter::OwnLinkOf(DGItem& item) {
  if (!m_flavour.groupsCarryLinks || item.GetHyperLinkSheet().GetCount() == 0) return {};
  return [this, &item](XmlNode* name) { ExportHyperlink(item.GetHyperLinkSheet(), name); };
}

void DrawingMLWriter::ExportGroup(DGGroup* pGroup, XmlNode* pParent, Gdiplus::PointF ptOffset, bool bNoEffect) {
  if (!pGroup || pGroup->GetMiscSheet().IsHidden() || !pParent || !pParent->document()) return;
  if (m_nGroupDepth >= kMaxGroupDepth) {
    ExportFlattenedGroup(pGroup, pParent, ptOffset, bNoEffect);
    return;
  }
  XmlNode* group = Append(pParent, m_flavour.group);
  AppendGroupNames(group, m_flavour, pGroup->GetID(), pGroup->GetName8(), OwnLinkOf(*pGroup));
  const Gdiplus::PointF corner = ExportTransform(pGroup, Append(group, m_flavour.groupProperties), ptOffset, true);
  const bool membersNoEffect = bNoEffect || pGroup->GetGroupSheet().GroupShadow;

  if (!m_flavour.groupsCarryLinks && pGroup->GetHyperLinkSheet().GetCount() > 0) {
    // The group's own properties take no click action: a frame of its size
    // without fill or line carries it.
    XmlNode* frame = Append(group, m_flavour.shape);
    XmlNode* names = Append(frame, m_flavour.shapeNames);
    XmlNode* name = Append(names, m_flavour.itemName);
    ++m_nShapeId;
    SetWhole(name, "id", m_nShapeId);
    Set(name, "name", "rect");
    ExportHyperlink(pGroup->GetHyperLinkSheet(), name);
    Append(names, m_flavour.shapeDrawingNames);
    if (m_flavour.appNames) Append(names, m_flavour.appNames);
    XmlNode* properties = Append(frame, m_flavour.shapeProperties);
    XmlNode* transform = Append(properties, "a:xfrm");
    const double emu = m_nEmuPerPixel;
    XmlNode* place = Append(transform, "a:off");
    SetWhole(place, "x", DrawingMLNodes::Whole(emu * corner.X));
    SetWhole(place, "y", DrawingMLNodes::Whole(emu * corner.Y));
    // The extent stays positive whatever the signs of the group's sizes.
    XmlNode* extent = Append(transform, "a:ext");
    SetWhole(extent, "cx", DrawingMLNodes::Whole(emu * std::abs(pGroup->GetWidth())));
    SetWhole(extent, "cy", DrawingMLNodes::Whole(emu * std::abs(pGroup->GetHeight())));
    XmlNode* geometry = Append(properties, "a:prstGeom");
    Set(geometry, "prst", "rect");
    Append(geometry, "a:avLst");
    Append(properties, "a:noFill");
    Append(Append(properties, "a:ln"), "a:noFill");
  }

  ++m_nGroupDepth;
  for (DGObject* child = pGroup->GetFirstChild(); child; child = child->GetNext())
    if (DGItem* member = child->ObjToItem()) ExportMember(member, group, corner, membersNoEffect);
  --m_nGroupDepth;
  for (DGText* text : OfficePageItems::NonEmptyTexts(*pGroup)) ExportTextShape(text, group, corner, false);
}

void DrawingMLWriter::ExportFlattenedGroup(DGGroup* pGroup, XmlNode* pParent, Gdiplus::PointF ptOffset,
                                           bool bNoEffect) {
  // Walked with a list of its own instead of the writers' recursion: the
  // members of every group below join pParent, placed as if those groups
  // stood upright.
  struct Pending {
    DGGroup* group;
    Gdiplus::PointF offset;
    bool noEffect;
  };
  std::vector<Pending> pending{{pGroup, ptOffset, bNoEffect}};
  while (!pending.empty()) {
    const Pending next = pending.back();
    pending.pop_back();
    const Gdiplus::PointF corner = UprightCorner(*next.group, next.offset);
    const bool noEffect = next.noEffect || next.group->GetGroupSheet().GroupShadow;
    for (DGObject* child = next.group->GetFirstChild(); child; child = child->GetNext()) {
      DGItem* member = child->ObjToItem();
      if (!member) continue;
      if (DGGroup* inner = member->ObjToGroup()) {
        if (!inner->GetMiscSheet().IsHidden()) pending.push_back({inner, corner, noEffect});
      } else {
        ExportMember(member, pParent, corner, noEffect);
      }
    }
    for (DGText* text : OfficePageItems::NonEmptyTexts(*next.group)) ExportTextShape(text, pParent, corner, false);
  }
}

void DrawingMLWriter::ExportTextGroup(DGItem* pItem, XmlNode* pParent, Gdiplus::PointF ptOffset, bool bNoEffect) {
  if (!pItem || pItem->GetMiscSheet().IsHidden() || !pParent || !pParent->document()) return;
  XmlNode* group = Append(pParent, m_flavour.group);
  ++m_nShapeId;
  AppendGroupNames(group, m_flavour, m_nShapeId, "Group " + std::to_string(m_nShapeId), OwnLinkOf(*pItem));
  const Gdiplus::PointF corner = ExportTransform(pItem, Append(group, m_flavour.groupProperties), ptOffset, true);
  if (DGShape* shape = pItem->ObjToShape()) ExportShape(shape, group, corner, true, bNoEffect);
  for (DGText* text : OfficePageItems::NonEmptyTexts(*pItem)) ExportTextShape(text, group, corner, false);
}
