// Gantt charts built in tests, written to PDF and read back: the structure
// checks, the task names and time-scale dates come back out as text, the
// task link areas are made on vector pages and on pages of pictures, and
// charts of values no chart can hold still export.
#include <cmath>
#include <limits>
#include <regex>

#include "model/document/format/OleDateTime.h"
#include "model/formula/sheet/DGHyperLinkSheet.h"
#include "model/gantt/DGGantt.h"
#include "pdf/tests/ExportTestSupport.h"

namespace {

using namespace export_test;

constexpr float kChartWidth = 598;
constexpr float kChartHeight = 160;
constexpr int kDays = 14;

class GanttExport : public ExportTest {
 protected:
  GanttExport() { SizedPage(page, 700, 300); }

  // A chart with no columns, tasks or dates.
  DGGantt& EmptyChart(float width = kChartWidth, float height = kChartHeight) {
    auto* chart = new DGGantt;
    page->GetActiveLayer()->AppendChild(chart, true);
    Place(*chart, 20, 20, width, height);
    return *chart;
  }

  // Two weeks from Monday 1 January 2024 by days under a tier of weeks;
  // an ID, a Task Name, a Priority and a Hyperlink column; a task, a
  // milestone and a summary task, the first linked to the second.
  DGGantt& TwoWeekChart() {
    DGGantt& chart = EmptyChart();
    chart.StartDate = OleDateTime(2024, 1, 1, 0, 0, 0).Value();
    chart.FinishDate = chart.StartDate + kDays - 1;
    chart.MinorCell = kDays;
    chart.TitleHeight = 40;
    for (int day = 0; day < kDays; ++day) chart.MinorDates.push_back(chart.StartDate + day);
    chart.MajorDates = {chart.StartDate, chart.StartDate + 7};
    AddColumn(chart, 1, 40, L"ID");
    AddColumn(chart, DGGantt::kTaskNameColumn, 120, L"Task Name");
    AddColumn(chart, DGGantt::kPriorityColumn, 80, L"Priority");
    AddColumn(chart, DGGantt::kHyperlinkColumn, 50, L"Links");
    chart.BarFormat.m_fill.SetSolidColor(DGColor(Gdiplus::Color(0xFF1E90FF)));
    chart.ProgressFormat.m_fill.SetSolidColor(DGColor(Gdiplus::Color(0xFF32CD32)));
    DGGanttTask& design = AddTask(chart, 1, L"Design draft", {0, 10, 66, 10});
    design.PercentX = 30;
    design.Priority = 3;
    AddTask(chart, 2, L"Review meeting", {88, 10, 0, 10});
    DGGanttTask& build = AddTask(chart, 3, L"Build phase", {110, 10, 120, 10});
    build.SuperTask = true;
    build.Collapsed = true;
    chart.Links.push_back({1, 2});
    return chart;
  }

  static std::unique_ptr<DGGanttText> Text(DGGantt& chart, const std::wstring& text, const Gdiplus::RectF& box) {
    auto cell = std::make_unique<DGGanttText>();
    cell->SetParent(&chart);
    cell->SetRect(box);
    cell->SetPlainText(text);
    return cell;
  }

  static void AddColumn(DGGantt& chart, int type, float width, const std::wstring& header) {
    const float left = chart.GetColPosX(type);
    auto column = std::make_unique<DGGantt::sColumn>();
    column->Type = type;
    column->Width = width;
    column->Header = Text(chart, header, Gdiplus::RectF(left, 0, width, chart.TitleHeight));
    chart.Columns.push_back(std::move(column));
  }

  // A row below the last, with a cell in every column: the task name in
  // the Task Name column, the others empty.
  static DGGanttTask& AddTask(DGGantt& chart, int id, const std::wstring& name, DGGanttTask::sBar bar) {
    auto task = std::make_unique<DGGanttTask>();
    task->ID = id;
    task->PosY = chart.TitleHeight + static_cast<float>(chart.Tasks.size()) * task->Height;
    task->Bar = bar;
    for (const auto& column : chart.Columns) {
      DGGanttCell cell;
      cell.Type = column->Type;
      if (column->Type == DGGantt::kTaskNameColumn)
        cell.Text =
            Text(chart, name, Gdiplus::RectF(chart.GetColPosX(column->Type), task->PosY, column->Width, task->Height));
      task->Cells.push_back(std::move(cell));
    }
    chart.Tasks.push_back(std::move(task));
    return *chart.Tasks.back();
  }

  static void AddWebLink(DGGanttTask& task, const std::wstring& address) {
    DGHyperLink* link = task.HyperLinks.AutoAddHyperLink();
    link->Type = DGHyperLink::kWeb;
    link->Address = address;
  }

  // The URIs of the PDF's link annotations.
  std::vector<std::string> LinkUris(const std::string& name) const {
    const ToolRun json = RunTool("qpdf --json " + Quoted(File(name)));
    std::vector<std::string> uris;
    const std::regex uri(R"re("/URI": "u:((?:[^"\\]|\\.)*)")re");
    for (std::sregex_iterator it(json.output.begin(), json.output.end(), uri), end; it != end; ++it)
      uris.push_back((*it)[1].str());
    return uris;
  }
};

TEST_F(GanttExport, TaskNamesAndScaleDatesComeBackOut) {
  QUILLO_REQUIRE_TOOL("pdftotext");
  TwoWeekChart();
  ASSERT_TRUE(Folioprint(&document).SaveDocumentToPDF(File("gantt.pdf").c_str()));
  EXPECT_TRUE(PassesQpdfCheck(File("gantt.pdf")));
  const std::string text = RunTool("pdftotext " + Quoted(File("gantt.pdf")) + " -").output;
  for (const char* words :
       {"Design draft", "Review meeting", "Build phase", "Task Name", "Priority", "2024/1/1", "2024/1/8", "14"})
    EXPECT_NE(text.find(words), std::string::npos) << words << " in:\n" << text;
}

TEST_F(GanttExport, HiddenChartsAndHiddenTasksLeaveNoText) {
  QUILLO_REQUIRE_TOOL("pdftotext");
  DGGantt& chart = TwoWeekChart();
  chart.Tasks[1]->Hidden = true;
  ASSERT_TRUE(Folioprint(&document).SaveDocumentToPDF(File("hidden-task.pdf").c_str()));
  std::string text = RunTool("pdftotext " + Quoted(File("hidden-task.pdf")) + " -").output;
  EXPECT_NE(text.find("Design draft"), std::string::npos) << text;
  EXPECT_EQ(text.find("Review meeting"), std::string::npos) << text;
  chart.GetMiscSheet().HideShape.SetResultBool(true);
  ASSERT_TRUE(Folioprint(&document).SaveDocumentToPDF(File("hidden-chart.pdf").c_str()));
  text = RunTool("pdftotext " + Quoted(File("hidden-chart.pdf")) + " -").output;
  EXPECT_EQ(text.find("Design draft"), std::string::npos) << text;
}

TEST_F(GanttExport, TaskHyperlinksGetLinkAreasOnVectorAndPicturePages) {
  QUILLO_REQUIRE_TOOL("qpdf");
  DGGantt& chart = TwoWeekChart();
  AddWebLink(*chart.Tasks[0], L"http://design.example");
  AddWebLink(*chart.Tasks[0], L"http://draft.example");
  AddWebLink(*chart.Tasks[2], L"http://build.example");
  chart.Tasks[2]->Hidden = true;
  ASSERT_TRUE(Folioprint(&document).SaveDocumentToPDF(File("vector.pdf").c_str()));
  ASSERT_TRUE(Folioprint(&document).SaveDocumentToPDFImg(File("pictures.pdf").c_str()));
  for (const char* name : {"vector.pdf", "pictures.pdf"}) {
    EXPECT_TRUE(PassesQpdfCheck(File(name)));
    const std::string uris = ::testing::PrintToString(LinkUris(name));
    EXPECT_NE(uris.find("http://design.example"), std::string::npos) << name << uris;
    EXPECT_NE(uris.find("http://draft.example"), std::string::npos) << name << uris;
    EXPECT_EQ(uris.find("build.example"), std::string::npos) << name << uris;
  }
}

TEST_F(GanttExport, EveryScaleUnitExports) {
  QUILLO_REQUIRE_TOOL("qpdf");
  for (int unit = DGGantt::kYear; unit <= DGGantt::kHour; ++unit) {
    DGGantt& chart = TwoWeekChart();
    chart.MinorUnit = unit;
    if (unit == DGGantt::kHour) chart.CellWidth = 11;
    const std::string name = "unit" + std::to_string(unit) + ".pdf";
    ASSERT_TRUE(Folioprint(&document).SaveDocumentToPDF(File(name).c_str())) << unit;
    EXPECT_TRUE(PassesQpdfCheck(File(name))) << unit;
    page->GetActiveLayer()->RemoveChild(&chart);
  }
}

TEST_F(GanttExport, ChartsOfUnusableValuesStillExport) {
  QUILLO_REQUIRE_TOOL("qpdf");
  constexpr double kNoDate = std::numeric_limits<double>::quiet_NaN();
  constexpr double kEndless = std::numeric_limits<double>::infinity();
  const struct {
    const char* name;
    void (*damage)(DGGantt&);
  } cases[] = {
      {"no dates",
       [](DGGantt& c) {
         c.MajorDates.clear();
         c.MinorDates.clear();
       }},
      {"non-finite dates",
       [](DGGantt& c) {
         c.StartDate = kNoDate;
         c.FinishDate = kEndless;
         c.MajorDates = {kNoDate, kEndless, -kEndless};
       }},
      {"hours without end",
       [](DGGantt& c) {
         c.MinorUnit = DGGantt::kHour;
         c.FinishDate = 1e12;
       }},
      {"hours from minus infinity",
       [](DGGantt& c) {
         c.MinorUnit = DGGantt::kHour;
         c.StartDate = -kEndless;
       }},
      {"no cell width",
       [](DGGantt& c) {
         c.MinorUnit = DGGantt::kHour;
         c.CellWidth = 0;
         c.MinorCell = 1 << 30;
       }},
      {"empty span", [](DGGantt& c) { c.FinishDate = c.StartDate - 1; }},
      {"non-finite bars",
       [](DGGantt& c) {
         for (auto& task : c.Tasks) {
           task->Bar = {NAN, INFINITY, -INFINITY, NAN};
           task->PosY = NAN;
         }
       }},
      {"links to no task",
       [](DGGantt& c) {
         c.Links = {{7, 9}, {1, 1}, {-1, 2}};
       }},
      {"no columns", [](DGGantt& c) { c.Columns.clear(); }},
  };
  for (const auto& c : cases) {
    DGGantt& chart = TwoWeekChart();
    c.damage(chart);
    const std::string name = std::string(c.name) + ".pdf";
    ASSERT_TRUE(Folioprint(&document).SaveDocumentToPDF(File(name).c_str())) << c.name;
    EXPECT_TRUE(PassesQpdfCheck(File(name))) << c.name;
    EXPECT_TRUE(Folioprint(&document).SaveDocumentToPS(File("damaged.ps").c_str(), 0, false)) << c.name;
    EXPECT_TRUE(Folioprint(&document).SaveDocumentToSVG(File("damaged.svg").c_str())) << c.name;
    page->GetActiveLayer()->RemoveChild(&chart);
  }
}

TEST_F(GanttExport, EmptyAndHugeChartsExport) {
  QUILLO_REQUIRE_TOOL("qpdf");
  EmptyChart();
  EmptyChart(0, 0);
  DGGantt& huge = TwoWeekChart();
  for (int id = 10; id < 5000; ++id) {
    auto task = std::make_unique<DGGanttTask>(*huge.Tasks[id % 3]);
    task->ID = id;
    task->Cells.clear();
    huge.Tasks.push_back(std::move(task));
    huge.Links.push_back({id - 1, id});
  }
  ASSERT_TRUE(Folioprint(&document).SaveDocumentToPDF(File("huge.pdf").c_str()));
  EXPECT_TRUE(PassesQpdfCheck(File("huge.pdf")));
}

}  // namespace
