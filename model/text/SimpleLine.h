#pragma once
// A small line record: a flag, the weight, the colour (with its theme
// settings) and the GDI+ dash style. Chart markers draw their outline
// with one.
#include <cstdint>

#include "model/render/format/DGColor.h"

struct SimpleLine {
  bool flag = false;
  float weight = 1.0f;
  DGColor color = DGColor(Gdiplus::Color(0xFF808080));
  int32_t style = 0;  // GDI+ dash style; 0 solid

  bool operator==(const SimpleLine&) const = default;
};
