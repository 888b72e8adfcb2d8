#pragma once
// The ribbon's pictures: image n of a strip of square images in the
// language library (ResImageStripPath). A strip that is missing or
// unreadable, or an index beyond its end, gives a transparent image of the
// size, so a button keeps its caption and its place.
#include <wx/bitmap.h>

#include <vector>

wxBitmap RibbonImage(unsigned strip, int index, int size);
// The first `count` cells of a gallery's item strip, `cellWidth` wide and as
// high as the strip; cells beyond its end, and all of a missing strip, are
// transparent (as high as a large image), so that the items keep their
// places.
std::vector<wxBitmap> RibbonStripCells(unsigned strip, int cellWidth, size_t count);

// The picture of a command's button from the desktop's icon theme, by the
// command's icon name (CommandIconNames.h), `size` pixels square; an
// invalid bitmap where the command has no name or the theme no such icon.
wxBitmap CommandIcon(int commandId, int size);
// The theme's icon of that name, `size` pixels square, or an invalid
// bitmap: a theme that lacks the name is told by the result alone.
wxBitmap ThemeIcon(const char* name, int size);

// The strip of the panels' icons shown while a panel is collapsed.
inline constexpr unsigned kPanelIconStrip = 154;
inline constexpr int kSmallImageSize = 16;
inline constexpr int kLargeImageSize = 32;
