// Gantt charts built in tests, written to PDF and read back: the structure
// checks, the task names and time-scale dates come back out as text, the
// task link areas are made on vector pages and on pages of pictures, and
// charts of values no chart can hold still export.
#include <cmath>
#include <limits>
#include <regex>

#include "model/document/format/OleDateTime.h"
#include "model/testing/HeadlessView.h"
#include "pdf/tests/ExportTestSupport.h"
#include "pdf/tests/GanttChartFixture.h"
#include "platform/core/Utf.h"
#include "platform/gdiplus/imaging/Bitmap.h"

namespace {

using namespace export_test;

// A window whose desktop shows every kind of link target as a magenta
// square.
constexpr Gdiplus::ARGB kIconColour = 0xFFFF00FF;
// The file type passed in is ignored, so whatever a link points to gets the same 16 by 16 square,
// filled with the one colour that the icon test later looks for in the rendered pages.
class IconHost : public HeadlessViewHost {
 public:
  std::shared_ptr<Gdiplus::Bitmap> GetFileTypeIcon(const std::wstring&) override {
    auto icon = std::make_shared<Gdiplus::Bitmap>(16, 16);
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) icon->SetPixel(x, y, Gdiplus::Color(kIconColour));
    return icon;
  }
};
class IconView : public DGView {
 public:
  // A base class is constructed before the members, so DGView receives the address of host before
  // host exists. Its constructor may keep that pointer but must not call through it.
  IconView() : DGView(&host) {}
  bool SetPreShapeFmt(ShapeFormat& /*format*/, unsigned /*lockWord*/, int /*mode*/) override { return false; }
  IconHost host;
};

class GanttExport : public GanttChartTest {
 protected:
  // The URIs of the PDF's link annotations.
  std::vector<std::string> LinkUris(const std::string& name) const {
    // The links are found by searching qpdf's JSON text, not by parsing it. The JSON writes a text
    // string with a "u:" prefix, which the pattern leaves out of its capture.
    const ToolRun json = RunTool("qpdf --json " + Quoted(File(name)));
    std::vector<std::string> uris;
    // The capture runs to the first unescaped quote, and escapes stay as JSON writes them. The raw
    // string needs its own delimiter because the pattern itself contains a closing bracket
    // followed by a quote.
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
  // The two full dates are the chart's major dates, the start and seven days later. "14" is the
  // last of the fourteen minor dates.
  for (const char* words :
       {"Design draft", "Review meeting", "Build phase", "Task Name", "Priority", "2024/1/1", "2024/1/8", "14"})
    EXPECT_NE(text.find(words), std::string::npos) << words << " in:\n" << text;
}

TEST_F(GanttExport, HiddenChartsAndHiddenTasksLeaveNoText) {
  QUILLO_REQUIRE_TOOL("pdftotext");
  DGGantt& chart = TwoWeekChart();
  // Task 1 is the milestone, "Review meeting". The task before it must still be found, which shows
  // that the text was really read and that hiding one task leaves the others.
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
  // Both links of one task are expected below, unlike an ordinary page item, which links to its
  // first hyperlink only.
  AddWebLink(*chart.Tasks[0], L"http://draft.example");
  AddWebLink(*chart.Tasks[2], L"http://build.example");
  // The third task has a link of its own, so its missing URI can only come from the task being
  // hidden.
  chart.Tasks[2]->Hidden = true;
  ASSERT_TRUE(Folioprint(&document).SaveDocumentToPDF(File("vector.pdf").c_str()));
  ASSERT_TRUE(Folioprint(&document).SaveDocumentToPDFImg(File("pictures.pdf").c_str()));
  for (const char* name : {"vector.pdf", "pictures.pdf"}) {
    EXPECT_TRUE(PassesQpdfCheck(File(name)));
    // Printing the whole list into one string lets a single search cover all the URIs, whatever
    // their order.
    const std::string uris = ::testing::PrintToString(LinkUris(name));
    EXPECT_NE(uris.find("http://design.example"), std::string::npos) << name << uris;
    EXPECT_NE(uris.find("http://draft.example"), std::string::npos) << name << uris;
    EXPECT_EQ(uris.find("build.example"), std::string::npos) << name << uris;
  }
}

// The Hyperlink column shows each link's icon in the vector outputs as the
// page drawing does.
TEST_F(GanttExport, LinkIconsAreDrawnInTheHyperlinkColumn) {
  QUILLO_REQUIRE_TOOL("pdftoppm");
  QUILLO_REQUIRE_TOOL("rsvg-convert");
  DGGantt& chart = TwoWeekChart();
  AddWebLink(*chart.Tasks[0], L"http://design.example");
  IconView window;
  DGView* own = document.GetDGView();
  document.SetDGView(&window);
  // The results are kept in variables and asserted only after the document has its own view back.
  // A failing ASSERT returns from the test at once, which would destroy window while the document
  // still pointed to it.
  const bool pdf = Folioprint(&document).SaveDocumentToPDF(File("icons.pdf").c_str());
  const bool svg = Folioprint(&document).SaveDocumentToSVG(File("icons.svg").c_str());
  document.SetDGView(own);
  ASSERT_TRUE(pdf);
  ASSERT_TRUE(svg);
  // With -singlefile pdftoppm adds no page number to the name, so the output is exactly icons.png.
  // Both tools render at 96 dpi, so one scale serves both pictures.
  RunTool("pdftoppm -r 96 -png -singlefile " + Quoted(File("icons.pdf")) + " " + Quoted(File("icons")));
  RunTool("rsvg-convert -d 96 -p 96 -o " + Quoted(File("svg.png")) + " " + Quoted(File("icons.svg")));
  const Gdiplus::RectF square = GanttLayout::HyperlinkSquare(chart, *chart.Tasks[0], 0);
  // Paper width over page width turns page coordinates into pixels of the rendered pictures. The
  // square lies relative to the chart, so the chart's top left is added before scaling.
  const float scale = page->GetRealPagePaperSize().Width / page->GetWidth();
  for (const char* output : {"icons.png", "svg.png"}) {
    Gdiplus::Bitmap drawn(Platform::Utf8ToWide(File(output).string()).c_str());
    const ColourBox icon = ColourBoxOf(drawn, kIconColour);
    // A negative right edge means that the colour was not found, and there is no box to measure.
    ASSERT_GE(icon.right, 0) << output;
    EXPECT_NEAR(icon.left, (chart.GetTopLeftPt().X + square.X) * scale, 2) << output;
    // Both edges are inclusive, hence the one added: columns 30 to 45 are 16 pixels wide. Two
    // pixels of tolerance allow for rounding and smoothed edges.
    EXPECT_NEAR(icon.right - icon.left + 1, square.Width * scale, 2) << output;
  }
}

TEST_F(GanttExport, EveryScaleUnitExports) {
  QUILLO_REQUIRE_TOOL("qpdf");
  // The units are walked as consecutive integers, so a unit numbered outside kYear to kHour would
  // not be tested here.
  for (int unit = DGGantt::kYear; unit <= DGGantt::kHour; ++unit) {
    DGGantt& chart = TwoWeekChart();
    chart.MinorUnit = unit;
    if (unit == DGGantt::kHour) chart.CellWidth = 11;
    const std::string name = "unit" + std::to_string(unit) + ".pdf";
    ASSERT_TRUE(Folioprint(&document).SaveDocumentToPDF(File(name).c_str())) << unit;
    EXPECT_TRUE(PassesQpdfCheck(File(name))) << unit;
    // Taking the chart off the page leaves each PDF with the chart of its own unit alone.
    page->GetActiveLayer()->RemoveChild(&chart);
  }
}

TEST_F(GanttExport, ChartsOfUnusableValuesStillExport) {
  QUILLO_REQUIRE_TOOL("qpdf");
  // Being constexpr, these values can be read in the lambdas without a capture. A lambda with a
  // capture would not convert to the plain function pointer in damage.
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
         // NaN compares false with everything, so an ordinary range test neither accepts nor
         // orders it.
         c.FinishDate = kEndless;
         c.MajorDates = {kNoDate, kEndless, -kEndless};
       }},
      {"hours without end",
       [](DGGantt& c) {
         c.MinorUnit = DGGantt::kHour;
         // The finish is in days, so counting by the hour would give about 24 million million
         // cells, far beyond a 32-bit int.
         c.FinishDate = 1e12;
       }},
      {"hours from minus infinity",
       [](DGGantt& c) {
         c.MinorUnit = DGGantt::kHour;
         // Adding hours to minus infinity leaves it unchanged, so a loop stepping from the start
         // would never reach the finish.
         c.StartDate = -kEndless;
       }},
      {"no cell width",
       [](DGGantt& c) {
         c.MinorUnit = DGGantt::kHour;
         c.CellWidth = 0;
         // Over a thousand million cells of no width: a loop that waits for the cells to fill the
         // chart would make no progress.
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
         // The tasks have the IDs 1 to 3. The links cover two missing ends, a task linked to
         // itself, and one missing end with one real.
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
    // The PostScript and SVG files are overwritten by each case, as only the success of the export
    // is checked for them.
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
    // The remainder picks one of the three original tasks, so id 10 copies task 1 and id 11 task
    // 2. The ids 10 to 4999 add 4990 tasks.
    auto task = std::make_unique<DGGanttTask>(*huge.Tasks[id % 3]);
    task->ID = id;
    // Without cells the copies have fewer cells than the chart has columns, which the exporter
    // must accept.
    task->Cells.clear();
    huge.Tasks.push_back(std::move(task));
    // The links form a chain through the copies. The first, from 9 to 10, starts at an ID that no
    // task has.
    huge.Links.push_back({id - 1, id});
  }
  ASSERT_TRUE(Folioprint(&document).SaveDocumentToPDF(File("huge.pdf").c_str()));
  EXPECT_TRUE(PassesQpdfCheck(File("huge.pdf")));
}

}  // namespace
