// The pages part with its page sheets, the page parts, and the dispatch of
// each item of a page to the writer of its kind.
#include <string>

#include "interchange/vsdx/VsdxExporter.h"
#include "interchange/vsdx/export/VsdxBackgroundPages.h"
#include "interchange/vsdx/export/VsdxPartXml.h"
#include "model/core/DGItem.h"
#include "model/core/RefPtr.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/formula/sheet/DGMiscSheet.h"
#include "model/formula/sheet/DGTextSheet.h"
#include "model/geometry/DGGroup.h"
#include "model/geometry/DGRect.h"
#include "model/render/LineFormat.h"
#include "model/render/format/DGColor.h"
#include "model/render/format/Paint.h"

using VsdxBackgroundPages::BackgroundMode;
using VsdxBackgroundPages::kBackgroundColour;
using VsdxBackgroundPages::kBackgroundItems;
using VsdxBackgroundPages::kForeground;

namespace {

constexpr char kVisioNamespace[] = "http://schemas.microsoft.com/office/visio/2012/main";
constexpr char kRelationshipNamespace[] = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
constexpr char kPageRelationship[] = "http://schemas.microsoft.com/visio/2010/relationships/page";

// The root of the pages part and of every page part.
VsdxPartXml::Node* BeginVisioPart(VsdxPartXml::Document& part, const char* root) {
  VsdxPartXml::Node* element = VsdxPartXml::BeginPart(part, root);
  VsdxPartXml::Attribute(element, "xmlns", kVisioNamespace);
  VsdxPartXml::Attribute(element, "xmlns:r", kRelationshipNamespace);
  // Asks a reader to keep the white space in the part's text as it stands.
  VsdxPartXml::Attribute(element, "xml:space", "preserve");
  return element;
}

// A page's relationship and its Rel element both take their id from here, which keeps the two
// equal for the same k.
std::string RelationshipId(int k) { return "rId" + std::to_string(k); }

}  // namespace

// The exporter's pixel scale must already be set for this page's unit, since ToInVal turns the
// page's size into inches. Background and foreground pages get the same kind of sheet.
void VsdxExporter::PageSheet(XmlNode* page, DGPage& source) {
  XmlNode* sheet = VsdxPartXml::Append(page, "PageSheet");
  // A unit that the map does not hold gives an empty unit name, not a failure.
  const auto found = s_UnitMap.find(source.GetPageUnit());
  const std::string unit = found != s_UnitMap.end() ? found->second : std::string();
  // The value is passed in inches whatever the page's unit; the unit is only named beside it.
  const auto length = [&](const char* name, float inches) { sheet->append_node(CellFVNode(name, inches, {}, unit)); };
  const auto fixed = [&](const char* name, const char* value) { sheet->append_node(CellValString(value, name)); };
  length("PageWidth", ToInVal(source.GetWidth()));
  length("PageHeight", ToInVal(source.GetHeight()));
  length("ShdwOffsetX", 0.125f);
  length("ShdwOffsetY", -0.125f);
  fixed("PageScale", "1");
  fixed("DrawingScale", "1");
  fixed("DrawingSizeType", "0");
  fixed("DrawingScaleType", "0");
  fixed("InhibitSnap", "0");
  sheet->append_node(CellFVNode("PageLockReplace", 0, {}, "BOOL"));
  sheet->append_node(CellFVNode("PageLockDuplicate", 0, {}, "BOOL"));
  fixed("UIVisibility", "0");
  fixed("ShdwType", "0");
  fixed("ShdwObliqueAngle", "0");
  fixed("ShdwScaleFactor", "1");
  fixed("DrawingResizeType", "1");
  fixed("PageShapeSplit", "1");
  fixed("ConLineJumpCode", "2");
  length("PageLeftMargin", 0);
  length("PageRightMargin", 0);
  length("PageTopMargin", 0);
  length("PageBottomMargin", 0);
  fixed("PrintPageOrientation", source.IsPortrait() ? "1" : "2");
}

bool VsdxExporter::ExportPages() {
  XmlDocument relationshipsPart;
  XmlNode* relationships = BeginRelationships(relationshipsPart);
  XmlDocument pagesPart;
  m_pXmlDoc = &pagesPart;
  XmlNode* pages = BeginVisioPart(pagesPart, "Pages");
  int k = 1;
  // The first pass numbers the background pages, the second the pages themselves. With two pages
  // of which only the second has a background, that background is page1.xml and the pages are
  // page2.xml and page3.xml. FileContentType counts in the same way, so the two loops have to
  // change together.
  for (const bool backgrounds : {true, false}) {
    for (int i = 0; i < m_pDocument->GetPagesCount(); ++i) {
      DGPage* page = m_pDocument->GetPageByIndex(i);
      if (!page) continue;
      // The scale follows the page's unit, so it is set anew for each page before a length is
      // converted.
      UpdatePixelPerIn(page->GetPageUnit());
      const bool hasBackground = BackgroundMode(*page) != kForeground;
      if (backgrounds && !hasBackground) continue;
      XmlNode* relationship = VsdxPartXml::Append(relationships, "Relationship");
      VsdxPartXml::Attribute(relationship, "Id", RelationshipId(k));
      VsdxPartXml::Attribute(relationship, "Type", kPageRelationship);
      VsdxPartXml::Attribute(relationship, "Target", "page" + std::to_string(k) + ".xml");
      XmlNode* element = VsdxPartXml::Append(pages, "Page");
      if (backgrounds) {
        const std::string name = "VBackground-" + std::to_string(k);
        // m_vecBkPageIds is indexed by the page's position, not by k, and must hold an entry for
        // each page with a background before this call. BackPage in the second pass reads the same
        // entry, which joins the page to its background.
        VsdxPartXml::Attribute(element, "ID", std::to_string(m_vecBkPageIds[i]));
        VsdxPartXml::Attribute(element, "NameU", name);
        VsdxPartXml::Attribute(element, "Name", name);
        VsdxPartXml::Attribute(element, "Background", "1");
        VsdxPartXml::Attribute(element, "ViewScale", "-1");
        VsdxPartXml::Attribute(element, "ViewCenterX", "0");
        VsdxPartXml::Attribute(element, "ViewCenterY", "0");
      } else {
        VsdxPartXml::Attribute(element, "ID", std::to_string(page->GetID()));
        // A page without a universal name goes by its name in both.
        VsdxPartXml::Attribute(element, "NameU", page->GetNameU8().empty() ? page->GetName8() : page->GetNameU8());
        VsdxPartXml::Attribute(element, "Name", page->GetName8());
        if (hasBackground) VsdxPartXml::Attribute(element, "BackPage", std::to_string(m_vecBkPageIds[i]));
        VsdxPartXml::Attribute(element, "ViewScale", VsdxPartXml::Number(page->GetZoomFactor()));
        // The view centre is the middle of the page in inches: 4.25 for a page 8.5 inches wide.
        VsdxPartXml::Attribute(element, "ViewCenterX", VsdxPartXml::Number(ToInVal(page->GetWidth() * 0.5f)));
        VsdxPartXml::Attribute(element, "ViewCenterY", VsdxPartXml::Number(ToInVal(page->GetHeight() * 0.5f)));
      }
      PageSheet(element, *page);
      VsdxPartXml::Attribute(VsdxPartXml::Append(element, "Rel"), "r:id", RelationshipId(k));
      ++k;
    }
  }
  // The relationships are not saved once saving the pages part has returned false.
  const bool saved = SavePart(pagesPart, m_strPages + L"pages.xml", false) &&
                     SavePart(relationshipsPart, m_strPagesRels + L"pages.xml.rels", false);
  // pagesPart ends with this method, so the member must not go on pointing at it.
  m_pXmlDoc = nullptr;
  return saved;
}

// Writes one page part, from the page's own layers or from its background layers as mode asks. The
// page must not be null. It and the document are put in members that, unlike in ExportPages, stay
// set on return.
bool VsdxExporter::ExportPage(DGPage* pPage, XmlDocument* pXmlDoc, int mode) {
  m_pPage = pPage;
  m_pXmlDoc = pXmlDoc;
  UpdatePixelPerIn(pPage->GetPageUnit());
  XmlNode* contents = BeginVisioPart(*pXmlDoc, "PageContents");
  XmlNode* shapes = VsdxPartXml::Append(contents, "Shapes");
  for (DGObject* child = pPage->GetFirstChild(); child; child = child->GetNext()) {
    DGLayer* layer = child->ObjToLayer();
    // A layer is taken when its background flag agrees with the mode: kForeground takes layers
    // without the flag, the other modes those with it. Children that are not layers are passed
    // over.
    if (!layer || layer->IsBackground() != (mode != kForeground)) continue;
    // In this mode a rectangle in the page's colour is written in place of the layer's items.
    if (mode == kBackgroundColour) {
      ExportBackgroundColour(shapes);
      continue;
    }
    for (DGObject* item = layer->GetFirstChild(); item; item = item->GetNext())
      if (DGItem* written = item->ObjToItem()) ExportItem(written, shapes, false, false);
  }
  // A colour page holds no items of the document, so it has no connections to write.
  if (mode != kBackgroundColour) ExportConnects(contents);
  return true;
}

void VsdxExporter::ExportBackgroundColour(XmlNode* shapes) {
  const RefPtr<DGRect> rectangle(static_cast<DGRect*>(m_pPage->CreateObject("Rectangle", true)));
  if (!rectangle) return;
  rectangle->SetRectSize(Gdiplus::PointF(0, 0), Gdiplus::PointF(m_pPage->GetWidth(), m_pPage->GetHeight()));
  // Its parent is set without inserting it, so that its formulas reach the
  // page while the layer's items stay as they are.
  rectangle->SetParent(m_pPage->GetActiveLayer());
  // The formulas repeat the size set above but tie it to the page: as wide and high as the page,
  // with the pin in the page's middle.
  rectangle->GetDGWidth().SetFormula("Page.Width");
  rectangle->GetDGHeight().SetFormula("Page.Height");
  rectangle->GetDGParentPin().X.SetFormula("Page.Width*0.5");
  rectangle->GetDGParentPin().Y.SetFormula("Page.Height*0.5");
  const DGColor colour{Gdiplus::Color(m_pPage->GetPageBackColor())};
  rectangle->GetFillFormat().SetSolidColorForce(colour);
  // The outline takes the fill's colour too, so that no border stands out against it.
  rectangle->GetLineFormat().m_paint.SetSolidColorForce(colour);
  ExportShape(rectangle.get(), shapes, false, false);
  rectangle->ClearDependents();
}

// The order of the tests decides for items that fit several: a group or connector with two texts
// goes to its own writer, but a picture with two texts to ExportTextGroup. The result is false for
// null, guide lines and hidden items, and true for the rest, even where no writer is called.
bool VsdxExporter::ExportItem(DGItem* pItem, XmlNode* pParent, bool bTextShape, bool bSecond) {
  if (!pItem || pItem->ObjToGuideLine() || pItem->GetMiscSheet().HideShape.ResultBool()) return false;
  if (pItem->GetObjectType() == eObjTextBlock) {
    // A text block without a first text writes nothing, yet the result is still true.
    if (pItem->GetTextSheet().GetAt(0)) ExportTextBlock(pItem->ObjToShape(), pParent, true);
  } else if (DGGroup* group = pItem->ObjToGroup()) {
    ExportGroup(group, pParent, bSecond);
  } else if (pItem->IsConnector()) {
    ExportConnector(pItem->ObjToShape(), pParent, bSecond);
  } else if (!bTextShape && pItem->GetTextSheet().GetCount() >= 2) {
    // An item passed with bTextShape set does not come here, so it reaches the writer of its own
    // kind however many texts it has.
    ExportTextGroup(pItem, pParent, bSecond);
  } else if (pItem->ObjToImage() || pItem->ObjToMetafile() || pItem->ObjToOle()) {
    ExportImage(pItem, pParent, bTextShape, false);
  } else if (DGShape* shape = pItem->ObjToShape()) {
    ExportShape(shape, pParent, bTextShape, bSecond);
  } else if (DGTable* table = pItem->ObjToTable()) {
    ExportTable(table, pParent);
  } else if (DGGantt* gantt = pItem->ObjToGantt()) {
    ExportGantt(gantt, pParent);
  }
  return true;
}
