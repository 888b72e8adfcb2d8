#pragma once
// A packaged drawing's theme part: the drawing-markup theme ("a:theme")
// with the drawing's own extensions (variation colour and style schemes,
// connector styles, line ends and patterns, font styles), read into plain
// records, and turned into the model's paints, lines and text formats once
// a quick style picks its entries.
#include <array>
#include <string>
#include <vector>

#include "model/render/EffectFormat.h"
#include "model/render/format/DGColor.h"

class LineFormat;
class Paint;
class TextFormat;
class VsdxPackage;

// A colour as the theme writes it: explicit, or a scheme colour ("accent1",
// "phClr" ...) with the transforms to apply once it is resolved.
struct VsdxThemeColor {
  struct Modifier {
    std::string name;  // the markup's transform, "lumMod" and the like
    float amount = 0;
  };
  bool scheme = false;
  std::string schemeName;
  DGColor color;
  std::vector<Modifier> modifiers;
};

struct VsdxFillStyle {
  static constexpr int kNone = 0;
  static constexpr int kSolid = 1;
  static constexpr int kGradient = 3;
  static constexpr int kPattern = 5;
  static constexpr int kMaxStops = 10;

  int type = kSolid;
  int gradientKind = 0;  // 1 linear, 2 circle, 3 rectangle, 4 shape
  int count = 0;
  float angle = 0;
  // A path gradient's focus; a pattern's hatch style.
  int direction = 0;
  std::array<float, kMaxStops> positions{1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  std::array<VsdxThemeColor, kMaxStops> stops;
};

struct VsdxLineStyle {
  VsdxFillStyle fill;
  float width = 1;
  int cap = 0;  // 0 flat, 1 square, 2 round
  int dash = 0;
  int beginArrow = 0;
  int beginArrowSize = 4;
  int endArrow = 0;
  int endArrowSize = 4;
};

struct VsdxEffectStyle {
  VsdxEffectStyle() { shadow.SetColor(DGColor(255, 0, 0, 0)); }
  VsdxThemeColor color;
  Shadow shadow;
};

struct VsdxFontStyle {
  static constexpr int kBold = 1;
  static constexpr int kItalic = 2;
  static constexpr int kUnderline = 4;
  std::string typeface;
  VsdxThemeColor color;
  int style = 0;
};

struct VsdxVariationStyleScheme {
  struct Style {
    int fill = 0;
    int line = 0;
    int effect = 0;
    int font = 0;
  };
  std::array<Style, 4> styles;
  int embellishment = 1;
};

struct VsdxFont {
  std::string latin;
  std::string eastAsian;
  std::string complexScript;
  std::vector<std::string> scripts;
};

struct VsdxTheme {
  // dk1, lt1, dk2, lt2, accent1 to accent6, hlink, folHlink, bkgnd.
  static constexpr int kColors = 13;
  std::array<DGColor, kColors> colors;
  // Four variation colour schemes of seven colours (varColor1 to 7).
  std::array<std::array<DGColor, 7>, 4> variationColors;
  std::array<bool, 4> monotone{};
  VsdxFont majorFont;
  VsdxFont minorFont;
  int colorSchemeID = 0;
  int fontSchemeID = 0;
  // What a page's ThemeIndex names.
  int themeSchemeID = 0;
  int formatSchemeID = 0;
  int connectorSchemeID = 0;
  std::array<VsdxFillStyle, 6> fillStyles;
  std::array<VsdxLineStyle, 6> lineStyles;
  std::array<VsdxEffectStyle, 6> effectStyles;
  std::array<VsdxFontStyle, 6> fontStyles;
  std::array<VsdxFillStyle, 3> connectorFillStyles;
  std::array<VsdxLineStyle, 3> connectorLineStyles;
  std::array<VsdxFontStyle, 3> connectorFontStyles;
  std::array<VsdxEffectStyle, 3> connectorEffectStyles;
  std::array<VsdxVariationStyleScheme, 4> variationStyleSchemes;
};

namespace VsdxThemes {

// Reads the theme part; false, the theme as it was, for a part that is
// missing, not well formed, or without "a:theme" and "a:themeElements".
bool LoadTheme(const VsdxPackage& package, const std::string& part, VsdxTheme& theme);

// A scheme colour's base colour by its name (the placeholder for "phClr"
// and unknown names) with its transforms applied in order; an explicit
// colour stays. The record stays a scheme colour, so resolving again
// starts from the base colour.
void ResolveThemeColor(VsdxThemeColor& color, DGColor placeholder, const VsdxTheme& theme);
// The stops the fill's type uses.
void ResolveFillColors(const VsdxTheme& theme, DGColor placeholder, VsdxFillStyle& fill);

void FillStyleToPaint(const VsdxFillStyle& fill, Paint& paint);
// Paint, weight, cap, dash and both markers; the joins stay.
void LineStyleToLineFormat(const VsdxLineStyle& line, LineFormat& format);
void FontStyleToTextFormat(const VsdxFontStyle& font, TextFormat& format);

}  // namespace VsdxThemes
