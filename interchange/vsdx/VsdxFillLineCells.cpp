/*
 * Gathers the fill, line, arrow and quick-style cells of one shape, then lays them over an item's
 * paint and line. The readers mostly just fill members, where -1 or a false flag means not given,
 * and Apply changes only what was given, so the values of the master and the quick styles show
 * through. Patterns and colours come in separate cells, so they are joined only in ApplyFill and
 * ApplyLine. ReadSection needs the item early, as it copies the item's paint as the base for the
 * stops. FinishOnPage uses the item alone and must run once, after Apply, since a second run would
 * divide the arrow sizes again.
 */
#include "interchange/vsdx/VsdxFillLineCells.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "interchange/vsdx/VsdxCell.h"
#include "interchange/vsdx/VsdxFills.h"
#include "interchange/vsdx/VsdxTables.h"
#include "model/core/DGItem.h"
#include "model/import/DrawingXmlText.h"
#include "model/render/LineFormat.h"

namespace {

// The drawing's caps: round (0), flat (1), square (anything else).
constexpr int kDrawingRoundCap = 0;
constexpr int kDrawingFlatCap = 1;
// Arrows of lines wider than this are drawn larger by the width: their
// sizes are divided by it.
constexpr float kMarkerScaleWidth = 2;
constexpr std::string_view kThemedValue = "Themed";

int WholeOfCell(const VsdxCell& cell) { return VsdxTables::WholeOf(cell.Value); }

// The cell holds a share of transparency, so 0 becomes alpha 255 and 1 becomes alpha 0.
unsigned char AlphaOfCell(const VsdxCell& cell) { return VsdxFills::AlphaOfTransparency(cell.Value); }

// Lengths and angles beyond any drawing's are held to a float's range.
float HeldFloat(double value) {
  // NaN and infinity become 0. The clamp comes before the cast because converting a double beyond
  // a float's range has no defined result.
  return std::isfinite(value) ? static_cast<float>(std::clamp<double>(value, -1e30, 1e30)) : 0;
}

// A paint that is not a gradient gives false whatever gradient type it still carries, and so does
// a linear gradient.
bool IsCentredGradient(const Paint& paint) {
  const short type = paint.GetGradientType();
  return paint.GetType() == Paint::ePaintGradient &&
         (type == Paint::eGradientRadial || type == Paint::eGradientRectangular || type == Paint::eGradientPath);
}

}  // namespace

// A prefix test, wider than what Read knows: an unknown name that begins with "Line" passes here,
// and Read may still refuse it.
bool VsdxFillLineCells::MayRead(std::string_view name) {
  return name.starts_with("Fill") || name.starts_with("Line") || name.starts_with("BeginArrow") ||
         name.starts_with("EndArrow") || name.starts_with("QuickStyle");
}

// A themed cell counts as taken though nothing is stored, so its member stays as it was and Apply
// can leave the quick style's value in place.
bool VsdxFillLineCells::Read(VsdxCell& cell) {
  // A value the drawing leaves to its theme says nothing over the quick
  // styles; read as a number it would turn colours black and arrows off.
  if (cell.V == kThemedValue) return MayRead(cell.N);
  // The four readers look for different prefixes, so at most one of them takes a cell and their
  // order does not affect the result.
  return ReadFill(cell) || ReadLine(cell) || ReadArrow(cell) || ReadQuickStyle(cell);
}

bool VsdxFillLineCells::ReadFill(VsdxCell& cell) {
  const std::string& name = cell.N;
  if (!name.starts_with("Fill")) return false;
  if (name == "FillForegnd" || name == "FillBkgnd") {
    Color& color = name == "FillForegnd" ? m_fillForeground : m_fillBackground;
    // A colour the cell does not give leaves black.
    color.color = DGColor(255, 0, 0, 0);
    VsdxFills::ColorOfCell(cell.V, color.color);
    color.set = true;
  } else if (name == "FillForegndTrans") {
    // This changes the alpha of the record the colour cell fills. The colour cell starts again
    // from opaque black, so the transparency has to be read after it, and without a colour cell
    // the record stays not given.
    m_fillForeground.color.SetAlpha(AlphaOfCell(cell));
  } else if (name == "FillBkgndTrans") {
    m_fillBackground.color.SetAlpha(AlphaOfCell(cell));
  } else if (name == "FillGradientDir") {
    m_fillGradient.direction = WholeOfCell(cell);
  } else if (name == "FillGradientAngle") {
    m_fillGradient.angle = HeldFloat(VsdxCells::ConvertCellValueDefault("DEG", cell));
    // A flag is needed because 0 and negative numbers are valid angles, so no number is left to
    // mean not given.
    m_fillGradient.hasAngle = true;
  } else if (name == "FillGradientEnabled") {
    // Three states matter later: "1" is on, any other text is off and turns an inherited gradient
    // solid, and a missing cell stays -1.
    m_fillGradient.enabled = cell.V == "1";
  } else if (name == "FillPattern") {
    m_fillPattern = WholeOfCell(cell);
  } else {
    return false;
  }
  return true;
}

bool VsdxFillLineCells::ReadLine(VsdxCell& cell) {
  const std::string& name = cell.N;
  if (!name.starts_with("Line")) return false;
  if (name == "LineColor") {
    m_lineColor.color = DGColor(255, 0, 0, 0);
    VsdxFills::ColorOfCell(cell.V, m_lineColor.color);
    m_lineColor.set = true;
  } else if (name == "LineColorTrans") {
    m_lineColor.color.SetAlpha(AlphaOfCell(cell));
  } else if (name == "LineGradientDir") {
    m_lineGradient.direction = WholeOfCell(cell);
  } else if (name == "LineGradientAngle") {
    m_lineGradient.angle = HeldFloat(VsdxCells::ConvertCellValueDefault("DEG", cell));
    m_lineGradient.hasAngle = true;
  } else if (name == "LineGradientEnabled") {
    m_lineGradient.enabled = cell.V == "1";
  } else if (name == "LinePattern") {
    m_linePattern = WholeOfCell(cell);
  } else if (name == "LineCap") {
    m_lineCap = WholeOfCell(cell);
  } else if (name == "LineWeight") {
    // The weight is kept in inches whatever unit the drawing shows.
    if (cell.U == "PT") cell.U = "IN";
    // Without a unit the weight counts as drawing units. Negative weights are raised to 0 because
    // ApplyLine takes a negative member as not given.
    m_lineWeight = std::max(0.0f, HeldFloat(VsdxCells::ConvertCellValueDefault("DL", cell)));
  } else {
    return false;
  }
  return true;
}

bool VsdxFillLineCells::ReadArrow(const VsdxCell& cell) {
  const std::string& name = cell.N;
  // Numbers outside the tables leave the arrow as it was.
  if (name == "BeginArrow")
    VsdxTables::ArrowOf(WholeOfCell(cell), m_beginArrow);
  else if (name == "EndArrow")
    VsdxTables::ArrowOf(WholeOfCell(cell), m_endArrow);
  else if (name == "BeginArrowSize")
    VsdxTables::ArrowSizeOf(WholeOfCell(cell), m_beginArrowSize);
  else if (name == "EndArrowSize")
    VsdxTables::ArrowSizeOf(WholeOfCell(cell), m_endArrowSize);
  else
    return false;
  // True even when the number has no table entry, as the name was known; a member still at -1
  // makes ApplyLine leave the marker alone.
  return true;
}

bool VsdxFillLineCells::ReadQuickStyle(const VsdxCell& cell) {
  // Each row pairs a cell name with the member it fills, so another quick-style cell needs only
  // another row.
  static constexpr struct {
    std::string_view name;
    int VsdxQuickStyleIndex::*member;
  } kCells[] = {{"QuickStyleLineColor", &VsdxQuickStyleIndex::LineColor},
                {"QuickStyleFillColor", &VsdxQuickStyleIndex::FillColor},
                {"QuickStyleShadowColor", &VsdxQuickStyleIndex::ShadowColor},
                {"QuickStyleFontColor", &VsdxQuickStyleIndex::FontColor},
                {"QuickStyleLineMatrix", &VsdxQuickStyleIndex::LineMatrix},
                {"QuickStyleFillMatrix", &VsdxQuickStyleIndex::FillMatrix},
                {"QuickStyleEffectsMatrix", &VsdxQuickStyleIndex::EffectsMatrix},
                {"QuickStyleFontMatrix", &VsdxQuickStyleIndex::FontMatrix},
                {"QuickStyleType", &VsdxQuickStyleIndex::Type},
                {"QuickStyleVariation", &VsdxQuickStyleIndex::Variation}};
  for (const auto& entry : kCells)
    if (cell.N == entry.name) {
      // This replaces the index the constructor took from the style sheet.
      m_quickStyle.*entry.member = WholeOfCell(cell);
      return true;
    }
  return false;
}

bool VsdxFillLineCells::ReadSection(const rapidxml::xml_node<>& section, DGItem& item) {
  const std::string_view name = DrawingXml::Attr(section, "N");
  Gradient* gradient = name == "FillGradient" ? &m_fillGradient : name == "LineGradient" ? &m_lineGradient : nullptr;
  if (!gradient) return false;
  // A deleted section is taken, but hasStops stays as it was, so it brings no stops of its own.
  if (DrawingXml::IsTrue(DrawingXml::Attr(section, "Del"))) return true;
  // Starting from a copy of the item's paint keeps whatever a row leaves out, and the item itself
  // is not changed before Apply.
  gradient->stops = gradient == &m_fillGradient ? item.GetFillFormat() : item.GetLineFormat().m_paint;
  VsdxFills::ReadGradientStops(section, gradient->stops);
  gradient->hasStops = true;
  return true;
}

// The master's and the quick styles' formats must already be in the item, because the steps below
// branch on the paint's current type.
void VsdxFillLineCells::Apply(DGItem& item) const {
  ApplyFill(item.GetFillFormat());
  ApplyLine(item.GetLineFormat());
}

bool VsdxFillLineCells::ApplyGradient(const Gradient& gradient, Paint& paint, bool patternGiven) {
  // Without the cell a gradient the paint has (from the master or the
  // quick styles) stays one unless the shape names a pattern instead.
  const bool enabled =
      gradient.enabled == -1 ? paint.GetType() == Paint::ePaintGradient && !patternGiven : gradient.enabled == 1;
  if (!enabled) {
    // Switched off by the shape, a gradient the paint took from the master
    // or the quick styles gives way to a solid paint in the cells' colour.
    if (gradient.enabled == 0 && paint.GetType() == Paint::ePaintGradient) paint.SetType(Paint::ePaintSolid);
    return false;
  }
  // The direction goes first: it makes the paint a gradient, which the test before the stops
  // relies on.
  if (gradient.direction != -1) VsdxFills::SetPaintGradientDir(paint, gradient.direction);
  if (gradient.hasAngle) {
    // An angle given alone makes the gradient linear, which is direction 0, even if the inherited
    // one was radial.
    if (gradient.direction == -1) VsdxFills::SetPaintGradientDir(paint, 0);
    paint.SetLinearAngle(gradient.angle);
  }
  if (gradient.hasStops && paint.GetType() == Paint::ePaintGradient) paint.AssignColors(gradient.stops);
  return true;
}

void VsdxFillLineCells::ApplyFill(Paint& fill) const {
  // With pattern 25, both colours given and no gradient, ApplyGradient returns false, the colours
  // go into slots 0 and 1, and SetFromPattern builds a linear gradient from them. The colours must
  // be set first because SetFromPattern reads those slots.
  if (!ApplyGradient(m_fillGradient, fill, m_fillPattern != -1) && m_fillPattern != -1) {
    // The gradient patterns run between the two colours the cells give.
    if (m_fillForeground.set) fill.SetColorAt(0, m_fillForeground.color);
    if (m_fillBackground.set) fill.SetColorAt(1, m_fillBackground.color);
    VsdxFills::SetFromPattern(fill, m_fillPattern);
  }
  if (fill.GetType() == Paint::ePaintHatch) {
    // This runs without a pattern cell too, so colours alone can recolour an inherited hatch.
    if (m_fillBackground.set) fill.SetColorAt(1, m_fillBackground.color);
    if (m_fillForeground.set) fill.SetColorAt(0, m_fillForeground.color);
  } else if (fill.GetType() == Paint::ePaintSolid && m_fillForeground.set) {
    fill.SetColorAt(0, m_fillForeground.color);
  }
}

void VsdxFillLineCells::ApplyLine(LineFormat& line) const {
  Paint& paint = line.m_paint;
  // False is passed because a line pattern names a dash, not a kind of paint, so it must not end
  // an inherited gradient.
  ApplyGradient(m_lineGradient, paint, false);
  // The pattern first, so that a line it turns on takes the line colour.
  if (m_linePattern == 0) {
    paint.SetNone();
  } else if (m_linePattern > 0) {
    // A gradient line keeps its paint and takes only the dash; any other, including one the master
    // turned off, becomes solid.
    if (paint.GetType() != Paint::ePaintGradient) paint.SetType(Paint::ePaintSolid);
    line.m_dash.SetID(m_linePattern);
  }
  if (paint.GetType() == Paint::ePaintSolid && m_lineColor.set) paint.SetColorAt(0, m_lineColor.color);
  // A cap of -1 fails all three tests and leaves the line's cap alone, while a given 2 ends up
  // square.
  if (m_lineCap == kDrawingRoundCap)
    line.m_cap = LineFormat::kCapRound;
  else if (m_lineCap == kDrawingFlatCap)
    line.m_cap = LineFormat::kCapFlat;
  else if (m_lineCap != -1)
    line.m_cap = LineFormat::kCapSquare;
  // A weight of 0 is a given value, so the test lets it through.
  if (m_lineWeight >= 0) line.m_weight = m_lineWeight;
  if (m_beginArrow != -1) line.m_beginMarker.SetID(m_beginArrow);
  if (m_beginArrowSize != -1) line.m_beginMarker.SetSize(m_beginArrowSize);
  if (m_endArrow != -1) line.m_endMarker.SetID(m_endArrow);
  if (m_endArrowSize != -1) line.m_endMarker.SetSize(m_endArrowSize);
}

void VsdxFillLineCells::FinishOnPage(DGItem& item) {
  LineFormat& line = item.GetLineFormat();
  if (line.m_weight > kMarkerScaleWidth) {
    // The cast cuts the fraction: size 5 on a line of weight 3 is 1.67 and becomes 1. A weight of
    // exactly 2 leaves the sizes alone.
    line.m_beginMarker.SetSize(static_cast<int>(static_cast<float>(line.m_beginMarker.GetSize()) / line.m_weight));
    line.m_endMarker.SetSize(static_cast<int>(static_cast<float>(line.m_endMarker.GetSize()) / line.m_weight));
  }
  if (IsCentredGradient(item.GetFillFormat())) item.GetFillFormat().InvertColors();
  if (IsCentredGradient(line.m_paint)) line.m_paint.InvertColors();
}
