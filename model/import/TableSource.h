#pragma once
// The table files the import wizards read: comma- or TAB-separated text
// (".csv", ".txt") and workbooks of the XML form (".xlsx", ".xlsm",
// ".xltx", ".xltm"). The kind comes from the file's extension alone, so a
// folder named like a workbook changes nothing. Binary workbooks (".xls",
// ".xlsb", ".xlt", ".xla") cannot be read and are refused like any other
// unreadable source.
#include <filesystem>
#include <optional>

#include "model/import/TableText.h"

enum class TableSourceKind { Text, Workbook, Unreadable };

TableSourceKind GetTableSourceKind(const std::filesystem::path& path);

// Writes the first sheet of the workbook to the text path as a Unicode
// table file (EncodeTableText); false, writing nothing, when the workbook
// cannot be read or the file cannot be written.
bool ConvertWorkbookToText(const std::filesystem::path& workbook, const std::filesystem::path& textPath);

// The header and rows of a table file; nothing when the source is
// unreadable: of another kind, missing, shorter than two bytes, or a
// workbook that cannot be read. A workbook gives the rows of the text it
// converts to, so a table and its workbook form read the same.
std::optional<TableText> ReadTableSource(const std::filesystem::path& path);
