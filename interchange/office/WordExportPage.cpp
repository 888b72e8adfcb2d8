// One page as one paragraph of the document: its items in one anchored
// group with a picture of the page as the fallback for readers without
// drawing groups, or each item in an anchored drawing of its own. Every
// drawing sits at the left of the text column and the top of the
// paragraph, its origin the top-left corner of the page's content outline.
#include <cmath>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "base/StringConversions.h"
#include "interchange/office/DrawingMLNodes.h"
#include "interchange/office/OfficePageItems.h"
#include "interchange/office/OfficeXml.h"
#include "interchange/office/OpenXmlNames.h"
#include "interchange/office/WordExport.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/formula/sheet/DGMiscSheet.h"
#include "model/formula/sheet/DGTextSheet.h"
#include "model/gantt/DGGantt.h"
#include "model/geometry/DGGroup.h"
#include "model/render/LineFormat.h"
#include "model/render/format/DGColor.h"
#include "model/render/format/Paint.h"
#include "model/render/imaging/CompactPng.h"
#include "model/table/DGTable.h"
#include "model/text/DGText.h"
#include "platform/gdiplus/imaging/Bitmap.h"

using DrawingMLNodes::Append;
using DrawingMLNodes::Set;
using DrawingMLNodes::SetWhole;
using DrawingMLNodes::Whole;

namespace {

// The page outline: texts, line widths and hidden items, tables left out;
// the first (background) layer too when background layers are exported.
constexpr unsigned kWordOutlineFlags =
    DGItem::kOutlineTexts | DGItem::kOutlineLine | DGItem::kOutlineHidden | DGItem::kOutlineNoTables;
constexpr unsigned kWordOutlineFirstLayer = 0x10;

bool IsWhite(Gdiplus::Color colour) { return colour.GetR() == 255 && colour.GetG() == 255 && colour.GetB() == 255; }

// Where an anchored drawing stands in EMU, and what it shows.
struct AnchorPlace {
  long long x = 0, y = 0, cx = 0, cy = 0;
  long long id = 0;
  std::string name;
};

// The run holding an anchored drawing: "w:r" with the alternate content
// whose choice requires the group or the shape extension. Returns the
// "mc:AlternateContent" and the "a:graphicData".
std::pair<DrawingMLNodes::Node*, DrawingMLNodes::Node*> AppendAnchorRun(DrawingMLNodes::Node* paragraph, bool group,
                                                                        const AnchorPlace& place) {
  DrawingMLNodes::Node* run = Append(paragraph, "w:r");
  Set(run, "w:rsidRPr", "00B87C61");
  Append(Append(run, "w:rPr"), "w:noProof");
  DrawingMLNodes::Node* alternate = Append(run, "mc:AlternateContent");
  DrawingMLNodes::Node* choice = Append(alternate, "mc:Choice");
  Set(choice, "Requires", group ? "wpg" : "wps");
  DrawingMLNodes::Node* anchor = Append(Append(choice, "w:drawing"), "wp:anchor");
  for (const auto& [name, value] : {std::pair{"distT", "0"},
                                    {"distB", "0"},
                                    {"distL", "114300"},
                                    {"distR", "114300"},
                                    {"simplePos", "0"},
                                    {"relativeHeight", "251659264"},
                                    {"behindDoc", "0"},
                                    {"locked", "0"},
                                    {"layoutInCell", "1"},
                                    {"allowOverlap", "1"},
                                    {"wp14:anchorId", "76144CC5"},
                                    {"wp14:editId", "03D218EE"}})
    Set(anchor, name, value);
  DrawingMLNodes::Node* simple = Append(anchor, "wp:simplePos");
  Set(simple, "x", "0");
  Set(simple, "y", "0");
  for (const auto& [axis, from, offset] :
       {std::tuple{"wp:positionH", "column", place.x}, {"wp:positionV", "paragraph", place.y}}) {
    DrawingMLNodes::Node* position = Append(anchor, axis);
    Set(position, "relativeFrom", from);
    DrawingMLNodes::AppendText(position, "wp:posOffset", std::to_string(offset));
  }
  DrawingMLNodes::Node* extent = Append(anchor, "wp:extent");
  SetWhole(extent, "cx", place.cx);
  SetWhole(extent, "cy", place.cy);
  DrawingMLNodes::Node* effects = Append(anchor, "wp:effectExtent");
  for (const auto& [side, value] : {std::pair{"l", "0"}, {"t", "0"}, {"r", "29845"}, {"b", "29845"}})
    Set(effects, side, value);
  Append(anchor, "wp:wrapNone");
  DrawingMLNodes::Node* properties = Append(anchor, "wp:docPr");
  SetWhole(properties, "id", place.id);
  DrawingMLNodes::SetText(properties, "name", place.name);
  Append(anchor, "wp:cNvGraphicFramePr");
  DrawingMLNodes::Node* graphic = Append(anchor, "a:graphic");
  Set(graphic, "xmlns:a", OpenXml::kDrawingMLNs);
  DrawingMLNodes::Node* data = Append(graphic, "a:graphicData");
  Set(data, "uri", group ? OpenXml::kWordGroupNs : OpenXml::kWordShapeNs);
  return {alternate, data};
}

// The item's pin, moved so that the centre of its unturned box falls where
// the item's centre lies after its turn about a pin off the centre.
Gdiplus::PointF AnchorCorner(DGItem& item, Gdiplus::PointF offset) {
  constexpr float kWordPinOffCentre = 2;
  const Gdiplus::PointF local = item.GetDGLocalPin().ResultPointF();
  Gdiplus::PointF pin = item.GetDGParentPin().ResultPointF();
  const float hw = item.GetWidth() * 0.5f, hh = item.GetHeight() * 0.5f;
  if (std::abs(local.X - hw) > kWordPinOffCentre || std::abs(local.Y - hh) > kWordPinOffCentre) {
    const double turn = item.GetDGAngle().ResultFloat() * M_PI / 180;
    const double dx = hw - local.X, dy = hh - local.Y;
    const double cx = local.X + dx * std::cos(turn) - dy * std::sin(turn);
    const double cy = local.Y + dx * std::sin(turn) + dy * std::cos(turn);
    pin.X += static_cast<float>(cx - hw);
    pin.Y += static_cast<float>(cy - hh);
  }
  return {offset.X + pin.X - local.X, offset.Y + pin.Y - local.Y};
}

}  // namespace

void WordExport::ExportPage(DGPage* page, XmlNode* body) {
  if (!page || !body || !body->document()) return;
  m_pBody = body;
  const Gdiplus::RectF outline = page->GetOutline2(kWordOutlineFlags | (m_bBackground ? kWordOutlineFirstLayer : 0));
  XmlNode* paragraph = Append(body, "w:p");
  for (const auto& [name, value] : {std::pair{"w:rsidR", "00C22B24"},
                                    {"w:rsidRPr", "00B87C61"},
                                    {"w:rsidRDefault", "00B87C61"},
                                    {"w:rsidP", "00B87C61"}})
    Set(paragraph, name, value);
  XmlNode* bookmark = Append(paragraph, "w:bookmarkStart");
  Set(bookmark, "w:id", "0");
  Set(bookmark, "w:name", "_GoBack");
  Set(Append(paragraph, "w:bookmarkEnd"), "w:id", "0");

  // Two or more things drawn (shown items, a page colour other than white)
  // make a group.
  const std::vector<DGLayer*> layers = OfficePageItems::ExportedLayers(*page, m_bBackground);
  const int coloured = IsWhite(Gdiplus::Color(page->GetPageBackColor())) ? 0 : 1;
  if (m_bAsGroup && OfficePageItems::ShownItemCount(layers, 2) + coloured >= 2)
    ExportPageGroup(page, paragraph, outline);
  else
    ExportPageItems(page, paragraph, outline);
}

void WordExport::ExportPageGroup(DGPage* page, XmlNode* paragraph, Gdiplus::RectF outline) {
  const double emu = m_nEmuPerPixel;
  const long long cx = Whole(emu * std::abs(outline.Width)), cy = Whole(emu * std::abs(outline.Height));
  const AnchorPlace place{0,
                          0,
                          Whole(emu * outline.Width),
                          Whole(emu * outline.Height),
                          static_cast<long long>(page->GetID()),
                          page->GetName8()};
  const auto [alternate, data] = AppendAnchorRun(paragraph, true, place);
  XmlNode* group = Append(data, "wpg:wgp");
  Append(group, "wpg:cNvGrpSpPr");
  XmlNode* transform = Append(Append(group, "wpg:grpSpPr"), "a:xfrm");
  for (const auto& [corner, size] : {std::pair{"a:off", "a:ext"}, {"a:chOff", "a:chExt"}}) {
    XmlNode* at = Append(transform, corner);
    Set(at, "x", "0");
    Set(at, "y", "0");
    XmlNode* extent = Append(transform, size);
    SetWhole(extent, "cx", cx);
    SetWhole(extent, "cy", cy);
  }
  const Gdiplus::PointF offset(-outline.X, -outline.Y);
  ExportPageColour(page, group, outline);
  for (DGLayer* layer : OfficePageItems::ExportedLayers(*page, m_bBackground))
    for (DGObject* child = layer->GetFirstChild(); child; child = child->GetNext())
      if (DGItem* item = child->ObjToItem()) ExportItem(item, group, offset, false, false);
  FallBack_2007(page, alternate, Gdiplus::RectF(0, 0, outline.Width, outline.Height));
}

void WordExport::ExportPageItems(DGPage* page, XmlNode* paragraph, Gdiplus::RectF outline) {
  const Gdiplus::PointF offset(-outline.X, -outline.Y);
  if (!IsWhite(Gdiplus::Color(page->GetPageBackColor()))) {
    // A paragraph holds no shape by itself: the page colour gets an anchor
    // of its own at the outline's origin, sized to the outline.
    const double emu = m_nEmuPerPixel;
    const AnchorPlace place{0,
                            0,
                            Whole(emu * outline.Width),
                            Whole(emu * outline.Height),
                            static_cast<long long>(page->GetID()),
                            page->GetName8()};
    ExportPageColour(page, AppendAnchorRun(paragraph, false, place).second, outline);
  }
  for (DGLayer* layer : OfficePageItems::ExportedLayers(*page, m_bBackground))
    for (DGObject* child = layer->GetFirstChild(); child; child = child->GetNext())
      if (DGItem* item = child->ObjToItem()) ExportItem(item, paragraph, offset, false, true);
}

void WordExport::ExportPageColour(DGPage* page, XmlNode* parent, Gdiplus::RectF outline) {
  const Gdiplus::Color colour(page->GetPageBackColor());
  if (IsWhite(colour)) return;
  LineFormat line;
  line.m_paint.SetSolidColor(DGColor(colour));
  Paint fill;
  fill.SetSolidColor(DGColor(colour));
  ExportRect(outline, &line, &fill, parent, Gdiplus::PointF(-outline.X, -outline.Y));
}

WordExport::XmlNode* WordExport::PreSecItem(DGItem* item, XmlNode* paragraph, Gdiplus::PointF ptOffset, bool bGroup,
                                            Gdiplus::RectF) {
  if (!paragraph || !item) return nullptr;
  if (!paragraph->document()) return paragraph;
  const Gdiplus::PointF corner = AnchorCorner(*item, ptOffset);
  const double emu = m_nEmuPerPixel;
  const AnchorPlace place{Whole(emu * corner.X),
                          Whole(emu * corner.Y),
                          Whole(item->GetWidth() * emu),
                          Whole(item->GetHeight() * emu),
                          static_cast<long long>(item->GetID()),
                          item->GetName8()};
  return AppendAnchorRun(paragraph, bGroup, place).second;
}

bool WordExport::ExportItem(DGItem* item, XmlNode* parent, Gdiplus::PointF ptOffset, bool bNoEffect, bool bOwnAnchor) {
  if (!item || item->ObjToGuideLine()) return false;
  // With an anchor of its own the item is written into the anchor's graphic
  // data, which holds a group or a single shape.
  const auto into = [&](bool group) { return bOwnAnchor ? PreSecItem(item, parent, ptOffset, group, {}) : parent; };
  if (item->GetObjectType() == eObjTextBlock) {
    XmlNode* element = into(false);
    if (DGText* text = item->GetTextSheet().GetAt(0)) ExportTextShape(text, element, ptOffset, true);
  } else if (DGGroup* group = item->ObjToGroup()) {
    ExportGroup(group, into(true), ptOffset, bNoEffect, bOwnAnchor);
  } else if (item->ObjToImage() || item->ObjToMetafile() || item->ObjToOle()) {
    ExportImage(item, into(false), ptOffset, bNoEffect);
  } else if (DGShape* shape = item->ObjToShape()) {
    if (OfficePageItems::TextsNeedOwnShapes(*item))
      ExportTextGroup(item, into(true), ptOffset, bNoEffect, bOwnAnchor);
    else
      ExportShape(shape, into(false), ptOffset, false, bNoEffect);
  } else if (DGTable* table = item->ObjToTable()) {
    // A table is a real table of the body, beside the page paragraph,
    // whatever the layout.
    ExportTable(table, m_pBody, ptOffset);
  } else if (DGGantt* chart = item->ObjToGantt()) {
    ExportGantt(chart, into(true), ptOffset, bOwnAnchor);
  }
  return true;
}

bool WordExport::ExportMember(DGItem* item, XmlNode* parent, Gdiplus::PointF ptOffset, bool bNoEffect) {
  return ExportItem(item, parent, ptOffset, bNoEffect, false);
}

void WordExport::FallBack_2007(DGPage* page, XmlNode* alternate, Gdiplus::RectF rect) {
  if (!page || !alternate || !alternate->document()) return;
  // The picture comes first: a fallback naming a media file the package
  // does not hold would make readers report the whole package as damaged,
  // so a page that draws nothing, or whose picture cannot be written, has
  // no fallback.
  // Compressed: as a memory bitmap's own format (BMP) a page's picture made
  // the document many times larger than the drawing it stands in for; as a
  // general PNG its encoding took longer than writing all the drawing.
  const std::unique_ptr<Gdiplus::Bitmap> picture(page->ObjectsToBitmap(1.0f, 1.0f, Gdiplus::Color(255, 255, 255, 255)));
  const std::wstring file = L"image" + std::to_wstring(m_nImageIndex) + L".png";
  if (!picture || !CompactPng::Save(*picture, m_strMediaDir + file)) return;
  const double emu = m_nEmuPerPixel;
  XmlNode* shape = Append(Append(Append(alternate, "mc:Fallback"), "w:pict"), "v:shape");
  DrawingMLNodes::SetText(shape, "id", page->GetName8());
  Set(shape, "o:spid", "_x0000_s1026");
  Set(shape, "type", "#_x0000_t75");
  Set(shape, "style",
      "position:absolute;width:" + std::to_string(Whole(emu * rect.Width * 0.01)) +
          ";height:" + std::to_string(Whole(emu * rect.Height * 0.01)) + ";visibility:visible;mso-wrap-style:square");
  const std::string id = "rId" + std::to_string(m_nRelId++);
  XmlNode* image = Append(shape, "v:imagedata");
  Set(image, "r:id", id);
  Set(image, "o:title", "");
  if (m_pSlideRels) OfficeXml::AppendRelationship(m_pSlideRels, id, OpenXml::kImageRel, "media/" + WCSToUTF8(file));
  ++m_nImageIndex;
}
