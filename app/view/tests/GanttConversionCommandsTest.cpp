// The drawing view's commands that turn the selected Gantt chart into a
// timeline or a mind map on a new page, through the shipped libraries:
// the chart stays, no undo step is filed, a mind map adds its diagram kind.
// And back: the page's mind map made a chart through the import wizard.
#include <gtest/gtest.h>

#include <wx/choice.h>
#include <wx/grid.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/shell/CLanguageLibrary.h"
#include "app/shell/CommandIds.h"
#include "app/view/events/LibraryShapeQuery.h"
#include "app/view/gantt/CGanttImportData.h"
#include "app/view/gantt/CGanttImportWz.h"
#include "app/view/tests/ShownViewFixture.h"
#include "app/view/tests/WizardScript.h"
#include "model/core/ShapeKinds.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/document/settings/DocConfig.h"
#include "model/gantt/tests/GanttChartSupport.h"
#include "model/library/LibraryFile.h"
#include "model/library/LibraryPaths.h"
#include "model/testing/SavedXml.h"
#include "model/text/DGText.h"
#include "model/undo/ActionManager.h"

namespace {

// The fixture keeps one three-task chart on Page-1 and the shipped libraries its conversions draw
// shapes from. Tests select the chart, run a command, and read the result back from whichever page
// is then active, so the helpers below look at the active page and not at the chart's own.
class GanttConversionCommandsTest : public ShownViewFixture {
 protected:
  GanttConversionCommandsTest() {
    EXPECT_TRUE(language.Load(CLanguageLibrary::PathOf(L"en")));
    CLanguageLibrary::SetResourceSource(&language);
    // The first argument is the name a shape query asks for and is compared exactly; the second
    // only locates the file on disk.
    Ship("Project\\timeline", L"\\library\\Project\\timeline.dgt");
    Ship("Mind Map\\Mind Shapes", L"\\library\\Mind Map\\Mind Shapes.dgt");
    Ship("Project\\Gantt", L"\\library\\Project\\Gantt.dgt");
    page = document.AppendPage(L"Page-1");
    chart = &gantt_test::NewChart(*page, 3);
    for (size_t i = 0; i < 3; ++i) gantt_test::Name(*chart->Tasks[i], L"Task " + std::to_wstring(i + 1));
    // Indenting the second task gives the levels 0, 1, 0, the small hierarchy that the mind map
    // and the chart made from it have to reproduce.
    chart->IdentTask(chart->Tasks[1].get());
    Show("gantt conversions");
    // The main frame answers from its libraries; here the shipped ones.
    frame->Bind(EVT_LIBRARY_SHAPE, [this](LibraryShapeQuery& query) {
      // A query that matches no library and symbol leaves its xml as it arrived.
      for (const Shipped& library : libraries)
        if (query.Library() == library.name)
          for (const SymbolRecord& symbol : library.file->symbols)
            if (symbol.nameU == query.Shape()) query.xml = symbol.xml;
    });
  }
  // The resource source points at the language member, so it is cleared here, before the members
  // are destroyed.
  ~GanttConversionCommandsTest() override { CLanguageLibrary::SetResourceSource(nullptr); }

  void Ship(const std::string& name, const wchar_t* path) {
    std::string error;
    libraries.push_back({name, ReadLibraryFile(ResolveLibraryPath(path), "", error)});
    EXPECT_NE(libraries.back().file, nullptr) << error;
  }
  bool Enabled(int id) { return State(id).GetEnabled(); }
  // The items of the active page's user layer of the kind.
  std::vector<DGItem*> OnActivePage(int kind) {
    // Only direct children of the layer are looked at, in their order there; a shape nested inside
    // another one is not counted.
    std::vector<DGItem*> items;
    for (DGObject* child = document.GetActivePage()->GetActiveLayer()->GetFirstChild(); child; child = child->GetNext())
      if (DGItem* item = child->ObjToItem(); item && ShapeKinds::Of(*item) == kind) items.push_back(item);
    return items;
  }
  std::vector<DGGantt*> ChartsOnActivePage() {
    std::vector<DGGantt*> charts;
    for (DGObject* child = document.GetActivePage()->GetActiveLayer()->GetFirstChild(); child; child = child->GetNext())
      if (DGGantt* found = child->ObjToGantt()) charts.push_back(found);
    return charts;
  }
  // The chart's page shown again with the chart selected.
  void SelectChart() {
    // A conversion leaves its new page active, so the chart's page has to come back before the
    // chart can be selected again.
    document.SetActivePage(page);
    Select({chart});
  }

  // The chart's tasks as a map on a new page: a central topic, "Task 1"
  // with the sub-topic "Task 2", and "Task 3".
  void ShowChartAsMindMap() {
    // On return the map's page is the active one, which the conversion back relies on. The page
    // count of 2 holds only when a test calls this once, from the single starting page. A failed
    // assertion here leaves just this helper, not the calling test.
    SelectChart();
    Run(CommandIds::kGanttToMindMap);
    ASSERT_EQ(document.GetPagesCount(), 2);
  }
  // Runs 34016 with the script driving the wizard.
  void RunMindMapToGantt(const std::function<void(CGanttImportWz&)>& steps) {
    // The script must exist before the command runs, since it drives the wizard while the command
    // is still busy. Checking ran matters: had no wizard opened, the expectations inside the steps
    // would be skipped without a failure.
    WizardScript<CGanttImportWz> script(steps);
    Run(CommandIds::kMindMapToGantt);
    EXPECT_TRUE(script.ran);
    // The streamed text is evaluated only when the expectation fails, so front() is never called
    // on an empty list.
    EXPECT_TRUE(script.messages.empty()) << script.messages.front();
  }
  static std::wstring TaskName(const DGGanttTask& task) {
    const DGGanttCell* cell = task.GetCellByType(DGGantt::kTaskNameColumn);
    // A missing cell or text gives "?", which fails the name comparison instead of dereferencing
    // null.
    return cell && cell->Text ? cell->Text->GetPlainText() : L"?";
  }

  struct Shipped {
    std::string name;
    std::unique_ptr<SymbolLibrary> file;
  };
  CLanguageLibrary language;
  std::vector<Shipped> libraries;
  DGPage* page = nullptr;
  // Kept as a plain pointer for the whole test; no test here undoes anything, which could put
  // another object in the chart's place.
  DGGantt* chart = nullptr;
};

TEST_F(GanttConversionCommandsTest, TheCommandsNeedASelectedChart) {
  Deselect();
  EXPECT_FALSE(Enabled(CommandIds::kGanttToTimeline));
  EXPECT_FALSE(Enabled(CommandIds::kGanttToMindMap));
  // Run although it is disabled: the page count must stay at 1.
  Run(CommandIds::kGanttToTimeline);
  EXPECT_EQ(document.GetPagesCount(), 1);
  SelectChart();
  EXPECT_TRUE(Enabled(CommandIds::kGanttToTimeline));
  EXPECT_TRUE(Enabled(CommandIds::kGanttToMindMap));
}

TEST_F(GanttConversionCommandsTest, TheTimelineCommandShowsANewPageOfMilestones) {
  SelectChart();
  // The saved form is compared as a whole afterwards, so a change to any saved property of the
  // chart would show.
  const std::string record = SavedXml(*chart);
  const int depth = document.GetActionManager().GetUndoDepth();
  Run(CommandIds::kGanttToTimeline);
  ASSERT_EQ(document.GetPagesCount(), 2);
  EXPECT_EQ(document.GetActivePageIndex(), 1);
  EXPECT_EQ(document.GetActivePage()->GetName(), L"Page-2");
  EXPECT_EQ(OnActivePage(25).size(), 1u);
  const std::vector<DGItem*> marks = OnActivePage(ShapeKinds::kTimelineMilestone);
  // One milestone for each task, the indented one included, in task order.
  ASSERT_EQ(marks.size(), 3u);
  EXPECT_EQ(marks[2]->GetTextSheet().GetAt(1)->GetPlainText(), L"Task 3");
  EXPECT_EQ(SavedXml(*chart), record);
  EXPECT_EQ(document.GetActionManager().GetUndoDepth(), depth) << "a new page is no undo step";
}

TEST_F(GanttConversionCommandsTest, TheMindMapCommandAddsTheMindMapKind) {
  // Starting from 8 shows that the mind map's bit is added to the mask and does not replace it: 8
  // | 1 is 9.
  document.GetDocConfig().SolMask = 8;
  SelectChart();
  Run(CommandIds::kGanttToMindMap);
  ASSERT_EQ(document.GetPagesCount(), 2);
  const std::vector<DGItem*> central = OnActivePage(ShapeKinds::kCentralTopic);
  ASSERT_EQ(central.size(), 1u);
  std::vector<DGItem*> mains;
  central[0]->GetmmSubShapes(mains, false, false, false);
  // Two main topics for three tasks, because "Task 2" hangs below "Task 1" and not on the central
  // topic.
  ASSERT_EQ(mains.size(), 2u);
  EXPECT_EQ(mains[0]->GetTextSheet().GetAt(0)->GetPlainText(), L"Task 1");
  EXPECT_EQ(document.GetDocConfig().SolMask, 8 | 1);
}

TEST_F(GanttConversionCommandsTest, TheMindMapBecomesAChartOfItsTopicsOnANewPage) {
  // Only the third task gets a link, so a link landing on the wrong task is noticed as well as a
  // lost one.
  chart->Tasks[2]->HyperLinks.AutoAddHyperLink()->Address = L"https://example.org/plan";
  ShowChartAsMindMap();
  DGPage* map = document.GetActivePage();
  RunMindMapToGantt([](CGanttImportWz& wizard) {
    EXPECT_EQ(wizard.GetPathPage(), nullptr) << "the map is the source";
    ASSERT_EQ(wizard.GetCurrentPage(), wizard.GetDataPage());
    CGanttImportData& data = *wizard.GetDataPage();
    // The topics' shape data, then ID, task name, predecessors and level,
    // each offered its field.
    const wxGrid& mapping = data.GetMappingGrid();
    // Each source column is a row of the mapping grid. The number of shape data columns in front
    // is left open, so the fixed four are counted from the end: with 10 columns, ID is row 6, task
    // name 7, predecessors 8 and level 9.
    const int columns = mapping.GetNumberRows();
    ASSERT_GE(columns, 4);
    for (int row = 0; row < columns; ++row) EXPECT_FALSE(mapping.GetCellValue(row, 1).empty()) << row;
    EXPECT_EQ(mapping.GetCellValue(columns - 3, 1), L"Task Name");
    EXPECT_EQ(mapping.GetCellValue(columns - 1, 1), L"Level");
    // Three rows, so the central topic does not become a task.
    EXPECT_EQ(data.GetPreviewGrid().GetNumberRows(), 3);
    EXPECT_EQ(data.GetPreviewGrid().GetCellValue(1, columns - 3), L"Task 2");
    EXPECT_FALSE(data.GetDateFormatBox().IsShown());
    // The first click leaves the mapping page, the second finishes the wizard.
    ClickWizardButton(wizard, wxID_FORWARD);
    ClickWizardButton(wizard, wxID_FORWARD);
  });
  ASSERT_EQ(document.GetPagesCount(), 3);
  EXPECT_EQ(document.GetActivePageIndex(), 2) << "the chart has a page of its own";
  EXPECT_NE(document.GetActivePage(), map);
  const std::vector<DGGantt*> charts = ChartsOnActivePage();
  ASSERT_EQ(charts.size(), 1u);
  const DGGantt& made = *charts[0];
  ASSERT_EQ(made.Tasks.size(), 3u);
  const std::vector<std::pair<std::wstring, int>> expected = {{L"Task 1", 0}, {L"Task 2", 1}, {L"Task 3", 0}};
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(TaskName(*made.Tasks[i]), expected[i].first) << i;
    EXPECT_EQ(made.Tasks[i]->Level, expected[i].second) << i;
    // The dates come through the topics' shape data.
    EXPECT_EQ(made.Tasks[i]->Start, chart->Tasks[i]->Start) << i;
    EXPECT_EQ(made.Tasks[i]->Finish, chart->Tasks[i]->Finish) << i;
  }
  // The topic's hyperlink follows its task.
  EXPECT_EQ(made.Tasks[0]->HyperLinks.GetCount(), 0);
  ASSERT_EQ(made.Tasks[2]->HyperLinks.GetCount(), 1);
  EXPECT_EQ(made.Tasks[2]->HyperLinks.GetAt(0)->Address, L"https://example.org/plan");
  EXPECT_EQ(view->GetActiveObj(), charts[0]) << "the new chart is selected";
  // Only bit 8 is tested, as the map made earlier may have set others.
  EXPECT_NE(document.GetDocConfig().SolMask & 8, 0);
}

TEST_F(GanttConversionCommandsTest, ACancelledMindMapConversionLeavesNoChartOrPage) {
  ShowChartAsMindMap();
  DGPage* map = document.GetActivePage();
  RunMindMapToGantt([](CGanttImportWz& wizard) {
    // The chart is placed as the mapping page is left; the script then
    // ends the wizard as cancelled.
    wxWizardEvent leaving(wxEVT_WIZARD_PAGE_CHANGING, wizard.GetId(), true, wizard.GetDataPage());
    wizard.GetDataPage()->ProcessWindowEvent(leaving);
    EXPECT_NE(wizard.GetCreatedChart(), nullptr);
  });
  // The two pages are the chart's and the map's; the one made for the new chart is gone again.
  EXPECT_EQ(document.GetPagesCount(), 2);
  EXPECT_EQ(document.GetActivePage(), map);
  EXPECT_TRUE(ChartsOnActivePage().empty());
}

TEST_F(GanttConversionCommandsTest, TheMindMapConversionNeedsAMindMap) {
  // This page holds a chart but no mind map, so the command must be disabled and do nothing.
  document.SetActivePage(page);
  EXPECT_FALSE(Enabled(CommandIds::kMindMapToGantt));
  Run(CommandIds::kMindMapToGantt);
  EXPECT_EQ(document.GetPagesCount(), 1);
  ShowChartAsMindMap();
  EXPECT_TRUE(Enabled(CommandIds::kMindMapToGantt));
}

}  // namespace
