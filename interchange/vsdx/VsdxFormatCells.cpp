/*
 * Sorts a shape's format cells by name prefix into plain fields and later writes those that were
 * given into the item's fill, line and shadow. Read is called for each cell and ApplyTo once after
 * the last, since nothing here resets a field and a second ApplyTo on a page would shrink the
 * markers again. Colours carry a flag for being given, numbers a value that stands for absence.
 * The text background is not applied here; the caller fetches it through TextBackground.
 */
#include "interchange/vsdx/VsdxFormatCells.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "interchange/vsdx/VsdxCell.h"
#include "interchange/vsdx/VsdxTables.h"
#include "model/core/DGItem.h"
#include "model/render/EffectFormat.h"
#include "model/render/LineFormat.h"
#include "model/render/ShapeFormat.h"
#include "model/render/format/Paint.h"

namespace {

using VsdxCells::FiniteFloat;
using VsdxCells::WholeNumber;

// The alpha of a transparency from 0 (opaque) to 1.
unsigned char OpacityOf(double transparency) {
  // A transparency of 0.25 gives 0.75 * 255 = 191.25 and so alpha 191. The clamp catches values
  // outside 0 to 1, which would wrap in the cast to a byte: 1.2 gives -51 and so 0.
  return static_cast<unsigned char>(std::clamp(WholeNumber((1 - transparency) * 255), 0, 255));
}

float LengthOfCell(VsdxCell& cell) { return FiniteFloat(VsdxCells::ConvertCellValueDefault("DL", cell)); }

float AngleOfCell(VsdxCell& cell) { return FiniteFloat(VsdxCells::ConvertCellValueDefault("DEG", cell)); }

// The drawing's cap 0 is round, 1 flat, any other square.
int LineCapOf(int cap) {
  if (cap == 0) return LineFormat::kCapRound;
  return cap == 1 ? LineFormat::kCapFlat : LineFormat::kCapSquare;
}

// The model's marker of an arrow or size number; -1 (changing nothing) for
// a number outside the tables.
int MarkerOfArrow(double value) {
  // The -1 equals the field's starting value, so an unknown number also cancels an arrow gathered
  // from an earlier cell, and the item keeps its own marker.
  int marker = -1;
  return VsdxTables::ArrowOf(WholeNumber(value), marker) ? marker : -1;
}

int MarkerSizeOfArrow(double value) {
  int size = -1;
  return VsdxTables::ArrowSizeOf(WholeNumber(value), size) ? size : -1;
}

}  // namespace

bool VsdxFormatCells::Read(VsdxCell& cell) {
  const std::string& name = cell.N;
  if (name.starts_with("Fill")) return ReadFill(cell);
  if (name.starts_with("Line")) return ReadLine(cell);
  if (name.starts_with("Shdw") || name.starts_with("ShapeShdw")) return ReadShadow(cell);
  if (name == "BeginArrow")
    m_beginArrow = MarkerOfArrow(cell.Value);
  else if (name == "EndArrow")
    m_endArrow = MarkerOfArrow(cell.Value);
  else if (name == "BeginArrowSize")
    m_beginArrowSize = MarkerSizeOfArrow(cell.Value);
  else if (name == "EndArrowSize")
    m_endArrowSize = MarkerSizeOfArrow(cell.Value);
  else if (name == "TextBkgnd") {
    m_textBackground = DGColor(VsdxCells::ColorCell(cell));
    m_textBackgroundSet = true;
  } else {
    return false;
  }
  return true;
}

bool VsdxFormatCells::ReadFill(const VsdxCell& cell) {
  const std::string& name = cell.N;
  if (name == "FillForegnd") {
    m_fillForeground = DGColor(VsdxCells::ColorCell(cell));
    m_fillForegroundSet = true;
  } else if (name == "FillBkgnd") {
    m_fillBackground = DGColor(VsdxCells::ColorCell(cell));
    m_fillBackgroundSet = true;
  } else if (name == "FillForegndTrans") {
    // The alpha goes into the gathered colour, so the colour cell has to come first: a later
    // FillForegnd replaces the whole colour, alpha included. No flag is set here; ApplyFill goes
    // by the colour cell's flag alone.
    m_fillForeground.SetAlpha(OpacityOf(cell.Value));
  } else if (name == "FillBkgndTrans") {
    m_fillBackground.SetAlpha(OpacityOf(cell.Value));
  } else {
    return false;
  }
  return true;
}

bool VsdxFormatCells::ReadLine(VsdxCell& cell) {
  const std::string& name = cell.N;
  if (name == "LineColor") {
    m_lineColor = DGColor(VsdxCells::ColorCell(cell));
    m_lineColorSet = true;
  } else if (name == "LineColorTrans") {
    m_lineColor.SetAlpha(OpacityOf(cell.Value));
  } else if (name == "LinePattern") {
    m_linePattern = WholeNumber(cell.Value);
  } else if (name == "LineCap") {
    m_lineCap = WholeNumber(cell.Value);
  } else if (name == "LineWeight") {
    // Shown in points, kept in inches.
    if (cell.U == "PT") cell.U = "IN";
    m_lineWeight = LengthOfCell(cell);
  } else {
    return false;
  }
  return true;
}

// Dropping the five letters of "Shape" turns "ShapeShdwType" into "ShdwType"; when a shape gives
// both, the cell read last wins.
bool VsdxFormatCells::ReadShadow(VsdxCell& cell) {
  // The shape's shadow cells feed the same fields as the older ones.
  const std::string name = cell.N.starts_with("ShapeShdw") ? cell.N.substr(5) : cell.N;
  if (name == "ShdwForegnd") {
    m_shadowColor = DGColor(VsdxCells::ColorCell(cell));
    m_shadowColorSet = true;
  } else if (name == "ShdwForegndTrans") {
    // Kept apart from the colour, unlike the fill and line transparencies, so this cell may come
    // before or after ShdwForegnd.
    m_shadowAlpha = OpacityOf(cell.Value);
  } else if (name == "ShdwObliqueAngle") {
    m_shadowAngle = AngleOfCell(cell);
  } else if (name == "ShdwOffsetX") {
    m_shadowOffsetX = LengthOfCell(cell);
  } else if (name == "ShdwOffsetY") {
    // Measured upward.
    m_shadowOffsetY = -LengthOfCell(cell);
  } else if (name == "ShdwPattern") {
    m_shadowPattern = WholeNumber(cell.Value);
  } else if (name == "ShdwScaleFactor") {
    m_shadowScale = FiniteFloat(cell.Value);
  } else if (name == "ShdwType") {
    m_shadowType = WholeNumber(cell.Value);
  } else if (name == "ShdwBlur") {
    m_shadowBlur = LengthOfCell(cell);
  } else {
    return false;
  }
  return true;
}

void VsdxFormatCells::ApplyTo(DGItem& item, bool onPage) const {
  ApplyFill(item);
  ApplyLine(item, onPage);
  ApplyShadow(item);
}

void VsdxFormatCells::ApplyFill(DGItem& item) const {
  Paint& fill = item.GetFillFormat();
  // The paint's type decides which colours are taken, so it has to be settled before ApplyTo: a
  // hatch takes the foreground as colour 0 and the background as colour 1, a solid paint the
  // foreground alone, any other type neither.
  if (fill.GetType() == Paint::ePaintHatch) {
    if (m_fillBackgroundSet) fill.SetColorAt(1, m_fillBackground);
    if (m_fillForegroundSet) fill.SetColorAt(0, m_fillForeground);
  } else if (fill.GetType() == Paint::ePaintSolid && m_fillForegroundSet) {
    fill.SetColorAt(0, m_fillForeground);
  }
}

void VsdxFormatCells::ApplyLine(DGItem& item, bool onPage) const {
  LineFormat& line = item.GetLineFormat();
  if (line.m_paint.GetType() == Paint::ePaintSolid && m_lineColorSet) line.m_paint.SetColorAt(0, m_lineColor);
  // Pattern 0 leaves the line unpainted, while 2, for example, makes the paint solid and selects
  // dash 2; -1 touches neither.
  if (m_linePattern == 0) line.m_paint.SetNone();
  if (m_linePattern > 0) {
    line.m_paint.SetSolidForce();
    line.m_dash.SetID(m_linePattern);
  }
  if (m_lineCap != -1) line.m_cap = LineCapOf(m_lineCap);
  if (m_lineWeight >= 0) line.m_weight = m_lineWeight;
  if (m_beginArrow != -1) line.m_beginMarker.SetID(m_beginArrow);
  if (m_beginArrowSize != -1) line.m_beginMarker.SetSize(m_beginArrowSize);
  if (m_endArrow != -1) line.m_endMarker.SetID(m_endArrow);
  if (m_endArrowSize != -1) line.m_endMarker.SetSize(m_endArrowSize);
  // Comes after the weight and sizes are written, so it divides the final values, inherited ones
  // too: size 10 on a line of weight 4 gives 2.5, cut to 2. Off a page the sizes stay whole, or a
  // shape copied from its master would be divided twice.
  if (!onPage || line.m_weight <= 2) return;
  line.m_beginMarker.SetSize(static_cast<int>(static_cast<float>(line.m_beginMarker.GetSize()) / line.m_weight));
  line.m_endMarker.SetSize(static_cast<int>(static_cast<float>(line.m_endMarker.GetSize()) / line.m_weight));
}

void VsdxFormatCells::ApplyShadow(DGItem& item) const {
  Shadow& shadow = item.GetFormat().m_effect;
  if (m_shadowType == 1) shadow.SetMode(Shadow::kOuter);
  if (m_shadowType == 2) shadow.SetMode(Shadow::kPerspective);
  if (m_shadowType == 3) shadow.SetMode(Shadow::kInner);
  // Tested after the type so that pattern 0 switches the shadow off whatever the type says.
  // Pattern 1 supplies the outer mode only when no mode is set, and its colour is written before
  // the shape's own so that ShdwForegnd can replace it.
  if (m_shadowPattern == 0) shadow.SetMode(Shadow::kNone);
  if (m_shadowPattern == 1) {
    if (shadow.GetMode() == Shadow::kNone) shadow.SetMode(Shadow::kOuter);
    shadow.SetColor2(DGColor(255, 0, 0, 0));
  }
  if (m_shadowColorSet) shadow.SetColor2(m_shadowColor);
  // A shape that gives no blur keeps its master's.
  if (m_shadowBlur != -1) shadow.SetBlur(m_shadowBlur);
  // Starting from the current offset lets a shape that gives only one coordinate keep the other.
  Gdiplus::PointF offset = shadow.GetOffset();
  if (m_shadowOffsetX != -10000) offset.X = m_shadowOffsetX;
  if (m_shadowOffsetY != -10000) offset.Y = m_shadowOffsetY;
  shadow.SetOffset(offset);
  if (m_shadowAngle != -10000) shadow.SetAngle(m_shadowAngle);
  if (m_shadowScale != -1) shadow.SetScale(m_shadowScale);
  if (m_shadowAlpha != -1) shadow.SetAlpha(static_cast<unsigned char>(m_shadowAlpha));
}
