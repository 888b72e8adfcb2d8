#include "app/view/GalleryTextFormats.h"

#include "app/view/CEditorView.h"
#include "app/view/TextCommandValues.h"
#include "model/core/DGItem.h"
#include "model/render/TextFormat.h"

namespace {

// The mark of the items whose texts the drawing shows with the preview.
constexpr unsigned kMarkText = 0x80;

// Writes the entry into the previewed text format; false when the value
// ends the preview.
bool PreviewEntry(TextFormat& previewed, int index, long colorRef, unsigned mode) {
  switch (mode) {
    case kPreviewTextPosition:
      if (index < 0) return false;
      SetTextPositionEntry(previewed, index);
      return true;
    case kPreviewBullet:
      if (index < 0 || index >= kBulletStyles) return false;
      previewed.m_bullet = index;
      return true;
    case kPreviewFontColor:
      if (colorRef < 0) return false;
      previewed.m_color.FromColorRef(static_cast<unsigned long>(colorRef));
      return true;
    default:
      if (colorRef < 0) return false;
      previewed.m_backColor = HighlightOf(colorRef);
      return true;
  }
}

}  // namespace

void PreviewGalleryTextFormat(CEditorView& view, int index, long colorRef, unsigned mode) {
  DGItem* active = view.GetActiveObj();
  const bool known = mode == kPreviewTextPosition || mode == kPreviewBullet || mode == kPreviewFontColor ||
                     mode == kPreviewHighlightColor;
  if (!known || !active || !view.GetActivePage() || view.GetEditingText()) return;
  const Gdiplus::RectF area = active->GetOutline2(DGItem::kOutlinePainted);
  if (PreviewEntry(view.GetPreviewTextFormat(), index, colorRef, mode)) {
    view.SetPreFormat(mode);
    active->AddSelFlag(kMarkText, true);
  } else {
    view.ClearPreFormat();
    active->RemoveSelFlag(kMarkText, true);
  }
  view.ViewInvalidateShapes(area, true, true, false);
}

bool ShowPreviewedTextField(unsigned mode, const TextFormat& previewed, TextFormat& format) {
  switch (mode) {
    case kPreviewTextPosition:
      format.m_hAlign = previewed.m_hAlign;
      format.m_vAlign = previewed.m_vAlign;
      format.m_previewMask = TextFormat::kChangeHAlign | TextFormat::kChangeVAlign;
      return true;
    case kPreviewBullet:
      format.m_bullet = previewed.m_bullet;
      format.m_previewMask = TextFormat::kChangeBullet;
      return true;
    case kPreviewFontColor:
      format.m_color = previewed.m_color;
      format.m_previewMask = TextFormat::kChangeColor;
      return true;
    case kPreviewHighlightColor:
      format.m_backColor = previewed.m_backColor;
      format.m_previewMask = TextFormat::kChangeBackColor;
      return true;
    default:
      return false;
  }
}
