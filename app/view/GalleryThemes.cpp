#include "app/view/GalleryThemes.h"

#include <functional>

#include "app/format/CFormatShapeDlg.h"
#include "app/view/CEditorView.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGPage.h"
#include "model/layout/mmManager.h"
#include "model/render/Theme.h"
#include "model/render/mmTheme.h"
#include "model/tools/DGTool.h"
#include "model/tools/DGToolSet.h"
#include "model/undo/ThemeEdit.h"

namespace {

void RepaintWholeView(CEditorView& view) {
  view.ViewInvalidateClient(DGView::kRepaintPage, view.GetActiveObj() != nullptr, false);
}

// Fonts change the sizes of texts: mind maps are laid out again and the
// active tool's handles follow the shapes.
void FollowTextSizes(CEditorView& view, DGPage& page) {
  mmManager::mmThemeReLayout(&page);
  if (DGTool* tool = view.GetToolSet()->GetActiveTool()) tool->UpdateOperatingCpts(false);
}

// The preview path shared by the four galleries: the theme carrying the
// part goes to the view, which the drawing asks while the mode lasts.
// Returns true when the caller is to apply the part to the document.
bool PreviewOrApply(CEditorView& view, const Theme* withPart, unsigned mode, bool preview) {
  if (!view.GetActivePage()) return false;
  if (!withPart) {
    view.ClearPreFormat();
  } else if (preview) {
    view.SetPreviewTheme(*withPart);
    view.SetPreFormat(mode);
  } else {
    return true;
  }
  RepaintWholeView(view);
  return false;
}

// The document's theme with one part replaced, for the part galleries.
template <typename Part>
Theme DocumentThemeWith(const CEditorView& view, const Part& part, Part& (Theme::*slot)()) {
  Theme theme = view.GetEditorDoc()->GetTheme();
  (theme.*slot)() = part;
  return theme;
}

// An open Format Shape sheet re-colours its presets with the new colours.
void TellFormatSheet(CEditorView& view) {
  if (CFormatShapeDlg* sheet = CFormatShapeDlg::Find(&view))
    sheet->ApplyThemeColor(view.GetEditorDoc()->GetTheme().GetThemeColor());
}

// A choice runs its theme edit, which files the step, on the document's
// active page; false, with nothing done, without one.
bool ChooseOnActivePage(CEditorView& view, const std::function<void(DGDocument&, DGPage&)>& edit) {
  DGDocument* document = view.GetEditorDoc();
  DGPage* page = view.GetActivePage();
  if (!document || !page) return false;
  edit(*document, *page);
  return true;
}

}  // namespace

void ApplyGalleryTheme(const Theme* theme, CEditorView& view, bool preview) {
  if (!PreviewOrApply(view, theme, CEditorView::kPreviewWholeTheme, preview)) return;
  view.GetEditorDoc()->ChangeTheme(*theme);
  TellFormatSheet(view);
  FollowTextSizes(view, *view.GetActivePage());
  RepaintWholeView(view);
}

void ApplyGalleryThemeColors(CEditorView& view, const ThemeColor* colors, bool preview) {
  if (!view.GetActivePage()) return;
  const Theme withPart = colors ? DocumentThemeWith(view, *colors, &Theme::GetThemeColor) : Theme();
  if (!PreviewOrApply(view, colors ? &withPart : nullptr, CEditorView::kPreviewThemeColors, preview)) return;
  view.GetEditorDoc()->ChangeThemeColor(*colors);
  TellFormatSheet(view);
  RepaintWholeView(view);
}

void ApplyGalleryThemeEffects(CEditorView& view, const ThemeEffect* effect, bool preview) {
  if (!view.GetActivePage()) return;
  const Theme withPart = effect ? DocumentThemeWith(view, *effect, &Theme::GetThemeEffect) : Theme();
  if (!PreviewOrApply(view, effect ? &withPart : nullptr, CEditorView::kPreviewThemeEffects, preview)) return;
  view.GetEditorDoc()->ChangeThemeEffect(*effect);
  RepaintWholeView(view);
}

void ApplyGalleryThemeFonts(const ThemeText* fonts, CEditorView& view, bool preview) {
  if (!view.GetActivePage()) return;
  const Theme withPart = fonts ? DocumentThemeWith(view, *fonts, &Theme::GetThemeText) : Theme();
  if (!PreviewOrApply(view, fonts ? &withPart : nullptr, CEditorView::kPreviewThemeFonts, preview)) return;
  view.GetEditorDoc()->ChangeThemeText(*fonts);
  FollowTextSizes(view, *view.GetActivePage());
  RepaintWholeView(view);
}

void ChooseGalleryTheme(const Theme& theme, CEditorView& view) {
  if (!ChooseOnActivePage(view,
                          [&](DGDocument& document, DGPage& page) { ThemeEdit::ChooseTheme(document, page, theme); }))
    return;
  TellFormatSheet(view);
  FollowTextSizes(view, *view.GetActivePage());
  RepaintWholeView(view);
}

void ChooseGalleryThemeColors(const ThemeColor& colors, CEditorView& view) {
  if (!ChooseOnActivePage(view,
                          [&](DGDocument& document, DGPage& page) { ThemeEdit::ChooseColors(document, page, colors); }))
    return;
  TellFormatSheet(view);
  RepaintWholeView(view);
}

void ChooseGalleryThemeEffects(const ThemeEffect& effect, CEditorView& view) {
  if (ChooseOnActivePage(view,
                         [&](DGDocument& document, DGPage& page) { ThemeEdit::ChooseEffects(document, page, effect); }))
    RepaintWholeView(view);
}

void ChooseGalleryThemeFonts(const ThemeText& fonts, CEditorView& view) {
  if (!ChooseOnActivePage(view,
                          [&](DGDocument& document, DGPage& page) { ThemeEdit::ChooseFonts(document, page, fonts); }))
    return;
  FollowTextSizes(view, *view.GetActivePage());
  RepaintWholeView(view);
}

void ChooseGalleryMindMapTheme(const mmTheme* theme, CEditorView& view) {
  if (ChooseOnActivePage(
          view, [&](DGDocument& document, DGPage& page) { ThemeEdit::ChooseMindMapTheme(document, page, theme); }))
    view.GetToolSet()->UpdateFloatings();
}
