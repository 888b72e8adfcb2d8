#pragma once
// A gallery strip cut into the toolkit's bitmaps, one per cell.
#include <wx/bitmap.h>

#include <vector>

#include "model/render/gallery/GalleryStrip.h"

// Cell i of width `cellWidth` becomes bitmap i; a partial cell at the end
// is dropped. No cells for a null strip or a width below 1.
std::vector<wxBitmap> StripCells(const gallery::Strip& strip, int cellWidth);
