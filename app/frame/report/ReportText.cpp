/*
 * Joins table cells into UTF-8 text for a file or the clipboard; both ways go through CellText, so
 * the cleaning of a cell is changed in one place.
 */
#include "app/frame/report/ReportText.h"

#include <algorithm>

#include "platform/core/Files.h"
#include "platform/core/Utf.h"

namespace {

constexpr std::string_view kCellEnd = "\t";
constexpr std::string_view kLineEnd = "\r\n";

std::string CellText(const std::wstring& cell) {
  std::string text = Platform::WideToUtf8(cell);
  // Replacing single bytes after the conversion is sound, as UTF-8 uses bytes below 0x80 for ASCII
  // characters alone. A CR LF pair becomes two spaces.
  std::ranges::replace_if(
      text, [](char c) { return c == '\t' || c == '\r' || c == '\n'; }, ' ');
  return text;
}

void AppendLine(std::string& out, const std::vector<std::wstring>& cells) {
  for (const std::wstring& cell : cells) (out += CellText(cell)) += kCellEnd;
  out += kLineEnd;
}

}  // namespace

std::string ReportAsText(const ReportTable& table) {
  std::string text;
  AppendLine(text, table.headings);
  for (const std::vector<std::wstring>& row : table.rows) AppendLine(text, row);
  return text;
}

std::string ReportRangeAsText(const ReportTable& table, const ReportRange& range) {
  std::string text;
  const int lastRow = std::min(range.lastRow, static_cast<int>(table.rows.size()) - 1);
  for (int row = std::max(range.firstRow, 0); row <= lastRow; ++row) {
    const std::vector<std::wstring>& cells = table.rows[row];
    const int lastColumn = std::min(range.lastColumn, static_cast<int>(cells.size()) - 1);
    for (int column = std::max(range.firstColumn, 0); column <= lastColumn; ++column) {
      // Compared with the clipped first column, not the one asked for: a range from column -1
      // starts at 0, and a tab there would lead the row.
      if (column > std::max(range.firstColumn, 0)) text += kCellEnd;
      text += CellText(cells[column]);
    }
    text += '\n';
  }
  return text;
}

bool ExportReportAsText(const ReportTable& table, const std::filesystem::path& path, std::error_code& error) {
  return Platform::ReplaceFileContent(path, ReportAsText(table), error);
}
