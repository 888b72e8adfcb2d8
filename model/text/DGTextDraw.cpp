// Drawing a text block: the view never lays out RTF, it places the block's
// cached picture, laid out again first when the block changed.
#include "model/core/DGItem.h"
#include "model/document/page/DGPage.h"
#include "model/document/support/CDPI.h"
#include "model/render/DrawFlags.h"
#include "model/text/DGText.h"
#include "model/text/TextPicture.h"
#include "platform/gdiplus/drawing/Graphics.h"

namespace {

// Dimension texts of floor plans: shown only as the page's mode says.
constexpr unsigned kModeDimension = DGText::kModeFollowWidth | DGText::kModeFollowHeight;

bool ShowsDimensionText(const DGPage& page, const DGItem& owner) {
  const int mode = page.GetHpDispMode();
  return mode == 1 || (mode == 0 && owner.IsSelChild(7));
}

}  // namespace

void DGText::Draw(Gdiplus::Graphics& g, unsigned flags) {
  DGPage* page = m_owner ? m_owner->GetPage() : nullptr;
  if (!page) return;
  if (IsTextMode(kModeDimension) && !ShowsDimensionText(*page, *m_owner)) return;
  ApplyTextField();
  if (IsTextEmpty()) {
    if (IsTextDirty()) {
      GetCacheRichEditRect();
      UpdateOutline();
      ClearTextDirty();
    }
    return;
  }
  if (IsEditing()) return;
  TextFormat previewed = m_textFormat;
  if (!page->SetPreTextFmt(previewed, m_owner, this)) {
    DrawPicture(g, flags, *page);
    return;
  }
  // The preview lasts one paint: the block's own format and content come
  // back, and the next paint records its real picture again.
  const TextFormat own = m_textFormat;
  const std::wstring rtf = m_rtf;
  SetTextFormat(previewed, previewed.m_previewMask | kChangeQuiet);
  DrawPicture(g, flags, *page);
  m_textFormat = own;
  m_textFormat.m_previewMask = 0;
  m_rtf = rtf;
  SetTextDirty();
}

void DGText::DrawPicture(Gdiplus::Graphics& g, unsigned flags, const DGPage& page) {
  if (IsTextDirty()) RebuildRichEditData();
  if (!m_picture) return;
  const float z = page.GetZoomFactor();
  const float d = GetDPI().GetDevScale();
  float pw = m_picture->FrameWidth();
  float ph = m_picture->FrameHeight();
  float px = m_outline.X - (pw / d - m_outline.Width) * 0.5f;
  float py = m_outline.Y - (ph / d - m_outline.Height) * 0.5f;
  if (GetGlobalAngle() == 0) px -= 2;
  if (flags & DrawFlags::kWithScale) {
    px *= page.GetDrawingScaleX();
    pw *= page.GetDrawingScaleX();
    py *= page.GetDrawingScaleY();
    ph *= page.GetDrawingScaleY();
  }
  const bool noZoom = (flags & DrawFlags::kNoZoom) != 0;
  if (!noZoom && z != 1) {
    px *= z;
    py *= z;
    pw *= z;
    ph *= z;
  }
  if (d != 1) {
    if (noZoom) {
      pw /= d;
      ph /= d;
    } else {
      px *= d;
      py *= d;
    }
  }
  m_picture->Draw(g, Gdiplus::RectF(px, py, pw, ph));
}
