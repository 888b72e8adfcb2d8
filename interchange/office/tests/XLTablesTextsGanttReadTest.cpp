// LibreOffice as an independent reader of the worksheet drawings' texts,
// tables and Gantt charts: a workbook of a page with a text keeping its
// blanks and a merged table, and of a page with a Gantt chart, converts to
// LibreOffice's own spreadsheet form with every text and its blanks kept
// and the table one group of its cells' shapes.
#include <memory>
#include <regex>
#include <string>

#include "interchange/office/tests/XLExportFixture.h"
#include "model/formula/sheet/DGTextSheet.h"
#include "model/table/DGTable.h"
#include "model/table/DGTableCell.h"
#include "model/text/DGText.h"
#include "pdf/tests/GanttChartFixture.h"

namespace {

using namespace xl_test;

class XLTablesTextsGanttRead : public XLExportTest {
 protected:
  // Two columns over three rows of 100 by 30, the top row merged.
  void CellTable() {
    auto* table = new DGTable;
    page->GetActiveLayer()->AppendChild(table, true);
    table->SetMaster();
    Place(*table, 40, 160, 200, 90);
    const auto Cell = [&](float x, float y, float w, const wchar_t* text) {
      auto cell = std::make_unique<DGTableCell>(Gdiplus::RectF(x, y, w, 30));
      cell->SetParent(table);
      cell->SetPlainText(text);
      table->AddCell(std::move(cell));
    };
    Cell(0, 0, 200, L"Quarter");
    Cell(0, 30, 100, L"North");
    Cell(100, 30, 100, L"South");
    Cell(0, 60, 100, L"West");
    Cell(100, 60, 100, L"East");
  }

  // The texts of LibreOffice's content, its runs of blanks spelt out and
  // its markup left out.
  static std::string PlainText(const std::string& content) {
    const std::string blanks = std::regex_replace(content, std::regex("<text:s text:c=\"([0-9]+)\"/>"), "<blanks $1>");
    std::string out;
    for (size_t at = 0; at < blanks.size();) {
      if (blanks[at] != '<') {
        out += blanks[at++];
        continue;
      }
      const size_t end = blanks.find('>', at);
      const std::string tag = blanks.substr(at, end - at + 1);
      if (tag == "<text:s/>") out += ' ';
      if (tag.starts_with("<blanks ")) out += std::string(std::stoul(tag.substr(8)), ' ');
      at = end + 1;
    }
    return out;
  }
};

TEST_F(XLTablesTextsGanttRead, TextsTablesAndAGanttChartOpenAsWritten) {
  QUILLO_REQUIRE_TOOL("soffice");
  Box(page, 40, 40, 300, 80).GetTextSheet().GetAt(0)->CreateTextFromPlainText(L"  Spaced  out words  ");
  CellTable();
  export_test::GanttChartTest::TwoWeekChartOn(*document.AppendPage(L"Plan"));

  XLExport exporter(&document);
  const fs::path workbook = WriteWorkbook(exporter, "parts");
  exporter.RemoveTempFiles();

  // One start of LibreOffice: its own spreadsheet form holds every text it
  // read, with its blanks, and the shapes as it grouped them.
  const auto ods = Convert({workbook}, "ods");
  const std::string content = Entry(folder.Path() / "ods" / "parts.ods", "content.xml");
  ASSERT_FALSE(content.empty()) << ods.output;
  const std::string text = PlainText(content);
  for (const char* words : {"Quarter", "North", "South", "West", "East", "Task Name", "Design draft", "Review meeting",
                            "Build phase", "2024/1/8"})
    EXPECT_NE(text.find(words), std::string::npos) << words << " in\n" << text;
  // The blanks at both ends and the double ones inside are kept.
  EXPECT_NE(text.find("  Spaced  out words  "), std::string::npos) << text;
  // The table is one group of its five cells' shapes, each with its text;
  // the page's group holds it.
  const size_t group = content.rfind("<draw:g", content.find("Quarter"));
  ASSERT_NE(group, std::string::npos) << content;
  const std::string cells = content.substr(group, content.find("</draw:g>", group) - group);
  EXPECT_EQ(ppt_test::Occurrences(cells, "<draw:custom-shape"), 5u) << cells;
  for (const char* cell : {"Quarter", "North", "South", "West", "East"})
    EXPECT_NE(cells.find(cell), std::string::npos) << cell;
  EXPECT_NE(content.find("draw:name=\"border\""), std::string::npos) << "the chart's grid";
}

}  // namespace
