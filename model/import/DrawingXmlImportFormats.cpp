// Formats of the drawing: the text block's placement ("TextXForm"), the
// line, the fill, and the character, paragraph and text block rows, each
// changing only what its element gives (the style sheet's or master's
// formats were copied before). Only values are taken over: the formulas of
// format cells are not read.
#include <algorithm>
#include <cmath>

#include "base/StringConversions.h"
#include "model/core/DGItem.h"
#include "model/import/DrawingXmlImport.h"
#include "model/import/DrawingXmlText.h"
#include "model/import/ForeignParagraphRules.h"
#include "model/text/DGText.h"

using namespace DrawingXml;
using Kind = DrawingFormulaTranslator;

namespace {

// Turns format elements into text blocks, lines, fills, shadows and text formats. BuildText works
// through the cell readers, so the placement of a text keeps its formulas; the other functions
// write plain values into the format they are given and touch no other state. Colours and fonts go
// through the importer's tables, which must be filled by then. BuildFillFormat calls ReadShadow
// with the pattern it found, since the shadow's mode depends on it.
constexpr int kPointsPerInch = 72;
constexpr int kBoldWeight = 700;
// The drawing's top, middle and bottom (0, 1, 2) are the model's 3, 4, 5.
constexpr int kVerticalAlignBase = 3;
// A white text background is stored off white: pure white means none.
constexpr Gdiplus::ARGB kStoredWhite = 0xFFFFFEFF;
constexpr Gdiplus::ARGB kOpaqueWhite = 0xFFFFFFFF;
// The hatch range includes both ends, and its numbers reach the paint unchanged; from 25 on
// GradientOf decides.
constexpr int kFirstHatch = 2;
constexpr int kLastHatch = 24;

// A transparency between 0 and 1 as an alpha byte.
unsigned char AlphaOf(double transparency) {
  // 0 gives 255 and 1 gives 0, while 0.5 gives 127.5, cut to 127. The clamp keeps the result
  // within a byte.
  const double alpha = 255 - 255 * std::clamp(transparency, 0.0, 1.0);
  return static_cast<unsigned char>(alpha);
}

// One gradient of the drawing's fill patterns 25 to 40.
struct GradientPattern {
  Paint::GradientType type;
  float angle;
  // Which of the paint's centres the gradient grows from; the linear ones leave it 0.
  int centre;
  // Set for patterns 26 and 29 alone. BuildFillFormat tests the same two numbers again for its
  // transparencies, so both places must change together.
  bool threeStops;
};

bool GradientOf(int pattern, GradientPattern& out) {
  // Patterns 31 to 35 and 36 to 40 grow from the same five centres (top
  // left, top right, bottom left, bottom right, middle), the first five as
  // rectangles and the others as circles; the paint names those centres
  // 4, 3, 1, 0 and 2 for either shape.
  static constexpr int kCentres[] = {4, 3, 1, 0, 2};
  switch (pattern) {
    case 25:
      out = {Paint::eGradientLinear, 0, 0, false};
      return true;
    case 26:
      out = {Paint::eGradientLinear, 0, 0, true};
      return true;
    case 27:
      out = {Paint::eGradientLinear, 180, 0, false};
      return true;
    case 28:
      out = {Paint::eGradientLinear, 90, 0, false};
      return true;
    case 29:
      out = {Paint::eGradientLinear, 90, 0, true};
      return true;
    case 30:
      out = {Paint::eGradientLinear, 270, 0, false};
      return true;
    default:
      break;
  }
  // Pattern 33 takes kCentres[2], which is centre 1, bottom left; pattern 38 takes the same centre
  // as a circle.
  if (pattern >= 31 && pattern <= 35) {
    out = {Paint::eGradientRectangular, 0, kCentres[pattern - 31], false};
    return true;
  }
  if (pattern >= 36 && pattern <= 40) {
    out = {Paint::eGradientRadial, 0, kCentres[pattern - 36], false};
    return true;
  }
  // For any other number the output is untouched and the caller leaves the fill as it was.
  return false;
}

}  // namespace

// A page shape reuses the text block it already has, while a master's shape gets a new one. The
// order of the cells matters: the block's height must be read before its local pin can be turned
// over, and the mode, transform and outline follow from the finished cells.
void DrawingXmlImport::BuildText(const Node* element, viShape& shape, bool master) {
  DGItem* item = shape.item;
  if (!element || !item) return;
  DGText* block = nullptr;
  DGText* masterText = nullptr;
  if (!master) {
    // Takes away a text block that the item already holds, such as one copied from its master, and
    // reads nothing more.
    if (ToInt(Attr(*element, "Del"), 0) == 1) {
      item->GetTextSheet().DeleteText(0);
      return;
    }
    block = item->GetTextSheet().GetAt(0);
    masterText = m_inheritItem ? m_inheritItem->GetTextSheet().GetAt(0) : nullptr;
    // A block that has to be created below inherits nothing, neither the format nor the cells
    // behind "Inh".
    if (!block) masterText = nullptr;
    if (block && masterText) block->GetTextFormat().Assign(masterText->GetTextFormat());
  }
  if (!block) block = item->AddTextObj(std::make_unique<DGText>(item));
  if (!block) return;
  // Gives null when there is no master block, which ReadFormula takes as nothing to inherit from.
  const auto from = [masterText](FFloat& (DGText::*cell)()) { return masterText ? &(masterText->*cell)() : nullptr; };
  // The mode stays on in the translator until it is switched off, so nothing may return between
  // the two calls, or later formulas would be translated as pin formulas.
  m_translator.SetTextPinMode(true);
  BuildFloatValue(block->GetDGParentPin().X, Child(element, "TxtPinX"),
                  masterText ? &masterText->GetDGParentPin().X : nullptr, Kind::kNotVertical);
  if (const Node* pinY = Child(element, "TxtPinY")) {
    FFloat& cell = block->GetDGParentPin().Y;
    BuildFloatValue(cell, pinY, masterText ? &masterText->GetDGParentPin().Y : nullptr, Kind::kItemFrame);
    // The reader needed the unturned value for its formula, so the value is turned only now. In an
    // item 96 high, a pin at 0.25 inches is read as 24, gets "Height-24" and ends as 72. Without a
    // "TxtPinY" element nothing is turned, as the cell is then already in the model's frame.
    cell.SetFloatValue(InvertInItem(*item, cell.ResultFloat()));
  }
  m_translator.SetTextPinMode(false);
  BuildFloatValue(block->GetDGWidth(), Child(element, "TxtWidth"), from(&DGText::GetDGWidth), Kind::kNotVertical);
  BuildFloatValue(block->GetDGHeight(), Child(element, "TxtHeight"), from(&DGText::GetDGHeight), Kind::kNotVertical);
  BuildFloatValue(block->GetDGLocalPin().X, Child(element, "TxtLocPinX"),
                  masterText ? &masterText->GetDGLocalPin().X : nullptr, Kind::kNotVertical);
  if (const Node* locPinY = Child(element, "TxtLocPinY")) {
    FFloat& cell = block->GetDGLocalPin().Y;
    BuildFloatValue(cell, locPinY, masterText ? &masterText->GetDGLocalPin().Y : nullptr, Kind::kTextFrame);
    // Measured against the block's own height, matching the TEXTHEIGHT formula of this kind: 12 in
    // a block 48 high becomes 36. Connectors are no exception here.
    cell.SetFloatValue(block->GetDGHeight().ResultFloat() - cell.ResultFloat());
  }
  // The text block's angle is an angle like the shape's, not a length.
  if (const Node* angle = Child(element, "TxtAngle")) ReadAngle(*angle, block->GetDGAngle(), from(&DGText::GetDGAngle));
  block->SetTextID(1);
  block->SetTextName("T1");
  // The formula addresses the block by the name set just above, so the two must change together.
  block->GetDGTextTrans().SetFormulaForce("Text.T1.XTrans");
  // Looks at the translated formulas, so it must follow the reading of both sizes. The new bit is
  // added to the mode, and bits already set stay.
  if (block->GetDGWidth().GetFormulaU8().find("TEXTWIDTH") != std::string::npos ||
      block->GetDGHeight().GetFormulaU8().find("TEXTHEIGHT") != std::string::npos)
    block->SetTextMode(block->GetTextMode() | DGText::kModeExtend);
  block->UpdateTransform();
  block->UpdateOutline();
}

void DrawingXmlImport::BuildLineFormat(const Node* element, LineFormat& line) const {
  if (!element) return;
  if (const Node* weight = Child(element, "LineWeight")) {
    const std::string_view text = Text(*weight);
    // A weight of 0.01 inches gives 0.96 pixels; an empty element gives 1 pixel.
    line.m_weight = text.empty() ? 1 : static_cast<float>(ToFloat(text) * kPixelsPerInch);
  }
  if (const Node* color = Child(element, "LineColor")) line.m_paint.SetSolidColor(DGColor(ColorOf(Text(*color))));
  if (const Node* pattern = Child(element, "LinePattern")) line.m_dash.SetID(ToInt(Text(*pattern), 0));
  if (const Node* size = Child(element, "EndArrowSize")) line.m_endMarker.SetSize(ToInt(Text(*size), 1));
  if (const Node* arrow = Child(element, "EndArrow")) line.m_endMarker.SetID(ToInt(Text(*arrow), 0));
  if (const Node* size = Child(element, "BeginArrowSize")) line.m_beginMarker.SetSize(ToInt(Text(*size), 1));
  if (const Node* arrow = Child(element, "BeginArrow")) line.m_beginMarker.SetID(ToInt(Text(*arrow), 0));
  if (const Node* cap = Child(element, "LineCap")) line.m_cap = ToInt(Text(*cap), 0);
  // Comes after the colour, so that the alpha lands on the new colour instead of being replaced
  // along with the old one.
  if (const Node* trans = Child(element, "LineColorTrans"))
    line.m_paint.SetColorAlpha(0, AlphaOf(ToFloat(Text(*trans))));
}

void DrawingXmlImport::BuildFillFormat(const Node* element, ShapeFormat& format) const {
  if (!element) return;
  Paint& fill = format.m_fill;
  if (const Node* fore = Child(element, "FillForegnd")) fill.SetColorAt(0, DGColor(ColorOf(Text(*fore))));
  if (const Node* back = Child(element, "FillBkgnd")) fill.SetColorAt(1, DGColor(ColorOf(Text(*back))));
  // Read back from the paint, so that a colour the element leaves out is the one the fill had
  // before. Both are taken before the pattern clears or rebuilds the paint.
  const DGColor fore = fill.GetColorAt(0);
  const DGColor back = fill.GetColorAt(1);
  // Stays -1 without a "FillPattern" element: the kind of fill is then kept, and ReadShadow does
  // not take the shape for unfilled, as it does for 0.
  int pattern = -1;
  if (const Node* node = Child(element, "FillPattern")) {
    pattern = ToInt(Text(*node), 0);
    GradientPattern gradient{};
    if (pattern == 0) {
      fill.Clear();
    } else if (pattern == 1) {
      fill.SetSolidColor(fore);
    } else if (pattern >= kFirstHatch && pattern <= kLastHatch) {
      fill.SetHatch(pattern, fore, back);
    } else if (GradientOf(pattern, gradient)) {
      fill.Clear();
      if (gradient.threeStops) {
        const DGColor colors[] = {back, fore, back};
        const float offsets[] = {0, 0.5f, 1};
        fill.SetGradient(gradient.type, colors, offsets, 3, gradient.angle, gradient.centre, false);
      } else {
        const bool linear = gradient.type == Paint::eGradientLinear;
        // Linear gradients run from the foreground to the background colour, those with a centre
        // the other way round.
        const DGColor colors[] = {linear ? fore : back, linear ? back : fore};
        const float offsets[] = {0, 1};
        fill.SetGradient(gradient.type, colors, offsets, 2, gradient.angle, gradient.centre, false);
      }
    }
  }
  ReadShadow(*element, format.m_effect, pattern);
  // With three stops the foreground is the middle colour, index 1, and the background sits at both
  // ends, so its transparency has to be set on 0 and 2 alike. This follows the pattern, since
  // setting up the gradient writes the colours anew.
  const bool threeStops = pattern == 26 || pattern == 29;
  if (const Node* trans = Child(element, "FillForegndTrans"))
    fill.SetColorAlpha(threeStops ? 1 : 0, AlphaOf(ToFloat(Text(*trans))));
  if (const Node* trans = Child(element, "FillBkgndTrans")) {
    const unsigned char alpha = AlphaOf(ToFloat(Text(*trans)));
    if (threeStops) {
      fill.SetColorAlpha(0, alpha);
      fill.SetColorAlpha(2, alpha);
    } else {
      fill.SetColorAlpha(1, alpha);
    }
  }
}

// Cells the element leaves out keep what the shadow already had, but the mode is worked out anew
// from the resulting values and the blur is reset.
void DrawingXmlImport::ReadShadow(const Node& element, Shadow& shadow, int fillPattern) const {
  const auto number = [&element](const char* name, double& value) {
    const Node* cell = Child(&element, name);
    if (cell) value = ToFloat(Text(*cell));
    return cell != nullptr;
  };
  Gdiplus::Color fore(0xFF000000);
  if (const Node* cell = Child(&element, "ShdwForegnd")) fore = ColorOf(Text(*cell));
  if (const Node* cell = Child(&element, "ShdwBkgnd")) shadow.Color = DGColor(ColorOf(Text(*cell)));
  double pattern = 0;
  // Pattern 1 replaces the background colour by the foreground, which is black if the element
  // gives none. The transparency follows, so that it applies to the colour finally chosen.
  if (number("ShdwPattern", pattern) && static_cast<int>(pattern) == 1) shadow.Color = DGColor(fore);
  if (double trans = 0; number("ShdwBkgndTrans", trans)) shadow.Color.SetAlpha(AlphaOf(trans));
  double type = 0;
  number("ShapeShdwType", type);
  if (double x = 0; number("ShapeShdwOffsetX", x)) shadow.OffsetX = static_cast<float>(x * kPixelsPerInch);
  // Negated because the drawing's y axis points up: an offset of -0.125 inches becomes 12 pixels
  // downward.
  if (double y = 0; number("ShapeShdwOffsetY", y)) shadow.OffsetY = static_cast<float>(-y * kPixelsPerInch);
  if (double angle = 0; number("ShapeShdwObliqueAngle", angle))
    shadow.Angle = static_cast<float>(angle * 180 / 3.1415925);
  if (double scale = 1; number("ShapeShdwScaleFactor", scale)) shadow.Scale = static_cast<float>(scale);
  // A shadow without angle, offset, type or scaling would lie exactly behind its shape, so it
  // counts as none. The type is not stored and matters only in this test.
  const bool plain = shadow.Angle == 0 && shadow.OffsetX == 0 && shadow.OffsetY == 0 && type == 0 && shadow.Scale == 1;
  if (fillPattern == 0 || plain)
    shadow.Mode = Shadow::kNone;
  else
    shadow.Mode = shadow.Angle == 0 ? Shadow::kOuter : Shadow::kPerspective;
  shadow.Blur = 0;
}

void DrawingXmlImport::BuildChar(const Node* element, TextFormat& format) const {
  if (!element) return;
  if (const Node* font = Child(element, "Font")) {
    const int id = ToInt(Text(*font), 0);
    // Stands for a font ID that the table lacks; if an ID occurs twice, the first entry wins.
    std::string name = "Arial";
    for (const viFont& entry : m_fonts)
      if (entry.ID == id) {
        name = entry.name;
        break;
      }
    format.SetFaceName(UTF8ToWCS(name));
  }
  if (const Node* color = Child(element, "Color")) format.m_color = DGColor(ColorOf(Text(*color)));
  if (const Node* style = Child(element, "Style")) {
    // The bits add up: 5 is 1 + 4, bold and underlined. A bit that is not set leaves its attribute
    // as the format had it.
    const int bits = ToInt(Text(*style), 0);
    if (bits & 1) format.m_font.lfWeight = kBoldWeight;
    if (bits & 2) format.m_font.lfItalic = 1;
    if (bits & 4) format.m_font.lfUnderline = 1;
  }
  // An empty size keeps the size the format has.
  if (const Node* size = Child(element, "Size"); size && !Text(*size).empty()) {
    // Sizes come in inches: 0.125 gives 9 points. Fractions of a point are cut off, and a result
    // outside 1 to 4000 keeps the old size.
    const double points = ToFloat(Text(*size)) * kPointsPerInch;
    if (points >= 1 && points <= 4000) format.m_font.lfHeight = static_cast<int32_t>(points);
  }
  if (const Node* strike = Child(element, "Strikethru"); strike && !Text(*strike).empty())
    format.m_font.lfStrikeOut = ToFloat(Text(*strike)) > 0 ? 1 : 0;
}

void DrawingXmlImport::BuildPara(const Node* element, TextFormat& format) {
  if (!element) return;
  if (const Node* bullet = Child(element, "Bullet")) format.m_bullet = ToInt(Text(*bullet), 0);
  if (const Node* align = Child(element, "HorzAlign"))
    format.m_hAlign = ForeignParagraphRules::HorizontalAlignOf(ToInt(Text(*align), 1));
}

void DrawingXmlImport::BuildTextBlock(const Node* element, TextFormat& format) const {
  if (!element) return;
  bool stored = false;
  if (const Node* background = Child(element, "TextBkgnd")) {
    const std::string_view text = Text(*background);
    // These values give no background and leave the format's own in place.
    if (!text.empty() && text != "0" && text != "255") {
      Gdiplus::Color color(kOpaqueWhite);
      // Unlike in ColorOf, indices count from 1 here: "3" takes m_colors[2]. An index outside the
      // table leaves the white set above.
      if (text[0] == '#') {
        color = ColorOf(text);
      } else if (const int index = ToInt(text, 0) - 1; index >= 0 && static_cast<size_t>(index) < m_colors.size()) {
        color = m_colors[static_cast<size_t>(index)];
      }
      Gdiplus::ARGB argb = color.GetValue();
      // The mask leaves the alpha out of the comparison, so that every white is caught.
      if ((argb & 0xFFFFFF) == 0xFFFFFF) argb = kStoredWhite;
      format.m_backColor = argb;
      stored = true;
    }
  }
  // Applies only to a background stored by this same element; an inherited one keeps its alpha.
  if (const Node* trans = Child(element, "TextBkgndTrans"); trans && stored) {
    const int percent = std::clamp(ToInt(Text(*trans), 0), 0, 100);
    // The percentage in single precision, the product in double: 30 gives
    // 178, not the 179 that rounding in single precision would give.
    const auto alpha = static_cast<Gdiplus::ARGB>(std::lround((100 - percent) * static_cast<double>(0.01f) * 255));
    // Swaps the alpha byte alone: with 30 percent, FFFFFEFF becomes B2FFFEFF.
    format.m_backColor = (format.m_backColor & 0x00FFFFFF) | (alpha << 24);
  }
  if (const Node* left = Child(element, "LeftMargin"))
    format.m_para.dxStartIndent = static_cast<int32_t>(std::lround(ToFloat(Text(*left)) * kPixelsPerInch));
  if (const Node* right = Child(element, "RightMargin"))
    format.m_para.dxRightIndent = static_cast<int32_t>(std::lround(ToFloat(Text(*right)) * kPixelsPerInch));
  // The clamp keeps the result within 3 to 5: a code of 7 counts as 2 and gives 5, the bottom.
  if (const Node* align = Child(element, "VerticalAlign"))
    format.m_vAlign = std::clamp(ToInt(Text(*align), 1), 0, 2) + kVerticalAlignBase;
}

// Copies exactly the attributes that BuildChar can set, so one added there belongs here too. The
// target keeps its own background, alignment, indents and bullet.
void DrawingXmlImport::AssignCharStyle(const TextFormat& from, TextFormat& to) {
  to.SetFaceName(from.GetFaceName());
  to.m_color = from.m_color;
  to.m_font.lfWeight = from.m_font.lfWeight;
  to.m_font.lfItalic = from.m_font.lfItalic;
  to.m_font.lfUnderline = from.m_font.lfUnderline;
  to.m_font.lfHeight = from.m_font.lfHeight;
  to.m_font.lfStrikeOut = from.m_font.lfStrikeOut;
}
