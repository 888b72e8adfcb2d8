// Drawing a layer: its items, culled against the page's display region.
#include "model/core/ForEachChildItem.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/render/DrawFlags.h"

namespace {

// Outline flags of culling: texts, line weight and shadow included.
constexpr unsigned kCullOutline = DGItem::kOutlineTexts | DGItem::kOutlineLine | DGItem::kOutlineShadow;

}  // namespace

void DGLayer::Draw(Gdiplus::Graphics& g, unsigned flags) {
  if (m_miscSheet.HideShape.ResultBool() || (IsBackground() && (flags & DrawFlags::kNoBackground))) return;
  const DGPage* page = GetPage();
  // Without a page there is no region to test against, so culling is off and the empty rectangle
  // below is never used; an intersection test with it would drop the items.
  const bool cull = page && !(flags & DrawFlags::kNoCulling);
  const Gdiplus::RectF region = page ? page->GetDisplayRegion() : Gdiplus::RectF();
  ForEachChildItem(*this, [&](DGItem& item) {
    if (item.IsSelFlag(kSelHiddenWhileChanged)) return;
    // The outline takes in texts, line weight and shadow, so an item whose body lies outside the
    // region is still drawn when its shadow reaches in.
    if (cull && !item.GetOutline2(kCullOutline).IntersectsWith(region)) return;
    item.Draw(g, flags);
  });
}

void DGLayer::DrawCPoints(Gdiplus::Graphics& g, Gdiplus::RectF area) {
  if (m_miscSheet.HideShape.ResultBool()) return;
  ForEachChildItem(*this, [&](DGItem& item) {
    if (item.IsSelFlag(kSelHiddenWhileChanged) || item.GetMiscSheet().IsHidden()) return;
    // Tested against the caller's area, not the page's display region, and with texts as the one
    // outline extra.
    if (item.GetOutline2(kOutlineTexts).IntersectsWith(area)) item.DrawCPoints(g, 0);
  });
}
