/*
 * Replays a theme change in either direction: Execute and UnExecute pass the new or the old theme
 * to the same Apply. Apply finds the view and the page, has ApplyToPage restyle one page or all of
 * them, and then lets KeepInDocument update the document's theme. The mind-map kind ignores the
 * theme passed in, since its two directions are one and the same swap of IDs.
 */
#include "model/undo/ThemeAction.h"

#include <utility>

#include "model/document/DGDocument.h"
#include "model/document/page/DGPage.h"
#include "model/document/page/PageLayouts.h"
#include "model/render/DGView.h"
#include "model/tools/operation/DGOpeAssist.h"
#include "model/undo/ItemStepHelpers.h"

ThemeAction::ThemeAction(const Theme& theme, DGPage* page, int kind, std::wstring name, bool allPages)
    : Action(std::move(name), ItemSteps::DocumentOf(page)) {
  if (!GetDocument()) return;
  m_pageID = page->GetID();
  m_kind = kind;
  m_allPages = allPages;
  m_newTheme = theme;
  // The whole theme is kept even when only one part changes; m_kind selects the part when a pass
  // runs.
  m_oldTheme = GetDocument()->GetTheme();
  if (kind == kMindMapTheme) KeepMindMapTheme(*page);
}

ThemeAction::ThemeAction(DGPage* page, std::wstring name)
    : Action(std::move(name), ItemSteps::DocumentOf(page)), m_kind(kMindMapTheme) {
  if (!GetDocument()) return;
  m_pageID = page->GetID();
  KeepMindMapTheme(*page);
}

void ThemeAction::KeepMindMapTheme(const DGPage& page) {
  m_mmThemeID = page.GetMMThemeID();
  m_mmThemeClrID = page.GetMMThemeClrID();
}

void ThemeAction::ExchangeMindMapTheme(DGPage& page) {
  const int themeID = page.GetMMThemeID();
  const int colorID = page.GetMMThemeClrID();
  // The maps laid out for the theme must not file steps of their own
  // while this one is replayed.
  DGOpeAssist::s_bIgnUndo = true;
  page.SetMMTheme(m_mmThemeID);
  DGOpeAssist::s_bIgnUndo = false;
  // Must follow SetMMTheme, which clears the variant. With theme 2 and variant 7 kept, and 5 and
  // -1 on the page, the pass leaves 2 and 7 on the page and keeps 5 and -1 for the way back.
  page.SetMMThemeClrID(m_mmThemeClrID);
  m_mmThemeID = themeID;
  m_mmThemeClrID = colorID;
}

DGPage* ThemeAction::ActivatePage() const {
  DGDocument* document = GetDocument();
  const DGPage* active = document->GetActivePage();
  // A step for all pages leaves the active page as it is; a step for one page switches to that
  // page first.
  if (!m_allPages && active && active->GetID() != m_pageID) document->SetActivePage(m_pageID);
  return document->GetPageByID(m_pageID);
}

bool ThemeAction::Apply(const Theme& theme) {
  DGView* view = GetView();
  DGPage* page = view ? ActivatePage() : nullptr;
  if (!page) return false;
  if (m_kind == kMindMapTheme) {
    ExchangeMindMapTheme(*page);
  } else if (m_allPages) {
    DGDocument* document = GetDocument();
    // ApplyToPage fails only for an unknown kind, which is the same for every page, so a failure
    // comes before any page has changed.
    for (int i = 0; i < document->GetPagesCount(); ++i)
      if (DGPage* each = document->GetPageByIndex(i); each && !ApplyToPage(*each, theme)) return false;
    KeepInDocument(theme);
  } else {
    if (!ApplyToPage(*page, theme)) return false;
    KeepInDocument(theme);
  }
  view->ViewInvalidateClient(DGView::kRepaintPage, view->GetActiveObj() != nullptr, false);
  GetDocument()->SetModified(true);
  return true;
}

bool ThemeAction::ApplyToPage(DGPage& page, const Theme& theme) const {
  switch (m_kind) {
    case kColorScheme:
      page.ApplyThemeColor(theme.GetThemeColor());
      // The page's mind-map themes take the colour set as their variant.
      page.SetMMThemeClrID(theme.GetThemeColor().GetID());
      return true;
    case kEffectScheme:
      // The effects go with the colours the document has now, not with those copied into the
      // step's theme.
      page.ApplyThemeEffect(theme.GetThemeEffect(), GetDocument()->GetTheme().GetThemeColor());
      return true;
    case kFontScheme:
      page.ApplyThemeText(theme.GetThemeText());
      // New fonts can change the size of topics, so the maps are laid out again; the colour and
      // effect kinds skip this.
      PageLayouts::ReLayoutMindMapsAfterTheme(&page);
      return true;
    case kWholeTheme:
      page.ApplyTheme(theme);
      page.SetMMThemeClrID(theme.GetThemeColor().GetID());
      PageLayouts::ReLayoutMindMapsAfterTheme(&page);
      return true;
    default:
      return false;
  }
}

// Only the step's own part is assigned, so undoing a colour choice leaves the document's present
// fonts and effects alone.
void ThemeAction::KeepInDocument(const Theme& theme) const {
  Theme& kept = GetDocument()->GetTheme();
  switch (m_kind) {
    case kColorScheme:
      kept.GetThemeColor() = theme.GetThemeColor();
      break;
    case kEffectScheme:
      kept.GetThemeEffect() = theme.GetThemeEffect();
      break;
    case kFontScheme:
      kept.GetThemeText() = theme.GetThemeText();
      break;
    default:
      kept = theme;
      break;
  }
}
