// One page as a worksheet's drawing: the page's items anchored over a grid
// of equal cells, all in one anchored group or each in an anchor of its
// own, and the dispatch of every item to the writer of its kind.
#include <cmath>
#include <string>
#include <vector>

#include "base/StringConversions.h"
#include "interchange/office/DrawingMLNodes.h"
#include "interchange/office/OfficePageItems.h"
#include "interchange/office/OfficeXml.h"
#include "interchange/office/OpenXmlNames.h"
#include "interchange/office/XLCellGrid.h"
#include "interchange/office/XLExport.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/formula/sheet/DGHyperLinkSheet.h"
#include "model/formula/sheet/DGTextSheet.h"
#include "model/gantt/DGGantt.h"
#include "model/geometry/DGGroup.h"
#include "model/geometry/DGLine.h"
#include "model/render/LineFormat.h"
#include "model/render/format/Paint.h"
#include "model/table/DGTable.h"
#include "model/text/DGText.h"
#include "platform/gdiplus/geometry/Matrix.h"

using DrawingMLNodes::Append;
using DrawingMLNodes::Set;
using DrawingMLNodes::SetWhole;

namespace {

using XLCellGrid::kColumnEmu;
using XLCellGrid::kRowEmu;

// The page group's top-left corner: right of the sheet's edge, two rows
// down.
constexpr long long kGroupLeftEmu = 300000;
constexpr long long kGroupTopRows = 2;
// A pin this far off the centre on an axis moves the anchor when the item
// turns.
constexpr float kXLPinOffCentre = 2;

// "xdr:from" or "xdr:to": the cell holding the point, counted from the
// given column and row, and the offsets into it. A point left of or above
// the grid's first cell is held at its edge, since cells count from zero.
void AppendCellPosition(DrawingMLNodes::Node* anchor, const char* corner, long long x, long long y,
                        long long firstColumn, long long firstRow) {
  const long long across = std::max(0LL, x + firstColumn * kColumnEmu);
  const long long down = std::max(0LL, y + firstRow * kRowEmu);
  DrawingMLNodes::Node* position = Append(anchor, corner);
  DrawingMLNodes::AppendText(position, "xdr:col", std::to_string(across / kColumnEmu));
  DrawingMLNodes::AppendText(position, "xdr:colOff", std::to_string(across % kColumnEmu));
  DrawingMLNodes::AppendText(position, "xdr:row", std::to_string(down / kRowEmu));
  DrawingMLNodes::AppendText(position, "xdr:rowOff", std::to_string(down % kRowEmu));
}

DrawingMLNodes::Node* AppendAnchor(DrawingMLNodes::Node* parent) {
  DrawingMLNodes::Node* anchor = Append(parent, "xdr:twoCellAnchor");
  Set(anchor, "editAs", "absolute");
  return anchor;
}

bool IsWhite(unsigned colour) {
  const Gdiplus::Color background(colour);
  return background.GetR() == 255 && background.GetG() == 255 && background.GetB() == 255;
}

// The top-left corner of the item's upright frame, placed so that the
// frame's centre lies where the turned item's centre lies.
Gdiplus::PointF UprightFrameCorner(DGItem& item) {
  const Gdiplus::PointF local = item.GetDGLocalPin().ResultPointF();
  Gdiplus::PointF pin = item.GetDGParentPin().ResultPointF();
  const float hw = item.GetWidth() * 0.5f, hh = item.GetHeight() * 0.5f;
  if (std::abs(local.X - hw) > kXLPinOffCentre || std::abs(local.Y - hh) > kXLPinOffCentre) {
    Gdiplus::PointF centre(hw, hh);
    Gdiplus::Matrix turn;
    turn.RotateAt(item.GetDGAngle().ResultFloat(), local);
    turn.TransformPoints(&centre);
    pin.X += centre.X - hw;
    pin.Y += centre.Y - hh;
  }
  return {pin.X - local.X, pin.Y - local.Y};
}

bool IsExternalXLLink(const DGHyperLink& link) {
  return link.Type != DGHyperLink::kInDocument && !link.Address.empty();
}

}  // namespace

bool XLExport::ExportPage(DGPage* page, XmlDocument* drawing) {
  if (!page || !drawing) return false;
  XmlNode* root = OfficeXml::StartPart(*drawing, "xdr:wsDr");
  Set(root, "xmlns:xdr", OpenXml::kSpreadsheetDrawingNs);
  Set(root, "xmlns:a", OpenXml::kDrawingMLNs);

  const std::vector<DGLayer*> layers = OfficePageItems::ExportedLayers(*page, m_bBackground);
  const bool coloured = !IsWhite(page->GetPageBackColor());
  const int count = OfficePageItems::ShownItemCount(layers, 2) + (coloured ? 1 : 0);
  const Gdiplus::RectF frame = OfficePageItems::DrawingFrame(*page, m_bBackground);
  const Gdiplus::PointF offset(-frame.X, -frame.Y);
  LineFormat backgroundLine;
  backgroundLine.m_paint.SetSolidColor(DGColor(Gdiplus::Color(page->GetPageBackColor())));
  Paint backgroundFill;
  backgroundFill.SetSolidColor(DGColor(Gdiplus::Color(page->GetPageBackColor())));

  if (m_bAsGroup && count > 1) {
    XmlNode* anchor = AppendAnchor(root);
    const long long width = DrawingMLNodes::Whole(double(m_nEmuPerPixel) * frame.Width);
    const long long height = DrawingMLNodes::Whole(double(m_nEmuPerPixel) * frame.Height);
    AppendCellPosition(anchor, "xdr:from", kGroupLeftEmu, 0, 0, kGroupTopRows);
    AppendCellPosition(anchor, "xdr:to", width + kGroupLeftEmu, height, 0, kGroupTopRows);
    XmlNode* group = Append(anchor, m_flavour.group);
    XmlNode* names = Append(group, m_flavour.groupNames);
    XmlNode* name = Append(names, m_flavour.itemName);
    ++m_nShapeId;
    SetWhole(name, "id", m_nShapeId);
    Set(name, "name", "Group" + std::to_string(m_nShapeId));
    Append(names, m_flavour.groupDrawingNames);
    XmlNode* transform = Append(Append(group, m_flavour.groupProperties), "a:xfrm");
    for (const auto& [corner, size] : {std::pair{"a:off", "a:ext"}, {"a:chOff", "a:chExt"}}) {
      XmlNode* place = Append(transform, corner);
      Set(place, "x", "0");
      Set(place, "y", "0");
      XmlNode* extent = Append(transform, size);
      SetWhole(extent, "cx", std::llabs(width));
      SetWhole(extent, "cy", std::llabs(height));
    }
    if (coloured) ExportRect(frame, &backgroundLine, &backgroundFill, group, offset);
    for (DGLayer* layer : layers)
      for (DGObject* child = layer->GetFirstChild(); child; child = child->GetNext())
        if (DGItem* item = child->ObjToItem()) ExportItem(item, group, offset, false, false);
    Append(anchor, "xdr:clientData");
    return true;
  }

  if (coloured) {
    XmlNode* anchor = PreSecItem(nullptr, root, offset, frame);
    ExportRect(frame, &backgroundLine, &backgroundFill, anchor, offset);
    Append(anchor, "xdr:clientData");
  }
  for (DGLayer* layer : layers)
    for (DGObject* child = layer->GetFirstChild(); child; child = child->GetNext())
      if (DGItem* item = child->ObjToItem()) ExportItem(item, root, offset, false, true);
  return true;
}

XLExport::XmlNode* XLExport::PreSecItem(DGItem* item, XmlNode* parent, Gdiplus::PointF ptOffset, Gdiplus::RectF rect) {
  if (!parent) return nullptr;
  if (!parent->document()) return parent;
  XmlNode* anchor = AppendAnchor(parent);
  Gdiplus::PointF corner(rect.X + ptOffset.X, rect.Y + ptOffset.Y);
  float width = rect.Width, height = rect.Height;
  if (item) {
    const Gdiplus::PointF upright = UprightFrameCorner(*item);
    corner = {ptOffset.X + upright.X, ptOffset.Y + upright.Y};
    width = item->GetWidth();
    height = item->GetHeight();
  }
  const double emu = m_nEmuPerPixel;
  AppendCellPosition(anchor, "xdr:from", DrawingMLNodes::Whole(emu * corner.X), DrawingMLNodes::Whole(emu * corner.Y),
                     1, 1);
  AppendCellPosition(anchor, "xdr:to", DrawingMLNodes::Whole((double(corner.X) + width) * emu),
                     DrawingMLNodes::Whole((double(corner.Y) + height) * emu), 1, 1);
  return anchor;
}

bool XLExport::ExportItem(DGItem* item, XmlNode* parent, Gdiplus::PointF ptOffset, bool bNoEffect, bool bTopLevel) {
  if (!item || item->ObjToGuideLine()) return false;
  DGText* textBox = item->GetObjectType() == eObjTextBlock ? item->GetTextSheet().GetAt(0) : nullptr;
  const bool known = textBox || item->ObjToGroup() || item->ObjToImage() || item->ObjToMetafile() || item->ObjToOle() ||
                     item->ObjToShape() || item->ObjToTable() || item->ObjToGantt();
  if (!known || (item->GetObjectType() == eObjTextBlock && !textBox)) return true;
  XmlNode* anchor = bTopLevel ? PreSecItem(item, parent, ptOffset, {}) : parent;
  if (textBox) {
    ExportTextShape(textBox, anchor, ptOffset, true);
  } else if (DGGroup* group = item->ObjToGroup()) {
    ExportGroup(group, anchor, ptOffset, bNoEffect);
  } else if (item->ObjToImage() || item->ObjToMetafile() || item->ObjToOle()) {
    ExportImage(item, anchor, ptOffset, bNoEffect);
  } else if (DGLine* line = item->ObjToLine()) {
    if (line->GetNotEmptyTextCount() > 0)
      ExportTextGroup(item, anchor, ptOffset, bNoEffect);
    else
      ExportConnector(line, anchor, ptOffset, false, bNoEffect);
  } else if (DGShape* shape = item->ObjToShape()) {
    if (OfficePageItems::TextsNeedOwnShapes(*item))
      ExportTextGroup(item, anchor, ptOffset, bNoEffect);
    else
      ExportShape(shape, anchor, ptOffset, false, bNoEffect);
  } else if (DGTable* table = item->ObjToTable()) {
    ExportTable(table, anchor, ptOffset);
  } else if (DGGantt* gantt = item->ObjToGantt()) {
    ExportGantt(gantt, anchor, ptOffset);
  }
  if (bTopLevel && anchor && anchor != parent) {
    // An anchor whose writer wrote nothing (a hidden item, a shape showing
    // nothing) would stand empty in the drawing: readers refuse it.
    XmlNode* to = anchor->first_node("xdr:to");
    if (to && to->next_sibling())
      Append(anchor, "xdr:clientData");
    else
      parent->remove_node(anchor);
  }
  return true;
}

bool XLExport::ExportMember(DGItem* item, XmlNode* parent, Gdiplus::PointF ptOffset, bool bNoEffect) {
  return ExportItem(item, parent, ptOffset, bNoEffect, false);
}

void XLExport::ExportHyperlink(DGHyperLinkSheet& pLinks, XmlNode* pParent) {
  const DGHyperLink* link = pLinks.GetAt(0);
  if (!link || !pParent || !pParent->document()) return;
  std::string target;
  if (IsExternalXLLink(*link)) {
    target = WCSToUTF8(link->Type == DGHyperLink::kWeb ? link->GetWebPageUrl() : link->Address);
  } else {
    // A page goes to the first cell of its worksheet; a page that has none
    // (only the active page is exported) cannot be jumped to, and a name
    // that matches no page goes to the first worksheet.
    const DGPage* page = m_pDocument ? m_pDocument->GetPageByName(link->GetLinkedPageName()) : nullptr;
    const int sheet = page ? PageNumberOf(page) : 1;
    if (sheet == 0) return;
    target = "#Sheet" + std::to_string(sheet) + "!A1";
  }
  const std::string id = "rId" + std::to_string(m_nRelId++);
  XmlNode* click = Append(pParent, "a:hlinkClick");
  Set(click, "xmlns:r", OpenXml::kRelationshipsNs);
  Set(click, "r:id", id);
  // Without a relationship part the click keeps an id that names nothing.
  if (m_pSlideRels) OfficeXml::AppendRelationship(m_pSlideRels, id, OpenXml::kHyperlinkRel, target, true);
}
