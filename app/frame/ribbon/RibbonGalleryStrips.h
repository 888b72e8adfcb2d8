#pragma once
// The galleries the ribbon places, and their items: strips we render (the
// themes and their colour, font and effect sets, the quick styles of the
// document's theme, the mind-map themes, the symbols, the watermarks, the gradients, hatches
// and textures of the colour buttons) and image strips of the language library (line weights,
// dashes, arrow heads, preset shadows, rotations, alignments, spacings and
// orientations, and the papers under the model's paper names). A gallery is filled when it is
// placed and again before its drop-down opens, so that it shows the active
// document's theme and the frame's theme list as they are then.
class CRibbonListButton;
class ChartLayoutCollection;
class Paint;
class Theme;
class ThemeColors;
class ThemeEffects;
class ThemeTexts;
class Themes;
class mmThemes;

struct RibbonGallerySources {
  // The active document's theme, or a default one without a document.
  const Theme& documentTheme;
  // The theme gallery's list: item 0 is the document's own theme, item i
  // the list's position i - 1.
  const Themes& themes;
  // The part galleries' lists: item i is position i, the user's sets
  // grouped before the predefined ones.
  const ThemeColors& colorSets;
  const ThemeTexts& fontSets;
  const ThemeEffects& effectSets;
  // The line the document's quick styles are drawn with; null for each
  // style's own.
  const Paint* quickStyleLine = nullptr;
  // The selection's fill and line, whose variations the gradient galleries
  // show; null for the default fill.
  const Paint* selectedFill = nullptr;
  const Paint* selectedLine = nullptr;
  // The mind-map theme gallery's list: item i is position i; null leaves
  // the gallery empty.
  const mmThemes* mindMapThemes = nullptr;
  // The layouts offered for the active chart; null leaves the layout
  // gallery empty.
  const ChartLayoutCollection* chartLayouts = nullptr;
};

// Whether a gallery of that command id has items of either kind.
bool HasGalleryItems(int commandId);

// Whether the gallery's drop-down draws each item's caption beside its
// image: the set names of the colour and font sets, the library symbols'
// names.
bool DrawsGalleryCaptions(int commandId);

// Replaces the gallery's items with its strip and captions; a gallery
// without items of its own, one filled from the language's strips
// already, or the library-topics gallery (the frame's) is left as it is.
void FillRibbonGallery(CRibbonListButton& gallery, const RibbonGallerySources& sources);
