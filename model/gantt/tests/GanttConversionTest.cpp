// A Gantt chart turned into a timeline and into a mind map on new pages,
// the mind map read back as a task table, and the pages and library shapes
// these start from, all with the shipped libraries.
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
#include "model/tools/DGTool.h"
#include "model/tools/DGToolSet.h"
#include "model/tools/operation/DGOpeAssist.h"

namespace {

using gantt_test::CellText;
using gantt_test::Monday;
using gantt_test::Name;
using gantt_test::Schedule;

// A view whose program ships the libraries in the program folder, and
// that records the page tabs it is told of.
class LibraryView : public HeadlessView {
 public:
  explicit LibraryView(DGDocument& document) {
    host.client = CRect(0, 0, 800, 600);
    SetToolHost(&tools);
    tools.SetCurrentTool(&tool);
    Ship("Project\\timeline", L"\\library\\Project\\timeline.dgt");
    Ship("Mind Map\\Mind Shapes", L"\\library\\Mind Map\\Mind Shapes.dgt");
    AttachDocument(&document);
  }
  DGToolSet* GetToolSet() override { return &tools; }
  // Looks the shape up under the library and shape names joined by a slash. A miss gives an empty
  // string and leaves name as it was, which is how the tests play a missing library: they erase
  // entries from shapes.
  std::string GetLibShapeData(const std::string& library, const std::string& shape, std::string& name) override {
    const auto found = shapes.find(library + "/" + shape);
    if (found == shapes.end()) return {};
    name = shape;
    return found->second;
  }
  // The index must lie between 0 and the number of tabs held, or the iterator runs past the end. A
  // label for a second page therefore needs the first page's tab to be there already.
  void InsertPageLabel(int index, const std::wstring& caption) override { tabs.insert(tabs.begin() + index, caption); }

  std::map<std::string, std::string> shapes;
  std::vector<std::wstring> tabs;
  DGToolSet tools;
  DGTool tool{&tools};

 private:
  // Returns nothing because ASSERT_TRUE needs a void function. A library that cannot be read fails
  // the test, but the assertion leaves only this helper: the constructor goes on without those
  // shapes.
  void Ship(const std::string& library, const wchar_t* path) {
    std::string error;
    const std::unique_ptr<SymbolLibrary> shipped = ReadLibraryFile(ResolveLibraryPath(path), "", error);
    ASSERT_TRUE(shipped) << error;
    for (const SymbolRecord& symbol : shipped->symbols) shapes[library + "/" + symbol.nameU] = symbol.xml;
  }
};

class GanttConversionTest : public ::testing::Test {
 protected:
  // The page is appended before the view exists, so tabs is set by hand to hold its name. The
  // members rely on the order they are declared in: the document, the page made from it, then the
  // view attached to it.
  GanttConversionTest() : page(document.AppendPage(L"Chart")), view(document) { view.tabs = {page->GetName()}; }
  // The undo and operation data are reached through static calls, outside the fixture, so they are
  // cleared here while the document is still alive; members are destroyed only after this body.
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
    Schedule(chart, *chart.Tasks[1], 0, 2);
    // Day 4 is Friday 5 January, so the three working days are Friday, Monday and Tuesday. They
    // end at the midnight that begins day 9, where Ship starts.
    Schedule(chart, *chart.Tasks[2], 4, 3);
    Schedule(chart, *chart.Tasks[3], 9, 0);
    // Design and Build go to level 1, which leaves Plan, given no dates here, as the summary above
    // them.
    chart.IdentTask(chart.Tasks[1].get());
    chart.IdentTask(chart.Tasks[2].get());
    chart.LinkTask(chart.Tasks[1].get(), chart.Tasks[2].get());
    return chart;
  }

  // The items of the page's user layer in order.
  static std::vector<DGItem*> Items(const DGPage& on) {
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
  static std::wstring Text(DGItem& item, int index) {
    // A dash stands for an item without a text at this index, which keeps it apart from a text
    // that is there but empty.
    return item.GetTextSheet().GetCount() > index ? item.GetTextSheet().GetAt(index)->GetPlainText() : L"-";
  }
  static std::string ChartRecord(DGGantt& chart) { return SavedXml(chart); }

  ModifiedDocument document;
  DGPage* page;
  LibraryView view;
};

constexpr int kTimeBarKind = 25;

TEST_F(GanttConversionTest, ANewPageIsNamedLastActiveAndCentredInTheView) {
  view.host.client = CRect(0, 0, 40000, 30000);
  DGPage* made = document.CreateNewPage();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->GetName(), L"Page-2");
  EXPECT_EQ(document.GetPageIndex(made), 1);
  EXPECT_EQ(document.GetActivePage(), made);
  EXPECT_EQ(view.tabs, (std::vector<std::wstring>{L"Chart", L"Page-2"}));
  const Gdiplus::Size total = made->GetPageTotalSize();
  // Centring takes half of what the page area exceeds the client by, so a client larger than the
  // area gives a negative scroll. The vertical value is 2 less than the plain half.
  EXPECT_EQ(made->GetScrollPoint().X, (total.Width - 40000) / 2);
  EXPECT_EQ(made->GetScrollPoint().Y, (total.Height - 30000) / 2 - 2);

  ModifiedDocument unseen;
  EXPECT_EQ(unseen.CreateNewPage(), nullptr);
  EXPECT_EQ(unseen.GetPagesCount(), 0);
}

TEST_F(GanttConversionTest, TheLibraryChartIsCentredByItsPinAndOtherShapesAreRefused) {
  DGGantt& library = gantt_test::NewChart(*page, 2);
  // The record of a chart on the page serves as the library's shape. That chart stays on the page,
  // so the one made from its record must get an ID of its own.
  view.shapes["Project\\Gantt/Gantt"] = library.ToString();
  DGGantt* chart = document.CreateGanttFromLib();
  ASSERT_NE(chart, nullptr);
  EXPECT_EQ(chart->GetPage(), page);
  EXPECT_NE(chart->GetID(), library.GetID());
  EXPECT_NEAR(chart->GetDGParentPin().X.ResultFloat(), page->GetWidth() / 2, 1e-3);
  EXPECT_NEAR(chart->GetDGParentPin().Y.ResultFloat(), page->GetHeight() / 2, 1e-3);
  EXPECT_EQ(chart->Tasks.size(), 2u);

  const size_t before = Items(*page).size();
  // A readable shape that is no Gantt chart, under the chart's name: it must be refused for what
  // it is, and leave nothing behind on the layer.
  view.shapes["Project\\Gantt/Gantt"] = view.shapes.at("Project\\timeline/Time Bar");
  EXPECT_EQ(document.CreateGanttFromLib(), nullptr);
  view.shapes.erase("Project\\Gantt/Gantt");
  EXPECT_EQ(document.CreateGanttFromLib(), nullptr);
  EXPECT_EQ(Items(*page).size(), before);
}

TEST_F(GanttConversionTest, ATimelineHasABarOverTheChartAndAMilestonePerTaskOnIt) {
  DGGantt& chart = ProjectChart();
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
  // Dur is the bar's width for one day: a bar 650 wide over 13 days would give 50.
  EXPECT_NEAR(User(bar, "Dur"), bar.GetWidth() / (chart.FinishDate - chart.StartDate), 1e-4);
  EXPECT_NEAR(bar.GetDGParentPin().X.ResultFloat(), timeline->GetWidth() / 2, 1e-3);

  const std::vector<DGItem*> marks = OfKind(*timeline, ShapeKinds::kTimelineMilestone);
  ASSERT_EQ(marks.size(), chart.Tasks.size());
  const std::string b = "Shape" + std::to_string(bar.GetID());
  // The pin is the bar's middle, so half the width leads to the left edge, from which the days are
  // measured.
  const float barLeft = bar.GetDGParentPin().X.ResultFloat() - bar.GetWidth() / 2;
  for (size_t i = 0; i < marks.size(); ++i) {
    SCOPED_TRACE(i);
    DGItem& mark = *marks[i];
    const DGGanttTask& task = *chart.Tasks[i];
    EXPECT_DOUBLE_EQ(Data(mark, "Date").ResultDouble(), task.Start);
    EXPECT_EQ(Text(mark, 1), CellText(task, DGGantt::kTaskNameColumn));
    // The position is kept as a formula over the bar's own cells, so it depends on the bar and not
    // on fixed numbers. With 50 units a day, Ship on day 9 lies 450 from the bar's left end, at
    // half its height.
    EXPECT_EQ(mark.GetUserSheet().GetByName("SPos", true)->Value.GetFormulaU8(),
              b + ".PARPNT((Var.Date-" + b + ".Var.SDate)*" + b + ".Var.Dur," + b + ".Height*0.5)");
    // The same position worked out from the numbers, which shows that the formula was evaluated
    // and not merely stored.
    EXPECT_NEAR(mark.GetDGParentPin().X.ResultFloat(), barLeft + (task.Start - chart.StartDate) * User(bar, "Dur"),
                1e-2);
    EXPECT_NEAR(mark.GetDGParentPin().Y.ResultFloat(), bar.GetDGParentPin().Y.ResultFloat(), 1e-2);
    EXPECT_FLOAT_EQ(mark.GetHeight(), bar.GetHeight());
    EXPECT_EQ(mark.GetLockFlag() & 0x3u, 0x3u);
    EXPECT_EQ(Data(mark, "P2").ResultStringU8(), chart.DateFormat);
    EXPECT_DOUBLE_EQ(Data(mark, "GanttID").ResultDouble(), task.ID) << "the task's data as shape data";
  }
  // Plan and Design start on the same day: Design's labels move down.
  EXPECT_EQ(marks[0]->GetControlSheet().GetAt(0)->Position.Y.GetFormulaU8(), "Height*1.5+16");
  EXPECT_EQ(marks[1]->GetControlSheet().GetAt(0)->Position.Y.GetFormulaU8(), "Height*2.5");
  EXPECT_EQ(marks[1]->GetControlSheet().GetAt(1)->Position.Y.GetFormulaU8(), "Controls.C2.DynY+40");
}

TEST_F(GanttConversionTest, MilestonesCloseTogetherAreStaggeredButNeverTwoInARow) {
  DGGantt& chart = gantt_test::NewChart(*page, 4);
  // The first three tasks share a day and the fourth starts a week later. The second is staggered
  // because the first is on the same day; the third is as close but follows a staggered one; the
  // fourth follows an unstaggered one, so only its distance keeps it in place.
  for (size_t i = 0; i < 4; ++i) Schedule(chart, *chart.Tasks[i], i == 3 ? 7 : 0, 1);
  document.GanttToTimeline(&chart);
  const std::vector<DGItem*> marks = OfKind(*document.GetActivePage(), ShapeKinds::kTimelineMilestone);
  ASSERT_EQ(marks.size(), 4u);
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

  // A null chart makes no page: the count of 3 checked below is Chart, the timeline above and the
  // one made without the library.
  EXPECT_EQ(document.GanttToTimeline(nullptr), Gdiplus::RectF());
  view.shapes.clear();
  document.GanttToTimeline(&chart);
  EXPECT_EQ(document.GetPagesCount(), 3) << "the page comes even without the library";
  EXPECT_TRUE(Items(*document.GetActivePage()).empty());
  ModifiedDocument unseen;
  EXPECT_EQ(unseen.GanttToTimeline(&chart), Gdiplus::RectF());
  EXPECT_EQ(unseen.GetPagesCount(), 0);
}

// --- mind maps ---

class GanttMindMapTest : public GanttConversionTest {
 protected:
  // The topics under the item in its sub list, in order.
  static std::vector<DGItem*> Topics(const DGItem& item) {
    std::vector<DGItem*> topics;
    // Gives the direct topics only, without the connectors that the parent's sub list also holds;
    // Tree goes deeper by calling this for each of them.
    item.GetmmSubShapes(topics, false, false, false);
    return topics;
  }
  // "name(sub,sub(subsub))" of the tree below the item.
  static std::wstring Tree(DGItem& item) {
    // The first text is the topic's own name. A topic without subtopics gives its name alone, so
    // T1 over T2 and T3 becomes T1(T2,T3), and each subtopic is written by the same call.
    std::wstring text = Text(item, 0);
    const std::vector<DGItem*> below = Topics(item);
    if (below.empty()) return text;
    text += L"(";
    for (size_t i = 0; i < below.size(); ++i) text += (i ? L"," : L"") + Tree(*below[i]);
    return text + L")";
  }
  DGItem& Central() {
    // Expects the mind map on the active page, as it is right after a conversion. Without a
    // central topic the checked access below throws and ends the test, where a plain index would
    // read past the vector.
    const std::vector<DGItem*> central = OfKind(*document.GetActivePage(), ShapeKinds::kCentralTopic);
    EXPECT_EQ(central.size(), 1u);
    return *central.at(0);
  }
  // The chart of the levels, task i named "T<i+1>".
  DGGantt& LeveledChart(const std::vector<int>& levels) {
    DGGantt& chart = gantt_test::NewChart(*page, static_cast<int>(levels.size()));
    for (size_t i = 0; i < levels.size(); ++i) {
      Name(*chart.Tasks[i], L"T" + std::to_wstring(i + 1));
      // Levels are written straight into the tasks, past the chart's indent operations, so an
      // outline can jump from 0 to 2 or go below 0.
      chart.Tasks[i]->Level = levels[i];
    }
    return chart;
  }
  // Filled by MindMapToGantt: the headings, the rows with their cells in the order of the
  // headings, and the topics, as many as there are rows.
  std::vector<std::wstring> columns;
  std::vector<std::vector<std::wstring>> rows;
  std::vector<DGItem*> topics;
};

TEST_F(GanttMindMapTest, TasksHangUnderTheirNearestEarlierTaskOfALowerLevel) {
  // T2 and T3 at level 1 hang under T1, T4 at level 0 starts a new branch, and T5 at level 2 goes
  // under T4 although no level 1 lies between. T6 at -1 has no place.
  DGGantt& chart = LeveledChart({0, 1, 1, 0, 2, -1});
  const std::string record = ChartRecord(chart);
  EXPECT_EQ(document.GanttToMindmap(&chart), Gdiplus::RectF());
  EXPECT_EQ(ChartRecord(chart), record);
  DGItem& central = Central();
  EXPECT_EQ(Tree(central), L"Project(T1(T2,T3),T4(T5))") << "a negative level is left out";
  EXPECT_NEAR(central.GetDGParentPin().X.ResultFloat(), document.GetActivePage()->GetWidth() / 2, 1);
  EXPECT_EQ(ShapeKinds::Of(*Topics(central)[0]), 16);
  EXPECT_EQ(ShapeKinds::Of(*Topics(*Topics(central)[0])[0]), ShapeKinds::kSubTopic);
  // Each topic joined to its parent by a flexible connector before it in
  // the parent's list, glued at both ends.
  DGPage& map = *document.GetActivePage();
  for (DGItem* parent : {&central, Topics(central)[0], Topics(central)[1]})
    for (DGItem* topic : Topics(*parent)) {
      // The list holds shape IDs with each connector just before its topic, such as line, T1,
      // line, T4 for the centre.
      const std::vector<int>& subs = parent->GetMiscSheet().SubLevel;
      const auto at = std::find(subs.begin(), subs.end(), static_cast<int>(topic->GetID()));
      // Guards the step back to the entry before: a topic that stands first, or an empty list,
      // would leave none to read.
      ASSERT_NE(at, subs.begin());
      DGObject* line = map.GetObjectByID(static_cast<unsigned long>(*(at - 1)));
      ASSERT_NE(line, nullptr);
      EXPECT_NE(line->ObjToFlexibleLine(), nullptr);
      const DGConnect* begin = map.GetConnectFrom(line->ObjToItem()->GetID(), DGConnectTo::kPartBegin);
      const DGConnect* end = map.GetConnectFrom(line->ObjToItem()->GetID(), DGConnectTo::kPartEnd);
      ASSERT_TRUE(begin && end);
      EXPECT_EQ(begin->ToShape, parent->GetID());
      EXPECT_EQ(end->ToShape, topic->GetID());
      EXPECT_EQ(topic->GetMiscSheet().SuperLevel, static_cast<int>(parent->GetID()));
    }
}

TEST_F(GanttMindMapTest, ALinkBecomesACurveFromTheBeginTasksTopicToTheEndTasks) {
  // Both rounds put their chart on the fixture's page and their map on a new one, so the active
  // page is the map of this round.
  for (const bool fromStart : {false, true}) {
    SCOPED_TRACE(fromStart);
    DGGantt& chart = LeveledChart({0, 0, 0});
    // With the third field true the curve runs the other way, from the topic of the end task to
    // that of the begin task, as the ToShape checks below show.
    chart.Links.push_back({chart.Tasks[0]->ID, chart.Tasks[2]->ID, fromStart, false});
    chart.Links.push_back({chart.Tasks[0]->ID, 999, false, false});
    document.GanttToMindmap(&chart);
    DGPage& map = *document.GetActivePage();
    const std::vector<DGItem*> mains = Topics(Central());
    ASSERT_EQ(mains.size(), 3u);
    std::vector<DGItem*> curves;
    for (DGItem* item : Items(map))
      if (item->GetObjectType() == eObjCurve) curves.push_back(item);
    ASSERT_EQ(curves.size(), 1u) << "a link to a missing task is left out";
    const DGConnect* begin = map.GetConnectFrom(curves[0]->GetID(), DGConnectTo::kPartBegin);
    const DGConnect* end = map.GetConnectFrom(curves[0]->GetID(), DGConnectTo::kPartEnd);
    ASSERT_TRUE(begin && end);
    EXPECT_EQ(begin->ToShape, (fromStart ? mains[2] : mains[0])->GetID());
    EXPECT_EQ(end->ToShape, (fromStart ? mains[0] : mains[2])->GetID());
    EXPECT_GT(begin->ToPart, DGConnectTo::kPartInwardBase);
    EXPECT_EQ(curves[0]->GetFormat().m_line.m_weight, 2);
    EXPECT_EQ(curves[0]->GetFormat().m_line.m_dash.GetID(), 10);
  }
}

TEST_F(GanttMindMapTest, TheMapReadBackKeepsNamesOrderLevelsAndPredecessors) {
  DGGantt& chart = ProjectChart();
  document.GanttToMindmap(&chart);
  document.MindMapToGantt(&Central(), columns, rows, topics);
  ASSERT_GE(columns.size(), 4u);
  // Columns for shape data come before the four fixed ones, and their number depends on what the
  // topics carry, so only the tail is compared. The size check above keeps the step back by 4
  // inside the vector.
  const std::vector<std::wstring> last(columns.end() - 4, columns.end());
  EXPECT_EQ(last, (std::vector<std::wstring>{L"ID", L"Task Name", L"Predecessors", L"Level"}));
  ASSERT_EQ(rows.size(), chart.Tasks.size());
  ASSERT_EQ(topics.size(), rows.size());
  // Row IDs count from 1, and a predecessor's ID is followed by a comma even when it is the only
  // one. Level 0 is a main topic; the centre has no row.
  const std::vector<std::vector<std::wstring>> expected = {{L"1", L"Plan", L"", L"0"},
                                                           {L"2", L"Design", L"", L"1"},
                                                           {L"3", L"Build", L"2,", L"1"},
                                                           {L"4", L"Ship", L"", L"0"}};
  for (size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(i);
    ASSERT_EQ(rows[i].size(), columns.size());
    EXPECT_EQ(std::vector<std::wstring>(rows[i].end() - 4, rows[i].end()), expected[i]);
  }
}

TEST_F(GanttMindMapTest, ShapeDataColumnsAreFoundOnceAndDatesKeepTheirTime) {
  DGGantt& chart = LeveledChart({0, 0});
  document.GanttToMindmap(&chart);
  const std::vector<DGItem*> mains = Topics(Central());
  ASSERT_EQ(mains.size(), 2u);
  // Removes shape data that the conversion may have put on the topics, which would add columns of
  // its own to the six counted below.
  for (DGItem* topic : mains) topic->GetPropertySheet().Clear();
  const auto add = [](DGItem& item, const wchar_t* label, Data_Value_Type type, const std::string& format,
                      double value) {
    DGProperty* row = item.GetPropertySheet().AutoAddProperty();
    row->Label = label;
    row->Type = static_cast<int>(type);
    row->Format.SetResultStringU8(format);
    row->Value.SetResultDouble(value);
  };
  add(*mains[0], L"Cost", Data_Value_Type::Number, "0", 5);
  // Labels are matched without regard to case and the first spelling met gives the heading, so
  // Cost and cost make one column; with Due and the four fixed ones that is six.
  add(*mains[1], L"cost", Data_Value_Type::Number, "0", 7);
  // Half a day after midnight is noon. The row's own format shows no time, yet the cell must hold
  // it, or it would be lost in the table.
  add(*mains[1], L"Due", Data_Value_Type::Date, "yyyy-MM-dd", Monday() + 0.5);
  document.MindMapToGantt(&Central(), columns, rows, topics);
  ASSERT_EQ(columns.size(), 6u);
  EXPECT_EQ(columns[0], L"Cost");
  EXPECT_EQ(columns[1], L"Due");
  EXPECT_EQ(rows[0][0], L"5");
  // The first topic has no Due row. Its cell is empty, not left out, so the cells keep their
  // places under the headings.
  EXPECT_EQ(rows[0][1], L"");
  EXPECT_EQ(rows[1][0], L"7") << "a label in another case fills the same column";
  EXPECT_EQ(rows[1][1], L"2024-01-01 12:00:00");
}

TEST_F(GanttMindMapTest, EmptyChartsAndMapsGiveACentralTopicAndNoRows) {
  DGGantt& chart = LeveledChart({});
  document.GanttToMindmap(&chart);
  EXPECT_EQ(Items(*document.GetActivePage()).size(), 1u);
  document.MindMapToGantt(&Central(), columns, rows, topics);
  EXPECT_EQ(columns, (std::vector<std::wstring>{L"ID", L"Task Name", L"Predecessors", L"Level"}));
  EXPECT_TRUE(rows.empty());
  EXPECT_TRUE(topics.empty());

  // Cleared by hand so that the next check shows whether a null topic writes any heading at all.
  columns.clear();
  document.MindMapToGantt(nullptr, columns, rows, topics);
  EXPECT_TRUE(columns.empty());
  EXPECT_EQ(document.GanttToMindmap(nullptr), Gdiplus::RectF());
  view.shapes.clear();
  const int pages = document.GetPagesCount();
  document.GanttToMindmap(&chart);
  EXPECT_EQ(document.GetPagesCount(), pages + 1);
  EXPECT_TRUE(Items(*document.GetActivePage()).empty()) << "no central topic, nothing else";
}

}  // namespace
