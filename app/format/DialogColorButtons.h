#pragma once
// The colour buttons of the program's dialogs: palette buttons whose
// palette ends with the entry for further colours, which opens the colour
// dialog. A dialog offers the current theme's colours, the document
// colours the application shares, or a fixed list of its own.
#include <vector>

#include "app/format/ColorPaletteButton.h"

class DGDocument;
class wxWindow;

namespace DialogColorButtons {

// The theme colours of the document (the fixed theme tables without one),
// their tints and shades, and the standard colours.
ColorPaletteButton* WithThemeColors(wxWindow* parent, int id, const DGDocument* document);
// One group of document colours; by default the twelve every dialog shares.
ColorPaletteButton* WithDocumentColors(wxWindow* parent, int id);
ColorPaletteButton* WithDocumentColors(wxWindow* parent, int id, std::vector<PaletteColor> colours);
// One untitled group of the given colours.
ColorPaletteButton* WithColors(wxWindow* parent, int id, std::vector<PaletteColor> colours);

// Colours given as 0xRRGGBB, each named by its red, green and blue values.
std::vector<PaletteColor> ColorsOfRgb(const std::vector<unsigned>& rgbValues);
// The document colours the application shares among its dialogs.
const std::vector<PaletteColor>& SharedDocumentColors();

}  // namespace DialogColorButtons
