// A Gantt chart turned into a timeline on a new page, and the pages and
// library shapes that conversions start from, with the shipped libraries.
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/core/DGConnectTo.h"
#include "model/core/ShapeKinds.h"
#include "model/document/page/DGConnect.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/formula/sheet/DGControlSheet.h"
#include "model/formula/sheet/DGPropertySheet.h"
#include "model/gantt/tests/GanttChartSupport.h"
#include "model/geometry/DGFlexibleLine.h"
#include "model/geometry/DGLine.h"
#include "model/library/LibraryFile.h"
#include "model/library/LibraryPaths.h"
#include "model/library/SymbolLibrary.h"
#include "model/testing/HeadlessView.h"
#include "model/testing/ModifiedDocument.h"
#include "model/testing/SavedXml.h"
#include "model/text/DGText.h"
#include "model/tools/DGOpeAssist.h"
#include "model/tools/DGTool.h"
#include "model/tools/DGToolSet.h"

namespace {

using gantt_test::CellText;
using gantt_test::Monday;
using gantt_test::Name;
using gantt_test::Schedule;

// A view whose program ships the libraries in the program folder, and
// that records the page tabs it is told of.
class LibraryView : public HeadlessView {
 public:
  // The client area, the current tool and the libraries are all in place before the document is
  // attached, so the document never sees a half-prepared view.
  explicit LibraryView(DGDocument& document) {
    host.client = CRect(0, 0, 800, 600);
    tools.SetCurrentTool(&tool);
    Ship("Project\\timeline", L"\\library\\Project\\timeline.dgt");
    Ship("Mind Map\\Mind Shapes", L"\\library\\Mind Map\\Mind Shapes.dgt");
    AttachDocument(&document);
  }
  DGToolSet* GetToolSet() override { return &tools; }
  // An unknown shape gives an empty string and leaves the caller's name untouched. The key joins
  // library and shape with a slash, as in "Project\timeline/Time Bar".
  std::string GetLibShapeData(const std::string& library, const std::string& shape, std::string& name) override {
    const auto found = shapes.find(library + "/" + shape);
    if (found == shapes.end()) return {};
    name = shape;
    return found->second;
  }
  // The index has to lie between 0 and the number of tabs, so the list must already hold a tab for
  // each page the document had before.
  void InsertPageLabel(int index, const std::wstring& caption) override { tabs.insert(tabs.begin() + index, caption); }

  // Tests add, replace or erase entries here to play a library that has, lacks or mislabels a
  // shape.
  std::map<std::string, std::string> shapes;
  std::vector<std::wstring> tabs;
  // Declared before the tool, whose initializer takes this member's address. Members are destroyed
  // in reverse order, so the tool goes first.
  DGToolSet tools;
  DGTool tool{&tools};

 private:
  // The failed assertion only returns from this method. The constructor carries on, and the tests
  // then run without that library's shapes.
  void Ship(const std::string& library, const wchar_t* path) {
    std::string error;
    const std::unique_ptr<SymbolLibrary> shipped = ReadLibraryFile(ResolveLibraryPath(path), "", error);
    ASSERT_TRUE(shipped) << error;
    for (const SymbolRecord& symbol : shipped->symbols) shapes[library + "/" + symbol.nameU] = symbol.xml;
  }
};

class GanttConversionTest : public ::testing::Test {
 protected:
  // Members are initialised in the order they are declared: document, page, view. The page is
  // therefore appended before a view is attached, no tab is reported for it, and its tab is
  // entered by hand.
  GanttConversionTest() : page(document.AppendPage(L"Chart")), view(document) { view.tabs = {page->GetName()}; }
  // The undo and operation data are static and outlive the fixture. This body runs before the
  // members are destroyed, so they are cleared while the document still exists.
  ~GanttConversionTest() override {
    DGOpeAssist::ClearUndoAction();
    DGOpeAssist::ClearOpeData(false);
  }

  // Plan (summary) with Design and Build under it, Build after Design,
  // then Ship, a milestone at the end.
  DGGantt& ProjectChart() {
    DGGantt& chart = gantt_test::NewChart(*page, 4);
    const wchar_t* names[] = {L"Plan", L"Design", L"Build", L"Ship"};
    for (size_t i = 0; i < 4; ++i) Name(*chart.Tasks[i], names[i]);
    // The two numbers are the start day and the length in days: Design begins on day 0 for 2 days,
    // Build on day 4 for 3, and Ship on day 9 with length 0, which makes it the milestone. Plan is
    // not scheduled here; the timeline test expects it to start with Design.
    Schedule(chart, *chart.Tasks[1], 0, 2);
    Schedule(chart, *chart.Tasks[2], 4, 3);
    Schedule(chart, *chart.Tasks[3], 9, 0);
    chart.IdentTask(chart.Tasks[1].get());
    chart.IdentTask(chart.Tasks[2].get());
    chart.LinkTask(chart.Tasks[1].get(), chart.Tasks[2].get());
    return chart;
  }

  // The items of the page's user layer in order.
  static std::vector<DGItem*> Items(const DGPage& on) {
    // The order matters, because the timeline test pairs the milestone at index i with the chart's
    // task at index i.
    std::vector<DGItem*> items;
    for (DGObject* child = on.GetActiveLayer()->GetFirstChild(); child; child = child->GetNext())
      items.push_back(child->ObjToItem());
    return items;
  }
  static std::vector<DGItem*> OfKind(const DGPage& on, int kind) {
    std::vector<DGItem*> items;
    for (DGItem* item : Items(on))
      if (ShapeKinds::Of(*item) == kind) items.push_back(item);
    return items;
  }
  static FVariant& Data(DGItem& item, const char* name) {
    DGProperty* row = item.GetPropertySheet().GetByName(name, true);
    EXPECT_NE(row, nullptr) << name;
    return row->Value;
  }
  static double User(DGItem& item, const char* name) {
    return item.GetUserSheet().GetByName(name, true)->Value.ResultDouble();
  }
  // The dash stands for a text the item does not have, which keeps it apart from a text that is
  // empty.
  static std::wstring Text(DGItem& item, int index) {
    return item.GetTextSheet().GetCount() > index ? item.GetTextSheet().GetAt(index)->GetPlainText() : L"-";
  }
  static std::string ChartRecord(DGGantt& chart) { return SavedXml(chart); }

  ModifiedDocument document;
  DGPage* page;
  LibraryView view;
};

constexpr int kTimeBarKind = 25;

// The view is made 40000 by 30000 first, and the scroll point is then half of what the page total
// exceeds it by, less 2 vertically. A total of 50000 by 36000, for example, would give 5000 and
// 2998.
TEST_F(GanttConversionTest, ANewPageIsNamedLastActiveAndCentredInTheView) {
  view.host.client = CRect(0, 0, 40000, 30000);
  DGPage* made = document.CreateNewPage();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->GetName(), L"Page-2");
  EXPECT_EQ(document.GetPageIndex(made), 1);
  EXPECT_EQ(document.GetActivePage(), made);
  EXPECT_EQ(view.tabs, (std::vector<std::wstring>{L"Chart", L"Page-2"}));
  const Gdiplus::Size total = made->GetPageTotalSize();
  EXPECT_EQ(made->GetScrollPoint().X, (total.Width - 40000) / 2);
  EXPECT_EQ(made->GetScrollPoint().Y, (total.Height - 30000) / 2 - 2);

  // Without an attached view no page is made, and the result is null.
  ModifiedDocument unseen;
  EXPECT_EQ(unseen.CreateNewPage(), nullptr);
  EXPECT_EQ(unseen.GetPagesCount(), 0);
}

TEST_F(GanttConversionTest, TheLibraryChartIsCentredByItsPinAndOtherShapesAreRefused) {
  DGGantt& library = gantt_test::NewChart(*page, 2);
  // The fixture ships no library of this name, so the chart's own saved XML is entered as the
  // library shape.
  view.shapes["Project\\Gantt/Gantt"] = library.ToString();
  DGGantt* chart = document.CreateGanttFromLib();
  ASSERT_NE(chart, nullptr);
  EXPECT_EQ(chart->GetPage(), page);
  // The source chart is still on the same page, so the copy needs an ID of its own.
  EXPECT_NE(chart->GetID(), library.GetID());
  EXPECT_NEAR(chart->GetDGParentPin().X.ResultFloat(), page->GetWidth() / 2, 1e-3);
  EXPECT_NEAR(chart->GetDGParentPin().Y.ResultFloat(), page->GetHeight() / 2, 1e-3);
  EXPECT_EQ(chart->Tasks.size(), 2u);

  // Counted after the successful creation, so a shape that is refused but left on the page would
  // show up as one item too many.
  const size_t before = Items(*page).size();
  // First the name is found but holds a time bar, which is the wrong kind of shape; then the name
  // is not found at all. Both have to end in null.
  view.shapes["Project\\Gantt/Gantt"] = view.shapes.at("Project\\timeline/Time Bar");
  EXPECT_EQ(document.CreateGanttFromLib(), nullptr);
  view.shapes.erase("Project\\Gantt/Gantt");
  EXPECT_EQ(document.CreateGanttFromLib(), nullptr);
  EXPECT_EQ(Items(*page).size(), before);
}

TEST_F(GanttConversionTest, ATimelineHasABarOverTheChartAndAMilestonePerTaskOnIt) {
  DGGantt& chart = ProjectChart();
  // Taken before the conversion, so that comparing it afterwards shows whether the chart was
  // touched.
  const std::string record = ChartRecord(chart);
  const Gdiplus::RectF result = document.GanttToTimeline(&chart);
  EXPECT_EQ(result, Gdiplus::RectF());
  EXPECT_EQ(ChartRecord(chart), record) << "the chart is not changed";
  DGPage* timeline = document.GetActivePage();
  ASSERT_NE(timeline, page);
  EXPECT_EQ(timeline->GetName(), L"Page-2");

  const std::vector<DGItem*> bars = OfKind(*timeline, kTimeBarKind);
  ASSERT_EQ(bars.size(), 1u);
  DGItem& bar = *bars[0];
  EXPECT_DOUBLE_EQ(Data(bar, "P1").ResultDouble(), chart.StartDate);
  EXPECT_DOUBLE_EQ(Data(bar, "P2").ResultDouble(), chart.FinishDate);
  EXPECT_DOUBLE_EQ(Data(bar, "P3").ResultDouble(), chart.FinishDate);
  EXPECT_EQ(Data(bar, "P4").ResultStringU8(), chart.DateFormat);
  EXPECT_DOUBLE_EQ(User(bar, "SDate"), chart.StartDate);
  // Dur is the bar's width per day. A bar 900 wide over 9 days would have 100, and a task starting
  // 4 days after the chart would sit 400 from the bar's left end.
  EXPECT_NEAR(User(bar, "Dur"), bar.GetWidth() / (chart.FinishDate - chart.StartDate), 1e-4);
  EXPECT_NEAR(bar.GetDGParentPin().X.ResultFloat(), timeline->GetWidth() / 2, 1e-3);

  const std::vector<DGItem*> marks = OfKind(*timeline, ShapeKinds::kTimelineMilestone);
  ASSERT_EQ(marks.size(), chart.Tasks.size());
  // The milestones' formulas name the bar by its ID, so the expected text can only be put together
  // once the bar has been found.
  const std::string b = "Shape" + std::to_string(bar.GetID());
  // The pin is the middle of the bar, so half the width leads back to its left end, from which the
  // days are measured.
  const float barLeft = bar.GetDGParentPin().X.ResultFloat() - bar.GetWidth() / 2;
  for (size_t i = 0; i < marks.size(); ++i) {
    SCOPED_TRACE(i);
    DGItem& mark = *marks[i];
    const DGGanttTask& task = *chart.Tasks[i];
    EXPECT_DOUBLE_EQ(Data(mark, "Date").ResultDouble(), task.Start);
    EXPECT_EQ(Text(mark, 1), CellText(task, DGGantt::kTaskNameColumn));
    // The position is kept as a formula over the milestone's date and the bar's start and scale,
    // and not as a fixed point. The two checks after it compare the evaluated pin with the same
    // sum done by hand.
    EXPECT_EQ(mark.GetUserSheet().GetByName("SPos", true)->Value.GetFormulaU8(),
              b + ".PARPNT((Var.Date-" + b + ".Var.SDate)*" + b + ".Var.Dur," + b + ".Height*0.5)");
    EXPECT_NEAR(mark.GetDGParentPin().X.ResultFloat(), barLeft + (task.Start - chart.StartDate) * User(bar, "Dur"),
                1e-2);
    EXPECT_NEAR(mark.GetDGParentPin().Y.ResultFloat(), bar.GetDGParentPin().Y.ResultFloat(), 1e-2);
    EXPECT_FLOAT_EQ(mark.GetHeight(), bar.GetHeight());
    // Both low lock bits have to be set; masking leaves the other bits unchecked.
    EXPECT_EQ(mark.GetLockFlag() & 0x3u, 0x3u);
    EXPECT_EQ(Data(mark, "P2").ResultStringU8(), chart.DateFormat);
    EXPECT_DOUBLE_EQ(Data(mark, "GanttID").ResultDouble(), task.ID) << "the task's data as shape data";
  }
  // Plan and Design start on the same day: Design's labels move down.
  EXPECT_EQ(marks[0]->GetControlSheet().GetAt(0)->Position.Y.GetFormulaU8(), "Height*1.5+16");
  // A staggered milestone is told by its first control point: "Height*2.5" in place of the usual
  // "Height*1.5+16". Its second control point is tied to the first, 40 further on.
  EXPECT_EQ(marks[1]->GetControlSheet().GetAt(0)->Position.Y.GetFormulaU8(), "Height*2.5");
  EXPECT_EQ(marks[1]->GetControlSheet().GetAt(1)->Position.Y.GetFormulaU8(), "Controls.C2.DynY+40");
}

// Three tasks start on day 0 and the fourth on day 7. The second is too near the first and is
// moved; the third is just as near, but follows a moved one and keeps the usual place; the fourth
// has room enough.
TEST_F(GanttConversionTest, MilestonesCloseTogetherAreStaggeredButNeverTwoInARow) {
  DGGantt& chart = gantt_test::NewChart(*page, 4);
  for (size_t i = 0; i < 4; ++i) Schedule(chart, *chart.Tasks[i], i == 3 ? 7 : 0, 1);
  document.GanttToTimeline(&chart);
  const std::vector<DGItem*> marks = OfKind(*document.GetActivePage(), ShapeKinds::kTimelineMilestone);
  ASSERT_EQ(marks.size(), 4u);
  // The formula text is compared and not the evaluated height, so the answer does not depend on
  // the size of the milestone.
  const auto staggered = [](DGItem* mark) {
    return mark->GetControlSheet().GetAt(0)->Position.Y.GetFormulaU8() == "Height*2.5";
  };
  EXPECT_FALSE(staggered(marks[0]));
  EXPECT_TRUE(staggered(marks[1]));
  EXPECT_FALSE(staggered(marks[2])) << "the one after a staggered milestone stays";
  EXPECT_FALSE(staggered(marks[3])) << "a week later is far enough";
}

TEST_F(GanttConversionTest, AnEmptyChartGivesTheBarAloneAndAnUnnamedUnitOnlyTheDate) {
  DGGantt& chart = gantt_test::NewChart(*page, 0);
  chart.MajorUnit = DGGantt::kWeek;
  document.GanttToTimeline(&chart);
  const std::vector<DGItem*> items = Items(*document.GetActivePage());
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(ShapeKinds::Of(*items[0]), kTimeBarKind);
  EXPECT_DOUBLE_EQ(Data(*items[0], "P3").ResultDouble(), chart.FinishDate);

  // A null chart gives the empty rectangle and adds no page. The count of 3 further down relies on
  // this: the chart's page, the page of the first conversion and that of the conversion without
  // libraries.
  EXPECT_EQ(document.GanttToTimeline(nullptr), Gdiplus::RectF());
  view.shapes.clear();
  document.GanttToTimeline(&chart);
  EXPECT_EQ(document.GetPagesCount(), 3) << "the page comes even without the library";
  EXPECT_TRUE(Items(*document.GetActivePage()).empty());
  // As with a new page, a document without a view converts nothing, even when the chart itself is
  // valid.
  ModifiedDocument unseen;
  EXPECT_EQ(unseen.GanttToTimeline(&chart), Gdiplus::RectF());
  EXPECT_EQ(unseen.GetPagesCount(), 0);
}

}  // namespace
