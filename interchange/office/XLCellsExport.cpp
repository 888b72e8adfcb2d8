/*
 * Chains the package steps with &&, folders first, so the first failure ends the export and
 * returns false.
 */
#include "interchange/office/XLCellsExport.h"

bool XLCellsExport::Export(const std::wstring& name, const std::vector<TableRow>& rows) {
  constexpr int kSheets = 1;
  return MakePackageFolders(name) && FileContentType(kSheets, {}) && FileApp(kSheets) && FileCore() &&
         FileWorkbook(kSheets) && FileSheet(1, rows, false) && FileSharedStrings() && CopyTemplateParts();
}
