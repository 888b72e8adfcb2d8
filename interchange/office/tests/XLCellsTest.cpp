// Rows of texts written as a workbook: Python's workbook reader and the
// import's own reader find every text in its row and column, as a text,
// LibreOffice converts the workbook, and the package passes the strict
// check; rows a worksheet cannot hold are refused.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "interchange/office/XLCellsExport.h"
#include "interchange/office/tests/XLExportFixture.h"
#include "model/import/WorkbookReader.h"
#include "model/testing/PythonRows.h"

namespace {

namespace fs = std::filesystem;

// Texts a writer could lose: separators and quotes, blanks at the ends,
// markup characters and a TAB, letters beyond ASCII, and texts that look
// like a number or a formula; a gap, and columns beyond "Z". No row ends
// in an empty text, which a reader cannot tell from no cell.
std::vector<TableRow> Rows() {
  std::vector<TableRow> rows = {{L"UniqueID", L"Name", L"Note", L"ReportsTo"},
                                {L"dgID1", L"Smith, \"Jo\"", L"  blanks at both ends  "},
                                {L"dgID2", L"Caf\u00e9 \u65e5\u672c", L"a<b & c>d\tTAB", L"dgID1"},
                                {L"007", L"", L"=SUM(A1)", L"dgID1"}};
  TableRow wide;
  for (int k = 1; k <= 28; ++k) wide.push_back(L"c" + std::to_wstring(k));
  rows.push_back(wide);
  return rows;
}

class XLCells : public xl_test::XLExportTest {
 protected:
  // The rows written, zipped to name.xlsx and checked as a strict reader
  // opens the package.
  fs::path WriteRows(const std::vector<TableRow>& rows, const std::string& name) {
    XLCellsExport writer;
    EXPECT_TRUE(writer.Export(L"testXlsx", rows));
    const fs::path target = File(name + ".xlsx");
    std::string reason;
    EXPECT_TRUE(
        ZipPackageFolder(writer.m_strRootDir, {L"_rels", L"docProps", L"xl"}, Platform::WideFromPath(target), reason))
        << reason;
    writer.RemoveTempFiles();
    EXPECT_EQ(PackageProblems(target), "");
    return target;
  }
};

TEST_F(XLCells, PythonsWorkbookReaderAndTheImportsReaderFindEveryTextInItsCell) {
  const fs::path workbook = WriteRows(Rows(), "rows");
  EXPECT_EQ(ReadWorkbookRows(Platform::WideFromPath(workbook)), std::optional(Rows()));
  if (!python_rows::HasWorkbookReader()) GTEST_SKIP() << "needs Debian's python3 with openpyxl";
  EXPECT_EQ(python_rows::Read(python_rows::kWorkbookReader, workbook), python_rows::Separated(Rows()));
}

TEST_F(XLCells, LibreOfficeConvertsTheWorkbookWithEveryText) {
  QUILLO_REQUIRE_TOOL("soffice");
  const fs::path workbook = WriteRows(Rows(), "rows");
  // Commas, quotes and UTF-8: LibreOffice's own code page would lose the
  // letters beyond it.
  const auto run = Convert({workbook}, "csv", "Text - txt - csv (StarCalc):44,34,76");
  const fs::path csv = folder.Path() / "csv" / "rows.csv";
  ASSERT_TRUE(fs::exists(csv)) << run.output;
  // Each row as wide as the widest, as the text file holds them.
  std::vector<TableRow> padded = Rows();
  for (TableRow& row : padded) row.resize(padded.back().size());
  EXPECT_EQ(python_rows::Read(python_rows::kCsvReader, csv), python_rows::Separated(padded));
}

TEST_F(XLCells, NoRowsGiveAnEmptyWorksheetAndTooWideARowIsRefused) {
  const fs::path empty = WriteRows({}, "empty");
  EXPECT_EQ(ReadWorkbookRows(Platform::WideFromPath(empty)), std::vector<TableRow>());
  XLCellsExport writer;
  EXPECT_FALSE(writer.Export(L"testXlsx", {TableRow(kWorkbookColumns + 1, L"x")}));
  writer.RemoveTempFiles();
}

}  // namespace
