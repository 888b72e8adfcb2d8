#pragma once
// The report as a tab-separated text file: UTF-8 without byte-order mark,
// the headings line first, then one line per row; every cell is followed by
// a tab and every line, after its last tab, by CR LF.
#include <filesystem>
#include <string>
#include <system_error>

#include "app/frame/report/ReportTable.h"

// The bytes of the file. A tab, CR or LF inside a cell becomes a space, so
// that a cell never splits into two columns or two lines.
std::string ReportAsText(const ReportTable& table);

// A rectangle of a table's cells, bounds included.
struct ReportRange {
  int firstRow = 0;
  int firstColumn = 0;
  int lastRow = 0;
  int lastColumn = 0;
};

// The cells of the range as the desktop's text, for the clipboard: the
// cells of a row separated by tabs, each row ended by a line break, cells
// cleaned as in the file. Parts of the range outside the table are left out.
std::string ReportRangeAsText(const ReportTable& table, const ReportRange& range);

// Writes the file as one step: on failure the file that was there is kept,
// no part of the new one is left, and error says why.
[[nodiscard]] bool ExportReportAsText(const ReportTable& table, const std::filesystem::path& path,
                                      std::error_code& error);
