// One cell element of the drawing as one cell of the model: its value read
// and converted (inches to pixels, radians to degrees), then its "F"
// formula translated. "No Formula" and an absent "F" give none; "Inh"
// takes the formula of the cell the shape inherits from.
#include <cmath>

#include "model/core/DGItem.h"
#include "model/document/support/DGUnits.h"
#include "model/formula/cells/FBool.h"
#include "model/formula/cells/FFloat.h"
#include "model/formula/cells/FString.h"
#include "model/formula/cells/FVariant.h"
#include "model/import/DrawingXmlImport.h"
#include "model/import/DrawingXmlText.h"
#include "model/render/Parser.h"
#include "platform/core/Numbers.h"

using namespace DrawingXml;

namespace {

// Reads cell elements in two steps: the value is stored first, then ReadFormula replaces the
// cell's formula. BuildFloatValue takes its number as inches, while the float reader without a
// kind and the variant reader go by the "Unit" attribute. Translation uses m_curItem, m_curMaster
// and the shape ID map, so these must be set before a reader runs. A vertical value is stored here
// in the drawing's frame; turning it over is left to the caller, while the formula is already made
// for the model's frame.
struct UnitCode {
  const char* code;
  int unit;
};
// Codes are compared whole and with case, so variants such as "MI_F" need their own entry beside
// "MI". Length units and VT value types share the one integer result.
constexpr UnitCode kUnits[] = {
    {"MM", DGUnit_MM},   {"CM", DGUnit_CM}, {"M", DGUnit_M},     {"MI", DGUnit_MI},   {"MI_F", DGUnit_MI},
    {"KM", DGUnit_KM},   {"YD", DGUnit_YD}, {"FT", DGUnit_FT},   {"F_I", DGUnit_FT},  {"IN", DGUnit_IN},
    {"IN_F", DGUnit_IN}, {"PT", DGUnit_PT}, {"DEG", DGUnit_DEG}, {"RAD", DGUnit_RAD}, {"DA", DGUnit_DA},
    {"BOOL", VT_BOOL},   {"STR", VT_STR},
};

// Non-finite results of a conversion count 0.
float Finite(double value) {
  // The test follows the narrowing, so that a finite double too large for a float, such as 1e300,
  // is caught too.
  const auto single = static_cast<float>(value);
  return std::isfinite(single) ? single : 0.0f;
}

}  // namespace

// An unknown code comes back as millimetres and so counts as a length. An empty one would as well,
// which is why the readers test for a missing "Unit" before they call this.
int DrawingXmlImport::ViToDgUnit(const std::string& code) {
  for (const UnitCode& entry : kUnits)
    if (code == entry.code) return entry.unit;
  return DGUnit_MM;
}

DrawingFormulaTranslator::Context DrawingXmlImport::TranslationContext() const {
  return {m_curItem, m_curMaster != nullptr, &m_shapeIdMap};
}

// The result of Convert can be dropped: a failed formula comes back empty, and ReadFormula tests
// for that.
void DrawingXmlImport::Translate(std::string& formula, int kind) {
  m_translator.Convert(formula, kind, TranslationContext());
}

// Returns true for a missing formula and for "Inh" without a master cell. It returns false for
// "Inh" with a master cell, even one that has no formula, and for a failed translation, so neither
// of these is given a substitute formula.
bool DrawingXmlImport::ReadFormula(FValue& cell, const Node& element, const FValue* master, int kind) {
  // Cleared before anything is decided, so that a formula copied from the master does not outlive
  // a local cell that has none.
  cell.ClearFormulaForce();
  std::string formula(Attr(element, "F"));
  if (formula.empty() || formula == "No Formula") return true;
  if (formula == "Inh") {
    // Copied without Translate, since the master's cell already holds a formula in the model's
    // language.
    if (master && !master->IsNoFormula()) cell.SetFormulaForce(master->GetFormulaU8());
    return !master;
  }
  Translate(formula, kind);
  if (!formula.empty()) cell.SetFormulaForce(formula);
  return false;
}

// For the parent's frame a value of 48 gives "Parent.Height-48", and 0 gives just "Parent.Height".
// A connector gets no formula in its own frame, in step with InvertInItem, which negates there
// instead of using the height.
std::string DrawingXmlImport::YAxisInvertNoFormula(float value, int kind) const {
  const char* reference = nullptr;
  if (kind == DrawingFormulaTranslator::kItemFrame && !(m_curItem && m_curItem->ObjToConnectLine()))
    reference = "Height";
  if (kind == DrawingFormulaTranslator::kParentFrame) reference = "Parent.Height";
  if (kind == DrawingFormulaTranslator::kTextFrame) reference = "TEXTHEIGHT";
  if (!reference) return {};
  return value == 0 ? std::string(reference) : std::string(reference) + "-" + Platform::FormatGeneral(value);
}

// With a height of 96, 24 becomes 72, and a second call would turn it back to 24, so each value
// must pass through here once only.
float DrawingXmlImport::InvertInItem(const DGItem& item, float value) {
  return item.ObjToConnectLine() ? -value : item.GetHeight() - value;
}

void DrawingXmlImport::BuildFloatValue(FFloat& cell, const Node* element, const FFloat* master, int kind) {
  if (!element) return;
  // An empty text keeps the value the cell has, already in pixels.
  const std::string_view text = Text(*element);
  const float value = text.empty() ? cell.ResultFloat() : Finite(ToFloat(text) * kPixelsPerInch);
  cell.SetResultFloatForce(value);
  // ReadFormula has to stand first in this test, because the call itself clears and sets the
  // formula.
  if (!ReadFormula(cell, *element, master, kind) || !cell.IsNoFormula()) return;
  // The value is still the drawing's here, as the formula needs: at a height of 96, 24 gives
  // "Height-24", which yields the same 72 that InvertInItem computes.
  const std::string inverted = YAxisInvertNoFormula(value, kind);
  if (!inverted.empty()) cell.SetFormulaForce(inverted);
}

void DrawingXmlImport::BuildFloatValue2(FFloat& cell, const Node* element, const FFloat* master) {
  if (!element) return;
  const std::string_view text = Text(*element);
  double value = text.empty() ? cell.ResultFloat() : ToFloat(text);
  if (const std::string_view unitText = Attr(*element, "Unit"); !unitText.empty()) {
    const int unit = ViToDgUnit(std::string(unitText));
    // The number is in inches whichever length unit is named, so 0.5 with "MM" also becomes 48
    // pixels. The test relies on the length units lying between DGUnit_MM and DGUnit_PIXEL in the
    // enumeration.
    if (unit >= DGUnit_MM && unit <= DGUnit_PIXEL) value *= kPixelsPerInch;
    if (unit == DGUnit_DA) value *= kPerRadianDA;
    if (unit == DGUnit_RAD) value *= kPerRadianRAD;
  }
  cell.SetResultFloatForce(Finite(value));
  ReadFormula(cell, *element, master, DrawingFormulaTranslator::kNotVertical);
}

void DrawingXmlImport::BuildBoolValue(FBool& cell, const Node* element, const FBool* master) {
  if (!element) return;
  const std::string_view text = Text(*element);
  cell.SetResultBoolForce(text.empty() ? cell.ResultBool() : IsTrue(text));
  ReadFormula(cell, *element, master, DrawingFormulaTranslator::kNotVertical);
}

void DrawingXmlImport::BuildStringValue(FString& cell, const Node* element, const FString* master) {
  if (!element) return;
  // Unlike in the numeric readers, an empty text is stored too and replaces the string the cell
  // had.
  cell.SetResultStringForceU8(std::string(Text(*element)));
  const std::string_view unit = Attr(*element, "Unit");
  cell.SetValueUnit(unit.empty() ? VT_STR : ViToDgUnit(std::string(unit)));
  ReadFormula(cell, *element, master, DrawingFormulaTranslator::kNotVertical);
}

void DrawingXmlImport::BuildVariantValue(FVariant& cell, const Node* element, const FVariant* master) {
  if (!element) return;
  const std::string_view unitText = Attr(*element, "Unit");
  const int unit = unitText.empty() ? VT_NUM : ViToDgUnit(std::string(unitText));
  const std::string text(Text(*element));
  if (!text.empty()) {
    if (unit == VT_STR) {
      cell.SetResultStringForceU8(text);
    } else if (unit == VT_BOOL) {
      bool flag = false;
      // Text that is no boolean counts as false, and the flag is kept as the number 1 or 0.
      cell.SetResultDoubleForce(Parser::ParseBoolean(text, flag) && flag ? 1.0 : 0.0);
    } else if (double number = 0; Parser::ParseDouble(text, number) && std::isfinite(number)) {
      // A text of 2 with the unit "IN" or "IN_F" is stored as 192. Text that is no finite number
      // leaves the value alone, and only the unit changes.
      cell.SetResultDoubleForce(unit == DGUnit_IN ? number * kPixelsPerInch : number);
    }
  }
  cell.SetValueUnit(unit);
  ReadFormula(cell, *element, master, DrawingFormulaTranslator::kNotVertical);
}
