#pragma once
// Reads the first sheet of an ".xlsx" workbook (a ZIP archive of XML
// parts) into rows of texts: shared and inline strings as they are,
// numbers in their shortest exact form, dates and times as
// "yyyy-mm-dd hh:mm:ss" (the time only when there is one), booleans as
// TRUE or FALSE. Cells keep their column: the gaps between cells become
// empty fields, rows without cells are left out.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "model/import/TableText.h"

// The last column and row a workbook can address: a reader takes cell
// references beyond them as damage, which would otherwise make rows of any
// length, and a writer cannot fill them.
inline constexpr size_t kWorkbookColumns = 16384;
inline constexpr unsigned long kWorkbookRows = 1048576;

// Nothing when the file is no readable workbook.
std::optional<std::vector<TableRow>> ReadWorkbookRows(const std::wstring& path);
