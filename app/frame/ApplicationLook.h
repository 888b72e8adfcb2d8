#pragma once
// The looks of the program's window: each look command (30400 to 30411)
// gives the ribbon a colour scheme. Looks 30405 and 30406 are blue and
// silver, 30409 is built on a colour the user chose, every other look is
// black. Colours are kept as 0x00BBGGRR values, -1 for none.
#include <wx/colour.h>

namespace ApplicationLook {

constexpr int kBlue = 30405;
constexpr int kSilver = 30406;
constexpr int kNoColor = -1;
// The colour of the custom look while the user has chosen none.
constexpr int kDefaultColor = 0x00A05A2B;

// The ribbon's primary, secondary and tertiary colours.
struct Scheme {
  wxColour primary;
  wxColour secondary;
  wxColour tertiary;
};

// The scheme of a look; the colour counts for the custom look alone.
Scheme SchemeOf(int look, int color);

// A colour as stored, or kNoColor for anything that is no 0x00BBGGRR value.
int ValidColor(int color);

}  // namespace ApplicationLook
