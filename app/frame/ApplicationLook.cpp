/*
 * Picks the ribbon's three colours for a look command. Blue and silver have fixed schemes, the
 * custom look puts the user's colour into the blue one, and any other command falls back to black.
 */
#include "app/frame/ApplicationLook.h"

#include "app/shell/CommandIds.h"

namespace ApplicationLook {

namespace {

// Red is the lowest byte: 0xFF8057 gives red 87, green 128, blue 255.
wxColour FromColorRef(int color) { return wxColour(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF); }

// The application button's colour of each style sets the ribbon's accent.
const Scheme kBlueScheme{wxColour(194, 216, 241), wxColour(255, 223, 114), wxColour(0, 0, 0)};
const Scheme kSilverScheme{wxColour(208, 212, 217), FromColorRef(0x606060), wxColour(0, 0, 0)};
const Scheme kBlackScheme{wxColour(83, 83, 83), FromColorRef(0xFF8057), wxColour(255, 255, 255)};

}  // namespace

Scheme SchemeOf(int look, int color) {
  switch (look) {
    case kBlue:
      return kBlueScheme;
    case kSilver:
      return kSilverScheme;
    case CommandIds::kLookCustom: {
      const int chosen = ValidColor(color);
      // Only the primary colour is the user's.
      return {FromColorRef(chosen == kNoColor ? kDefaultColor : chosen), kBlueScheme.secondary, kBlueScheme.tertiary};
    }
    default:
      return kBlackScheme;
  }
}

int ValidColor(int color) { return color >= 0 && color <= 0xFFFFFF ? color : kNoColor; }

}  // namespace ApplicationLook
