/*
 * Reads a cell into a formula value and changes that value's kind in place. ReadCellValue picks
 * the kind and hands over to the setters, which leave any field they do not name as it was, so y
 * survives SetNumber.
 */
#include "model/formula/engine/ExpValues.h"

#include "model/formula/cells/FVariant.h"

void TextToNumber(ExpVariant& value) {
  if (value.kind != ExpVariant::Text) return;
  // The number is parsed before SetNumber clears the text it comes from.
  SetNumber(value, TextNumber(value.text));
}

void SetNumber(ExpVariant& value, double x) {
  value.kind = ExpVariant::Number;
  value.x = x;
  value.text.clear();
}

void SetPoint(ExpVariant& value, double x, double y) {
  value.kind = ExpVariant::Point;
  value.x = x;
  value.y = y;
  value.text.clear();
}

void SetText(ExpVariant& value, std::string text) {
  value.kind = ExpVariant::Text;
  value.text = std::move(text);
}

void ReadCellValue(const FValue& cell, bool allowPoint, ExpVariant& result) {
  switch (cell.GetKind()) {
    case FValue::Kind::Number:
      return SetNumber(result, cell.ResultFloat());
    case FValue::Kind::Text:
      return SetText(result, cell.ResultStringU8());
    case FValue::Kind::Variant:
      break;
  }
  const auto& variant = static_cast<const FVariant&>(cell);
  if (variant.GetValueUnit() == VT_STR) return SetText(result, variant.ResultStringU8());
  // Without allowPoint a point falls through to the last line and is read as one number.
  if (allowPoint && variant.GetValueUnit() == VT_PNT)
    return SetPoint(result, variant.ResultFloat(), variant.ResultFloat2());
  SetNumber(result, variant.ResultDouble());
}
