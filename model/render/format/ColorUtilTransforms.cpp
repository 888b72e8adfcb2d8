// The DrawingML colour transforms and the map that finds them by name.
#include <algorithm>
#include <map>

#include "model/render/format/ColorChannel.h"
#include "model/render/format/ColorUtil.h"

using ColorChannel::Rounded;
using ColorChannel::Truncated;

namespace {

// The flag lets InitColorFunctionMap run before each lookup at the cost of one test once the map
// is filled.
struct FunctionMap {
  std::map<std::string, ColorUtil::ColorFunc> functions;
  bool filled = false;
};

// A function-local static, built on the first call, so the map exists even when start-up code of
// another file asks for it.
FunctionMap& Map() {
  static FunctionMap map;
  return map;
}

float Limit01(float value) { return std::clamp(value, 0.0f, 1.0f); }

// Changes one of hue, saturation or luminance; red, green and blue are rebuilt.
template <typename Change>
void ChangeHSL(DGColor& color, Change change) {
  float hsl[3];
  ColorUtil::RGBToHSL(color.GetR(), color.GetG(), color.GetB(), hsl[0], hsl[1], hsl[2]);
  change(hsl[0], hsl[1], hsl[2]);
  unsigned char r, g, b;
  ColorUtil::HSLToRGB(hsl[0], hsl[1], hsl[2], r, g, b);
  // Alpha, theme index and tint code stay. The result is held in bytes again after each transform,
  // so a chain of them does not carry exact HSL values from one to the next.
  color.SetRGB(r, g, b);
}

// The values index the rgb array in ChangeChannel, so the order must stay red, green, blue.
enum Channel { kRed, kGreen, kBlue };

// Works on the stored byte with no conversion to linear light: a factor of 0.5 turns 200 into 100.
template <typename Change>
void ChangeChannel(DGColor& color, Channel channel, Change change) {
  unsigned char rgb[3] = {color.GetR(), color.GetG(), color.GetB()};
  rgb[channel] = Truncated(change(double(rgb[channel])));
  color.SetRGB(rgb[0], rgb[1], rgb[2]);
}

}  // namespace

void ColorUtil::InitColorFunctionMap() {
  FunctionMap& map = Map();
  if (map.filled) return;
  // In the two lambdas the DGColor argument selects the in-place overloads of Tint and Shade,
  // where x is the share of the colour kept, not the share of white or black added.
  map.functions = {
      {"tint", [](DGColor& c, float x) { Tint(c, x); }},
      {"shade", [](DGColor& c, float x) { Shade(c, x); }},
      {"comp", Comp},
      {"inv", Inv},
      {"gray", Gray},
      {"alpha", Alpha},
      {"alphaOff", AlphaOff},
      {"alphaMod", AlphaMod},
      {"hue", Hue},
      {"hueOff", HueOff},
      {"hueMod", HueMod},
      {"sat", Sat},
      {"satOff", SatOff},
      {"satMod", SatMod},
      {"lum", Lum},
      {"lumOff", LumOff},
      {"lumMod", LumMod},
      {"red", Red},
      {"redOff", RedOff},
      {"redMod", RedMod},
      {"green", Green},
      {"greenOff", GreenOff},
      {"greenMod", GreenMod},
      {"blue", Blue},
      {"blueOff", BlueOff},
      {"blueMod", BlueMod},
      {"gamma", Gamma},
      {"invGamma", InvGamma},
  };
  map.filled = true;
}

ColorUtil::ColorFunc ColorUtil::GetColorFunc(std::string name) {
  InitColorFunctionMap();
  // Unlike operator[], find adds no entry for an unknown name. Callers must test the result for
  // null before calling it.
  const auto found = Map().functions.find(name);
  return found == Map().functions.end() ? nullptr : found->second;
}

void ColorUtil::Comp(DGColor& color, float) {
  ChangeHSL(color, [](float& h, float&, float&) {
    h += 180;
    // A hue of 300 becomes 480 and wraps to 120; 180 becomes 360 and stays, since 360 still counts
    // as a hue here.
    if (h > 360) h -= 360;
  });
}

void ColorUtil::Inv(DGColor& color, float) { color.SetRGB(255 - color.GetR(), 255 - color.GetG(), 255 - color.GetB()); }

void ColorUtil::Gray(DGColor& color, float) {
  const Gdiplus::Color grey = ToGray(color.ToColor());
  color.SetRGB(grey.GetR(), grey.GetG(), grey.GetB());
}

void ColorUtil::Alpha(DGColor& color, float x) { color.SetAlpha(Rounded(x * 255.0)); }

// The offset is rounded to whole alpha steps before it is added: -0.2 makes -51 steps and turns
// 255 into 204.
void ColorUtil::AlphaOff(DGColor& color, float x) {
  color.SetAlpha(Rounded(color.GetAlpha() + ColorChannel::RoundHalfAway(x * 255.0)));
}

void ColorUtil::AlphaMod(DGColor& color, float x) { color.SetAlpha(Rounded(color.GetAlpha() * double(x))); }

void ColorUtil::Hue(DGColor& color, float x) {
  ChangeHSL(color, [x](float& h, float&, float&) { h = x; });
}

void ColorUtil::HueOff(DGColor& color, float x) {
  ChangeHSL(color, [x](float& h, float&, float&) { h += x; });
}

// The product stops at 360 and does not wrap: 200 times 2 gives 360, not 40. As pure red counts as
// 360, a factor of 0.5 moves it to 180, the opposite hue.
void ColorUtil::HueMod(DGColor& color, float x) {
  ChangeHSL(color, [x](float& h, float&, float&) { h = std::clamp(h * x, 0.0f, 360.0f); });
}

void ColorUtil::Sat(DGColor& color, float x) {
  ChangeHSL(color, [x](float&, float& s, float&) { s = Limit01(x); });
}

void ColorUtil::SatOff(DGColor& color, float x) {
  ChangeHSL(color, [x](float&, float& s, float&) { s = Limit01(s + x); });
}

void ColorUtil::SatMod(DGColor& color, float x) {
  ChangeHSL(color, [x](float&, float& s, float&) { s = Limit01(s * x); });
}

void ColorUtil::Lum(DGColor& color, float x) {
  ChangeHSL(color, [x](float&, float&, float& l) { l = Limit01(x); });
}

void ColorUtil::LumOff(DGColor& color, float x) {
  ChangeHSL(color, [x](float&, float&, float& l) { l = Limit01(l + x); });
}

// The order against LumOff matters: from luminance 0.4, a factor of 0.75 and then an offset of
// 0.25 give 0.55, the other way round about 0.49.
void ColorUtil::LumMod(DGColor& color, float x) {
  ChangeHSL(color, [x](float&, float&, float& l) { l = Limit01(l * x); });
}

void ColorUtil::Red(DGColor& color, float x) {
  ChangeChannel(color, kRed, [x](double) { return x * 255.0; });
}
void ColorUtil::RedOff(DGColor& color, float x) {
  ChangeChannel(color, kRed, [x](double c) { return c + x * 255.0; });
}
void ColorUtil::RedMod(DGColor& color, float x) {
  ChangeChannel(color, kRed, [x](double c) { return c * x; });
}
void ColorUtil::Green(DGColor& color, float x) {
  ChangeChannel(color, kGreen, [x](double) { return x * 255.0; });
}
void ColorUtil::GreenOff(DGColor& color, float x) {
  ChangeChannel(color, kGreen, [x](double c) { return c + x * 255.0; });
}
void ColorUtil::GreenMod(DGColor& color, float x) {
  ChangeChannel(color, kGreen, [x](double c) { return c * x; });
}
void ColorUtil::Blue(DGColor& color, float x) {
  ChangeChannel(color, kBlue, [x](double) { return x * 255.0; });
}
void ColorUtil::BlueOff(DGColor& color, float x) {
  ChangeChannel(color, kBlue, [x](double c) { return c + x * 255.0; });
}
void ColorUtil::BlueMod(DGColor& color, float x) {
  ChangeChannel(color, kBlue, [x](double c) { return c * x; });
}

// Gamma and inverse gamma are accepted by name and change nothing.
void ColorUtil::Gamma(DGColor&, float) {}
void ColorUtil::InvGamma(DGColor&, float) {}
