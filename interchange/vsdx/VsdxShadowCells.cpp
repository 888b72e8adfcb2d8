/*
 * Collects a shape's shadow cells in member fields and later writes those that were given into the
 * item's shadow. Read may take the cells in any order, but ApplyTo must follow the last of them,
 * since it settles how type, pattern and colour combine. The text background is gathered
 * alongside, though ApplyTo leaves it to the caller, who gets it from TextBackground.
 */
#include "interchange/vsdx/VsdxShadowCells.h"

#include <string>

#include "interchange/vsdx/VsdxCell.h"
#include "interchange/vsdx/VsdxFills.h"
#include "model/core/DGItem.h"
#include "model/render/EffectFormat.h"
#include "model/render/ShapeFormat.h"

namespace {

using VsdxCells::FiniteFloat;
using VsdxCells::WholeNumber;

float LengthOfCell(VsdxCell& cell) { return FiniteFloat(VsdxCells::ConvertCellValueDefault("DL", cell)); }

float AngleOfCell(VsdxCell& cell) { return FiniteFloat(VsdxCells::ConvertCellValueDefault("DEG", cell)); }

}  // namespace

bool VsdxShadowCells::Read(VsdxCell& cell) {
  if (cell.N.starts_with("Shdw") || cell.N.starts_with("ShapeShdw")) return ReadShadow(cell);
  if (cell.N != "TextBkgnd") return false;
  // Set to a fixed colour first, so that nothing of an earlier cell's colour is left when this one
  // is read.
  m_textBackground = DGColor(255, 0, 0, 0);
  VsdxFills::ColorOfCell(cell.V, m_textBackground);
  m_textBackgroundSet = true;
  return true;
}

// An unknown name with a shadow prefix gives false and changes no field.
bool VsdxShadowCells::ReadShadow(VsdxCell& cell) {
  // The shape's shadow cells feed the same fields as the older ones.
  const std::string name = cell.N.starts_with("ShapeShdw") ? cell.N.substr(5) : cell.N;
  // ShapeShdwBlur has lost its first five letters by now and is handled as ShdwBlur, so whichever
  // of the two spellings comes last wins.
  if (name == "ShdwForegnd") {
    m_shadowColor = DGColor(255, 0, 0, 0);
    VsdxFills::ColorOfCell(cell.V, m_shadowColor);
    m_shadowColorSet = true;
  } else if (name == "ShdwForegndTrans") {
    m_shadowAlpha = VsdxFills::AlphaOfTransparency(cell.Value);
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

// The order of the steps decides: the pattern comes after the type, so type 1 with pattern 0 ends
// as kNone.
void VsdxShadowCells::ApplyTo(DGItem& item) const {
  Shadow& shadow = item.GetFormat().m_effect;
  if (m_shadowType == 1) shadow.SetMode(Shadow::kOuter);
  if (m_shadowType == 2) shadow.SetMode(Shadow::kPerspective);
  if (m_shadowType == 3) shadow.SetMode(Shadow::kInner);
  if (m_shadowPattern == 0) shadow.SetMode(Shadow::kNone);
  if (m_shadowPattern == 1) {
    // Pattern 1 only switches a missing shadow on; a mode set by the type above or already in the
    // item stays.
    if (shadow.GetMode() == Shadow::kNone) shadow.SetMode(Shadow::kOuter);
    shadow.SetColor2(DGColor(255, 0, 0, 0));
  }
  // Comes after the pattern's default colour, so a colour the shape gives replaces it.
  if (m_shadowColorSet) shadow.SetColor2(m_shadowColor);
  // A shape that gives no blur keeps its master's.
  if (m_shadowBlur != -1) shadow.SetBlur(m_shadowBlur);
  // Starts from the present offset, so a shape that gives only X keeps the Y the item had.
  Gdiplus::PointF offset = shadow.GetOffset();
  if (m_shadowOffsetX != -10000) offset.X = m_shadowOffsetX;
  if (m_shadowOffsetY != -10000) offset.Y = m_shadowOffsetY;
  shadow.SetOffset(offset);
  if (m_shadowAngle != -10000) shadow.SetAngle(m_shadowAngle);
  if (m_shadowScale != -1) shadow.SetScale(m_shadowScale);
  if (m_shadowAlpha != -1) shadow.SetAlpha(static_cast<unsigned char>(m_shadowAlpha));
}
