#pragma once
// The 8 by 8 cell of each hatch style: eight rows from the top, the most
// significant bit of a row its leftmost pixel, a set bit painted in the
// fore colour. Internal to the drawing layer.
#include <array>

#include "platform/gdiplus/drawing/DrawingEnums.h"

namespace Gdiplus {

using HatchCell = std::array<BYTE, 8>;

// The cell of a style from HatchStyleMin to HatchStyleMax.
HatchCell HatchPattern(HatchStyle style);

}  // namespace Gdiplus
