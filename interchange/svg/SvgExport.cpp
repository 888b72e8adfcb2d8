// The frame of the SVG page: the style sheet, the three definition
// containers, one group per layer with the layer's name as its title, and
// the walk over the items, each with its link, shadow, children and texts.
#include "interchange/svg/SvgExport.h"

#include <cstring>
#include <memory>

#include "base/StringConversions.h"
#include "base/TinyXmlSafeText.h"
#include "interchange/svg/SvgElements.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/formula/sheet/DGHyperLinkSheet.h"
#include "model/formula/sheet/DGMiscSheet.h"
#include "model/formula/sheet/DGTextSheet.h"
#include "model/gantt/DGGantt.h"
#include "model/geometry/DGGroup.h"
#include "model/geometry/DGShape.h"
#include "model/picture/DGImage.h"
#include "model/picture/DGMetafile.h"
#include "model/picture/DGOleObject.h"
#include "model/table/DGTable.h"
#include "model/text/DGText.h"

namespace {

// A null element counts as not matching, so callers can check the pointer and the name in one
// test.
bool IsNamed(const TiXmlElement* element, const char* name) {
  return element && std::strcmp(element->Value(), name) == 0;
}

// The value comes from the sheet's HideShape formula; ExportLayer and ExportItem both ask here,
// and a hidden item is left out together with its children and texts.
bool IsShapeHidden(const DGItem& item) { return item.GetMiscSheet().HideShape.ResultBool(); }

// The style sheet's text: each class on a line of its own, indented as the
// element it sits in.
std::string StyleSheetText(const std::vector<std::string>& classes) {
  std::string text;
  // The number is the position in the list plus one, so the first entry becomes .st1. Reordering
  // or removing entries would give elements already written another look.
  for (size_t i = 0; i < classes.size(); ++i) text += "\n            .st" + std::to_string(i + 1) + classes[i];
  return text + "\n        ";
}

}  // namespace

SvgExport::SvgExport(DGPage* page) : m_page(page) {}

bool SvgExport::Export(TiXmlElement* svg) {
  if (!m_page || !IsNamed(svg, "svg")) return false;
  // The style element takes its place ahead of the content now but gets its text last, because the
  // classes are known only once the layers have been written.
  m_style = SvgElements::Append(*svg, "style");
  m_style->SetAttribute("type", "text/css");
  m_gradients = SvgElements::Append(*svg, "defs");
  m_gradients->SetAttribute("id", "Gradients");
  m_markers = SvgElements::Append(*svg, "defs");
  m_markers->SetAttribute("id", "Markers");
  m_filters = SvgElements::Append(*svg, "defs");
  m_filters->SetAttribute("id", "Filters");
  for (DGObject* child = m_page->GetFirstChild(); child; child = child->GetNext()) {
    DGLayer* layer = child->ObjToLayer();
    // Page children that are not layers, and layers without children, produce no group.
    if (!layer || !layer->GetFirstChild()) continue;
    TiXmlElement* group = SvgElements::Append(*svg, "g");
    TiXmlElement* title = SvgElements::Append(*group, "title");
    title->LinkEndChild(new TiXmlText(TinyXml::SafeText(layer->GetName8()).c_str()));
    if (!ExportLayer(layer, group)) return false;
  }
  auto* sheet = new TiXmlText(StyleSheetText(m_classes).c_str());
  // CDATA keeps the printer from escaping characters of the CSS.
  sheet->SetCDATA(true);
  m_style->LinkEndChild(sheet);
  m_style->LinkEndChild(new TiXmlText(""));
  return true;
}

bool SvgExport::ExportLayer(DGLayer* layer, TiXmlElement* g) {
  if (!layer || !IsNamed(g, "g")) return false;
  for (DGObject* child = layer->GetFirstChild(); child; child = child->GetNext()) {
    DGItem* item = child->ObjToItem();
    // Skipping a hidden item is not a failure; only an item that ExportItem refuses ends the
    // layer.
    if (item && !IsShapeHidden(*item) && !ExportItem(item, g, true)) return false;
  }
  return true;
}

// Puts the link, shadow and item into parent in that order, then recurses into the children. A
// false result passes up through ExportLayer and ends the whole export.
bool SvgExport::ExportItem(DGItem* item, TiXmlElement* parent, bool withShadow) {
  if (!item || !parent) return false;
  TiXmlElement* container = parent;
  DGHyperLinkSheet& links = item->GetHyperLinkSheet();
  // Just the first link counts, and one with an empty address gives no anchor.
  if (links.GetCount() > 0 && links.GetAt(0) && !links.GetAt(0)->Address.empty()) {
    // From here the anchor stands in for the parent, so the shadow and the item both end up inside
    // the link.
    container = SvgElements::Append(*parent, "a");
    SvgElements::Set(*container, "xlink:href", TinyXml::SafeText(WCSToUTF8(links.GetAt(0)->Address)));
  }
  bool childShadow = withShadow;
  if (withShadow) {
    if (TiXmlElement* shadow = ExportShadow(item)) container->LinkEndChild(shadow);
    // A group with a shadow of its own switches off those of its members; the flag is handed down,
    // so deeper levels stay without one too.
    if (DGGroup* group = item->ObjToGroup(); group && group->GetGroupSheet().GroupShadow) childShadow = false;
  }
  // Holds the new element until a parent takes it. An item of none of the kinds below counts as
  // success, so the walk goes on.
  std::unique_ptr<TiXmlElement> written;
  if (DGImage* image = item->ObjToImage())
    written.reset(ExportImage(image));
  else if (DGMetafile* metafile = item->ObjToMetafile())
    written.reset(ExportMetafile(metafile));
  else if (DGOleObject* ole = item->ObjToOle())
    written.reset(ExportOle(ole));
  else if (DGShape* shape = item->ObjToShape())
    written.reset(ExportShape(shape));
  else if (DGTable* table = item->ObjToTable())
    written.reset(ExportTable(table));
  else if (DGGantt* gantt = item->ObjToGantt())
    written.reset(ExportGantt(gantt));
  else
    return true;
  if (!written) return false;
  // Ownership passes to the container here, so the smart pointer has to let go first.
  TiXmlElement* element = written.release();
  container->LinkEndChild(element);
  // Children are nested in the item's element, so its transform applies to them as well.
  for (DGObject* child = item->GetFirstChild(); child; child = child->GetNext()) {
    DGItem* member = child->ObjToItem();
    if (member && !IsShapeHidden(*member) && !ExportItem(member, element, childShadow)) return false;
  }
  // HideText suppresses just the item's own text blocks; its children have already been written.
  if (item->GetMiscSheet().HideText.ResultBool()) return true;
  DGTextSheet& texts = item->GetTextSheet();
  // A block for which ExportText gives null is passed over without failing the item.
  for (int i = 0; i < texts.GetCount(); ++i)
    if (TiXmlElement* text = ExportText(texts.GetAt(i))) element->LinkEndChild(text);
  return true;
}
