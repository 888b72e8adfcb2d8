#pragma once
// The Excel export without a window: the writer given the options of the
// settings, or the rows of a table, its package folder zipped into the
// target, and the folder removed whatever happened.
#include <string>
#include <vector>

#include "app/view/export/OfficePackageExport.h"
#include "model/import/TableText.h"

class Config;
class DGDocument;

namespace ExcelWorkbookExport {

using Options = OfficePackageExport::Options;
// The options of the settings, with the zoom of this package.
Options OptionsOf(const Config& settings);

// Writes the workbook to the target, which is replaced only by a complete
// package; false with the reason when it is not written.
[[nodiscard]] bool Export(DGDocument& document, const Options& options, const std::wstring& target,
                          std::string& reason);

// Writes the rows as a workbook of one worksheet to the target, in the same
// way.
[[nodiscard]] bool ExportRows(const std::vector<TableRow>& rows, const std::wstring& target, std::string& reason);

}  // namespace ExcelWorkbookExport
