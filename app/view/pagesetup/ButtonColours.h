#pragma once
// Colours between the model (ARGB words) and the dialogs' colour buttons,
// which show red, green and blue only; a colour taken from a button is
// opaque.
#include <wx/colour.h>

inline wxColour ButtonColourOf(unsigned argb) {
  return {static_cast<unsigned char>(argb >> 16), static_cast<unsigned char>(argb >> 8),
          static_cast<unsigned char>(argb)};
}

inline unsigned OpaqueArgbOf(const wxColour& colour) {
  return 0xFF000000u | static_cast<unsigned>(colour.Red()) << 16 | static_cast<unsigned>(colour.Green()) << 8 |
         colour.Blue();
}
