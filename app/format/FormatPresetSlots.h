#pragma once

// Where the format presets take their colours and directions from the theme;
// the Format Shape sheet and the theme definition dialog build the same
// presets.
namespace FormatPresetSlots {

// The theme's Line row, whose variants colour the presets (variant 0 is its
// base colour).
inline constexpr int kLineRow = 4;
// Fill gradients run top to bottom, line gradients left to right.
inline constexpr float kFillGradientAngle = 90;
inline constexpr float kLineGradientAngle = 0;
// The hatch preset's theme slots: black is slot 2, white slot 1.
inline constexpr int kBlackSlot = 2;
inline constexpr int kWhiteSlot = 1;

}  // namespace FormatPresetSlots
