#pragma once
// The writer of rows of texts as a workbook of one worksheet, as tables
// are handed to a spreadsheet: the first row from cell A1, each row below
// the one before, each text in a cell of its own and an empty text
// leaving its cell empty. The texts are written as they are, with no
// number or date read into them. It writes the package as a folder tree
// under the user's export folder and leaves the zipping to its caller.
#include <string>
#include <vector>

#include "interchange/office/XLWorkbookPackage.h"
#include "model/import/TableText.h"

class XLCellsExport final : public XLWorkbookPackage {
 public:
  // Writes the whole package of the rows into a fresh folder named after
  // name; false when any folder or part of it could not be written, or the
  // rows do not fit a worksheet.
  [[nodiscard]] bool Export(const std::wstring& name, const std::vector<TableRow>& rows);
};
