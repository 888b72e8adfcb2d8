#pragma once
// The small tables of numbers that data-driven chart shapes are filled
// from: the lines of a comma- or TAB-separated text file, each a list of
// fields, and what a field says as a number. A field's numeric part is the
// field with every character outside "-.0123456789+" removed ("$1,200.50
// kg" gives "1200.50"); the characters before and after it name the
// prefix and unit the chart shows beside its values.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/import/TableText.h"

namespace ShapeDataTable {

// Files longer than this are not read: a chart's table is a few lines.
constexpr size_t kMaxFileBytes = size_t{4} << 20;

// The file's lines, each with at least one field; nothing when the file
// cannot be read, is shorter than 2 bytes or longer than kMaxFileBytes,
// or holds no line. The file is only read, never opened for writing.
std::optional<std::vector<TableRow>> ReadLines(const std::filesystem::path& path);

// The decoded text's lines, ended by CR LF, LF or CR; a line without
// characters is none. Fields split as the table reader splits them, except
// that a last field without characters is none, so a separator at the end
// of a line adds no field. The text ends at its first zero character.
std::vector<TableRow> SplitLines(std::wstring_view text);

// A field read as a number.
struct Number {
  double value = 0;      // 0 when the numeric part is empty, no number or not finite
  int decimals = 0;      // characters after the numeric part's first point
  bool numeric = false;  // the numeric part is not empty
  std::wstring prefix;   // the characters before the first number character
  std::wstring unit;     // those after the last one, the first character never among them
};
Number ReadNumber(const std::wstring& field);

// What a chart learns from the fields it reads: the largest and smallest
// value, the most decimals, and the first non-empty prefix and unit.
struct NumberSummary {
  double largest = -1.79e308;
  double smallest = 1.79e308;
  int decimals = 0;
  std::wstring prefix;
  std::wstring unit;

  // Adds the field's value; with texts also its decimals, prefix and unit.
  double Add(const std::wstring& field, bool texts = true);
};

// The number format of values with that many decimals: "0.0", "0.00",
// "0.000", else "0".
std::wstring FormatOfDecimals(int decimals);

}  // namespace ShapeDataTable
