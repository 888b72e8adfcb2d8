// Small item operations other subsystems call: the place among siblings,
// the lookups of a chart's series shapes, and walks over the subtree.
#include "model/core/DGItem.h"

namespace {

constexpr int kFirstChartKind = 48;

int KindOf(const DGObject* object) {
  const DGItem* item = object ? object->ObjToItem() : nullptr;
  return item ? item->GetMiscSheet().GetShapeType() : -1;
}

bool IsChart(int kind) { return kind >= 55 && kind <= 61; }

// The item child at position n of the holder, counted over all children.
void AppendChildAt(const DGObject& holder, int n, std::vector<DGItem*>& shapes) {
  DGObject* child = holder.GetChildAt(n);
  if (DGItem* item = child ? child->ObjToItem() : nullptr) shapes.push_back(item);
}

}  // namespace

int DGItem::GetIndexInParent() const {
  const DGObject* parent = GetParent();
  if (!parent) return 0;
  const int kind = KindOf(this);
  if (kind < kFirstChartKind) return parent->GetChildIndex(this);
  int index = 0;
  for (DGObject* child = parent->GetFirstChild(); child && child != this; child = child->GetNext())
    if (child->ObjToItem() && KindOf(child) == kind) ++index;
  return index;
}

void DGItem::GetChildrenByType(std::vector<DGItem*>& out, int kind) {
  for (DGObject* child = GetFirstChild(); child; child = child->GetNext())
    if (DGItem* item = child->ObjToItem(); item && item->m_miscSheet.GetShapeType() == kind) out.push_back(item);
}

// Mind-map themes turn a topic's gradient inside out.
bool DGItem::InvertRadialColors() {
  Paint& fill = GetFillFormat();
  const short type = fill.GetType();
  bool inverted =
      type == Paint::ePaintSingleGradient || type == Paint::ePaintGradient || type == Paint::ePaintPresetGradient;
  if (inverted) fill.InvertColors();
  for (DGObject* child = GetFirstChild(); child; child = child->GetNext())
    if (DGItem* item = child->ObjToItem()) inverted = item->InvertRadialColors() || inverted;
  return inverted;
}

void DGItem::PreTravShapes(std::vector<DGItem*>& out) {
  out.push_back(this);
  for (DGObject* child = GetFirstChild(); child; child = child->GetNext())
    if (DGItem* item = child->ObjToItem()) item->PreTravShapes(out);
}

// Charts of kinds 55, 57 and 58 keep one holder (51 or 53) per data point
// whose n-th child is series n; the others keep series shapes (52) beside
// such holders (53).
void DGItem::chartGetSeriesShape(std::vector<DGItem*>& shapes, int series) {
  const int kind = m_miscSheet.GetShapeType();
  if (!IsChart(kind)) return;
  const bool holdersOnly = kind == 55 || kind == 57 || kind == 58;
  int seriesShapes = 0;
  for (DGObject* child = GetFirstChild(); child; child = child->GetNext()) {
    DGItem* item = child->ObjToItem();
    if (!item) continue;
    const int childKind = item->m_miscSheet.GetShapeType();
    if (childKind == 53 || (holdersOnly && childKind == 51))
      AppendChildAt(*item, series, shapes);
    else if (!holdersOnly && childKind == 52 && seriesShapes++ == series)
      shapes.push_back(item);
  }
}

DGItem* DGItem::chartGetParentChart() {
  for (DGObject* level = this; level; level = level->GetParent()) {
    DGItem* item = level->ObjToItem();
    if (!item) return nullptr;
    if (IsChart(item->m_miscSheet.GetShapeType())) return item;
  }
  return nullptr;
}

void DGItem::ConvertShapeQuickFmtIndex() {
  const int word = m_format.GetQuickMask();
  const int low = word & 0xFF;
  if (word >= 0 && low >= 22 && low <= 28) m_format.SetQuickMaskForce((word & 0x0FFFFF00) | (low + 28));
  for (DGObject* child = GetFirstChild(); child; child = child->GetNext())
    if (DGItem* item = child->ObjToItem()) item->ConvertShapeQuickFmtIndex();
}

void DGItem::ClearLockSelFlag() {
  m_protection.SetLockFlag(m_protection.GetLockFlag() & ~DGProtectionSheetU::kLockSelect);
  for (DGObject* child = GetFirstChild(); child; child = child->GetNext())
    if (DGItem* item = child->ObjToItem()) item->ClearLockSelFlag();
}
