// Shapes and groups of a Word drawing: a shape as "wps:wsp" ending in its
// body properties, a group as "wpg:wgp" when it has an anchored drawing to
// itself and "wpg:grpSp" inside another group, each carrying its item's
// click action on its own name. A group's child space equals its own box,
// so members keep page coordinates at any depth.
#include <string>
#include <vector>

#include "interchange/office/DrawingMLNodes.h"
#include "interchange/office/GeometryShown.h"
#include "interchange/office/OfficePageItems.h"
#include "interchange/office/WordExport.h"
#include "model/formula/sheet/DGGroupSheet.h"
#include "model/formula/sheet/DGMiscSheet.h"
#include "model/formula/sheet/DGTextSheet.h"
#include "model/geometry/DGGroup.h"
#include "model/geometry/DGShape.h"
#include "model/text/DGText.h"

using DrawingMLNodes::Append;
using DrawingMLNodes::SetWhole;

namespace {

// The names of a group element: "wpg:cNvPr" with the id and name.
DrawingMLNodes::Node* AppendGroupNames(DrawingMLNodes::Node* group, long long id, const std::string& name) {
  DrawingMLNodes::Node* names = Append(group, "wpg:cNvPr");
  SetWhole(names, "id", id);
  DrawingMLNodes::SetText(names, "name", name);
  return names;
}

}  // namespace

Gdiplus::PointF WordExport::ExportTransform(DGItem* pItem, XmlNode* pParent, Gdiplus::PointF ptOffset,
                                            bool bGroupXfrm) {
  // A group whose transform is not written places its members at the
  // caller's offset.
  if (!pItem || !pParent || !pParent->document()) return ptOffset;
  return DrawingMLWriter::ExportTransform(pItem, pParent, ptOffset, bGroupXfrm);
}

void WordExport::ExportShape(DGShape* pShape, XmlNode* pParent, Gdiplus::PointF ptOffset, bool bInTextGroup,
                             bool bNoEffect) {
  if (!pShape || pShape->GetMiscSheet().IsHidden()) return;
  // A shape whose geometry is all hidden is still written for its text,
  // which would be lost otherwise.
  if (NoShowGeom(*pShape) && pShape->GetNotEmptyTextCount() == 0) return;
  XmlNode* shape = Append(pParent, m_flavour.shape);
  if (!shape) return;
  // Inside a text group the group carries the click action.
  AppendItemName(*pShape, shape, !bInTextGroup);
  Append(shape, m_flavour.shapeDrawingNames);
  ExportShapeProperties(pShape, Append(shape, m_flavour.shapeProperties), ptOffset, bInTextGroup, bNoEffect);
  bool bodyWritten = false;
  if (!bInTextGroup)
    for (DGText* text : OfficePageItems::NonEmptyTexts(*pShape)) bodyWritten = ExportText(text, shape, false);
  if (!bodyWritten) Append(shape, "wps:bodyPr");
}

void WordExport::ExportGroup(DGGroup* pGroup, XmlNode* pParent, Gdiplus::PointF ptOffset, bool bNoEffect,
                             bool bOwnAnchor) {
  if (!pGroup || pGroup->GetMiscSheet().IsHidden() || !pParent || !pParent->document()) return;
  if (m_nGroupDepth >= kMaxGroupDepth) {
    ExportFlattenedGroup(pGroup, pParent, ptOffset, bNoEffect);
    return;
  }
  XmlNode* group = Append(pParent, bOwnAnchor ? "wpg:wgp" : m_flavour.group);
  XmlNode* name = AppendGroupNames(group, pGroup->GetID(), pGroup->GetName8());
  if (pGroup->GetHyperLinkSheet().GetCount() > 0) ExportHyperlink(pGroup->GetHyperLinkSheet(), name);
  Append(group, m_flavour.groupDrawingNames);
  const Gdiplus::PointF corner = ExportTransform(pGroup, Append(group, m_flavour.groupProperties), ptOffset, true);
  const bool membersNoEffect = bNoEffect || pGroup->GetGroupSheet().GroupShadow;
  ++m_nGroupDepth;
  for (DGObject* child = pGroup->GetFirstChild(); child; child = child->GetNext())
    if (DGItem* member = child->ObjToItem()) ExportItem(member, group, corner, membersNoEffect, false);
  --m_nGroupDepth;
  for (DGText* text : OfficePageItems::NonEmptyTexts(*pGroup)) ExportTextShape(text, group, corner, false);
}

void WordExport::ExportTextGroup(DGItem* pItem, XmlNode* pParent, Gdiplus::PointF ptOffset, bool bNoEffect,
                                 bool bOwnAnchor) {
  if (!pItem || pItem->GetMiscSheet().IsHidden() || !pParent || !pParent->document()) return;
  XmlNode* group = Append(pParent, bOwnAnchor ? "wpg:wgp" : m_flavour.group);
  ++m_nShapeId;
  XmlNode* name = AppendGroupNames(group, m_nShapeId, "Group " + std::to_string(m_nShapeId));
  if (pItem->GetHyperLinkSheet().GetCount() > 0) ExportHyperlink(pItem->GetHyperLinkSheet(), name);
  Append(group, m_flavour.groupDrawingNames);
  const Gdiplus::PointF corner = ExportTransform(pItem, Append(group, m_flavour.groupProperties), ptOffset, true);
  if (DGShape* shape = pItem->ObjToShape()) ExportShape(shape, group, corner, true, bNoEffect);
  for (DGText* text : OfficePageItems::NonEmptyTexts(*pItem)) ExportTextShape(text, group, corner, false);
}
