#pragma once
// A document theme, or one of its colour, effect and font parts, applied
// to one page or to every page; or a page's mind-map theme chosen. Undo
// applies the old theme (or part) again and redo the new one, so every
// item's look is derived anew; the mind-map choice is exchanged.
//
// The creator builds the step before the change, files it with
// EmptyRedoStack and AddUndoAction and then applies the theme itself.
#include <string>

#include "model/render/Theme.h"
#include "model/undo/Action.h"

class DGPage;

class ThemeAction final : public Action {
 public:
  // What the step applies.
  static constexpr int kColorScheme = 1;
  static constexpr int kEffectScheme = 2;
  static constexpr int kFontScheme = 3;
  static constexpr int kWholeTheme = 4;
  static constexpr int kMindMapTheme = 5;

  // Keeps the given theme and the document's current one; for the
  // mind-map kind the page's theme ID. Without a page in a document every
  // pass fails.
  ThemeAction(const Theme& theme, DGPage* page, int kind, std::wstring name, bool allPages);
  // The page's mind-map theme choice.
  ThemeAction(DGPage* page, std::wstring name);

  bool Execute() override { return Apply(m_newTheme); }
  bool UnExecute() override { return Apply(m_oldTheme); }

 private:
  // False without document, view or the step's page, or for an unknown
  // kind.
  bool Apply(const Theme& theme);
  // The theme's part goes to the page's items; false for an unknown kind.
  bool ApplyToPage(DGPage& page, const Theme& theme) const;
  // The document theme takes the theme's part.
  void KeepInDocument(const Theme& theme) const;
  void KeepMindMapTheme(const DGPage& page);
  // The page's mind-map theme and colour variant change places with the
  // kept ones.
  void ExchangeMindMapTheme(DGPage& page);
  // The step's page, made active when it is not.
  DGPage* ActivatePage() const;

  unsigned long m_pageID = 0;
  int m_kind = kWholeTheme;
  bool m_allPages = false;
  int m_mmThemeID = 0;
  // The colour variant goes with the mind-map theme: choosing a theme
  // clears it, and undo gives the old one back.
  int m_mmThemeClrID = -1;
  Theme m_oldTheme;
  Theme m_newTheme;
};
