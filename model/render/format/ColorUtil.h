#pragma once
// Every colour calculation of the system: text forms, RGB / HSL / HSV and
// linear-light conversions, tints and shades with their inverses, grey levels,
// gradient stops derived from a base colour, and the DrawingML colour
// transforms looked up by name. Colours are ARGB words; alpha is kept unless a
// function says otherwise. User-interface thread only.
#include <string>
#include <string_view>

#include "model/render/format/DGColor.h"
#include "platform/gdiplus/drawing/Color.h"

class ThemeColor;

class ColorUtil {
 public:
  using Color = Gdiplus::Color;
  using ColorFunc = void (*)(DGColor& color, float amount);

  static void InitColorFunctionMap();
  // The transform entered under exactly that name ("lumMod", ...), or null.
  static ColorFunc GetColorFunc(std::string name);

  static std::string RGBToString(Color color);     // "#RRGGBB"
  static std::string RGBToStringPPT(Color color);  // "RRGGBB"
  static std::string RGBToString4(Color color);    // "#AARRGGBB"
  // "#" and exactly six (ParseRGB4: eight, alpha first) hexadecimal digits;
  // false, the colour untouched, for anything else. A view is read up to its
  // first NUL, as the C string it stands for, so readers pass an attribute's
  // text without copying it; a null C string is no colour.
  static bool ParseRGB(std::string_view text, Color& color);
  static bool ParseRGB4(std::string_view text, Color& color);
  static bool ParseRGB(const char* text, Color& color);
  static bool ParseRGB4(const char* text, Color& color);

  // Hue in degrees (pure red gives 360), saturation and luminance 0..1.
  static void RGBToHSL(unsigned char r, unsigned char g, unsigned char b, float& h, float& s, float& l);
  static void HSLToRGB(float h, float s, float l, unsigned char& r, unsigned char& g, unsigned char& b);
  static unsigned char ToRGB1(float m1, float m2, float hue);
  static void RGBToHSV(unsigned char r, unsigned char g, unsigned char b, float& h, float& s, float& v);
  static void HSVToRGB(float h, float s, float v, unsigned char& r, unsigned char& g, unsigned char& b);
  static void SetLuminance(Color& color, float luminance);

  // The sRGB transfer function and its inverse, clamped to 0..1.
  static double SRGB_To_SCRGB(double value);
  static double SCRGB_To_SRGB(double value);
  static void ColorToSCRGB(Color color, double& r, double& g, double& b);
  static void SCRGBToColor(double r, double g, double b, Color& target);

  // amount = share of white (Tint) or black (Shade) added, in linear light.
  static Color Tint(Color color, float amount);
  static Color Shade(Color color, float amount);
  // The DrawingML forms: amount = share of the colour kept.
  static void Tint(DGColor& color, float amount);
  static void Shade(DGColor& color, float amount);
  // Undo a tint or shade of that amount; unchanged unless 0 < amount < 1.
  static Color InvertTint(Color color, float amount);
  static Color InvertShade(Color color, float amount);
  static Color ToGray(Color color);

  // Two pairs of gradient stops lighter and darker than the base colour, by
  // the luminance of the luminance source.
  static void TintGrad(DGColor* first, DGColor* second, Color luminanceSource, Color base, int index);
  // A lighter and a darker version of a gradient of count stops (at most
  // 8), by the lowest luminance among them: the stops end with the lighter
  // one and the other stops with the darker. Stops with a theme index take
  // the scheme's base colour of it as their reference.
  static void TintGradFromGrad(DGColor* stops, DGColor* others, int count, const ThemeColor* theme);

  // The transforms of the name map.
  static void Comp(DGColor& color, float);
  static void Inv(DGColor& color, float);
  static void Gray(DGColor& color, float);
  static void Alpha(DGColor& color, float x);
  static void AlphaOff(DGColor& color, float x);
  static void AlphaMod(DGColor& color, float x);
  static void Hue(DGColor& color, float x);
  static void HueOff(DGColor& color, float x);
  static void HueMod(DGColor& color, float x);
  static void Sat(DGColor& color, float x);
  static void SatOff(DGColor& color, float x);
  static void SatMod(DGColor& color, float x);
  static void Lum(DGColor& color, float x);
  static void LumOff(DGColor& color, float x);
  static void LumMod(DGColor& color, float x);
  static void Red(DGColor& color, float x);
  static void RedOff(DGColor& color, float x);
  static void RedMod(DGColor& color, float x);
  static void Green(DGColor& color, float x);
  static void GreenOff(DGColor& color, float x);
  static void GreenMod(DGColor& color, float x);
  static void Blue(DGColor& color, float x);
  static void BlueOff(DGColor& color, float x);
  static void BlueMod(DGColor& color, float x);
  static void Gamma(DGColor& color, float x);
  static void InvGamma(DGColor& color, float x);
};
