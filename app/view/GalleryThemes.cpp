#include "app/view/GalleryThemes.h"

#include "app/format/CFormatShapeDlg.h"
#include "app/view/CEditorView.h"
#include "model/core/TextIds.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGPage.h"
#include "model/layout/mmManager.h"
#include "model/render/Theme.h"
#include "model/render/mmTheme.h"
#include "model/tools/DGTool.h"
#include "model/tools/DGToolSet.h"
#include "model/undo/ActionManager.h"
#include "model/undo/StepNames.h"
#include "model/undo/ThemeAction.h"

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

// Files the step of the theme's part of the kind, for every page; false,
// with nothing filed, without an active page.
bool FileThemeStep(CEditorView& view, const Theme& theme, int kind, unsigned name) {
  DGDocument* document = view.GetEditorDoc();
  DGPage* page = view.GetActivePage();
  if (!document || !page) return false;
  ActionManager& actions = document->GetActionManager();
  actions.EmptyRedoStack();
  actions.AddUndoAction(new ThemeAction(theme, page, kind, StepNames::Load(name), true));
  return true;
}

}  // namespace

namespace {

// An open Format Shape sheet re-colours its presets with the new colours.
void TellFormatSheet(CEditorView& view) {
  if (CFormatShapeDlg* sheet = CFormatShapeDlg::Find(&view))
    sheet->ApplyThemeColor(view.GetEditorDoc()->GetTheme().GetThemeColor());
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
  if (!FileThemeStep(view, theme, ThemeAction::kWholeTheme, TextIds::Steps::kChangeTheme)) return;
  ApplyGalleryTheme(&theme, view, false);
  view.GetEditorDoc()->GetTheme() = theme;
}

void ChooseGalleryThemeColors(const ThemeColor& colors, CEditorView& view) {
  if (!view.GetActivePage()) return;
  const Theme withPart = DocumentThemeWith(view, colors, &Theme::GetThemeColor);
  if (!FileThemeStep(view, withPart, ThemeAction::kColorScheme, TextIds::Steps::kThemeColors)) return;
  ApplyGalleryThemeColors(view, &colors, false);
  view.GetEditorDoc()->GetTheme().GetThemeColor() = colors;
}

void ChooseGalleryThemeEffects(const ThemeEffect& effect, CEditorView& view) {
  if (!view.GetActivePage()) return;
  const Theme withPart = DocumentThemeWith(view, effect, &Theme::GetThemeEffect);
  if (!FileThemeStep(view, withPart, ThemeAction::kEffectScheme, TextIds::Steps::kThemeEffects)) return;
  ApplyGalleryThemeEffects(view, &effect, false);
  view.GetEditorDoc()->GetTheme().GetThemeEffect() = effect;
}

void ChooseGalleryThemeFonts(const ThemeText& fonts, CEditorView& view) {
  if (!view.GetActivePage()) return;
  const Theme withPart = DocumentThemeWith(view, fonts, &Theme::GetThemeText);
  if (!FileThemeStep(view, withPart, ThemeAction::kFontScheme, TextIds::Steps::kThemeFonts)) return;
  ApplyGalleryThemeFonts(&fonts, view, false);
  view.GetEditorDoc()->GetTheme().GetThemeText() = fonts;
}

void ChooseGalleryMindMapTheme(const mmTheme* theme, CEditorView& view) {
  DGDocument* document = view.GetEditorDoc();
  DGPage* page = view.GetActivePage();
  if (!document || !page) return;
  ActionManager& actions = document->GetActionManager();
  actions.EmptyRedoStack();
  actions.AddUndoAction(new ThemeAction(page, StepNames::Load(TextIds::Steps::kMapTheme)));
  if (theme) page->SetMMTheme(theme->GetID());
  view.GetToolSet()->UpdateFloatings();
}
