/*
 * Reads Visio cell nodes into plain cells and carries them over to the model's typed cells.
 * Parsing keeps the texts and takes the number from V; the setters then convert it by the cell's
 * unit, store it and hand the formula to ApplyCellFormula. For floats the value has to be stored
 * first, because a default formula is derived from the target's current result. Separate helpers
 * bring numbers into range and pack four style indices into one word.
 */
#include "interchange/vsdx/VsdxCell.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "interchange/vsdx/formula/VisioUnits.h"
#include "interchange/vsdx/formula/VsFormulaProc.h"
#include "model/core/DGItem.h"
#include "model/formula/cells/FBool.h"
#include "model/formula/cells/FFloat.h"
#include "model/formula/cells/FVariant.h"
#include "model/import/DrawingXmlText.h"

namespace VsdxCells {

namespace {

// Stands for "no index" within a packed byte and is read back as -1, so a real index of 254 cannot
// be stored.
constexpr int kUnsetIndex = 254;

bool IsNumberChar(char c) { return (c >= '0' && c <= '9') || c == '.' || c == '-' || c == 'e' || c == 'E'; }

// The first place where a number, a comma and a second number follow each
// other, as "PNT(x,y)" writes them; false without one.
bool ReadPoint(std::string_view text, double& x, double& y) {
  for (size_t start = 0; start < text.size(); ++start) {
    if (!IsNumberChar(text[start])) continue;
    size_t comma = start;
    while (comma < text.size() && IsNumberChar(text[comma])) ++comma;
    if (comma + 1 >= text.size() || text[comma] != ',' || !IsNumberChar(text[comma + 1])) {
      // Jumps to the end of a run of digits that starts no point. The loop's own step then passes
      // the character that ended it. Without a match, x and y keep their values.
      start = comma;
      continue;
    }
    x = DrawingXml::ToFloat(text.substr(start, comma - start));
    y = DrawingXml::ToFloat(text.substr(comma + 1));
    return true;
  }
  return false;
}

int Unpacked(uint32_t word, int shift) {
  const int index = static_cast<int>((word >> shift) & 0xFF);
  return index == kUnsetIndex ? -1 : index;
}

uint32_t Packed(int index, int shift) {
  return static_cast<uint32_t>(index < 0 || index > 0xFF ? kUnsetIndex : index) << shift;
}

}  // namespace

void ParseCellNode(VsdxCell& cell, const rapidxml::xml_node<>& node) {
  cell.N = DrawingXml::Attr(node, "N");
  cell.F = DrawingXml::Attr(node, "F");
  cell.V = DrawingXml::Attr(node, "V");
  cell.U = DrawingXml::Attr(node, "U");
  // A cell without V keeps the numbers it already had. Likewise ValueY is written only for a
  // point.
  if (cell.V.empty()) return;
  if (cell.V.starts_with("PNT")) {
    ReadPoint(cell.V, cell.Value, cell.ValueY);
    return;
  }
  cell.Value = DrawingXml::ToFloat(cell.V);
}

void ParseCell(VsdxCell& cell, const rapidxml::xml_node<>& node) {
  ParseCellNode(cell, node);
  // Only the unit's name changes, not the number: a V of 1 marked MM is converted as 1 inch.
  if (cell.U == "MM") cell.U = "IN";
}

double ConvertCellValue(const VsdxCell& cell, bool first) {
  return VisioUnits::ToModel(first ? cell.Value : cell.ValueY, cell.U);
}

double ConvertCellValueDefault(const std::string& defaultUnit, VsdxCell& cell) {
  // The default is written into the cell itself, so later conversions of the same cell use it too.
  if (cell.U.empty()) cell.U = defaultUnit;
  return ConvertCellValue(cell, true);
}

void ApplyCellFormula(const VsdxCell& cell, FValue& target, VsdxInvert kind) {
  // An inherited formula leaves the target's formula as it is, whereas the other paths below
  // either set or clear it.
  if (cell.F == "Inh") return;
  DGItem* owner = target.GetMaster();
  std::string formula;
  if (cell.F.empty() || cell.F == "No Formula") {
    // The page's height is no cell of the item: a value on the page stays
    // a value.
    if (kind == VsdxInvert::kInShape || kind == VsdxInvert::kInParent || kind == VsdxInvert::kInText)
      formula = VsFormulaProc::DefaultYFormula(static_cast<int>(kind), owner, target.ResultFloat());
  } else if (cell.translator) {
    // The translator rewrites this copy of F. A cell that has a formula but no translator ends
    // with an empty text, which clears the target's formula.
    formula = cell.F;
    cell.translator->FromVisioFormula(owner, formula, static_cast<int>(kind));
  }
  if (formula.empty())
    target.ClearFormulaForce();
  else
    target.SetFormulaForce(formula);
}

void SetFloatCell(const VsdxCell& cell, FFloat& target, VsdxInvert kind) {
  const double value = ConvertCellValue(cell, true);
  // The cell's own value and formula are ignored here: with the owner at 30 the target becomes -30
  // and follows it through "-Angle". Without an owner nothing is written.
  if (kind == VsdxInvert::kOwnerAngle) {
    if (DGItem* owner = target.GetMaster()) {
      target.SetFloatValue(-owner->GetDGAngle().ResultFloat());
      target.SetFormulaForce("-Angle");
    }
    return;
  }
  target.SetFloatValue(FiniteFloat(kind == VsdxInvert::kOpposite ? -value : value));
  ApplyCellFormula(cell, target, kind);
}

void SetLengthCell(VsdxCell& cell, VsdxInvert kind, FFloat& target) {
  if (cell.U.empty()) cell.U = "DL";
  SetFloatCell(cell, target, kind);
}

void SetAngleCell(VsdxCell& cell, VsdxInvert kind, FFloat& target) {
  if (cell.U.empty()) cell.U = "DEG";
  SetFloatCell(cell, target, kind);
}

void SetBoolCell(const VsdxCell& cell, FBool& target) {
  ApplyCellFormula(cell, target);
  target = cell.Value > 0;
}

void SetVariantCell(const VsdxCell& cell, FVariant& target) {
  if (cell.U == "STR" || cell.U == "GUID" || cell.U == "COLOR") {
    target = cell.V;
  } else if (cell.U == "PNT") {
    target.SetValuePoint(FiniteFloat(ConvertCellValue(cell, true)), FiniteFloat(ConvertCellValue(cell, false)));
  } else if (cell.U == "BOOL") {
    target = cell.Value > 0;
  } else if (cell.U != "PER") {
    target = static_cast<double>(FiniteFloat(ConvertCellValue(cell, true)));
  }
  ApplyCellFormula(cell, target);
}

float FiniteFloat(double value) {
  // Stored numbers that do not fit a float count 0.
  const auto single = static_cast<float>(value);
  // 1e39 becomes infinity as a float, and NaN stays NaN; both give 0.
  return std::isfinite(single) ? single : 0.0f;
}

// The clamp keeps the cast within int, where it would otherwise be undefined: 3e9 gives
// 1000000000. Fractions are cut towards zero, so -2.9 gives -2.
int WholeNumber(double value) { return std::isfinite(value) ? static_cast<int>(std::clamp(value, -1e9, 1e9)) : 0; }

// The first index takes the highest byte, and one outside 0 to 255 counts as unset: 1, 2, -1, 300
// gives 0x0102FEFE, which UnpackQuickStyle reads as 1, 2, -1, -1.
uint32_t PackQuickStyle(int first, int second, int third, int fourth) {
  return Packed(first, 24) | Packed(second, 16) | Packed(third, 8) | Packed(fourth, 0);
}

void UnpackQuickStyle(uint32_t word, int& first, int& second, int& third, int& fourth) {
  first = Unpacked(word, 24);
  second = Unpacked(word, 16);
  third = Unpacked(word, 8);
  fourth = Unpacked(word, 0);
}

}  // namespace VsdxCells
