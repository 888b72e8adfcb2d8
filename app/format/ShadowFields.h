#pragma once
// The numbers of the Shadow page, apart from any window: for each, the
// range its edit box and spin button accept, its slider's range, how the
// shadow stores it and its change code. Typed and stepped values are
// clamped into the range, never refused.
#include <array>
#include <string>

struct Shadow;

struct ShadowField {
  unsigned code;
  int minimum;
  int maximum;
  int sliderMinimum;
  int sliderMaximum;
  // The value the shadow holds, as the edit shows it.
  int (*read)(const Shadow& shadow);
  void (*write)(Shadow& shadow, int value);
  // A transparency's slider holds 255 - alpha, its edit a percentage;
  // the other sliders hold the value itself.
  int (*positionOf)(int value);
  int (*valueOf)(int position);
  std::wstring (*text)(int value);
};

namespace ShadowFields {

enum Field { kTransparency, kSize, kAngle, kBlur, kOffsetX, kOffsetY, kCount };
const std::array<ShadowField, kCount>& All();

// The value clamped into the field's range and written into the shadow;
// the value taken.
int Take(Shadow& shadow, const ShadowField& field, int value);
// The shadow's colour as the page starts it when there is none: the
// theme's shadow colour, or black at alpha 0x9A.
inline constexpr unsigned kNoThemeShadowColor = 0x9A000000;

}  // namespace ShadowFields
