// Whether a page point or a selection rectangle takes an item, and the
// caught mark that hit collection leaves on items. Items with geometry
// refine the point test with their own paths.
#include "model/core/DGItem.h"
#include "platform/gdiplus/geometry/GraphicsPath.h"

using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

// The quick test's outline: texts and shadow, grown by this margin.
constexpr unsigned kHitOutline = 0x9;
constexpr float kHitMargin = 6;

bool RefusesHit(DGItem& item, bool ignoreSelectLock) {
  if (!ignoreSelectLock && item.IsLockFlag(DGProtectionSheetU::kLockSelect)) return true;
  return item.GetMiscSheet().IsHidden();
}

// Marks the subtree, except below pages and layers, whose members are
// caught one by one.
bool MarksSubtree(const DGItem& item) { return !item.ObjToPage() && !item.ObjToLayer(); }

}  // namespace

bool DGItem::MayBeHitAt(PointF point, bool ignoreSelectLock) {
  if (RefusesHit(*this, ignoreSelectLock) || !GetPage()) return false;
  RectF quick = GetOutline2(kHitOutline);
  quick.Inflate(kHitMargin, kHitMargin);
  return quick.Contains(point);
}

bool DGItem::IsPtOnObj(PointF point, bool ignoreSelectLock) {
  if (!MayBeHitAt(point, ignoreSelectLock)) return false;
  ToLocal(point);
  const float width = GetWidth();
  const float height = GetHeight();
  const PointF box[4] = {PointF(0, 0), PointF(width, 0), PointF(width, height), PointF(0, height)};
  Gdiplus::GraphicsPath path(Gdiplus::FillModeAlternate);
  path.AddPolygon(box, 4);
  return path.IsVisible(point);
}

bool DGItem::IsInSelectRect(RectF rect, bool ignoreSelectLock) {
  if (RefusesHit(*this, ignoreSelectLock)) return false;
  m_outline = GetOutline();
  return m_outline.X >= rect.X && m_outline.X + m_outline.Width <= rect.X + rect.Width && m_outline.Y >= rect.Y &&
         m_outline.Y + m_outline.Height <= rect.Y + rect.Height;
}

bool DGItem::GetObjectsAt(PointF point, std::vector<DGItem*>& out) {
  if (m_miscSheet.IsHidden() || !IsPtOnObj(point, false)) return false;
  // Callers walk in drawing order: the top-most item ends up first.
  out.insert(out.begin(), this);
  return true;
}

void DGItem::Caught() { AddSelFlag(kSelCaught, MarksSubtree(*this)); }

void DGItem::UnCaught() { RemoveSelFlag(kSelCaught, MarksSubtree(*this)); }
