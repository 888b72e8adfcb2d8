#pragma once
// A shape's quick styles: the colour and matrix (style) indexes of its
// fill, line, effects and font, which pick a theme colour and a theme
// style of the page's theme and variation, turned into the item's fill
// paint, line, shadow and the format of its first text block. Lines and
// connectors take the theme's connector styles.
//
// While a master is read its indexes are parked in the master item (the
// colours in its selection flag word, the matrices in its area mask, the
// type as its quick index), so that the page shapes copied from it start
// from them; the page shape clears them once it is read.
#include <vector>

#include "interchange/vsdx/VsdxStyles.h"
#include "interchange/vsdx/VsdxTheme.h"

class DGColor;
class DGItem;
class LineFormat;
class Paint;
class TextFormat;

// The themes of the drawing and the page's choice among them.
struct VsdxQuickStyleTheme {
  const std::vector<VsdxTheme>* themes = nullptr;
  int themeIndex = -1;  // a theme scheme ID
  int variationColorIndex = 0;
  int variationStyleIndex = 0;
};

namespace VsdxQuickStyles {

// The theme whose scheme ID the page names (the first theme when none
// does), with variation indexes outside 0 to 3 taken as 0; null without
// themes.
const VsdxTheme* ResolveQuickStyleTheme(const VsdxQuickStyleTheme& context, int& variationColor, int& variationStyle);

// One group each, for shapes: the colour index picks a theme colour
// (opaque white when it picks none) that replaces the placeholder of the
// theme style the matrix index picks (the group's plain default when it
// picks none). Nothing without themes.
void ApplyQuickFill(const VsdxQuickStyleTheme& context, int color, int matrix, Paint& fill);
void ApplyQuickLine(const VsdxQuickStyleTheme& context, int color, int matrix, LineFormat& line);
void ApplyQuickEffect(const VsdxQuickStyleTheme& context, int color, int matrix, Shadow& shadow);
void ApplyQuickFont(const VsdxQuickStyleTheme& context, int color, int matrix, TextFormat& font);
// The same for lines and connectors, from the connector styles 1 to 3; a
// line that is no connector loses its arrows.
void ApplyConnectorQuickFill(const VsdxQuickStyleTheme& context, int color, int matrix, Paint& fill);
void ApplyConnectorQuickLine(const VsdxQuickStyleTheme& context, int color, int matrix, LineFormat& line,
                             bool connector);
void ApplyConnectorQuickEffect(const VsdxQuickStyleTheme& context, int color, int matrix, Shadow& shadow);
void ApplyConnectorQuickFont(const VsdxQuickStyleTheme& context, int color, int matrix, TextFormat& font);

// Every group the index gives. A page shape (master false) copied from a
// master takes the indexes it leaves out from the master's parked words,
// which are written back into the index.
void ApplyQuickStyles(const VsdxQuickStyleTheme& context, VsdxQuickStyleIndex& index, DGItem& item, bool master);

// Parks the index in a master item; clears what is parked in a page item.
void ParkQuickStyles(const VsdxQuickStyleIndex& index, DGItem& item);
void ClearParkedQuickStyles(DGItem& item);

}  // namespace VsdxQuickStyles
