/*
 * Turns colours into text and back, converts them between RGB, HSL, HSV and linear light, and
 * derives lighter or darker gradient stops. Tint and Shade run through MapLinear, which decodes
 * the bytes to linear light, applies a function and encodes the limited result. HSL serves where
 * lightness is set or measured, as in SetLuminance, InvertShade and the gradient functions. Those
 * turn lightness into signed percentages and store them in the stops as tint codes, so
 * TintGradFromGrad can start again from a stop's base colour and code instead of its already
 * altered colour.
 */
#include "model/render/format/ColorUtil.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "model/render/ThemeColor.h"
#include "model/render/format/ColorChannel.h"

using ColorChannel::Rounded;
using ColorChannel::Truncated;
using Gdiplus::Color;

namespace {

// The format must take four values with alpha and three without. The longest result, "#AARRGGBB",
// needs 10 of the 16 characters.
std::string Format(const char* format, unsigned a, unsigned r, unsigned g, unsigned b, bool withAlpha) {
  char text[16];
  if (withAlpha)
    std::snprintf(text, sizeof text, format, a, r, g, b);
  else
    std::snprintf(text, sizeof text, format, r, g, b);
  return text;
}

// Applies f to each colour channel in linear light; alpha stays.
template <typename Function>
Color MapLinear(Color color, Function f) {
  double r, g, b;
  ColorUtil::ColorToSCRGB(color, r, g, b);
  ColorUtil::SCRGBToColor(f(r), f(g), f(b), color);
  return color;
}

void ApplyLinear(DGColor& color, float kept, float added) {
  color.GetColor() = MapLinear(color.GetColor(), [&](double c) { return kept * c + added; });
}

// Fractions of the gradient derivation: integer percentages in single precision.
float Percent(int value) { return value * 0.01f; }

// The value and tint code of one derived stop for a signed tint.
DGColor TintedStop(Color base, int tint, int index) {
  // A negative tint lightens and any other darkens, while the stored code has the opposite sign:
  // -40 gives Tint by 0.4 and code 40, 20 gives Shade by 0.2 and code -20.
  const Color value = tint < 0 ? ColorUtil::Tint(base, Percent(-tint)) : ColorUtil::Shade(base, Percent(tint));
  return DGColor(value, -tint, index);
}

// "#" and then exactly two hexadecimal digits per byte, nothing more.
// Colours are read for every format of every item, so without a scanf.
template <size_t N>
bool ParseHexBytes(std::string_view text, unsigned char (&bytes)[N]) {
  // Three bytes need 7 characters and four need 9, so neither parser accepts the other's form.
  constexpr size_t kLength = 1 + 2 * N;
  // A NUL ends the text as it ends a C string; one earlier than kLength
  // fails the digit test below.
  if (text.size() > kLength && text[kLength] == '\0') text = text.substr(0, kLength);
  if (text.size() != kLength || text[0] != '#') return false;
  auto digit = [](char c) {
    if (c >= '0' && c <= '9') return c - '0';
    const char lower = static_cast<char>(c | 0x20);
    return lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
  };
  // A bad digit can leave the array partly filled; the callers build a colour from it only on
  // true, so theirs stays unchanged on failure.
  for (size_t i = 0; i < N; ++i) {
    const int high = digit(text[1 + 2 * i]);
    const int low = digit(text[2 + 2 * i]);
    if (high < 0 || low < 0) return false;
    bytes[i] = static_cast<unsigned char>(high * 16 + low);
  }
  return true;
}

}  // namespace

std::string ColorUtil::RGBToString(Color color) {
  return Format("#%02X%02X%02X", 0, color.GetR(), color.GetG(), color.GetB(), false);
}

std::string ColorUtil::RGBToStringPPT(Color color) {
  return Format("%02X%02X%02X", 0, color.GetR(), color.GetG(), color.GetB(), false);
}

std::string ColorUtil::RGBToString4(Color color) {
  return Format("#%02X%02X%02X%02X", color.GetA(), color.GetR(), color.GetG(), color.GetB(), true);
}

bool ColorUtil::ParseRGB(std::string_view text, Color& color) {
  unsigned char bytes[3];
  if (!ParseHexBytes(text, bytes)) return false;
  color = Color(255, bytes[0], bytes[1], bytes[2]);
  return true;
}

bool ColorUtil::ParseRGB4(std::string_view text, Color& color) {
  unsigned char bytes[4];
  if (!ParseHexBytes(text, bytes)) return false;
  color = Color(bytes[0], bytes[1], bytes[2], bytes[3]);
  return true;
}

bool ColorUtil::ParseRGB(const char* text, Color& color) { return text && ParseRGB(std::string_view(text), color); }

bool ColorUtil::ParseRGB4(const char* text, Color& color) { return text && ParseRGB4(std::string_view(text), color); }

// Hue comes out in degrees, saturation and lightness in 0..1. (255, 128, 0) has l = 0.5 and s = 1,
// and its hue of 390.1 wraps to 30.1. Greys return early because the spread d they would divide by
// is 0.
void ColorUtil::RGBToHSL(unsigned char r, unsigned char g, unsigned char b, float& h, float& s, float& l) {
  const float hi = std::max({r, g, b});
  const float lo = std::min({r, g, b});
  l = (hi + lo) / 510.0f;
  if (hi == lo) {
    s = 0;
    h = 0;
    return;
  }
  const float d = hi - lo;
  s = l <= 0.5f ? d / (hi + lo) : d / (510.0f - hi - lo);
  const float rr = (hi - r) / d, gg = (hi - g) / d, bb = (hi - b) / d;
  // Three separate tests, a later one overriding an earlier.
  if (r == hi) h = 60 * (6 + bb - gg);
  if (g == hi) h = 60 * (2 + rr - bb);
  if (b == hi) h = 60 * (4 + gg - rr);
  // Pure red stays at 360 instead of 0; ToRGB1 gives the same value for both.
  if (h > 360) h -= 360;
}

void ColorUtil::HSLToRGB(float h, float s, float l, unsigned char& r, unsigned char& g, unsigned char& b) {
  if (s == 0) {
    // Greys truncate here while ToRGB1 rounds: l = 0.5 gives 127, not 128.
    r = g = b = Truncated(l * 255.0f);
    return;
  }
  // m2 is the highest channel and m1 the lowest. The three channels read one hue curve, red 120
  // degrees ahead of green and blue 120 behind.
  const float m2 = l <= 0.5f ? l * (1 + s) : l + s - l * s;
  const float m1 = 2 * l - m2;
  r = ToRGB1(m1, m2, h + 120);
  g = ToRGB1(m1, m2, h);
  b = ToRGB1(m1, m2, h - 120);
}

unsigned char ColorUtil::ToRGB1(float m1, float m2, float hue) {
  if (hue > 360)
    hue -= 360;
  else if (hue < 0)
    hue += 360;
  float v = m1;
  if (hue < 60)
    v = m1 + (m2 - m1) * hue / 60;
  else if (hue < 180)
    v = m2;
  else if (hue < 240)
    v = m1 + (m2 - m1) * (240 - hue) / 60;
  return Rounded(v * 255.0f);
}

void ColorUtil::RGBToHSV(unsigned char r, unsigned char g, unsigned char b, float& h, float& s, float& v) {
  const float rf = r / 255.0f, gf = g / 255.0f, bf = b / 255.0f;
  const float hi = std::max({rf, gf, bf});
  const float lo = std::min({rf, gf, bf});
  const float d = hi - lo;
  v = hi;
  s = hi == 0 ? 0 : d / hi;
  // Covers black and all greys, whose spread d would be a zero divisor below.
  if (s == 0) {
    h = 0;
    return;
  }
  if (rf == hi)
    h = (gf - bf) / d;
  else if (gf == hi)
    h = 2 + (bf - rf) / d;
  else
    h = 4 + (rf - gf) / d;
  h *= 60;
  // Red highest with more blue than green gives a negative angle: (255, 0, 128) yields -30.1,
  // stored as 329.9.
  if (h < 0) h += 360;
}

void ColorUtil::HSVToRGB(float h, float s, float v, unsigned char& r, unsigned char& g, unsigned char& b) {
  const float value = v * 255.0f;
  if (s == 0) {
    r = g = b = Truncated(value);
    return;
  }
  // The same as adding 360 until the hue is not negative, without a loop.
  float hue = std::fmod(h, 360.0f);
  if (hue < 0) hue += 360;
  hue /= 60;
  // Adding 360 to a tiny negative hue can round to exactly 360, which is sector 6; the remainder
  // brings it back to row 0 of the table.
  const int sector = static_cast<int>(hue) % 6;
  const float f = hue - std::floor(hue);
  // Hue 30 with s = v = 1 is sector 0 with f = 0.5: p = 0 and t = 127.5, so the result is (255,
  // 127, 0).
  const float p = value * (1 - s), q = value * (1 - s * f), t = value * (1 - s * (1 - f));
  const float channels[6][3] = {{value, t, p}, {q, value, p}, {p, value, t},
                                {p, q, value}, {t, p, value}, {value, p, q}};
  r = Truncated(channels[sector][0]);
  g = Truncated(channels[sector][1]);
  b = Truncated(channels[sector][2]);
}

void ColorUtil::SetLuminance(Color& color, float luminance) {
  float h, s, l;
  RGBToHSL(color.GetR(), color.GetG(), color.GetB(), h, s, l);
  unsigned char r, g, b;
  HSLToRGB(h, s, luminance, r, g, b);
  color = Color(color.GetA(), r, g, b);
}

double ColorUtil::SRGB_To_SCRGB(double value) {
  if (value < 0) return 0;
  if (value <= 0.04045) return value / 12.92;
  if (value < 1) return std::pow((value + 0.055) / 1.055, 2.4);
  return 1;
}

// The limits at both ends matter to MapLinear, whose function may return values outside 0..1.
double ColorUtil::SCRGB_To_SRGB(double value) {
  if (value < 0) return 0;
  if (value <= 0.0031308) return 12.92 * value;
  if (value < 1) return 1.055 * std::pow(value, 1 / 2.4) - 0.055;
  return 1;
}

void ColorUtil::ColorToSCRGB(Color color, double& r, double& g, double& b) {
  r = SRGB_To_SCRGB(color.GetR() / 255.0);
  g = SRGB_To_SCRGB(color.GetG() / 255.0);
  b = SRGB_To_SCRGB(color.GetB() / 255.0);
}

// The target is input as well as output: its alpha is kept.
void ColorUtil::SCRGBToColor(double r, double g, double b, Color& target) {
  target = Color(target.GetA(), Rounded(SCRGB_To_SRGB(r) * 255), Rounded(SCRGB_To_SRGB(g) * 255),
                 Rounded(SCRGB_To_SRGB(b) * 255));
}

// The amount is the share of white added in linear light, so black tinted by 0.5 becomes 188, not
// 128. Zero returns early and spares the colour the conversion there and back.
Color ColorUtil::Tint(Color color, float amount) {
  if (amount == 0) return color;
  return MapLinear(color, [&](double c) { return amount + (1 - amount) * c; });
}

Color ColorUtil::Shade(Color color, float amount) {
  if (amount == 0) return color;
  return MapLinear(color, [&](double c) { return (1 - amount) * c; });
}

// For a DGColor the amount is the share of the colour that is kept, the reverse of the Color
// overloads: 0.6 here matches 0.4 there. The same holds for Shade.
void ColorUtil::Tint(DGColor& color, float amount) { ApplyLinear(color, amount, 1 - amount); }

void ColorUtil::Shade(DGColor& color, float amount) { ApplyLinear(color, amount, 0); }

// Solves c = 255 * amount + (1 - amount) * x for x on the stored bytes, not in linear light: 200
// at 0.5 gives 145, and 100 ends at 0. Amounts outside 0..1, NaN and the limits themselves leave
// the colour alone, which also avoids dividing by 0.
Color ColorUtil::InvertTint(Color color, float amount) {
  if (!(amount > 0 && amount < 1)) return color;
  const auto undo = [&](unsigned char c) { return Rounded((c - 255.0 * amount) / (1 - amount)); };
  return Color(color.GetA(), undo(color.GetR()), undo(color.GetG()), undo(color.GetB()));
}

// Divides the HSL lightness and caps it at 1, keeping hue and saturation: 0.3 at 0.5 becomes 0.6.
Color ColorUtil::InvertShade(Color color, float amount) {
  if (!(amount > 0 && amount < 1)) return color;
  float h, s, l;
  RGBToHSL(color.GetR(), color.GetG(), color.GetB(), h, s, l);
  unsigned char r, g, b;
  HSLToRGB(h, s, std::min(l / (1 - amount), 1.0f), r, g, b);
  return Color(color.GetA(), r, g, b);
}

Color ColorUtil::ToGray(Color color) {
  const unsigned char grey = Rounded(0.3f * color.GetR() + 0.59f * color.GetG() + 0.11f * color.GetB());
  return Color(color.GetA(), grey, grey, grey);
}

// Writes two stops to each array. The luminance source only sets the percentages; the colours come
// from the base. Lightness 0.5 gives t1 = 78, so tints of 78 and 48, then t2 = -20, a tint by 20,
// and t3 = 20, a shade by 20.
void ColorUtil::TintGrad(DGColor* first, DGColor* second, Color luminanceSource, Color base, int index) {
  float h, s, l;
  RGBToHSL(luminanceSource.GetR(), luminanceSource.GetG(), luminanceSource.GetB(), h, s, l);
  const int t1 = static_cast<int>(ColorChannel::RoundHalfAway(35 * l)) + 60;
  const int t2 = static_cast<int>(ColorChannel::RoundHalfAway(60 * (1 - l))) - 50;
  const int t3 = t2 + 40;
  first[0] = DGColor(Tint(base, Percent(t1)), t1, index);
  first[1] = DGColor(Tint(base, Percent(t1 - 30)), t1 - 30, index);
  second[0] = TintedStop(base, t2, index);
  second[1] = TintedStop(base, t3, index);
}

namespace {

// The colour a stop's tint or shade was taken from: the scheme's base
// colour of its theme row, or the stop's own reference colour when it
// follows no row (or no scheme was given).
Color StopBase(const DGColor& stop, const ThemeColor* theme) {
  // Colour indexes count rows from 1, so index 0 becomes row -1 and falls through to the reference
  // colour.
  const int row = stop.ColorIndex() - 1;
  if (theme && row >= 0 && row < ThemeColor::kRows) return theme->GetColorByPos(row, 0).ToColor();
  return stop.GetRefColor();
}

}  // namespace

// Reads and may rewrite `stops`, and `others` needs room for as many. If the darkest stop is below
// 0.6, the originals move to `others` and lighter ones replace them; otherwise `others` gets
// darker ones. With a darkest lightness of 0.4, a code of 20 rises by 60 to 80; with 0.8, a code
// of 10 falls by 40 to -30. Stops after the eighth are left alone.
void ColorUtil::TintGradFromGrad(DGColor* stops, DGColor* others, int count, const ThemeColor* theme) {
  constexpr int kMaxStops = 8;
  count = std::min(count, kMaxStops);
  if (count <= 0) return;
  float darkest = 1;
  for (int i = 0; i < count; ++i) {
    float h, s, l;
    RGBToHSL(stops[i].GetR(), stops[i].GetG(), stops[i].GetB(), h, s, l);
    darkest = std::min(darkest, l);
  }
  const bool dark = darkest < 0.6f;
  const int darken = static_cast<int>(ColorChannel::RoundHalfAway(darkest * 50));
  const int lighten = static_cast<int>(ColorChannel::RoundHalfAway((1 - darkest) * 100));
  DGColor derived[kMaxStops];
  for (int i = 0; i < count; ++i) {
    const int tint = dark ? std::min(stops[i].GetTint() + lighten, 95) : std::max(stops[i].GetTint() - darken, -60);
    derived[i] = TintedStop(StopBase(stops[i], theme), -tint, stops[i].ColorIndex());
  }
  // The originals must be copied out before the next line overwrites them.
  if (dark) std::copy(stops, stops + count, others);
  std::copy(derived, derived + count, dark ? stops : others);
}
