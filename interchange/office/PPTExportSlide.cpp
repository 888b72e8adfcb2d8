// One page as one slide: the slide frame with the page colour, the page's
// drawing centred on the slide at the exporter's scale (not fitted), and the
// dispatch of every item to the writer of its kind.
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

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

using OfficeXml::AddAttribute;
using OfficeXml::AppendElement;

namespace {

constexpr double kSlideWidthEmu = 9144000, kSlideHeightEmu = 6858000;
// The page outline: texts, line widths and hidden items, and the first
// (background) layer when background layers are exported.
constexpr unsigned kSlideOutlineFlags = DGItem::kOutlineTexts | DGItem::kOutlineLine | DGItem::kOutlineHidden;
constexpr unsigned kOutlineFirstLayer = 0x10;

// The page's layers that are exported, in page order.
std::vector<DGLayer*> ExportedLayers(DGPage& page, bool withBackground) {
  std::vector<DGLayer*> layers;
  for (DGObject* child = page.GetFirstChild(); child; child = child->GetNext())
    if (DGLayer* layer = child->ObjToLayer(); layer && (withBackground || !layer->IsBackground()))
      layers.push_back(layer);
  return layers;
}

// Whether two or more items directly on the layers are shown.
bool ShowsSeveralItems(const std::vector<DGLayer*>& layers) {
  int shown = 0;
  for (DGLayer* layer : layers)
    for (DGObject* child = layer->GetFirstChild(); child; child = child->GetNext())
      if (DGItem* item = child->ObjToItem(); item && !item->GetMiscSheet().IsHidden() && ++shown == 2) return true;
  return false;
}

void AppendZeroTransform(OfficeXml::Node* groupProperties) {
  OfficeXml::Node* transform = AppendElement(groupProperties, "a:xfrm");
  for (const auto& [name, x, y] :
       {std::tuple{"a:off", "x", "y"}, {"a:ext", "cx", "cy"}, {"a:chOff", "x", "y"}, {"a:chExt", "cx", "cy"}}) {
    OfficeXml::Node* element = AppendElement(transform, name);
    AddAttribute(*element, x, "0");
    AddAttribute(*element, y, "0");
  }
}

// Whether a shape's texts need shapes of their own: several, or one turned
// against the shape or shown upside down by the vertical flips above it.
bool TextsNeedOwnShapes(DGItem& item) {
  const int texts = item.GetNotEmptyTextCount();
  if (texts >= 2) return true;
  if (texts == 0) return false;
  int flipsX = 0, flipsY = 0;
  item.GetFlipTimes(flipsX, flipsY);
  if (flipsY % 2 != 0) return true;
  std::vector<DGText*> shown;
  item.GetNotEmptyTexts(shown);
  return !shown.empty() && shown.front()->GetDGAngle().ResultFloat() != 0;
}

}  // namespace

bool PPTExport::ExportPage(DGPage* page, XmlDocument* slide) {
  if (!page || !slide) return false;
  XmlNode* root = OfficeXml::StartPart(*slide, "p:sld");
  AddAttribute(*root, "xmlns:a", OpenXml::kDrawingMLNs);
  AddAttribute(*root, "xmlns:r", OpenXml::kRelationshipsNs);
  AddAttribute(*root, "xmlns:p", OpenXml::kPresentationMLNs);
  XmlNode* commonSlide = AppendElement(root, "p:cSld");

  const Gdiplus::Color background(page->GetPageBackColor());
  if (background.GetR() != 255 || background.GetG() != 255 || background.GetB() != 255) {
    XmlNode* fill = AppendElement(AppendElement(AppendElement(commonSlide, "p:bg"), "p:bgPr"), "a:solidFill");
    AddAttribute(*AppendElement(fill, "a:srgbClr"), "val", ColorUtil::RGBToStringPPT(background));
    AppendElement(fill->parent(), "a:effectLst");
  }

  XmlNode* tree = AppendElement(commonSlide, "p:spTree");
  XmlNode* treeNames = AppendElement(tree, "p:nvGrpSpPr");
  XmlNode* treeName = AppendElement(treeNames, "p:cNvPr");
  AddAttribute(*treeName, "name", OfficeXml::SafeText(page->GetName8()));
  AddAttribute(*treeName, "id", static_cast<long long>(page->GetID()));
  AppendElement(treeNames, "p:cNvGrpSpPr");
  AppendElement(treeNames, "p:nvPr");
  AppendZeroTransform(AppendElement(tree, "p:grpSpPr"));

  const std::vector<DGLayer*> layers = ExportedLayers(*page, m_bBackground);
  const Gdiplus::RectF outline = page->GetOutline2(kSlideOutlineFlags | (m_bBackground ? kOutlineFirstLayer : 0));
  const double emu = m_nEmuPerPixel;
  // The slide place of the outline's top-left corner that centres it.
  const float left = static_cast<float>((kSlideWidthEmu - RoundHalfAway(emu * outline.Width)) * 0.5 / emu);
  const float top = static_cast<float>((kSlideHeightEmu - RoundHalfAway(emu * outline.Height)) * 0.5 / emu);
  const Gdiplus::PointF offset(left - outline.X, top - outline.Y);

  XmlNode* parent = tree;
  if (m_bAsGroup && ShowsSeveralItems(layers)) {
    parent = AppendElement(tree, "p:grpSp");
    XmlNode* names = AppendElement(parent, "p:nvGrpSpPr");
    XmlNode* name = AppendElement(names, "p:cNvPr");
    ++m_nShapeId;
    AddAttribute(*name, "id", m_nShapeId);
    AddAttribute(*name, "name", "Group" + std::to_string(m_nShapeId));
    AppendElement(names, "p:cNvGrpSpPr");
    AppendElement(names, "p:nvPr");
    XmlNode* transform = AppendElement(AppendElement(parent, "p:grpSpPr"), "a:xfrm");
    const int x = OfficeXml::ClampedInt(RoundHalfAway(emu * left));
    const int y = OfficeXml::ClampedInt(RoundHalfAway(emu * top));
    const int cx = OfficeXml::ClampedInt(RoundHalfAway(emu * std::abs(outline.Width)));
    const int cy = OfficeXml::ClampedInt(RoundHalfAway(emu * std::abs(outline.Height)));
    for (const auto& [corner, size] : {std::pair{"a:off", "a:ext"}, {"a:chOff", "a:chExt"}}) {
      XmlNode* place = AppendElement(transform, corner);
      AddAttribute(*place, "x", x);
      AddAttribute(*place, "y", y);
      XmlNode* extent = AppendElement(transform, size);
      AddAttribute(*extent, "cx", cx);
      AddAttribute(*extent, "cy", cy);
    }
  }

  for (DGLayer* layer : layers)
    for (DGObject* child = layer->GetFirstChild(); child; child = child->GetNext())
      if (DGItem* item = child->ObjToItem()) ExportItem(item, parent, offset, false);
  return true;
}

bool PPTExport::ExportItem(DGItem* item, XmlNode* parent, Gdiplus::PointF ptOffset, bool bNoEffect) {
  if (!item || item->ObjToGuideLine()) return false;
  if (item->GetObjectType() == eObjTextBlock) {
    if (DGText* text = item->GetTextSheet().GetAt(0)) ExportTextShape(text, parent, ptOffset, true);
  } else if (DGGroup* group = item->ObjToGroup()) {
    ExportGroup(group, parent, ptOffset, bNoEffect);
  } else if (item->ObjToImage() || item->ObjToMetafile() || item->ObjToOle()) {
    ExportImage(item, parent, ptOffset, bNoEffect);
  } else if (DGLine* line = item->ObjToLine()) {
    if (line->GetNotEmptyTextCount() > 0)
      ExportTextGroup(item, parent, ptOffset, bNoEffect);
    else
      ExportConnector(line, parent, ptOffset, false, bNoEffect);
  } else if (DGShape* shape = item->ObjToShape()) {
    if (TextsNeedOwnShapes(*item))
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
