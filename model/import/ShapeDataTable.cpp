/*
 * Turns the bytes of a small text file into rows of fields, and single fields into numbers with
 * their decimals, prefix and unit. ReadLines checks the size, decodes the bytes and hands the text
 * to SplitLines, which passes each line to AppendLine. ReadNumber then interprets one field on its
 * own, while NumberSummary gathers extremes and texts over many. The first prefix and unit found
 * win, so the order of the Add calls matters.
 */
#include "model/import/ShapeDataTable.h"

#include <algorithm>
#include <cmath>
#include <system_error>

#include "platform/core/Files.h"
#include "platform/core/Numbers.h"

namespace {

constexpr const wchar_t* kNumberCharacters = L"-.0123456789+";
// Files shorter than this hold no table: not even a byte-order mark.
constexpr size_t kShortestFile = 2;

bool IsNumberCharacter(wchar_t c) { return std::wstring_view(kNumberCharacters).find(c) != std::wstring_view::npos; }

bool IsFieldSeparator(wchar_t c) { return c == L',' || c == L'\t'; }

void AppendLine(std::wstring_view line, std::vector<TableRow>& lines) {
  if (line.empty()) return;
  // At most one field is dropped: "a,b," gives two fields, while "a,," keeps an empty second one.
  TableRow fields = SplitTableLine(line);
  // The table reader keeps an empty last field; here only a field with
  // characters counts, and the last one is empty of them exactly when a
  // separator ends the line.
  if (IsFieldSeparator(line.back()) && fields.back().empty()) fields.pop_back();
  if (!fields.empty()) lines.push_back(std::move(fields));
}

}  // namespace

namespace ShapeDataTable {

std::optional<std::vector<TableRow>> ReadLines(const std::filesystem::path& path) {
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  if (error || size < kShortestFile || size > kMaxFileBytes) return std::nullopt;
  const std::optional<std::string> bytes = Platform::ReadFileContent(path);
  // Checked again on the bytes themselves, as the file can change between the size query and the
  // reading.
  if (!bytes || bytes->size() < kShortestFile || bytes->size() > kMaxFileBytes) return std::nullopt;
  std::vector<TableRow> lines = SplitLines(DecodeTableBytes(*bytes));
  if (lines.empty()) return std::nullopt;
  return lines;
}

std::vector<TableRow> SplitLines(std::wstring_view text) {
  text = text.substr(0, text.find(L'\0'));
  std::vector<TableRow> lines;
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = std::min(text.find_first_of(L"\r\n", start), text.size());
    AppendLine(text.substr(start, end - start), lines);
    // At the end of the text compare sees an empty rest, and the step of 1 ends the loop.
    start = end + (text.compare(end, 2, L"\r\n") == 0 ? 2 : 1);
  }
  return lines;
}

// For "$1,200.50 kg" the value is 1200.5 with 2 decimals, the prefix "$" and the unit " kg", its
// space included.
Number ReadNumber(const std::wstring& field) {
  Number number;
  std::string digits;
  for (const wchar_t c : field)
    if (IsNumberCharacter(c)) digits += static_cast<char>(c);
  number.numeric = !digits.empty();
  if (!number.numeric) return number;
  const std::optional<double> value = Platform::ParseDouble(digits);
  number.value = value && std::isfinite(*value) ? *value : 0;
  const size_t point = digits.find('.');
  number.decimals = point == std::string::npos ? 0 : static_cast<int>(digits.size() - point - 1);
  const size_t first = field.find_first_of(kNumberCharacters);
  number.prefix = field.substr(0, first);
  const size_t last = field.find_last_of(kNumberCharacters);
  number.unit = field.substr(std::max<size_t>(last + 1, 1));
  return number;
}

double NumberSummary::Add(const std::wstring& field, bool texts) {
  const Number number = ReadNumber(field);
  // A field without a number counts as 0 here, so it can move either extreme.
  largest = std::max(largest, number.value);
  smallest = std::min(smallest, number.value);
  if (!texts || !number.numeric) return number.value;
  decimals = std::max(decimals, number.decimals);
  if (prefix.empty()) prefix = number.prefix;
  if (unit.empty()) unit = number.unit;
  return number.value;
}

std::wstring FormatOfDecimals(int decimals) {
  switch (decimals) {
    case 1:
      return L"0.0";
    case 2:
      return L"0.00";
    case 3:
      return L"0.000";
    default:
      return L"0";
  }
}

}  // namespace ShapeDataTable
