/*
 * Places the visible rows of the form and turns typed text back into row values. LayOutRows gives
 * each visible row its index, top and control ids, and the index leads back to the row that
 * ApplyValueText changes. ApplyValueText writes to the row only after the text has passed its
 * checks, so a refusal leaves the old value.
 */
#include "app/view/shapedata/ShapeDataValues.h"

#include <cmath>

#include "base/StringConversions.h"

namespace {

constexpr int kFirstTop = 8;
constexpr int kRowStep = 28;
constexpr int kRowWithPromptStep = 50;

bool HasDigit(const std::wstring& text) { return text.find_first_of(L"0123456789") != std::wstring::npos; }

}  // namespace

namespace ShapeDataValues {

bool IsVisible(const DGProperty& row) { return !row.Invisible.ResultBool(); }

// With three rows, the first with a prompt and the second invisible, the tops are 8 and 58, the
// value ids 4850 and 4851, and the bottom is 86.
FormLayout LayOutRows(const std::vector<DGProperty>& rows) {
  FormLayout layout;
  int top = kFirstTop;
  for (size_t index = 0; index < rows.size(); ++index) {
    if (!IsVisible(rows[index])) continue;
    const int n = static_cast<int>(layout.rows.size());
    layout.rows.push_back({index, top, kValueIdBase + n, kPickerIdBase + n});
    top += rows[index].Prompt.empty() ? kRowStep : kRowWithPromptStep;
  }
  layout.bottom = top;
  return layout;
}

bool ShowsTrue(const DGProperty& row) { return row.Value.ResultDouble() >= 1; }

// GetValueIndex counts from 1, so place 1 becomes entry 0.
int ChoiceIndex(const DGProperty& row) {
  const int place = row.GetValueIndex();
  return place > 0 ? place - 1 : -1;
}

Applied ApplyValueText(DGProperty& row, const std::wstring& text) {
  // Compared first, so an untouched date is done rather than refused, and a number shown rounded
  // keeps its full value.
  if (text == row.GetValueString(true)) return Applied::kDone;
  const auto type = static_cast<Data_Value_Type>(row.Type);
  switch (type) {
    case Data_Value_Type::FixedList:
    case Data_Value_Type::VariableList: {
      std::wstring converted;
      if (!DataFormat::StringFromString(text, row.Format.ResultString(), type, converted))
        return Applied::kNotConverted;
      row.Value.SetResultString(converted);
      return Applied::kDone;
    }
    case Data_Value_Type::Date:
      return Applied::kDateRefused;
    case Data_Value_Type::String:
    case Data_Value_Type::Color:
    case Data_Value_Type::Image:
    case Data_Value_Type::General:
      // Kept as typed: a text result needs no quotes taken off (6" pipe
      // stays whole), and colours and pictures are no format's reading.
      row.Value.SetResultString(text);
      return Applied::kDone;
    default: {
      // The format's reading takes any text, a word without digits as 0:
      // a number typed must show at least one digit.
      const bool word = type == Data_Value_Type::Boolean;
      double value = 0;
      if ((!word && !HasDigit(text)) ||
          !DataFormat::NumberFromString(text, WCSToUTF8(row.Format.ResultString()), type, value) ||
          !std::isfinite(value))
        return Applied::kNotConverted;
      if (type == Data_Value_Type::Boolean)
        row.Value.SetResultBool(value > 0);
      else
        row.Value.SetResultDouble(value);
      return Applied::kDone;
    }
  }
}

}  // namespace ShapeDataValues
