#include "app/view/GalleryTextFormats.h"

#include <wx/ctrlsub.h>

#include <optional>

#include "app/shell/CommandIds.h"
#include "app/view/CEditorView.h"
#include "app/view/RibbonControl.h"
#include "app/view/TextCommandValues.h"
#include "model/core/DGItem.h"
#include "model/render/TextFormat.h"
#include "model/text/DGText.h"
#include "model/tools/FormatTargets.h"

namespace {

// The mark of the items whose texts the drawing shows with the preview.
constexpr unsigned kMarkText = 0x80;

// The list of the ribbon's box of the id in the view's window; null when
// the window shows no such box.
const wxItemContainerImmutable* RibbonList(CEditorView& view, int id) {
  return FindRibbonControl<const wxItemContainerImmutable>(view, id);
}

// The text of the list's entry; empty for none.
wxString EntryText(const wxItemContainerImmutable* list, int index) {
  return list && index >= 0 && static_cast<unsigned>(index) < list->GetCount()
             ? list->GetString(static_cast<unsigned>(index))
             : wxString();
}

// Writes the entry into the previewed text format; false when the value
// ends the preview.
bool PreviewEntry(CEditorView& view, int index, long colorRef, unsigned mode) {
  TextFormat& previewed = view.GetPreviewTextFormat();
  switch (mode) {
    case kPreviewFontFace: {
      const wxString face = EntryText(RibbonList(view, CommandIds::kTextFontFace), index);
      if (face.empty()) return false;
      previewed.SetFaceName(face.ToStdWstring());
      return true;
    }
    case kPreviewFontSize: {
      long points = 0;
      if (!EntryText(RibbonList(view, CommandIds::kTextFontSize), index).ToLong(&points) || points <= 0) return false;
      previewed.m_font.lfHeight = static_cast<int32_t>(points);
      return true;
    }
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

// The items marked: the series of a selected chart part, else the
// selected item, else the item that owns the selected text block.
void MarkPreviewTargets(DGItem& one, const FormatTargets* series, bool mark) {
  // The series shapes are marked alone; one item with its children.
  const auto markItem = [mark](DGItem& item, bool children) {
    if (mark)
      item.AddSelFlag(kMarkText, children);
    else
      item.RemoveSelFlag(kMarkText, children);
  };
  if (!series) {
    markItem(one, true);
    return;
  }
  for (DGItem* item : series->items) markItem(*item, false);
}

}  // namespace

void PreviewGalleryTextFormat(CEditorView& view, int index, long colorRef, unsigned mode) {
  DGItem* active = view.GetActiveObj();
  DGText* text = view.GetActiveText();
  const bool known = mode == kPreviewFontFace || mode == kPreviewTextPosition || mode == kPreviewBullet ||
                     mode == kPreviewFontColor || mode == kPreviewFontSize || mode == kPreviewHighlightColor;
  if (!known || (!active && !text) || !view.GetActivePage() || view.GetEditingText()) return;
  if (mode == kPreviewFontSize && !RibbonList(view, CommandIds::kTextFontSize)) return;
  const std::optional<FormatTargets> targets = active ? std::optional(FindFormatTargets(*active)) : std::nullopt;
  const FormatTargets* series = targets && targets->chart ? &*targets : nullptr;
  DGItem& one = active ? *active : *text->GetParent();
  Gdiplus::RectF area = targets ? targets->area : text->GetOutline();
  const bool previewed = PreviewEntry(view, index, colorRef, mode);
  if (previewed)
    view.SetPreFormat(mode);
  else
    view.ClearPreFormat();
  MarkPreviewTargets(one, series, previewed);
  // Faces, sizes and bullets change the texts' sizes: the blocks are
  // measured again with or without the preview, and the area covers them
  // before and after.
  if (mode == kPreviewFontFace || mode == kPreviewFontSize || mode == kPreviewBullet) {
    if (series) {
      for (DGItem* item : series->items) {
        item->UpdateTextPreviewOutline();
        Gdiplus::RectF::Union(area, area, item->GetOutline2(kFormatTargetOutline));
      }
    } else if (active) {
      active->UpdateTextPreviewOutline();
      Gdiplus::RectF::Union(area, area, active->GetOutline2(kFormatTargetOutline));
    } else {
      Gdiplus::RectF::Union(area, area, text->UpdatePreviewFormatOutline());
    }
  }
  view.ViewInvalidatePreview(area, true, false);
}

bool ShowPreviewedTextField(unsigned mode, const TextFormat& previewed, TextFormat& format) {
  switch (mode) {
    case kPreviewFontFace:
      format.SetFaceName(previewed.GetFaceName());
      format.m_previewMask = TextFormat::kChangeFaceName;
      return true;
    case kPreviewFontSize:
      format.m_font.lfHeight = previewed.m_font.lfHeight;
      format.m_previewMask = TextFormat::kChangeSize;
      return true;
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
