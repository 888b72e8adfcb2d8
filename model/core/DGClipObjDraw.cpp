// Drawing the clipping frame: a grey veil over the visible page outside the
// frame, and the frame's dashed outline, whose dashes alternate while the
// crop tool animates it.
#include "model/core/DGClipObj.h"
#include "model/document/page/DGPage.h"
#include "model/document/support/DGUnits.h"
#include "model/render/DGView.h"
#include "model/render/DrawFlags.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/drawing/Pen.h"
#include "platform/gdiplus/drawing/SolidBrush.h"
#include "platform/gdiplus/geometry/Region.h"

namespace {

constexpr Gdiplus::ARGB kVeil = 0xC09099AE;
constexpr float kDashes[4] = {5, 5, 5, 5};
constexpr float kDynamicDashes[4] = {5, 3, 5, 3};

// The page area the view shows, in page units; the whole page without a
// view.
Gdiplus::RectF VisiblePage(const DGPage& page) {
  Gdiplus::RectF area(0, 0, page.GetWidth(), page.GetHeight());
  if (const DGView* view = page.GetView()) {
    const CRect client = view->GetClientRect();
    area.Intersect(view->ClientToPage(&client));
  }
  return area;
}

}  // namespace

void DGClipObj::Draw(Gdiplus::Graphics& g, unsigned flags) {
  DGPage* page = GetPage();
  if (!page || (flags & DrawFlags::kItemsOnly)) return;
  const float s = page->GetDZFactor();
  const Gdiplus::RectF visible = VisiblePage(*page);
  const Gdiplus::RectF veilArea(visible.X * s, visible.Y * s, visible.Width * s, visible.Height * s);
  const Gdiplus::PointF topLeft = GetDGParentPin().ResultPointF() - GetDGLocalPin().ResultPointF();
  const Gdiplus::Rect frame(RoundHalfAway(topLeft.X * s), RoundHalfAway(topLeft.Y * s), RoundHalfAway(GetWidth() * s),
                            RoundHalfAway(GetHeight() * s));
  Gdiplus::Region veil(veilArea);
  veil.Exclude(frame);
  const Gdiplus::SolidBrush grey{Gdiplus::Color(kVeil)};
  g.FillRegion(&grey, &veil);
  Gdiplus::Pen pen(Gdiplus::Color(0xFF000000), 1);
  pen.SetDashPattern(IsDynamicFrame() ? kDynamicDashes : kDashes, 4);
  g.DrawRectangle(&pen, frame);
}
