// Pages: each "Page" of "pages.xml" in order, its size from its page sheet,
// its shapes from its part (after the masters its relationships name), then
// its glue records. A background page becomes the background layer of the
// first page after it that names it; it never becomes a document page.
#include <algorithm>
#include <climits>
#include <string_view>
#include <vector>

#include "base/StringConversions.h"
#include "interchange/vsdx/VsdxCell.h"
#include "interchange/vsdx/VsdxImporter.h"
#include "model/core/DGConnectTo.h"
#include "model/core/DGItem.h"
#include "model/core/XmlFlags.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGConnect.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/document/support/DGUnits.h"
#include "model/formula/sheet/DGMiscSheet.h"
#include "model/formula/sheet/DGProtectionSheetU.h"
#include "model/geometry/DGGuideLine.h"
#include "model/import/DrawingXmlText.h"
#include "model/tools/operation/DGOpeAssist.h"

using DrawingXml::Attr;
using DrawingXml::Child;
using DrawingXml::IntAttr;

namespace {

constexpr char kPagesPart[] = "visio/pages/pages.xml";
// The built objects finish as those of a file of this version.
constexpr unsigned kPageBuildFlags = XmlFlags::WithVersion(0, 7, 9);
// Glue parts of the drawing's connection records.
constexpr int kPartGuide = 4;
constexpr int kFirstConnectionRow = 100;

std::string_view NameOf(const rapidxml::xml_node<>& node) { return {node.name(), node.name_size()}; }

// Takes an ID that already carries the page's offset. Zero and negative IDs, unknown IDs and
// objects that are not items all come back as null, so callers have one case to test.
DGItem* PageItem(DGPage& page, long id) {
  DGObject* object = id > 0 ? page.GetObjectByID(static_cast<unsigned long>(id)) : nullptr;
  return object ? object->ObjToItem() : nullptr;
}

// The drawing's from part as the model names it, a guide's to part turned
// into the guide's axis.
void MapGlueParts(DGConnect& record, const DGItem* target) {
  // Both the guide's axis and the renaming at the end are decided from the drawing's number, so it
  // is kept before record.FromPart is overwritten.
  const int from = record.FromPart;
  if (record.ToPart == kPartGuide)
    if (const DGGuideLine* guide = target ? target->ObjToGuideLine() : nullptr) {
      // Example: from part 7 glued to a vertical guide gets to part 1 and then becomes the begin
      // part; glued to a horizontal guide, to part 4 stays as it is.
      const bool across = from == 1 || from == 2 || from == 3 || from == 7 || from == 10;
      const bool along = from == 4 || from == 5 || from == 6 || from == 8 || from == 11;
      if (across && guide->IsVertical()) record.ToPart = 1;
      if (!across && along && !guide->IsVertical()) record.ToPart = 2;
    }
  if (from == 7 || from == 8) record.FromPart = DGConnectTo::kPartBegin;
  if (from == 10 || from == 11) record.FromPart = DGConnectTo::kPartEnd;
}

}  // namespace

// Fails only when the page list itself can't be parsed or has no "Pages" root. ImportPage's result
// is not looked at, so a page whose part fails stays in the document with its name and size.
bool VsdxImporter::ImportPages() {
  m_pagesRels = ReadRelationships(kPagesPart, nullptr);
  VsdxXml xml;
  if (!m_package->Parse(kPagesPart, xml)) return false;
  const Node* root = xml.tree.first_node("Pages");
  if (!root) return false;
  int foreground = 0;
  for (const Node* element = root->first_node("Page"); element; element = element->next_sibling("Page")) {
    // These members outlive a page and ReadPageSheet sets only those whose cells exist, so without
    // the reset a page would inherit the theme of the page before it.
    m_themeIndex = -1;
    m_variationColorIndex = 0;
    m_variationStyleIndex = 0;
    PageRecord record;
    record.ID = IntAttr(*element, "ID", -1);
    record.background = Attr(*element, "Background") == "1";
    record.backPage = IntAttr(*element, "BackPage", -1);
    // A background page is held by its record alone, and m_curPage merely borrows it; it doesn't
    // advance the foreground count.
    if (record.background) {
      record.page.reset(m_document->NewPage(L"Page"));
      m_curPage = record.page.get();
    } else if (++foreground > m_document->GetPagesCount()) {
      m_curPage = m_document->InsertPage(L"Page", foreground);
    } else {
      m_curPage = m_document->GetPageByIndex(foreground - 1);
    }
    m_curPage->SetName8(std::string(Attr(*element, "Name")));
    m_curPage->SetNameU8(std::string(Attr(*element, "NameU")));
    for (const Node* child = element->first_node(); child; child = child->next_sibling()) {
      // The shapes are styled from the theme members this call sets, so the sheet has to be read
      // before the "Rel" that imports them.
      if (NameOf(*child) == "PageSheet") ReadPageSheet(*child);
      if (NameOf(*child) != "Rel") continue;
      if (const auto part = m_pagesRels.find(std::string(Attr(*child, "r:id"))); part != m_pagesRels.end())
        ImportPage(part->second);
    }
    // Stored before attaching, because AttachBackground searches m_pages and a later page may name
    // this one.
    m_pages.push_back(record);
    if (record.backPage != -1) AttachBackground(m_pages.back());
  }
  return true;
}

void VsdxImporter::ReadPageSheet(const Node& sheet) {
  double width = 0;
  double height = 0;
  VsdxCell cell;
  for (const Node* node = sheet.first_node("Cell"); node; node = node->next_sibling("Cell")) {
    VsdxCells::ParseCell(cell, *node);
    if (cell.N == "PageWidth") width = VsdxCells::ConvertCellValueDefault("DL", cell);
    if (cell.N == "PageHeight") height = VsdxCells::ConvertCellValueDefault("DL", cell);
    // Bounded first, since converting a double outside int's range is undefined.
    if (cell.N == "ThemeIndex") m_themeIndex = static_cast<int>(std::clamp<double>(cell.Value, INT_MIN, INT_MAX));
    if (cell.N == "VariationColorIndex")
      m_variationColorIndex = static_cast<int>(std::clamp<double>(cell.Value, INT_MIN, INT_MAX));
    if (cell.N == "VariationStyleIndex")
      m_variationStyleIndex = static_cast<int>(std::clamp<double>(cell.Value, INT_MIN, INT_MAX));
  }
  // A size that is no paper's keeps the page's default paper.
  const auto usable = [](double side) { return side > 0 && side <= kMaxPageInches * 96; };
  // Both sides must pass: a missing cell leaves its side at 0, and then neither side is changed.
  // The limit is in pixels, 96 to the inch.
  if (!usable(width) || !usable(height)) return;
  const int unit = m_curPage->GetPageUnit();
  m_curPage->SetCustomPageSize(PixelToUnit(static_cast<float>(width), unit),
                               PixelToUnit(static_cast<float>(height), unit));
}

bool VsdxImporter::ImportPage(const std::string& part) {
  ClearPageMasters();
  m_unmeasuredTexts.clear();
  // Sheet numbers are unique only within a page, so each is shifted by the page's own offset. On a
  // page with ID 20 the offset is 30, and sheet 5 is looked up as 35.
  m_offsetID = m_curPage->GetID() + 10;
  m_pageRels = ReadRelationships(part, nullptr);
  for (const auto& [id, target] : ReadRelationships(part, "master")) {
    const auto master = std::find_if(m_masters.begin(), m_masters.end(),
                                     [&wanted = target](const Master& entry) { return entry.part == wanted; });
    if (master != m_masters.end()) ImportMaster(*master);
  }
  // Set after the masters and before the first shape, so that sheet references in page formulas
  // get the same offset as the IDs.
  m_translator.SetReadingMaster(false);
  m_translator.SetSheetIdOffset(m_offsetID);
  VsdxXml xml;
  if (!m_package->Parse(part, xml)) return false;
  const Node* contents = xml.tree.first_node("PageContents");
  const Node* shapes = Child(contents, "Shapes");
  if (!shapes) return false;
  for (const Node* shape = shapes->first_node("Shape"); shape; shape = shape->next_sibling("Shape")) ParseShape(*shape);
  m_curPage->OnPostBuild(nullptr, kPageBuildFlags);
  DGLayer* layer = m_curPage->GetActiveLayer();
  for (DGObject* child = layer ? layer->GetFirstChild() : nullptr; child; child = child->GetNext()) {
    DGItem* item = child->ObjToItem();
    if (!item) continue;
    std::vector<FValue*> sizes{&item->GetDGWidth(), &item->GetDGHeight()};
    // Done once all shapes are built, so a size formula that refers to another sheet can find it.
    // The outline follows because it depends on the size.
    DGOpeAssist::UpdateFormulaValueHS(item, sizes, true, true);
    item->UpdateOutline(true);
  }
  MeasurePageTexts();
  if (!layer) return false;
  // Glue comes after every shape is read, since a record may name any two of them in either order.
  if (const Node* connects = Child(contents, "Connects")) ImportConnects(*connects);
  layer->PlaceAllShapes();
  return true;
}

void VsdxImporter::ImportConnects(const Node& connects) {
  for (const Node* element = connects.first_node(); element; element = element->next_sibling()) {
    // Iterating without a name also yields text nodes, which carry no glue.
    if (element->type() != rapidxml::node_element) continue;
    const long from = static_cast<long>(m_offsetID) + IntAttr(*element, "FromSheet", 0);
    const long to = static_cast<long>(m_offsetID) + IntAttr(*element, "ToSheet", 0);
    DGItem* fromItem = PageItem(*m_curPage, from);
    DGItem* toItem = PageItem(*m_curPage, to);
    // Glue to nothing, or of a shape to itself, holds nothing.
    if (!fromItem || !toItem || fromItem == toItem) continue;
    DGConnect record;
    record.FromShape = static_cast<ShapeID>(from);
    record.ToShape = static_cast<ShapeID>(to);
    record.FromPart = IntAttr(*element, "FromPart", 0);
    record.ToPart = IntAttr(*element, "ToPart", 0);
    // The drawing counts connection points from 100, the model from 101.
    if (record.ToPart >= kFirstConnectionRow && record.ToPart < INT_MAX) ++record.ToPart;
    MapGlueParts(record, toItem);
    fromItem->ConnectTo(record, true);
  }
}

// Expects m_curPage to be the page of the given record, as the layer is moved there.
void VsdxImporter::AttachBackground(PageRecord& record) {
  for (PageRecord& back : m_pages) {
    // Passes over a background already handed out, whose page is null, and a page that names
    // itself.
    if (!back.background || back.ID != record.backPage || !back.page || back.page.get() == m_curPage) continue;
    DGLayer* layer = back.page->GetActiveLayer();
    if (!layer) return;
    {
      // Holds the layer while neither page owns it; otherwise removing it from the old page could
      // destroy it before it is added to the new one.
      const RefPtr<DGLayer> moving(layer);
      back.page->RemoveChild(layer, true);
      // The page's previous background layer makes way, so the moved one is not added beside it.
      if (DGLayer* own = m_curPage->GetBkLayer()) m_curPage->RemoveChild(own, true);
      m_curPage->AddChild(layer, nullptr, false);
    }
    layer->SetBackground(true);
    layer->SetPage(m_curPage);
    for (DGObject* child = layer->GetFirstChild(); child; child = child->GetNext())
      if (DGItem* item = child->ObjToItem()) {
        item->GetMiscSheet().AddMiscFlag(DGMiscSheet::kIgnoreExtend);
        // Adds the connector lock to the locks the item already has.
        item->SetLockFlag(item->GetLockFlag() | DGProtectionSheetU::kLockConnector);
      }
    // Released only now that the layer has moved out. The record stays in the list with a null
    // page, which later searches skip.
    back.page.reset();
    return;
  }
}

void VsdxImporter::ClearPageMasters() { m_pageMasters.clear(); }
