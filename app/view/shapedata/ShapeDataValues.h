#pragma once
// The rules of the shape-data values form that need no window: where each
// visible row's controls stand and which ids they take, which entry a list
// shows, and how a typed text becomes the row's value.
#include <string>
#include <vector>

#include "model/formula/sheet/DGProperty.h"

namespace ShapeDataValues {

// Control ids: the value control of the n-th visible row, its date picker.
constexpr int kValueIdBase = 4850;
constexpr int kPickerIdBase = 4920;
// The form's width; its height is the rows' bottom plus kFormFoot.
constexpr int kFormWidth = 545;
constexpr int kFormFoot = 145;

bool IsVisible(const DGProperty& row);

// The place of one visible row: its row index, the top of its line and
// the ids of its value control and date picker.
struct RowPlace {
  size_t row = 0;
  int top = 0;
  int valueId = 0;
  int pickerId = 0;
};
struct FormLayout {
  std::vector<RowPlace> rows;
  int bottom = 0;  // where the buttons' band starts
};
// Rows start at 8 and take 28 pixels, 50 with a prompt line; invisible
// rows take none and count for no id.
FormLayout LayOutRows(const std::vector<DGProperty>& rows);

// A yes-or-no row shows "TRUE" when its value is 1 or more.
bool ShowsTrue(const DGProperty& row);
// A list row's entry of its value, -1 when the value is not a choice.
int ChoiceIndex(const DGProperty& row);

enum class Applied { kDone, kDateRefused, kNotConverted };
// The typed text becomes the row's value as the row's type and format read
// it; a text equal to what the row shows changes nothing. A date is not
// typed (its picker changes it); a number without a digit, a text the
// format cannot read, or a number that is not finite, leaves the row as
// it was. Texts, colours and pictures are kept as typed.
Applied ApplyValueText(DGProperty& row, const std::wstring& text);

}  // namespace ShapeDataValues
