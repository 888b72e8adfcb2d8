// Two independent readers of the Word writer's tables and texts: python-docx
// finds each table with its rows, grid columns, spans and vertical merges,
// and LibreOffice converts the document to a PDF in which pdftotext finds
// every text of tables, shapes and a Gantt chart, runs of blanks included.
#include <string>

#include "interchange/office/tests/WordExportFixture.h"
#include "model/formula/sheet/DGTextSheet.h"
#include "model/gantt/DGGantt.h"
#include "model/table/DGTable.h"
#include "model/table/DGTableCell.h"
#include "model/text/DGText.h"
#include "pdf/tests/GanttChartFixture.h"

namespace {

using namespace word_test;
using export_test::Quoted;
using export_test::RunTool;

// Prints, per table, its grid columns and then per row each cell as its
// grid span and its vertical merge ("-" for none).
constexpr const char* kWordTableStructure = R"(
import sys
import docx
from docx.oxml.ns import qn
document = docx.Document(sys.argv[1])
for table in document.tables:
    print("table", len(table._tbl.tblGrid.findall(qn("w:gridCol"))))
    for row in table._tbl.tr_lst:
        cells = []
        for tc in row.tc_lst:
            merge = tc.tcPr.find(qn("w:vMerge")) if tc.tcPr is not None else None
            cells.append("%d%s" % (tc.grid_span, "-" if merge is None else merge.get(qn("w:val"), "continue")))
        print(" ".join(cells))
)";

class WordTablesTextRead : public WordExportTest {
 protected:
  // A table of cells at the rectangles given, each with its text.
  DGTable& Table(float x, float y, const std::vector<std::pair<Gdiplus::RectF, std::wstring>>& cells) {
    auto* table = new DGTable;
    page->GetActiveLayer()->AppendChild(table, true);
    table->SetMaster();
    float width = 0, height = 0;
    for (const auto& [box, text] : cells) {
      table->AddCell(std::make_unique<DGTableCell>(box));
      table->GetCellList().back()->SetPlainText(text);
      width = std::max(width, box.X + box.Width);
      height = std::max(height, box.Y + box.Height);
    }
    Place(*table, x, y, width, height);
    return *table;
  }
};

TEST_F(WordTablesTextRead, PythonDocxFindsTheTablesRowsColumnsSpansAndMerges) {
  if (!export_test::HasTool("/usr/bin/python3") || RunTool("/usr/bin/python3 -c 'import docx'").status != 0)
    GTEST_SKIP() << "needs python-docx for /usr/bin/python3, which is not installed";
  // Three columns; a cell over the first two columns; a cell over the last
  // column's two lower rows.
  Table(40, 40,
        {{{0, 0, 200, 30}, L"wide"},
         {{200, 0, 100, 30}, L"c"},
         {{0, 30, 100, 30}, L"a"},
         {{100, 30, 100, 30}, L"b"},
         {{200, 30, 100, 60}, L"tall"},
         {{0, 60, 100, 30}, L"d"},
         {{100, 60, 100, 30}, L"e"}});
  Table(40, 300, {{{0, 0, 80, 30}, L"x"}, {{80, 0, 80, 30}, L"y"}});
  WordExport exporter(&document);
  const fs::path package = WritePackage(exporter, "tables");
  exporter.RemoveTempFiles();
  const fs::path script = folder.Write("structure.py", kWordTableStructure);
  const auto run =
      RunTool("/usr/bin/python3 " + Quoted(script) + " " + Quoted(package), export_test::Errors::kInOutput);
  EXPECT_EQ(run.output,
            "table 3\n"
            "2- 1-\n"
            "1- 1- 1restart\n"
            "1- 1- 1continue\n"
            "table 2\n"
            "1- 1-\n");
}

TEST_F(WordTablesTextRead, LibreOfficeShowsEveryTextWithItsBlanksAndTheGanttChart) {
  QUILLO_REQUIRE_TOOL("soffice");
  QUILLO_REQUIRE_TOOL("pdftotext");
  // Runs of blanks alone between two bold runs, in a table cell and in a
  // shape: readers drop them unless they are marked to be kept.
  const std::wstring rtf = L"{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs24 \\b left\\b0   \\b right\\b0\\par}";
  DGTable& table = Table(40, 40, {{{0, 0, 200, 30}, L""}, {{200, 0, 200, 30}, L"cell  two"}});
  table.GetCellList()[0]->SetCellRtf(rtf);
  Box(page, 40, 200, 300, 60)
      .GetTextSheet()
      .GetAt(0)
      ->CreateTextFromRTF(L"{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs24 \\b shape\\b0   \\b text\\b0\\par}");
  DGPage* plan = document.AppendPage(L"Plan");
  export_test::GanttChartTest::TwoWeekChartOn(*plan);

  WordExport exporter(&document);
  const fs::path package = WritePackage(exporter, "texts");
  exporter.RemoveTempFiles();
  const auto pdf = Convert({package}, "pdf");
  const fs::path pdfFile = folder.Path() / "pdf" / "texts.pdf";
  ASSERT_TRUE(fs::exists(pdfFile)) << pdf.output;
  const std::string text = RunTool("pdftotext " + Quoted(pdfFile) + " -").output;
  // pdftotext shows a gap of blanks as one.
  for (const char* shown : {"left right", "cell two", "shape text", "Task Name", "Design draft", "Build phase"})
    EXPECT_NE(text.find(shown), std::string::npos) << shown << " in:\n" << text;
}

// The table and the drawing are anchored alike, so a table stands where
// it stands beside the shapes: its left edge under a box's of the same
// left, within 3 pixels at 96 to the inch.
TEST_F(WordTablesTextRead, LibreOfficeDrawsTheTableInLineWithTheShapes) {
  QUILLO_REQUIRE_TOOL("soffice");
  QUILLO_REQUIRE_TOOL("pdftoppm");
  constexpr Gdiplus::ARGB kGreen = 0xFF20A040;
  AddBorderedTable();
  Box(page, 30, 200, 200, 60, kGreen);
  WordExport exporter(&document);
  const fs::path package = WritePackage(exporter, "anchored");
  exporter.RemoveTempFiles();
  const std::unique_ptr<Gdiplus::Bitmap> shown = PrintedByLibreOffice(package);
  ASSERT_NE(shown, nullptr);
  const export_test::ColourBox table = export_test::ColourBoxOf(*shown, export_test::kRed);
  const export_test::ColourBox box = export_test::ColourBoxOf(*shown, kGreen);
  ASSERT_GE(table.right, 0);
  ASSERT_GE(box.right, 0);
  EXPECT_NEAR(table.left, box.left, 3);
  EXPECT_LT(table.bottom, box.top) << "the table above the box";
}

}  // namespace
