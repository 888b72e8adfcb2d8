#pragma once
// A symbol's icon as the toolkit's bitmap: the library keeps its icons as
// drawing-layer bitmaps, the symbol list shows them through a wxImageList
// of 64 x 64 pictures on white.
#include <wx/bitmap.h>

#include "platform/gdiplus/imaging/Bitmap.h"

constexpr int kSymbolIconSize = 64;

// The icon scaled into the list's square (or one of the size), its
// transparent parts white.
wxBitmap SymbolIconBitmap(const Gdiplus::Bitmap& icon, int size = kSymbolIconSize);
