#pragma once
// The theme galleries on the drawing view. While the pointer rests on an
// entry, every shape of the page not locked against theme changes is drawn
// with that theme (or colour, effect or font set) and the document stays
// as it was; a null entry ends the preview. Without preview the entry goes
// to every page of the document, filing no undo step: the gallery's click
// files the step (ChooseGalleryTheme). None of them does anything while the
// view has no active page.
class CEditorView;
class Theme;
class ThemeColor;
class ThemeEffect;
class ThemeText;
class mmTheme;

void ApplyGalleryTheme(const Theme* theme, CEditorView& view, bool preview);
void ApplyGalleryThemeColors(CEditorView& view, const ThemeColor* colors, bool preview);
void ApplyGalleryThemeEffects(CEditorView& view, const ThemeEffect* effect, bool preview);
void ApplyGalleryThemeFonts(const ThemeText* fonts, CEditorView& view, bool preview);

// The theme gallery's click: the whole theme on every page as one undo step,
// which also makes it the document's theme.
void ChooseGalleryTheme(const Theme& theme, CEditorView& view);
// The part galleries' clicks: the colour, effect or font set on every page
// as one undo step, which also makes it the document theme's part.
void ChooseGalleryThemeColors(const ThemeColor& colors, CEditorView& view);
void ChooseGalleryThemeEffects(const ThemeEffect& effect, CEditorView& view);
void ChooseGalleryThemeFonts(const ThemeText& fonts, CEditorView& view);
// The mind-map theme gallery's click: the page's maps take the theme as one
// undo step, filed even for an entry without a theme, which changes
// nothing; the floating buttons follow the maps' new look.
void ChooseGalleryMindMapTheme(const mmTheme* theme, CEditorView& view);
