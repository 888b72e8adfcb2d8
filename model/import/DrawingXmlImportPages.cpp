// Masters and pages: each page with its two layers ("Background" and
// "Layer-1"), its size and unit, its shapes, then its glue records; after
// the last page the shapes of background pages are copied into the
// "Background" layer of the pages that show them, and the background pages
// themselves, which never become document pages, are destroyed.
#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "base/StringConversions.h"
#include "model/connect/DGConnectLine.h"
#include "model/core/DGConnectTo.h"
#include "model/core/XmlFlags.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGConnect.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/document/support/DGUnits.h"
#include "model/geometry/DGGuideLine.h"
#include "model/import/DrawingXmlImport.h"
#include "model/import/DrawingXmlText.h"

using namespace DrawingXml;
using Gdiplus::PointF;

namespace {

constexpr unsigned kBuildFlags = XmlFlags::WithVersion(0, 7, 9);
// Glue parts of the drawing's connection records.
constexpr int kPartWholeShape = 3;
constexpr int kPartGuide = 4;
constexpr int kFirstConnectionRow = 100;
// How near a glued point must lie to a connection point to use it.
constexpr float kSamePointDistance = 1.0f;

std::string AttrText(const DrawingXml::Node& node, const char* name) { return std::string(Attr(node, name)); }

DGItem* ItemOn(DGPage& page, unsigned long id) {
  DGObject* object = page.GetObjectByID(id);
  return object ? object->ObjToItem() : nullptr;
}

// The point of the from item that a whole-shape glue holds, in the to
// item's frame; rewrites a control-row part to the row's ID.
PointF GluedPoint(DGItem& from, DGConnect& record) {
  if (record.FromPart == DGConnectTo::kPartBegin) return from.GetDGBeginPt().ResultPointF();
  if (record.FromPart == DGConnectTo::kPartEnd) return from.GetDGEndPt().ResultPointF();
  if (record.FromPart >= kFirstConnectionRow)
    if (const DGControl* row = from.GetControlSheet().GetAt(record.FromPart - kFirstConnectionRow)) {
      record.FromPart = kFirstConnectionRow + row->ID;
      return row->Position.ResultPointF();
    }
  return {0, 0};
}

}  // namespace

bool DrawingXmlImport::BuildMasters(const Node* element) {
  if (!element || std::string_view(element->name(), element->name_size()) != "Master") return false;
  auto master = std::make_unique<viMaster>();
  m_curMaster = master.get();
  master->ID = IntAttr(*element, "ID", -1);
  master->NameU = AttrText(*element, "NameU");
  master->Name = AttrText(*element, "Name");
  if (const Node* shapes = Child(element, "Shapes"))
    for (const Node* child = shapes->first_node(); child; child = child->next_sibling())
      // The last top-level shape is the master's.
      if (DGItem* shape = BuildShape(child, true, nullptr)) master->shape = RefPtr<DGItem>::Adopt(shape);
  m_masters.push_back(std::move(master));
  m_curMaster = nullptr;
  return true;
}

DGPage* DrawingXmlImport::NewImportPage(const Node& element) {
  const std::string number = std::to_string(m_pages.size());
  std::string nameU = AttrText(element, "NameU");
  std::string name = AttrText(element, "Name");
  if (nameU.empty()) nameU = "Page-" + number;
  if (name.empty()) name = "Page-" + number;
  DGPage* page = m_document->NewPage(UTF8ToWCS(name));
  page->SetNameU8(nameU);
  if (DGLayer* user = page->GetLayerByIndex(1)) user->SetName(L"Layer-1");
  const double zoom = ToFloat(Attr(element, "ViewScale"), 1);
  page->SetZoom(zoom > 0 ? static_cast<float>(zoom) : 1.0f);
  return page;
}

void DrawingXmlImport::ReadPageSheet(DGPage& page, const Node& element) {
  const Node* props = Child(Child(&element, "PageSheet"), "PageProps");
  if (!props) return;
  const auto inches = [props](const char* name) {
    const Node* cell = Child(props, name);
    return cell ? static_cast<float>(ToFloat(Text(*cell))) : 0.0f;
  };
  const float width = inches("PageWidth");
  const float height = inches("PageHeight");
  if (const Node* scale = Child(props, "DrawingScale"); scale && !page.GetDGPageUnit().IsGuard())
    page.SetPageUnit(ViToDgUnit(std::string(Attr(*scale, "Unit"))), false);
  // A size that is no paper's keeps the page's default paper.
  const auto usable = [](float side) { return side > 0 && side <= kMaxPageInches; };
  if (!usable(width) || !usable(height)) return;
  const int unit = page.GetPageUnit();
  page.SetCustomPageSize(PixelToUnit(width * kPixelsPerInch, unit), PixelToUnit(height * kPixelsPerInch, unit));
}

bool DrawingXmlImport::ReadConnect(const Node& element, DGPage& page, DGConnect& record) {
  const auto from = m_shapeIdMap.find(IntAttr(element, "FromSheet", 0));
  const auto to = m_shapeIdMap.find(IntAttr(element, "ToSheet", 0));
  if (from == m_shapeIdMap.end() || to == m_shapeIdMap.end()) return false;
  DGItem* fromItem = ItemOn(page, from->second);
  DGItem* toItem = ItemOn(page, to->second);
  if (!fromItem || !toItem || fromItem == toItem) return false;
  record.FromShape = static_cast<ShapeID>(from->second);
  record.ToShape = static_cast<ShapeID>(to->second);
  record.FromName = AttrText(element, "FromCell");
  record.ToName = AttrText(element, "ToCell");
  record.FromPart = IntAttr(element, "FromPart", 0);
  record.ToPart = IntAttr(element, "ToPart", 0);
  // The drawing counts connection rows from 100, the model from 101.
  if (record.ToPart >= kFirstConnectionRow && record.ToPart < std::numeric_limits<int>::max()) ++record.ToPart;
  const int part = record.FromPart;
  const bool acrossGuide = part == 1 || part == 2 || part == 3 || part == 7 || part == 10;
  const bool alongGuide = part == 4 || part == 5 || part == 6 || part == 8 || part == 11;
  if (acrossGuide || alongGuide) {
    const DGGuideLine* guide = toItem->ObjToGuideLine();
    if (record.ToPart != kPartGuide || !guide || guide->IsVertical() != acrossGuide) return false;
    record.ToPart = acrossGuide ? 1 : 2;
  }
  if (part == 7 || part == 8) record.FromPart = DGConnectTo::kPartBegin;
  if (part == 10 || part == 11) record.FromPart = DGConnectTo::kPartEnd;
  if (record.ToPart != kPartWholeShape) return true;
  // Glue to the whole shape becomes glue to the connection point under the
  // glued point, added when the shape has none there.
  const PointF point = GluedPoint(*fromItem, record);
  int index = 0;
  for (const DGCPoint* cpoint : toItem->GetCPointsSheet()) {
    const PointF at = cpoint->Position.ResultPointF();
    if (std::fabs(at.X - point.X) <= kSamePointDistance && std::fabs(at.Y - point.Y) <= kSamePointDistance) break;
    ++index;
  }
  if (index == toItem->GetCPointsSheet().GetCount()) {
    toItem->UpdateTransform();
    toItem->AddCPoint(point, false, false);
  }
  record.ToPart = DGConnectTo::kPartInwardBase + 1 + index;
  return true;
}

bool DrawingXmlImport::BuildPages(const Node* element) {
  if (!element) return false;
  std::vector<PageRecord> records;
  for (const Node* node = element->first_node("Page"); node; node = node->next_sibling("Page")) {
    m_shapeIdMap.clear();
    // The importer holds every page until the end: background pages are
    // copied from after the last page was read.
    RefPtr<DGPage> held(NewImportPage(*node));
    DGPage* page = held.get();
    m_curPage = page;
    ReadPageSheet(*page, *node);
    if (const Node* shapes = Child(node, "Shapes"))
      for (const Node* child = shapes->first_node(); child; child = child->next_sibling())
        BuildShape(child, false, page);
    std::vector<DGConnect> connects;
    if (const Node* list = Child(node, "Connects"))
      for (const Node* child = list->first_node(); child; child = child->next_sibling())
        if (DGConnect record; ReadConnect(*child, *page, record)) connects.push_back(record);
    records.push_back(
        {IntAttr(*node, "ID", -1), IntAttr(*node, "BackPage", -1), std::move(held), IsTrue(Attr(*node, "Background"))});
    page->OnPostBuild(nullptr, kBuildFlags);
    for (DGConnect& record : connects)
      if (DGItem* item = ItemOn(*page, record.FromShape)) item->ConnectTo(record, true);
    m_pages.push_back(page);
    if (!records.back().background) m_document->InsertPage(page, m_document->GetPagesCount());
  }
  CopyBackgroundShapes(records);
  for (const PageRecord& record : records) {
    if (!record.background) {
      RerouteMarkedConnectors(*record.page);
      DGConnectLine::SpawnAllJumps(record.page.get());
    }
  }
  records.clear();
  m_pages.clear();
  m_curPage = nullptr;
  return true;
}

void DrawingXmlImport::CopyBackgroundShapes(const std::vector<PageRecord>& records) {
  for (const PageRecord& record : records) {
    if (record.BackPage == -1) continue;
    const auto back = std::find_if(records.rbegin(), records.rend(),
                                   [&record](const PageRecord& other) { return other.ID == record.BackPage; });
    // A page that is its own background would copy into what it copies.
    if (back == records.rend() || back->page.get() == record.page.get()) continue;
    DGLayer* source = back->page->GetLayerByIndex(1);
    DGLayer* target = record.page->GetBkLayer();
    if (!source || !target || source == target) continue;
    for (DGObject* child = source->GetFirstChild(); child; child = child->GetNext()) {
      DGObject* copy = child->Clone(kCloneFlags);
      if (!copy) continue;
      copy->SetPage(record.page.get());
      target->AppendChild(copy, true);
    }
    target->OnPostPageBuild(kBuildFlags);
    target->SetName(L"Background");
    target->SetBackground(true);
  }
}

void DrawingXmlImport::RerouteMarkedConnectors(DGPage& page) {
  for (DGObject* child = page.GetFirstChild(); child; child = child->GetNext()) {
    DGLayer* layer = child->ObjToLayer();
    if (!layer || layer->IsBackground()) continue;
    for (DGObject* object = layer->GetFirstChild(); object; object = object->GetNext())
      if (DGConnectLine* connector = object->ObjToConnectLine(); connector && connector->IsSelFlag(kSelReroute))
        connector->ProcessEvents(eMsgDrawingImported, kMsgConnectorsPass);
  }
}
