#pragma once
// A theme, or one of its parts, chosen for the document from the theme
// galleries, apart from any window: one undo step of every page, filed
// before the change so that it keeps the theme from before, then the
// document takes the theme or part and keeps it. The caller lays out again
// what follows text sizes and repaints.
class DGDocument;
class DGPage;
class Theme;
class ThemeColor;
class ThemeEffect;
class ThemeText;
class mmTheme;

namespace ThemeEdit {

void ChooseTheme(DGDocument& document, DGPage& activePage, const Theme& theme);
void ChooseColors(DGDocument& document, DGPage& activePage, const ThemeColor& colors);
void ChooseEffects(DGDocument& document, DGPage& activePage, const ThemeEffect& effect);
void ChooseFonts(DGDocument& document, DGPage& activePage, const ThemeText& fonts);

// The page's mind-map theme; null files the step and changes nothing.
void ChooseMindMapTheme(DGDocument& document, DGPage& page, const mmTheme* theme);

}  // namespace ThemeEdit
