#pragma once
// The rules of the shape-data definition dialog that need no window: the
// row a new one gets, the characters a label may not hold, the value text
// a row shows, the check that turns each row's value text into its value
// when the dialog closes, the format codes rebuilt when the decimals or the
// thousands separator change, and the duration codes offered.
#include <string>
#include <vector>

#include "model/formula/sheet/DGProperty.h"

namespace ShapeDataDefinition {

// The label up to its first character that labels may not hold.
std::wstring CutLabel(const std::wstring& label);

// A text row after the rows: labelled `caption` with one more than the
// largest number that follows `caption` in any label, numbered one past the
// last row and named "P" and that number, or the next number whose name no
// row has.
DGProperty NewRow(const std::vector<DGProperty>& rows, const std::wstring& caption);

// The value as the row list shows it, by the kind of value the cell holds.
std::wstring ValueText(const DGProperty& row);

// A number as the list shows it: all its digits, never an exponent.
std::wstring NumberText(double value);

enum class Refusal { kNone, kNotANumber, kNotAChoice };

// Turns the value text into the row's value as its type wants it and
// leaves in `text` what the list shows then. A refused text leaves the row
// as it was.
Refusal CommitValue(DGProperty& row, std::wstring& text);

// The format with its first zero run rewritten for that many decimals;
// `firstCode` when it has no zero.
std::wstring WithDecimals(const std::wstring& format, int decimals, const std::wstring& firstCode);
// The format rebuilt around its first zero with or without the thousands
// separator, keeping one quoted text before and one after; `firstCode`
// when it has no zero.
std::wstring WithThousands(const std::wstring& format, bool thousands, int decimals, const std::wstring& firstCode);

struct SampleCode {
  std::wstring code;
  double sample = 0;  // days
};
// The duration codes offered: twelve naming the units when there are at
// least seven unit names (week, day, hour, minute, second first), else
// seven plain ones.
std::vector<SampleCode> DurationCodes(const std::vector<std::wstring>& unitNames);
// The code a Duration row starts with.
size_t DefaultDurationCode(const std::vector<SampleCode>& codes);

}  // namespace ShapeDataDefinition
