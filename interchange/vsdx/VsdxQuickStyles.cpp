/*
 * Turns the colour and matrix indexes of a shape's quick style into concrete fill, line, shadow
 * and font formats, using the page's theme and its variations. ApplyQuickStyles completes the
 * indexes, decides between shape and connector styles and calls one applier for each group that is
 * named. The appliers share ApplyGroup, which finds the theme and colour, lets the applier pick a
 * style and has it converted into the item's format. ParkQuickStyles stores indexes in the item's
 * selection flags, area mask and quick index, where a later ApplyQuickStyles on a non-master item
 * finds them as defaults; ClearParkedQuickStyles must therefore come after that call.
 */
#include "interchange/vsdx/VsdxQuickStyles.h"

#include "interchange/vsdx/VsdxCell.h"
#include "model/core/DGItem.h"
#include "model/render/LineFormat.h"
#include "model/render/ShapeFormat.h"
#include "model/render/TextFormat.h"
#include "model/render/format/Paint.h"
#include "model/text/DGText.h"

namespace VsdxQuickStyles {

namespace {

constexpr int kVariations = 4;
// Matrix indexes 100 to 103 name an entry of the page's variation style
// scheme; 104 lies past its four entries and picks nothing.
constexpr int kFirstVariationMatrix = 100;
constexpr int kLastVariationMatrix = 103;
// A monotone variation gives colours 100 to 103 the first variation
// colour wherever the matrix is one of the variation's (100 to 104).
constexpr int kLastMonotoneColor = 103;
constexpr int kLastMonotoneMatrix = 104;
// Seven colours make the valid indexes 100 to 106, and 200 to 206 for the second range.
constexpr int kVariationColors = 7;
constexpr int kFirstVariationColor = 100;
// 200 to 206 name the variation colours again.
constexpr int kSecondVariationColor = 200;
// The type that makes any item a line, and the one that leaves it to the
// item's dimensions.
constexpr int kLineType = 3;
constexpr int kDimensionalType = 0;

// The theme colour of a quick-style colour index; opaque white for none.
DGColor QuickColor(const VsdxTheme& theme, int variation, int index) {
  // By index 0 to 8: dk1, lt1, dk1, lt1, dk2, lt2, accent1, accent2, bkgnd.
  static constexpr int kSchemeColors[] = {0, 1, 0, 1, 2, 3, 4, 5, 12};
  // Index 6, for example, reads entry 4 of the theme's colours, which is accent1.
  if (index >= 0 && index < static_cast<int>(std::size(kSchemeColors)))
    return theme.colors[static_cast<size_t>(kSchemeColors[index])];
  // Index 203 is tried against 100 to 106, then falls into 200 to 206 and gives variation colour
  // 3. An index such as 107 or -1 lies in no range and ends at white.
  for (const int first : {kFirstVariationColor, kSecondVariationColor})
    if (index >= first && index < first + kVariationColors)
      return theme.variationColors[static_cast<size_t>(variation)][static_cast<size_t>(index - first)];
  return DGColor(255, 255, 255, 255);
}

template <class Style, size_t N>
const Style* Numbered(const std::array<Style, N>& styles, int number) {
  // Style numbers count from 1, so number 1 is element 0; 0, -1 and numbers past the array give
  // null.
  return number >= 1 && number <= static_cast<int>(N) ? &styles[static_cast<size_t>(number - 1)] : nullptr;
}

using SchemeEntry = VsdxVariationStyleScheme::Style;

// A shape's theme style: style 1 to 6, or the one that entry 100 to 103 of
// the page's variation style scheme names; null when the matrix picks none.
template <class Style, size_t N>
const Style* PickedShapeStyle(const VsdxTheme& theme, const std::array<Style, N>& styles, int variation, int matrix,
                              int SchemeEntry::*number) {
  // A direct number wins. Otherwise matrix 102 reads entry 2 of the variation's scheme, and the
  // member that the caller names (fill, line, effect or font) holds the style number, again
  // counted from 1. The variation must already be clamped, since it is used as a subscript
  // unchecked.
  if (const Style* style = Numbered(styles, matrix)) return style;
  if (matrix < kFirstVariationMatrix || matrix > kLastVariationMatrix) return nullptr;
  const SchemeEntry& entry = theme.variationStyleSchemes[static_cast<size_t>(variation)]
                                 .styles[static_cast<size_t>(matrix - kFirstVariationMatrix)];
  return Numbered(styles, entry.*number);
}

// The picked style, or the plain default when the matrix picks none.
template <class Style, size_t N>
Style ShapeStyle(const VsdxTheme& theme, const std::array<Style, N>& styles, int variation, int matrix,
                 int SchemeEntry::*number) {
  // The result is a copy, so resolving its colours later leaves the theme's own style as it was
  // for the next shape.
  const Style* style = PickedShapeStyle(theme, styles, variation, matrix, number);
  return style ? *style : Style{};
}

// A theme's solid shape fill of a fixed colour (the light styles of the
// drawing program's own themes are written as plain white) stands for the
// shape's quick-style colour: the colour index decides, as it does for the
// styles that name the placeholder.
VsdxFillStyle ShapeFillStyle(const VsdxTheme& theme, int variation, int matrix) {
  const VsdxFillStyle* picked = PickedShapeStyle(theme, theme.fillStyles, variation, matrix, &SchemeEntry::fill);
  // The plain default returns before the placeholder rule below, which is meant for styles the
  // theme really holds.
  if (!picked) return VsdxFillStyle{};
  VsdxFillStyle style = *picked;
  // This refers to the local copy, so the rewrite below does not reach the theme. Dropping the
  // modifiers leaves the quick-style colour unchanged by tints meant for the fixed one.
  VsdxThemeColor& colour = style.stops[0];
  if (style.type == VsdxFillStyle::kSolid && !colour.scheme) {
    colour.scheme = true;
    colour.schemeName = "phClr";
    colour.modifiers.clear();
  }
  return style;
}

// Connector styles are picked by number alone, without the variation scheme: a matrix of 100 to
// 103, which a shape would look up there, gives the plain default here.
template <class Style, size_t N>
Style ConnectorStyle(const std::array<Style, N>& styles, int matrix) {
  const Style* style = Numbered(styles, matrix);
  return style ? *style : Style{};
}

// The steps every applier shares: the theme, the monotone rule, the
// colour; choose(theme, variation style) picks the style and
// apply(theme, colour, style) converts it.
template <class Choose, class Apply>
void ApplyGroup(const VsdxQuickStyleTheme& context, int color, int matrix, Choose choose, Apply apply) {
  // Colour and style variations are separate indexes: the first selects the monotone flag and the
  // colour table, the second only the style scheme.
  int variationColor = 0;
  int variationStyle = 0;
  const VsdxTheme* theme = ResolveQuickStyleTheme(context, variationColor, variationStyle);
  if (!theme) return;
  // With a monotone variation, colour 102 and matrix 101 become colour 100, while colour 102 with
  // matrix 3 stays as it is. Colours 104 to 106 and 200 to 206 are not changed.
  if (theme->monotone[static_cast<size_t>(variationColor)] && color >= kFirstVariationColor &&
      color <= kLastMonotoneColor && matrix >= kFirstVariationMatrix && matrix <= kLastMonotoneMatrix)
    color = kFirstVariationColor;
  apply(*theme, QuickColor(*theme, variationColor, color), choose(*theme, variationStyle));
}

// Takes the style by value because the colours are resolved inside it; they must be resolved
// before the conversion reads them.
void FillFrom(const VsdxTheme& theme, DGColor color, VsdxFillStyle style, Paint& fill) {
  VsdxThemes::ResolveFillColors(theme, color, style);
  VsdxThemes::FillStyleToPaint(style, fill);
}

void LineFrom(const VsdxTheme& theme, DGColor color, VsdxLineStyle style, LineFormat& line) {
  // A line's colours sit in the fill nested in its style, so they are resolved by the same routine
  // as a shape's fill.
  VsdxThemes::ResolveFillColors(theme, color, style.fill);
  VsdxThemes::LineStyleToLineFormat(style, line);
}

void ShadowFrom(const VsdxTheme& theme, DGColor color, VsdxEffectStyle style, Shadow& shadow) {
  VsdxThemes::ResolveThemeColor(style.color, color, theme);
  // The resolved colour is set after the style's shadow is assigned, so that it is the one that
  // stays.
  shadow.Assign(style.shadow);
  shadow.SetColor(style.color.color);
}

void FontFrom(const VsdxTheme& theme, DGColor color, VsdxFontStyle style, TextFormat& font) {
  VsdxThemes::ResolveThemeColor(style.color, color, theme);
  VsdxThemes::FontStyleToTextFormat(style, font);
}

// Anything outside 0 to 3 becomes variation 0, because the result subscripts the theme's arrays
// without another check.
int ClampedVariation(int index) { return index >= 0 && index < kVariations ? index : 0; }

}  // namespace

// Finds the theme by its scheme ID, not by its position, and falls back to the first theme when no
// ID matches. The two variations are set only when a theme is returned. The pointer leads into the
// context's own list, so that list must outlive its use.
const VsdxTheme* ResolveQuickStyleTheme(const VsdxQuickStyleTheme& context, int& variationColor, int& variationStyle) {
  if (!context.themes || context.themes->empty()) return nullptr;
  variationColor = ClampedVariation(context.variationColorIndex);
  variationStyle = ClampedVariation(context.variationStyleIndex);
  for (const VsdxTheme& theme : *context.themes)
    if (theme.themeSchemeID == context.themeIndex) return &theme;
  return &context.themes->front();
}

void ApplyQuickFill(const VsdxQuickStyleTheme& context, int color, int matrix, Paint& fill) {
  // Fills go through ShapeFillStyle instead of the general ShapeStyle, because only they have the
  // rule for solid fixed colours.
  ApplyGroup(
      context, color, matrix,
      [matrix](const VsdxTheme& theme, int variation) { return ShapeFillStyle(theme, variation, matrix); },
      [&fill](const VsdxTheme& theme, DGColor picked, const VsdxFillStyle& style) {
        FillFrom(theme, picked, style, fill);
      });
}

void ApplyQuickLine(const VsdxQuickStyleTheme& context, int color, int matrix, LineFormat& line) {
  ApplyGroup(
      context, color, matrix,
      [matrix](const VsdxTheme& theme, int variation) {
        return ShapeStyle(theme, theme.lineStyles, variation, matrix, &SchemeEntry::line);
      },
      [&line](const VsdxTheme& theme, DGColor picked, const VsdxLineStyle& style) {
        LineFrom(theme, picked, style, line);
      });
}

void ApplyQuickEffect(const VsdxQuickStyleTheme& context, int color, int matrix, Shadow& shadow) {
  ApplyGroup(
      context, color, matrix,
      [matrix](const VsdxTheme& theme, int variation) {
        return ShapeStyle(theme, theme.effectStyles, variation, matrix, &SchemeEntry::effect);
      },
      [&shadow](const VsdxTheme& theme, DGColor picked, const VsdxEffectStyle& style) {
        ShadowFrom(theme, picked, style, shadow);
      });
}

void ApplyQuickFont(const VsdxQuickStyleTheme& context, int color, int matrix, TextFormat& font) {
  ApplyGroup(
      context, color, matrix,
      [matrix](const VsdxTheme& theme, int variation) {
        return ShapeStyle(theme, theme.fontStyles, variation, matrix, &SchemeEntry::font);
      },
      [&font](const VsdxTheme& theme, DGColor picked, const VsdxFontStyle& style) {
        FontFrom(theme, picked, style, font);
      });
}

void ApplyConnectorQuickFill(const VsdxQuickStyleTheme& context, int color, int matrix, Paint& fill) {
  ApplyGroup(
      context, color, matrix,
      [matrix](const VsdxTheme& theme, int) { return ConnectorStyle(theme.connectorFillStyles, matrix); },
      [&fill](const VsdxTheme& theme, DGColor picked, const VsdxFillStyle& style) {
        FillFrom(theme, picked, style, fill);
      });
}

void ApplyConnectorQuickLine(const VsdxQuickStyleTheme& context, int color, int matrix, LineFormat& line,
                             bool connector) {
  ApplyGroup(
      context, color, matrix,
      [matrix](const VsdxTheme& theme, int) { return ConnectorStyle(theme.connectorLineStyles, matrix); },
      [&line, connector](const VsdxTheme& theme, DGColor picked, const VsdxLineStyle& style) {
        LineFrom(theme, picked, style, line);
        // The style may bring line-end markers, so they are reset after the conversion; only an
        // item that is a real connector keeps them.
        if (connector) return;
        line.m_beginMarker.SetID(0);
        line.m_endMarker.SetID(0);
      });
}

void ApplyConnectorQuickEffect(const VsdxQuickStyleTheme& context, int color, int matrix, Shadow& shadow) {
  ApplyGroup(
      context, color, matrix,
      [matrix](const VsdxTheme& theme, int) { return ConnectorStyle(theme.connectorEffectStyles, matrix); },
      [&shadow](const VsdxTheme& theme, DGColor picked, const VsdxEffectStyle& style) {
        ShadowFrom(theme, picked, style, shadow);
      });
}

void ApplyConnectorQuickFont(const VsdxQuickStyleTheme& context, int color, int matrix, TextFormat& font) {
  ApplyGroup(
      context, color, matrix,
      [matrix](const VsdxTheme& theme, int) { return ConnectorStyle(theme.connectorFontStyles, matrix); },
      [&font](const VsdxTheme& theme, DGColor picked, const VsdxFontStyle& style) {
        FontFrom(theme, picked, style, font);
      });
}

// Completes the index and applies each of its four groups to the item. The index is changed in
// place: defaults taken from the parked words are written back, so the caller sees the values
// actually used. The type has to be settled before the groups, since it selects the family of
// styles for all of them.
void ApplyQuickStyles(const VsdxQuickStyleTheme& context, VsdxQuickStyleIndex& index, DGItem& item, bool master) {
  VsdxQuickStyleIndex defaults;
  // An item that no master gave words has none to unpack: its empty words
  // would read as indexes 0.
  if (!master && (item.GetSelFlag() != 0 || item.GetAreaMask() != 0)) {
    VsdxCells::UnpackQuickStyle(item.GetSelFlag(), defaults.LineColor, defaults.FillColor, defaults.ShadowColor,
                                defaults.FontColor);
    VsdxCells::UnpackQuickStyle(item.GetAreaMask(), defaults.LineMatrix, defaults.FillMatrix, defaults.EffectsMatrix,
                                defaults.FontMatrix);
    // The shape's own type wins; the parked one only replaces a missing type of -1.
    if (index.Type == -1) index.Type = item.GetFormat().GetQuickIndex();
  }
  // A group the shape names takes what it leaves out from the master.
  const auto given = [](int& color, int& matrix, int colorDefault, int matrixDefault) {
    // With both indexes missing the group is skipped and the item's format stays as it was. With
    // colour 4, no matrix and a parked matrix of 2, the group is applied as colour 4 and matrix 2.
    if (color == -1 && matrix == -1) return false;
    if (color == -1) color = colorDefault;
    if (matrix == -1) matrix = matrixDefault;
    return true;
  };
  // Type 3 makes a line of any item and type 0 asks the item; every other type takes the shape
  // styles.
  const bool line = index.Type == kLineType || (index.Type == kDimensionalType && item.IsConnector());
  // An item can count as a line without being a connect line; it then takes the connector line
  // style but not its markers.
  const bool connector = line && item.ObjToConnectLine() != nullptr;
  if (given(index.FillColor, index.FillMatrix, defaults.FillColor, defaults.FillMatrix)) {
    if (line)
      ApplyConnectorQuickFill(context, index.FillColor, index.FillMatrix, item.GetFillFormat());
    else
      ApplyQuickFill(context, index.FillColor, index.FillMatrix, item.GetFillFormat());
  }
  if (given(index.LineColor, index.LineMatrix, defaults.LineColor, defaults.LineMatrix)) {
    if (line)
      ApplyConnectorQuickLine(context, index.LineColor, index.LineMatrix, item.GetLineFormat(), connector);
    else
      ApplyQuickLine(context, index.LineColor, index.LineMatrix, item.GetLineFormat());
  }
  if (given(index.ShadowColor, index.EffectsMatrix, defaults.ShadowColor, defaults.EffectsMatrix)) {
    if (line)
      ApplyConnectorQuickEffect(context, index.ShadowColor, index.EffectsMatrix, item.GetEffectFormat());
    else
      ApplyQuickEffect(context, index.ShadowColor, index.EffectsMatrix, item.GetEffectFormat());
  }
  if (given(index.FontColor, index.FontMatrix, defaults.FontColor, defaults.FontMatrix)) {
    // The font goes to the first text block only. Without one nothing is applied, though the index
    // has been completed by then.
    DGText* text = item.GetTextSheet().GetAt(0);
    if (text && line)
      ApplyConnectorQuickFont(context, index.FontColor, index.FontMatrix, text->GetTextFormat());
    else if (text)
      ApplyQuickFont(context, index.FontColor, index.FontMatrix, text->GetTextFormat());
  }
}

void ParkQuickStyles(const VsdxQuickStyleIndex& index, DGItem& item) {
  // Colours go into the selection flags and matrices into the area mask, both in the order line,
  // fill, shadow or effects, font. ApplyQuickStyles unpacks them in that same order, so the two
  // must change together.
  item.AddSelFlag(VsdxCells::PackQuickStyle(index.LineColor, index.FillColor, index.ShadowColor, index.FontColor),
                  false);
  item.SetAreaMask(
      VsdxCells::PackQuickStyle(index.LineMatrix, index.FillMatrix, index.EffectsMatrix, index.FontMatrix));
  item.GetFormat().SetQuickIndex(index.Type);
}

void ClearParkedQuickStyles(DGItem& item) {
  item.SetAreaMask(0);
  // Passing the item's own flags removes whatever bits are set. With both words at zero,
  // ApplyQuickStyles takes the item as having nothing parked.
  item.RemoveSelFlag(item.GetSelFlag(), false);
  item.GetFormat().SetQuickIndex(0);
}

}  // namespace VsdxQuickStyles
