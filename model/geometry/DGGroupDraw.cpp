// Drawing a group: one shadow for all members when the group casts it,
// then the members that meet the page's display region.
#include "model/core/ForEachChildItem.h"
#include "model/document/page/DGPage.h"
#include "model/geometry/DGGroup.h"
#include "model/render/DrawFlags.h"

void DGGroup::Draw(Gdiplus::Graphics& g, unsigned flags) {
  DGPage* page = GetPage();
  if (m_miscSheet.IsHidden() || !page) return;
  const Gdiplus::RectF visible = page->GetDisplayRegion();
  const Gdiplus::RectF outline = GetOutline();
  if (m_groupSheet.GroupShadow && outline.Width > Gdiplus::REAL_EPSILON && outline.Height > Gdiplus::REAL_EPSILON) {
    ShapeFormat format = m_format;
    page->SetPreShapeFmt(format, this);
    if (!(flags & (DrawFlags::kNoShadow | DrawFlags::kItemsOnly)) && format.m_effect.GetMode() != Shadow::kNone)
      format.m_effect.Draw(this, g, flags | DrawFlags::kShadowGroup);
    // Set even when no shadow was drawn, for instance with kItemsOnly or effect mode kNone: under
    // GroupShadow the members and the group's own geometry below must not cast shadows one by one.
    // A group whose outline has no extent skips this block, so its members keep their own shadows.
    flags |= DrawFlags::kNoShadow;
  }
  ForEachChildItem(*this, [&](DGItem& member) {
    if (member.IsSelFlag(kSelHiddenWhileChanged)) return;
    if ((flags & DrawFlags::kNoCulling) || member.GetOutline2(0xB).IntersectsWith(visible)) member.Draw(g, flags);
  });
  // Comes after the members, so the group's own geometry or text lies on top of them.
  if (GetGeomCount() > 0)
    DGShape::Draw(g, flags);
  else
    DrawTextSheet(g, flags);
}
