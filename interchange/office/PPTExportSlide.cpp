// One page as one slide: the slide frame with the page colour, the page's
// drawing centred on the slide at the exporter's scale, shrunk to fit the
// slide where it is larger, and the dispatch of every item to the writer of
// its kind.
#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "interchange/office/DrawingMLNodes.h"
#include "interchange/office/OfficePageItems.h"
#include "interchange/office/OfficeXml.h"
#include "interchange/office/OpenXmlNames.h"
#include "interchange/office/PPTExport.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/formula/sheet/DGTextSheet.h"
#include "model/gantt/DGGantt.h"
#include "model/geometry/DGGroup.h"
#include "model/geometry/DGLine.h"
#include "model/render/format/ColorUtil.h"
#include "model/table/DGTable.h"
#include "model/text/DGText.h"

using DrawingMLNodes::Append;
using DrawingMLNodes::Set;
using DrawingMLNodes::SetWhole;

namespace {

// The slide size in EMU, the same as FilePresentation writes into "p:sldSz".
constexpr double kSlideWidthEmu = 9144000, kSlideHeightEmu = 6858000;

// Gives the slide's root group an all-zero transform, so that it neither moves nor scales the
// items, which are placed in slide coordinates.
void AppendZeroTransform(DrawingMLNodes::Node* groupProperties) {
  DrawingMLNodes::Node* transform = Append(groupProperties, "a:xfrm");
  for (const auto& [name, x, y] :
       {std::tuple{"a:off", "x", "y"}, {"a:ext", "cx", "cy"}, {"a:chOff", "x", "y"}, {"a:chExt", "cx", "cy"}}) {
    DrawingMLNodes::Node* element = Append(transform, name);
    Set(element, x, "0");
    Set(element, y, "0");
  }
}

}  // namespace

// Fills the slide document and returns false only when the page or the document is null. What
// single items return is not passed on.
bool PPTExport::ExportPage(DGPage* page, XmlDocument* slide) {
  if (!page || !slide) return false;
  XmlNode* root = OfficeXml::StartPart(*slide, "p:sld");
  Set(root, "xmlns:a", OpenXml::kDrawingMLNs);
  Set(root, "xmlns:r", OpenXml::kRelationshipsNs);
  Set(root, "xmlns:p", OpenXml::kPresentationMLNs);
  XmlNode* commonSlide = Append(root, "p:cSld");

  const Gdiplus::Color background(page->GetPageBackColor());
  // White needs no element of its own; alpha plays no part in the test. The background must come
  // before the shape tree.
  if (background.GetR() != 255 || background.GetG() != 255 || background.GetB() != 255) {
    XmlNode* fill = Append(Append(Append(commonSlide, "p:bg"), "p:bgPr"), "a:solidFill");
    Set(Append(fill, "a:srgbClr"), "val", ColorUtil::RGBToStringPPT(background));
    // The parent of the fill is "p:bgPr", where the effect list has to follow the fill.
    Append(fill->parent(), "a:effectLst");
  }

  XmlNode* tree = Append(commonSlide, "p:spTree");
  XmlNode* treeNames = Append(tree, "p:nvGrpSpPr");
  XmlNode* treeName = Append(treeNames, "p:cNvPr");
  DrawingMLNodes::SetText(treeName, "name", page->GetName8());
  SetWhole(treeName, "id", static_cast<long long>(page->GetID()));
  Append(treeNames, "p:cNvGrpSpPr");
  Append(treeNames, "p:nvPr");
  AppendZeroTransform(Append(tree, "p:grpSpPr"));

  const std::vector<DGLayer*> layers = OfficePageItems::ExportedLayers(*page, m_bBackground);
  const Gdiplus::RectF outline = OfficePageItems::DrawingFrame(*page, m_bBackground);
  // Taken before FitToSlide, which may shrink all three factors for this page alone.
  const int ownFactors[] = {m_nEmuPerPixel, m_nFontScale, m_nLineEmuPerPixel};
  FitToSlide(outline);
  // Read after the fitting, so that the place and the items use one scale. At 10000 EMU per pixel,
  // a drawing 400 wide leaves 5144000 EMU free; half of that is 257.2 pixels, the left edge.
  const double emu = m_nEmuPerPixel;
  // The slide place of the outline's top-left corner that centres it.
  const float left = static_cast<float>((kSlideWidthEmu - RoundHalfAway(emu * outline.Width)) * 0.5 / emu);
  const float top = static_cast<float>((kSlideHeightEmu - RoundHalfAway(emu * outline.Height)) * 0.5 / emu);
  // Moves the outline's corner to that place: with left at 257.2 and the outline's X at 100, items
  // shift by 157.2.
  const Gdiplus::PointF offset(left - outline.X, top - outline.Y);

  XmlNode* parent = tree;
  if (m_bAsGroup && OfficePageItems::ShownItemCount(layers, 2) == 2) {
    parent = Append(tree, "p:grpSp");
    XmlNode* names = Append(parent, "p:nvGrpSpPr");
    XmlNode* name = Append(names, "p:cNvPr");
    ++m_nShapeId;
    SetWhole(name, "id", m_nShapeId);
    Set(name, "name", "Group" + std::to_string(m_nShapeId));
    Append(names, "p:cNvGrpSpPr");
    Append(names, "p:nvPr");
    XmlNode* transform = Append(Append(parent, "p:grpSpPr"), "a:xfrm");
    const long long x = DrawingMLNodes::Whole(emu * left);
    const long long y = DrawingMLNodes::Whole(emu * top);
    const long long cx = DrawingMLNodes::Whole(emu * std::abs(outline.Width));
    const long long cy = DrawingMLNodes::Whole(emu * std::abs(outline.Height));
    // The child box equals the group's own box, so the members keep their slide coordinates
    // unscaled.
    for (const auto& [corner, size] : {std::pair{"a:off", "a:ext"}, {"a:chOff", "a:chExt"}}) {
      XmlNode* place = Append(transform, corner);
      SetWhole(place, "x", x);
      SetWhole(place, "y", y);
      XmlNode* extent = Append(transform, size);
      SetWhole(extent, "cx", cx);
      SetWhole(extent, "cy", cy);
    }
  }

  // Later elements lie on top in a slide, so the order of layers and of their children becomes the
  // stacking order.
  for (DGLayer* layer : layers)
    for (DGObject* child = layer->GetFirstChild(); child; child = child->GetNext())
      if (DGItem* item = child->ObjToItem()) ExportItem(item, parent, offset, false);
  // Without this, one oversized page would shrink the pages after it as well.
  m_nEmuPerPixel = ownFactors[0];
  m_nFontScale = ownFactors[1];
  m_nLineEmuPerPixel = ownFactors[2];
  return true;
}

// Takes the smaller of the two ratios; a side of zero length sets no limit and is not divided by.
// An outline of 1200 by 1000 allows 7620 across and 6858 down, so a factor of 10000 becomes 6858
// and the font scale 68.
void PPTExport::FitToSlide(const Gdiplus::RectF& outline) {
  double emu = m_nEmuPerPixel;
  const double width = std::abs(outline.Width), height = std::abs(outline.Height);
  if (width > 0) emu = std::min(emu, kSlideWidthEmu / width);
  if (height > 0) emu = std::min(emu, kSlideHeightEmu / height);
  // Rounded down so that the drawing does not outgrow the slide, but kept at 1 or more because
  // ExportPage divides by the factor.
  const int fitted = std::max(1, static_cast<int>(std::floor(emu)));
  if (fitted >= m_nEmuPerPixel) return;
  m_nEmuPerPixel = fitted;
  m_nLineEmuPerPixel = fitted;
  m_nFontScale = std::max(1, fitted / 100);
}

// The first matching test wins, so an item is handled by one branch only. False means a null item
// or a guide line; an item of a kind without a branch writes nothing and still returns true.
bool PPTExport::ExportItem(DGItem* item, XmlNode* parent, Gdiplus::PointF ptOffset, bool bNoEffect) {
  if (!item || item->ObjToGuideLine()) return false;
  if (item->GetObjectType() == eObjTextBlock) {
    if (DGText* text = item->GetTextSheet().GetAt(0)) ExportTextShape(text, parent, ptOffset, true);
  } else if (DGGroup* group = item->ObjToGroup()) {
    ExportGroup(group, parent, ptOffset, bNoEffect);
  } else if (item->ObjToImage() || item->ObjToMetafile() || item->ObjToOle()) {
    ExportImage(item, parent, ptOffset, bNoEffect);
  } else if (DGLine* line = item->ObjToLine()) {
    // A connector element has no text body, so a line with texts takes the other route.
    if (line->GetNotEmptyTextCount() > 0)
      ExportTextGroup(item, parent, ptOffset, bNoEffect);
    else
      ExportConnector(line, parent, ptOffset, false, bNoEffect);
  } else if (DGShape* shape = item->ObjToShape()) {
    if (OfficePageItems::TextsNeedOwnShapes(*item))
      ExportTextGroup(item, parent, ptOffset, bNoEffect);
    else
      ExportShape(shape, parent, ptOffset, false, bNoEffect);
  } else if (DGTable* table = item->ObjToTable()) {
    ExportTable(table, parent, ptOffset);
  } else if (DGGantt* gantt = item->ObjToGantt()) {
    ExportGantt(gantt, parent, ptOffset);
  }
  return true;
}

// Lets the base class send a member back through the same dispatch, so that nested items are
// handled like those directly on the page.
bool PPTExport::ExportMember(DGItem* item, XmlNode* parent, Gdiplus::PointF ptOffset, bool bNoEffect) {
  return ExportItem(item, parent, ptOffset, bNoEffect);
}
