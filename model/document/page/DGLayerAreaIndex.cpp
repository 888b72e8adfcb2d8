// The layer's area index: filing items under the areas they touch and the
// point queries that use the masks.
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/document/page/LayerAreas.h"

using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

constexpr unsigned kFilingOutline = DGItem::kOutlineTexts | DGItem::kOutlineHidden;
constexpr float kFilingGrowth = 20;

const DGPage* PageOf(const DGLayer& layer) {
  const DGObject* parent = layer.GetParent();
  return parent ? parent->ObjToPage() : nullptr;
}

// The item itself when it sits on a layer, else its ancestor on a layer, else
// its topmost ancestor.
DGObject* TopLevelOf(DGObject* item) {
  DGObject* node = item;
  while (node->GetParent() && !node->GetParent()->ObjToLayer()) node = node->GetParent();
  return node;
}

}  // namespace

int DGLayer::GetAreaIndex(PointF point) const {
  const DGPage* page = PageOf(*this);
  return page ? LayerAreas::AreaOf(point, page->GetWidth(), page->GetHeight()) : 0;
}

unsigned DGLayer::GetAreaMask(const RectF& rect) const {
  const DGPage* page = PageOf(*this);
  if (!page) return 0;
  const float margin = LayerAreas::OuterMargin(page->GetDZFactor());
  return LayerAreas::MaskOf(rect, page->GetWidth(), page->GetHeight(), margin);
}

void DGLayer::PlaceShapeIntoBSP(DGItem* item) {
  if (item) PlaceShapeIntoBSP(std::vector<DGItem*>{item});
}

void DGLayer::PlaceShapeIntoBSP(const std::vector<DGItem*>& items) {
  if (!PageOf(*this)) return;
  for (DGItem* item : items) {
    DGItem* top = TopLevelOf(item)->ObjToItem();
    if (!top) continue;
    RectF box = top->GetOutline2(kFilingOutline);
    box.Inflate(kFilingGrowth, kFilingGrowth);
    top->SetAreaMask(GetAreaMask(box));
  }
}

void DGLayer::PlaceAllShapes() {
  std::vector<DGItem*> items;
  for (DGObject* child = GetFirstChild(); child; child = child->GetNext())
    if (DGItem* item = child->ObjToItem()) items.push_back(item);
  PlaceShapeIntoBSP(items);
}

std::vector<DGItem*> DGLayer::ItemsInAreaOf(PointF point) {
  std::vector<DGItem*> items;
  const int area = GetAreaIndex(point);
  if (area == 0) return items;
  const unsigned bit = 1u << (area - 1);
  for (DGObject* child = GetFirstChild(); child; child = child->GetNext()) {
    DGItem* item = child->ObjToItem();
    if (item && (item->GetAreaMask() & bit)) items.push_back(item);
  }
  return items;
}

bool DGLayer::GetObjectsAt(PointF point, std::vector<DGItem*>& out) {
  for (DGItem* item : ItemsInAreaOf(point)) item->GetObjectsAt(point, out);
  return !out.empty();
}

bool DGLayer::GetObjectsAtEx(PointF point, std::vector<DGItem*>& out, float tolerance) {
  for (DGItem* item : ItemsInAreaOf(point)) {
    RectF box = item->GetOutline();
    box.Inflate(tolerance, tolerance);
    if (point.X >= box.GetLeft() && point.X < box.GetRight() && point.Y >= box.GetTop() &&
        point.Y < box.GetBottom())
      out.push_back(item);
  }
  return !out.empty();
}
