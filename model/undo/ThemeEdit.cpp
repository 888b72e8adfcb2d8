/*
 * Changes the document's theme in a fixed order: file a ThemeAction, have the document restyle
 * itself, then store the choice in its theme. The colour, effect and font functions share
 * ChoosePart, which receives the part's getter and the document's change method as member
 * pointers. The mind-map choice takes a separate path and sets the theme of the given page only.
 */
#include "model/undo/ThemeEdit.h"

#include "model/core/TextIds.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGPage.h"
#include "model/render/Theme.h"
#include "model/render/mmTheme.h"
#include "model/undo/ActionManager.h"
#include "model/undo/StepNames.h"
#include "model/undo/ThemeAction.h"

namespace {

void FileThemeStep(DGDocument& document, DGPage& page, const Theme& theme, int kind, unsigned name) {
  // The step covers all pages, yet the given page still matters: it leads the step to its
  // document, and a pass fails once that page is gone.
  document.GetActionManager().FileNewStep(new ThemeAction(theme, &page, kind, StepNames::Load(name), true));
}

// The document's theme with one part replaced; its step records that.
template <typename Part>
void ChoosePart(DGDocument& document, DGPage& page, const Part& part, Part& (Theme::*slot)(), int kind, unsigned name,
                void (DGDocument::*change)(const Part&)) {
  // Edits a copy, because the step's constructor still has to read the old part from the document.
  Theme withPart = document.GetTheme();
  (withPart.*slot)() = part;
  FileThemeStep(document, page, withPart, kind, name);
  (document.*change)(part);
  (document.GetTheme().*slot)() = part;
}

}  // namespace

namespace ThemeEdit {

void ChooseTheme(DGDocument& document, DGPage& activePage, const Theme& theme) {
  FileThemeStep(document, activePage, theme, ThemeAction::kWholeTheme, TextIds::Steps::kChangeTheme);
  document.ChangeTheme(theme);
  document.GetTheme() = theme;
}

void ChooseColors(DGDocument& document, DGPage& activePage, const ThemeColor& colors) {
  // Getter, kind and change method must name the same part: a pass goes by the kind alone, so a
  // mismatch would undo a different part.
  ChoosePart(document, activePage, colors, &Theme::GetThemeColor, ThemeAction::kColorScheme,
             TextIds::Steps::kThemeColors, &DGDocument::ChangeThemeColor);
}

void ChooseEffects(DGDocument& document, DGPage& activePage, const ThemeEffect& effect) {
  ChoosePart(document, activePage, effect, &Theme::GetThemeEffect, ThemeAction::kEffectScheme,
             TextIds::Steps::kThemeEffects, &DGDocument::ChangeThemeEffect);
}

void ChooseFonts(DGDocument& document, DGPage& activePage, const ThemeText& fonts) {
  ChoosePart(document, activePage, fonts, &Theme::GetThemeText, ThemeAction::kFontScheme, TextIds::Steps::kThemeFonts,
             &DGDocument::ChangeThemeText);
}

void ChooseMindMapTheme(DGDocument& document, DGPage& page, const mmTheme* theme) {
  // Filed before SetMMTheme, because the step reads the page's present theme ID and colour
  // variant.
  document.GetActionManager().FileNewStep(new ThemeAction(&page, StepNames::Load(TextIds::Steps::kMapTheme)));
  if (theme) page.SetMMTheme(theme->GetID());
}

}  // namespace ThemeEdit
