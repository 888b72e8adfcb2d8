#pragma once
// A symbol's icon made from a picture the user chose for it: the picture
// scaled to fit a 64 x 64 square on the symbol lists' blue, keeping its
// proportions and centred across its shorter side.
#include <memory>

#include "platform/gdiplus/imaging/Bitmap.h"

// A picture without a size of its own counts as 64 x 64.
std::unique_ptr<Gdiplus::Bitmap> MakeSymbolIcon(Gdiplus::Image& picture);
