#include "model/formula/engine/ExpValues.h"

#include "platform/core/Numbers.h"

double TextNumber(std::string_view text) { return Platform::ParseDouble(text).value_or(0.0); }

void TextToNumber(ExpVariant& value) {
  if (value.kind != ExpVariant::Text) return;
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
