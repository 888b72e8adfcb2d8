// LibreOffice as an independent reader of tables, pictures and Gantt
// charts: a page with a merged table and a picture and a page with a
// Gantt chart convert to a PDF of two pages showing the cells' and the
// chart's texts, and to LibreOffice's own presentation form with the table's
// rows, columns and merged cells and the picture kept.
#include <regex>

#include "interchange/office/tests/PPTExportFixture.h"
#include "model/document/format/OleDateTime.h"
#include "model/gantt/DGGantt.h"
#include "model/gantt/DGGanttTask.h"
#include "model/gantt/DGGanttText.h"
#include "model/picture/DGImage.h"

namespace {

using namespace ppt_test;
using export_test::Quoted;
using export_test::RunTool;

class PPTTablesPicturesGanttRead : public PPTExportTest {
 protected:
  // Three by three cells of 80 by 30, the top left two by two merged.
  void MergedTable(DGPage* target) {
    auto* table = new DGTable;
    target->GetActiveLayer()->AppendChild(table, true);
    table->SetMaster();
    Place(*table, 40, 40, 240, 90);
    const auto Cell = [&](float x, float y, float w, float h, const wchar_t* text) {
      auto cell = std::make_unique<DGTableCell>(Gdiplus::RectF(x, y, w, h));
      cell->SetParent(table);
      cell->SetPlainText(text);
      table->AddCell(std::move(cell));
    };
    Cell(0, 0, 160, 60, L"Merged");
    Cell(160, 0, 80, 30, L"North");
    Cell(160, 30, 80, 30, L"South");
    Cell(0, 60, 80, 30, L"West");
    Cell(80, 60, 80, 30, L"Middle");
    Cell(160, 60, 80, 30, L"East");
  }

  // A chart of a week by days with a task name column and one task.
  void Chart(DGPage* target) {
    auto* chart = new DGGantt;
    target->GetActiveLayer()->AppendChild(chart, true);
    Place(*chart, 20, 20, 300, 100);
    chart->StartDate = OleDateTime(2024, 1, 1, 0, 0, 0).Value();
    chart->FinishDate = chart->StartDate + 6;
    chart->MinorCell = 7;
    chart->TitleHeight = 40;
    for (int day = 0; day < 7; ++day) chart->MinorDates.push_back(chart->StartDate + day);
    chart->MajorDates = {chart->StartDate};
    const auto Text = [&](const std::wstring& text, const Gdiplus::RectF& box) {
      auto cell = std::make_unique<DGGanttText>();
      cell->SetParent(chart);
      cell->SetRect(box);
      cell->SetPlainText(text);
      return cell;
    };
    auto column = std::make_unique<DGGantt::sColumn>();
    column->Type = DGGantt::kTaskNameColumn;
    column->Width = 300 - 7 * chart->CellWidth;
    column->Header = Text(L"Task Name", Gdiplus::RectF(0, 0, column->Width, 40));
    auto task = std::make_unique<DGGanttTask>();
    task->ID = 1;
    task->PosY = 40;
    task->Bar = {0, 10, 66, 10};
    DGGanttCell cell;
    cell.Type = DGGantt::kTaskNameColumn;
    cell.Text = Text(L"Groundwork", Gdiplus::RectF(0, 40, column->Width, task->Height));
    task->Cells.push_back(std::move(cell));
    chart->Columns.push_back(std::move(column));
    chart->Tasks.push_back(std::move(task));
  }

  static size_t Count(const std::string& text, const std::string& what) {
    size_t count = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++count;
    return count;
  }
};

TEST_F(PPTTablesPicturesGanttRead, AMergedTableAPictureAndAGanttChartOpenAsWritten) {
  QUILLO_REQUIRE_TOOL("soffice");
  QUILLO_REQUIRE_TOOL("pdfinfo");
  QUILLO_REQUIRE_TOOL("pdftotext");
  MergedTable(page);
  auto* image = new DGImage;
  page->GetActiveLayer()->AppendChild(image, true);
  image->SetBitmap(new Gdiplus::Bitmap(40, 30));
  Place(*image, 320, 40, 120, 90);
  Chart(document.AppendPage(L"Plan"));

  PPTExport exporter(&document);
  const fs::path package = WritePackage(exporter, "parts");
  exporter.RemoveTempFiles();

  const auto pdf = Convert({package}, "pdf");
  const fs::path pdfFile = folder.Path() / "pdf" / "parts.pdf";
  ASSERT_TRUE(fs::exists(pdfFile)) << pdf.output;
  const std::string info = RunTool("pdfinfo " + Quoted(pdfFile)).output;
  EXPECT_TRUE(std::regex_search(info, std::regex("\nPages: +2\n"))) << info;
  const std::string text = RunTool("pdftotext " + Quoted(pdfFile) + " -").output;
  for (const char* word : {"Merged", "North", "South", "West", "Middle", "East", "Task Name", "Groundwork"})
    EXPECT_NE(text.find(word), std::string::npos) << word << " in\n" << text;

  const auto odp = Convert({package}, "odp");
  const std::string content = Entry(folder.Path() / "odp" / "parts.odp", "content.xml");
  ASSERT_FALSE(content.empty()) << odp.output;
  EXPECT_EQ(Count(content, "<table:table-row"), 3u) << content;
  EXPECT_EQ(Count(content, "<table:table-column"), 3u) << content;
  EXPECT_NE(content.find("table:number-columns-spanned=\"2\""), std::string::npos) << content;
  EXPECT_NE(content.find("table:number-rows-spanned=\"2\""), std::string::npos) << content;
  EXPECT_EQ(Count(content, "<table:covered-table-cell"), 3u) << content;
  EXPECT_NE(content.find("<draw:image"), std::string::npos) << "the picture";
}

}  // namespace
