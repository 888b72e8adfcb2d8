#pragma once
// A colour scheme whose twelve colours all differ, so a test can tell which
// palette row a re-coloured value came from.
#include "model/render/ThemeColor.h"

inline ThemeColor DistinctColors() {
  Gdiplus::Color colors[12];
  for (int i = 0; i < 12; ++i) colors[i] = Gdiplus::Color(0xFF000000 | (0x0F1713u * static_cast<unsigned>(i + 1)));
  return ThemeColor(L"Distinct", colors, 12);
}
