// The layer's area index: filing items under the areas they touch and the
// point queries that use the masks.
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/document/page/LayerAreas.h"

using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

constexpr unsigned kFilingOutline = DGItem::kOutlineTexts | DGItem::kOutlineHidden;
// Also limits the reach of GetObjectsAtEx: an item whose grown outline does not touch the point's
// area is no candidate there, however large the tolerance.
constexpr float kFilingGrowth = 20;

const DGPage* PageOf(const DGLayer& layer) {
  const DGObject* parent = layer.GetParent();
  return parent ? parent->ObjToPage() : nullptr;
}

// The page measures that area masks depend on, read once for a batch: filing
// the items of a page read would otherwise ask the page (and its display
// scale) again for every item.
struct AreaFrame {
  float width;
  float height;
  float margin;

  unsigned MaskOf(const RectF& rect) const { return LayerAreas::MaskOf(rect, width, height, margin); }
};

AreaFrame FrameOf(const DGPage& page) {
  return {page.GetWidth(), page.GetHeight(), LayerAreas::OuterMargin(page.GetDZFactor())};
}

// The item itself when it sits on a layer, else its ancestor on a layer, else
// its topmost ancestor.
DGObject* TopLevelOf(DGObject* item) {
  // item must not be null. A member of a group climbs to the group standing on the layer.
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
  return page ? FrameOf(*page).MaskOf(rect) : 0;
}

void DGLayer::PlaceShapeIntoBSP(DGItem* item) {
  if (item) PlaceShapeIntoBSP(std::vector<DGItem*>{item});
}

void DGLayer::PlaceShapeIntoBSP(const std::vector<DGItem*>& items) {
  const DGPage* page = PageOf(*this);
  if (!page) return;
  const AreaFrame frame = FrameOf(*page);
  m_grid.Reserve(items.size());
  for (DGItem* item : items) {
    DGItem* top = TopLevelOf(item)->ObjToItem();
    if (!top) continue;
    RectF box = top->GetOutline2(kFilingOutline);
    box.Inflate(kFilingGrowth, kFilingGrowth);
    // The mask and the grid entry come from the same grown box, because queries need an item to
    // pass both.
    top->SetAreaMask(frame.MaskOf(box));
    m_grid.File(top, box);
  }
}

void DGLayer::PlaceAllShapes() { m_fileAllWaiting = true; }

void DGLayer::FileWaitingChildren() {
  if (!m_fileAllWaiting) return;
  // Cleared before filing, so a reading of the index made while outlines are measured does not
  // start this again.
  m_fileAllWaiting = false;
  std::vector<DGItem*> items;
  for (DGObject* child = GetFirstChild(); child; child = child->GetNext())
    if (DGItem* item = child->ObjToItem()) items.push_back(item);
  PlaceShapeIntoBSP(items);
}

void DGLayer::OnChildrenChanged(DGObject* removed) {
  // Filing must come before the grid hears of the removal; the other way round it would gain an
  // entry for a child that has left.
  if (m_fileAllWaiting && removed) PlaceShapeIntoBSP(removed->ObjToItem());
  m_grid.ChildrenChanged(removed);
}

unsigned DGLayer::FiledAreas(const DGItem& item) {
  FileWaitingChildren();
  return item.GetAreaMask();
}

void DGLayer::FiledAt(PointF point, std::vector<DGItem*>& out) {
  const int area = GetAreaIndex(point);
  // Leaving before FileWaitingChildren keeps the wait pending while the layer has no page; filing
  // then would clear the flag and file nothing.
  if (area == 0) return;
  FileWaitingChildren();
  // Areas count from 1 and bits from 0, so area 16 tests bit 15.
  const unsigned bit = 1u << (area - 1);
  std::vector<DGItem*> near;
  m_grid.ItemsAt(*this, point, near);
  for (DGItem* item : near)
    if (item->GetAreaMask() & bit) out.push_back(item);
}

bool DGLayer::GetObjectsAt(PointF point, std::vector<DGItem*>& out) {
  // Gathered apart from out, which may already hold entries that must not be asked again.
  std::vector<DGItem*> near;
  FiledAt(point, near);
  for (DGItem* item : near) item->GetObjectsAt(point, out);
  return !out.empty();
}

bool DGLayer::GetObjectsAtEx(PointF point, std::vector<DGItem*>& out, float tolerance) {
  std::vector<DGItem*> near;
  FiledAt(point, near);
  for (DGItem* item : near) {
    RectF box = item->GetOutline();
    box.Inflate(tolerance, tolerance);
    if (box.Contains(point)) out.push_back(item);
  }
  return !out.empty();
}

bool DGLayer::GetObjectsInRect(const RectF& rect, std::vector<DGItem*>& out) {
  // A zero mask means no page or no area touched, and the answer then depends on what out already
  // held.
  const unsigned mask = GetAreaMask(rect);
  if (mask == 0) return !out.empty();
  FileWaitingChildren();
  std::vector<DGItem*> near;
  m_grid.ItemsIn(*this, rect, near);
  // Sharing one area is enough; the items' exact outlines are not tested here, so callers get
  // candidates.
  for (DGItem* item : near)
    if (item->GetAreaMask() & mask) out.push_back(item);
  return !out.empty();
}
